/*
 * Answers topology and property requests for one capture node, and keeps its own copy of the
 * topology's nodes; a caller's node index is a position in that list. KsProperty checks the
 * request and matches its set against an extension unit's GUID. It then passes a one-byte selector
 * to readUnit or writeUnit, which reach UVCIOC_CTRL_QUERY through unitQuery. Get and Set find a
 * V4L2 control in kControls, or split white balance between the automatic switch and the
 * temperature. Every ioctl goes through the system that opened the node.
 */
#include "v4l2_capture_filter.h"

#include "hresult_from_errno.h"
#include "ks_properties.h"
#include "system_interface.h"

#include <cerrno>
#include <cstring>

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

namespace {

// A UVC unit or terminal that is not a vendor's extension unit. Ours, since
// nothing looks for these types by value.
constexpr GUID kStandardNodeType = {
    0x5B0B9C2E, 0x4A7D, 0x4E0F, {0x9F, 0x61, 0x2C, 0x83, 0x5E, 0x1A, 0xD4, 0x07}};

// Separate codes let a caller tell a buffer that is too small (kMoreData) from a known set without
// the property (kNotFound) and from a set not handled here (kSetNotFound).
const HRESULT kMoreData = HRESULT_FROM_WIN32(ERROR_MORE_DATA);
const HRESULT kNotFound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
const HRESULT kSetNotFound = HRESULT_FROM_WIN32(ERROR_SET_NOT_FOUND);

// The camera-control and video-processing properties that have a V4L2
// control. White balance needs two controls and is handled on its own; roll
// has no V4L2 control, and the UVC driver lets only extension units through
// UVCIOC_CTRL_QUERY.
struct ControlMapping
{
    const GUID *set;
    ULONG id;
    uint32_t control;
};

const ControlMapping kControls[] = {
    {&PROPSETID_VIDCAP_CAMERACONTROL, KSPROPERTY_CAMERACONTROL_PAN_RELATIVE, V4L2_CID_PAN_SPEED},
    {&PROPSETID_VIDCAP_CAMERACONTROL, KSPROPERTY_CAMERACONTROL_TILT_RELATIVE, V4L2_CID_TILT_SPEED},
    {&PROPSETID_VIDCAP_CAMERACONTROL, KSPROPERTY_CAMERACONTROL_ZOOM_RELATIVE,
     V4L2_CID_ZOOM_CONTINUOUS},
    {&PROPSETID_VIDCAP_CAMERACONTROL, KSPROPERTY_CAMERACONTROL_FOCUS_RELATIVE,
     V4L2_CID_FOCUS_RELATIVE},
    {&PROPSETID_VIDCAP_CAMERACONTROL, KSPROPERTY_CAMERACONTROL_ZOOM, V4L2_CID_ZOOM_ABSOLUTE},
    {&PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS, V4L2_CID_BRIGHTNESS},
    {&PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_CONTRAST, V4L2_CID_CONTRAST},
    {&PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_SATURATION, V4L2_CID_SATURATION},
    {&PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_SHARPNESS, V4L2_CID_SHARPNESS},
    {&PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_GAMMA, V4L2_CID_GAMMA},
    {&PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_POWERLINE_FREQUENCY,
     V4L2_CID_POWER_LINE_FREQUENCY},
};

// The V4L2 control of a property, or an HRESULT saying why there is none.
HRESULT findControl(REFGUID set, ULONG id, uint32_t *control)
{
    // Sets other than the two standard ones are refused before the search, so an unknown set
    // reports kSetNotFound, while an unknown id in a known set reports kNotFound.
    if (set != PROPSETID_VIDCAP_CAMERACONTROL && set != PROPSETID_VIDCAP_VIDEOPROCAMP)
        return kSetNotFound;
    for (const ControlMapping &mapping : kControls) {
        if (*mapping.set == set && mapping.id == id) {
            *control = mapping.control;
            return S_OK;
        }
    }
    return kNotFound;
}

bool isWhiteBalance(REFGUID set, ULONG id)
{
    return set == PROPSETID_VIDCAP_VIDEOPROCAMP && id == KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE;
}

// Both record types share this layout; the caller's buffer must hold one.
using PropertyRecord = KSPROPERTY_VIDEOPROCAMP_S2;

} // namespace

V4l2CaptureFilter::V4l2CaptureFilter(UniqueFd node, UvcTopology topology)
    : m_node(std::move(node)), m_nodes(topology.nodes())
{}

HRESULT V4l2CaptureFilter::get_NumNodes(DWORD *pdwNumNodes)
{
    if (pdwNumNodes == nullptr)
        return E_POINTER;
    *pdwNumNodes = static_cast<DWORD>(m_nodes.size());
    return S_OK;
}

