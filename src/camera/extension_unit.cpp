// Requests to the camera's vendor extension unit, addressed to its node.

#include "camera_control.h"

#include "debug_output.h"
#include "extension_unit.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "win_types.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The request buffers come from malloc, so free gives them back, on every exit.
struct FreeDeleter
{
    void operator()(void *buffer) const { std::free(buffer); }
};
using MallocBuffer = std::unique_ptr<uint8_t[], FreeDeleter>;

// A UVC control is at most 65535 bytes long; a device claiming more is not
// believed, and nothing is allocated for it.
constexpr ULONG kMaxControlSize = 0xFFFF;

KSP_NODE nodeRequest(uint32_t selector, ULONG flags)
{
    KSP_NODE request = {};
    request.Property.Set = PROPSETID_VENDOR_EXTENSION_UNIT;
    request.Property.Id = selector;
    request.Property.Flags = flags | KSPROPERTY_TYPE_TOPOLOGY;
    request.NodeId = static_cast<ULONG>(gXUNodeId); // -1 (no unit) goes out with all bits set
    request.Reserved = 0;
    return request;
}

// Byte 0 of a control after opening the camera: untouched when it cannot be
// opened, 0 when the read fails.
bool readFirstByte(uint32_t selector, uint8_t *byte)
{
    if (!OpenVideoDevice())
        return false;
    uint8_t buffer[XU_MAX_READ_SIZE] = {0, 0, 0, 0};
    uint32_t count = 0;
    GetExtensionUnitProperty(selector, buffer, &count);
    *byte = buffer[0];
    return true;
}

} // namespace

int SetExtensionUnitProperty(uint32_t selector, const void *payload, uint32_t length)
{
    if (pIKsControl == nullptr)
        return 0;
    const MallocBuffer buffer(static_cast<uint8_t *>(std::malloc(length)));
    if (buffer == nullptr && length != 0)
        return 0;
    if (length != 0)
        std::memcpy(buffer.get(), payload, length);
    KSP_NODE request = nodeRequest(selector, KSPROPERTY_TYPE_SET);
    ULONG returned = 0;
    const HRESULT hr =
        pIKsControl->KsProperty(&request.Property, sizeof request, buffer.get(), length, &returned);
    return SUCCEEDED(hr) ? 1 : 0;
}

int GetExtensionUnitProperty(uint32_t selector, void *buffer, uint32_t *count)
{
    if (pIKsControl == nullptr) {
        std::printf("Can not fine device !\n");
        return 0;
    }
    KSP_NODE request = nodeRequest(selector, KSPROPERTY_TYPE_GET);
    ULONG size = 0;
    if (pIKsControl->KsProperty(&request.Property, sizeof request, nullptr, 0, &size) !=
        HRESULT_FROM_WIN32(ERROR_MORE_DATA))
        return 0;
    // The size comes from the device: nothing to read, or more than any
    // control can hold, fails like a failed read.
    if (size == 0 || size > kMaxControlSize)
        return 0;
    const MallocBuffer data(static_cast<uint8_t *>(std::malloc(size)));
    if (data == nullptr)
        return 0;
    std::memset(data.get(), 0, size);
    // The read reports through the same count as the probe: a driver that
    // leaves it alone has delivered the size it announced.
    ULONG returned = size;
    if (FAILED(pIKsControl->KsProperty(&request.Property, sizeof request, data.get(), size,
                                       &returned)))
        return 0;
    if (returned > XU_MAX_READ_SIZE) {
        std::printf("Buffer Size is too small !\n");
        return 0;
    }
    // A device reporting more bytes than it was given room for is not believed.
    if (returned > size)
        return 0;
    std::memcpy(buffer, data.get(), returned);
    *count = returned;
    return 1;
}

void GetPrivacyStatus(uint8_t *status)
{
    OutputDebugStringA("GetPrivacyStatus!!!\r\n");
    readFirstByte(XU_SELECTOR_PRIVACY, status);
}

void SetPrivacyStatus(uint8_t status)
{
    OutputDebugStringA("SetPrivacyStatus!!!\r\n");
    if (!OpenVideoDevice())
        return;
    const uint8_t payload[4] = {status, 0, 0, 0};
    SetExtensionUnitProperty(XU_SELECTOR_PRIVACY, payload, sizeof payload);
}

void GetZoomStep(int32_t *step)
{
    OutputDebugStringA("GetZoomStep!!!\r\n");
    uint8_t byte = 0;
    if (readFirstByte(XU_SELECTOR_ZOOM_STEP, &byte))
        *step = static_cast<int8_t>(byte); // a signed step: 0x80..0xFF are -128..-1
}
