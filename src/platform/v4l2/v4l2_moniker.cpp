#include "v4l2_moniker.h"

#include "base_filter.h"
#include "com_ptr.h"
#include "hresult_from_errno.h"
#include "system_interface.h"
#include "unique_fd.h"
#include "uvc_topology.h"
#include "v4l2_capture_filter.h"
#include "v4l2_property_bag.h"

#include <cstdint>
#include <vector>

#include <fcntl.h>

namespace {

// Far more than any camera's configurations; a longer file is read in part.
constexpr size_t kMaxDescriptorsSize = 256 * 1024;

// Hands out the caller's interface of a new object and gives up the creator's
// reference, so the caller's is the only one left.
HRESULT handOut(IUnknown *object, REFIID riid, void **ppv)
{
    const ComPtr<IUnknown> created(object);
    return created->QueryInterface(riid, ppv);
}

// The units and terminals of the node's own VideoControl interface. A device
// whose interface or descriptors cannot be read still binds, with no nodes.
UvcTopology readTopology(SystemInterface &system, const V4l2Device &device)
{
    uint8_t interfaceNumber = 0;
    if (device.readInterfaceNumber(system, &interfaceNumber) < 0)
        return UvcTopology();
    std::vector<uint8_t> descriptors;
    if (system.readFile(device.descriptorsPath(), kMaxDescriptorsSize, &descriptors) < 0)
        return UvcTopology();
    return UvcTopology::parse(descriptors.data(), descriptors.size(), interfaceNumber);
}

} // namespace

V4l2Moniker::V4l2Moniker(V4l2Device device) : m_device(std::move(device)) {}

HRESULT V4l2Moniker::BindToObject(IBindCtx *, IMoniker *, REFIID riidResult, void **ppvResult)
{
    if (ppvResult == nullptr)
        return E_POINTER;
    *ppvResult = nullptr;
    if (riidResult != IID_IUnknown && riidResult != IID_IBaseFilter)
        return E_NOINTERFACE;

    SystemInterface &system = SystemInterface::current();
    const int fd = system.open(m_device.devicePath(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return hresultFromErrno(fd);
    UniqueFd node(system, fd);

    auto *filter = new V4l2CaptureFilter(std::move(node), readTopology(system, m_device));
    return handOut(filter->unknown(), riidResult, ppvResult);
}

HRESULT V4l2Moniker::BindToStorage(IBindCtx *, IMoniker *, REFIID riid, void **ppvObj)
{
    if (ppvObj == nullptr)
        return E_POINTER;
    *ppvObj = nullptr;
    if (riid != IID_IUnknown && riid != IID_IPropertyBag)
        return E_NOINTERFACE;
    return handOut(new V4l2PropertyBag(m_device), riid, ppvObj);
}