HRESULT V4l2CaptureFilter::get_NodeType(DWORD dwNodeId, GUID *pNodeType)
{
    if (pNodeType == nullptr)
        return E_POINTER;
    // Indices run from 0 to get_NumNodes()-1, in the order parse found the descriptors.
    if (dwNodeId >= m_nodes.size())
        return E_INVALIDARG;
    *pNodeType = m_nodes[dwNodeId].isExtensionUnit() ? KSNODETYPE_DEV_SPECIFIC : kStandardNodeType;
    return S_OK;
}

// Extension units

HRESULT V4l2CaptureFilter::KsProperty(PKSPROPERTY Property, ULONG PropertyLength,
                                      LPVOID PropertyData, ULONG DataLength, ULONG *BytesReturned)
{
    if (Property == nullptr || BytesReturned == nullptr)
        return E_POINTER;
    // The request must be at least a KSP_NODE and must be marked as a topology request, because
    // the node id is read from the bytes after the KSPROPERTY.
    if (PropertyLength < sizeof(KSP_NODE) || !(Property->Flags & KSPROPERTY_TYPE_TOPOLOGY))
        return E_INVALIDARG;
    KSP_NODE request;
    std::memcpy(&request, Property, sizeof(request));

    if (request.NodeId >= m_nodes.size())
        return E_INVALIDARG;
    const UvcNode &unit = m_nodes[request.NodeId];
    // Property.Set is compared byte for byte with guidExtensionCode as it came from the
    // descriptor, so the GUID's layout in memory must match the wire order.
    if (!unit.isExtensionUnit() ||
        std::memcmp(&request.Property.Set, unit.guid.data(), unit.guid.size()) != 0)
        return kSetNotFound;
    // UVC control selectors are one byte; 0 is undefined.
    if (request.Property.Id == 0 || request.Property.Id > 0xff)
        return kNotFound;
    const uint8_t selector = static_cast<uint8_t>(request.Property.Id);

    // Exactly one of GET and SET must be set; both, or neither, give E_INVALIDARG.
    const ULONG type = request.Property.Flags & (KSPROPERTY_TYPE_GET | KSPROPERTY_TYPE_SET);
    if (type == KSPROPERTY_TYPE_GET)
        return readUnit(unit, selector, PropertyData, DataLength, BytesReturned);
    if (type == KSPROPERTY_TYPE_SET)
        return writeUnit(unit, selector, PropertyData, DataLength, BytesReturned);
    return E_INVALIDARG;
}

HRESULT V4l2CaptureFilter::unitQuery(const UvcNode &unit, uint8_t selector, uint8_t query,
                                     std::vector<uint8_t> *data)
{
    // Zeroed first so that any field not set below reaches the kernel as 0. The size comes from
    // the vector, which fixes how many bytes the driver reads or fills.
    uvc_xu_control_query request;
    std::memset(&request, 0, sizeof(request));
    request.unit = unit.id;
    request.selector = selector;
    request.query = query;
    request.size = static_cast<uint16_t>(data->size());
    request.data = data->data();
    const int ret = m_node.system()->ioctl(m_node.get(), UVCIOC_CTRL_QUERY, &request);
    return ret < 0 ? hresultFromErrno(ret) : S_OK;
}

HRESULT V4l2CaptureFilter::unitLength(const UvcNode &unit, uint8_t selector, uint16_t *length)
{
    // GET_LEN answers with two bytes, least significant first: {0x04, 0x01} gives a length of 260.
    std::vector<uint8_t> answer(2, 0);
    const HRESULT hr = unitQuery(unit, selector, UVC_GET_LEN, &answer);
    if (FAILED(hr))
        return hr;
    *length = static_cast<uint16_t>(answer[0] | answer[1] << 8);
    // A control without bytes cannot be read or written.
    return *length == 0 ? HRESULT_FROM_WIN32(ERROR_GEN_FAILURE) : S_OK;
}

HRESULT V4l2CaptureFilter::readUnit(const UvcNode &unit, uint8_t selector, LPVOID data, ULONG size,
                                    ULONG *returned)
{
    if (data == nullptr && size != 0)
        return E_POINTER;
    // Asking for the length first lets a caller pass no buffer and size 0 to learn the size: it
    // gets kMoreData, with the length in returned.
    uint16_t length = 0;
    const HRESULT hr = unitLength(unit, selector, &length);
    if (FAILED(hr))
        return hr;
    // The kernel takes GET_CUR only with the control's exact length.
    if (size < length) {
        *returned = length;
        return kMoreData;
    }
    // The value is read into a buffer of exactly length bytes and copied out only afterwards, so
    // the caller's buffer is untouched when GET_CUR fails, and any bytes past length keep what
    // they held.
    std::vector<uint8_t> value(length, 0);
    const HRESULT read = unitQuery(unit, selector, UVC_GET_CUR, &value);
    if (FAILED(read))
        return read;
    std::memcpy(data, value.data(), value.size());
    *returned = length;
    return S_OK;
}

HRESULT V4l2CaptureFilter::writeUnit(const UvcNode &unit, uint8_t selector, LPCVOID data,
                                     ULONG size, ULONG *returned)
{
    if (data == nullptr)
        return E_POINTER;
    // The request carries its size in 16 bits, so larger data is refused rather than truncated.
    if (size == 0 || size > 0xffff)
        return E_INVALIDARG;
    std::vector<uint8_t> value(static_cast<const uint8_t *>(data),
                               static_cast<const uint8_t *>(data) + size);
    const HRESULT hr = unitQuery(unit, selector, UVC_SET_CUR, &value);
    *returned = 0;
    return hr;
}

// Standard property sets

HRESULT V4l2CaptureFilter::getControl(uint32_t id, int32_t *value)
{
    v4l2_control control = {id, 0};
    const int ret = m_node.system()->ioctl(m_node.get(), VIDIOC_G_CTRL, &control);
    if (ret < 0)
        return hresultFromErrno(ret);
    *value = control.value;
    return S_OK;
}

// Kept apart from setControl so that setWhiteBalance can look at the raw errno before it becomes
// an HRESULT.
int V4l2CaptureFilter::writeControl(uint32_t id, int32_t value)
{
    v4l2_control control = {id, value};
    return m_node.system()->ioctl(m_node.get(), VIDIOC_S_CTRL, &control);
}

HRESULT V4l2CaptureFilter::setControl(uint32_t id, int32_t value)
{
    const int ret = writeControl(id, value);
    return ret < 0 ? hresultFromErrno(ret) : S_OK;
}

HRESULT V4l2CaptureFilter::setWhiteBalance(int32_t value, ULONG flags)
{
    // Flags must be exactly AUTO or exactly MANUAL, and any other combination is refused.
    // Automatic mode only turns the camera's own balance on; the record's value is not applied.
    if (flags == KSPROPERTY_VIDEOPROCAMP_FLAGS_AUTO)
        return setControl(V4L2_CID_AUTO_WHITE_BALANCE, 1);
    if (flags != KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL)
        return E_INVALIDARG;
    // The temperature is refused while the camera balances by itself. A camera
    // without automatic white balance, whose control the kernel answers with
    // EINVAL, is always manual and takes the temperature as it is.
    const int ret = writeControl(V4L2_CID_AUTO_WHITE_BALANCE, 0);
    // Example: a camera without the automatic control answers -EINVAL, which is passed over, and
    // the temperature is written next; -EACCES would stop here.
    if (ret < 0 && ret != -EINVAL)
        return hresultFromErrno(ret);
    return setControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, value);
}

HRESULT V4l2CaptureFilter::Set(REFGUID guidPropSet, DWORD dwPropID, LPVOID, DWORD, LPVOID pPropData,
                               DWORD cbPropData)
{
    if (pPropData == nullptr)
        return E_POINTER;
    // Get and Set both read a whole PropertyRecord from the caller, so a shorter buffer is refused
    // before any copy.
    if (cbPropData < sizeof(PropertyRecord))
        return E_INVALIDARG;
    PropertyRecord record;
    std::memcpy(&record, pPropData, sizeof(record));

    if (isWhiteBalance(guidPropSet, dwPropID))
        return setWhiteBalance(record.Value, record.Flags);
    uint32_t control = 0;
    const HRESULT hr = findControl(guidPropSet, dwPropID, &control);
    if (FAILED(hr))
        return hr;
    return setControl(control, record.Value);
}

HRESULT V4l2CaptureFilter::Get(REFGUID guidPropSet, DWORD dwPropID, LPVOID, DWORD, LPVOID pPropData,
                               DWORD cbPropData, DWORD *pcbReturned)
{
    if (pPropData == nullptr)
        return E_POINTER;
    if (cbPropData < sizeof(PropertyRecord))
        return E_INVALIDARG;

    // White balance reads the temperature control; every other property is looked up in kControls.
    uint32_t control = V4L2_CID_WHITE_BALANCE_TEMPERATURE;
    if (!isWhiteBalance(guidPropSet, dwPropID)) {
        const HRESULT hr = findControl(guidPropSet, dwPropID, &control);
        if (FAILED(hr))
            return hr;
    }
    int32_t value = 0;
    const HRESULT hr = getControl(control, &value);
    if (FAILED(hr))
        return hr;
    // The caller's record is copied in and written back whole with only Value replaced, so its
    // Flags and other fields come back as the caller sent them.
    PropertyRecord record;
    std::memcpy(&record, pPropData, sizeof(record));
    record.Value = value;
    std::memcpy(pPropData, &record, sizeof(record));
    if (pcbReturned)
        *pcbReturned = sizeof(record);
    return S_OK;
}
