// Finding the camera: every open enumerates the video input devices again,
// binds the first one served by the kernel-streaming proxy and queries the
// interfaces the requests travel through. The camera operations open it first;
// the two plain extension-unit requests use what the last open left.

#include "camera_control.h"

#include "base_filter.h"
#include "bstr.h"
#include "com_ptr.h"
#include "com_runtime.h"
#include "device_enum.h"
#include "guid.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "text_conversion.h"
#include "variant.h"
#include "win_types.h"

#include <cstdio>
#include <cstring>
#include <utility>

IBaseFilter *gVCBaseFilter = nullptr;
IKsPropertySet *m_pCtrl = nullptr;
IKsControl *pIKsControl = nullptr;
IKsTopologyInfo *pIKsTopologyInfo = nullptr;
// Zero until the first node scan, which sets it to the unit's index or -1.
int32_t gXUNodeId = 0;

namespace {

// Compared with each device's "CLSID" entry exactly as written.
const char kProxyClsid[] = "{17CCA71B-ECD7-11D0-B908-00A0C9223196}";

constexpr int kClsidBufferSize = 260;

template <class T> void releaseAndClear(T *&pointer)
{
    if (pointer != nullptr) {
        pointer->Release();
        pointer = nullptr;
    }
}

// True when the bag's "CLSID" entry equals the wanted text.
bool bagHasClass(IPropertyBag *bag, const char *wantedClsid)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    if (bag->Read(u"CLSID", &value, nullptr) != S_OK)
        return false;
    if (value.vt != VT_BSTR) {
        VariantClear(&value);
        return false;
    }
    char text[kClsidBufferSize] = {};
    // A value too long for the buffer fails to convert and matches nothing.
    const int converted =
        WideCharToMultiByte(CP_ACP, 0, value.bstrVal, -1, text, kClsidBufferSize, nullptr, nullptr);
    SysFreeString(value.bstrVal);
    return converted > 0 && std::strcmp(text, wantedClsid) == 0;
}

// Binds the moniker's device into *filter when its "CLSID" entry equals the
// wanted text. The bag is given back before the caller gives back the moniker.
bool bindIfMatching(IMoniker *moniker, const char *wantedClsid, IBaseFilter **filter)
{
    ComPtr<IPropertyBag> bag;
    if (FAILED(moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag, bag.putVoid())) || !bag)
        return false;
    if (!bagHasClass(bag.get(), wantedClsid))
        return false;
    // The bind's result is not looked at: the caller checks the pointer.
    moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, reinterpret_cast<void **>(filter));
    return true;
}

// Walks the devices in the enumerator's order and binds the first whose
// "CLSID" entry equals the wanted text; the devices after it are not looked at.
bool bindFirstMatching(IEnumMoniker *monikers, const char *wantedClsid, IBaseFilter **filter)
{
    monikers->Reset();
    for (;;) {
        ComPtr<IMoniker> moniker;
        if (monikers->Next(1, moniker.put(), nullptr) != S_OK || !moniker)
            return false;
        if (bindIfMatching(moniker.get(), wantedClsid, filter))
            return true;
    }
}

// The system device enumerator, or nothing when it cannot be made.
ComPtr<ICreateDevEnum> systemDeviceEnum()
{
    ComPtr<ICreateDevEnum> devEnum;
    if (CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                         devEnum.putVoid()) != S_OK)
        devEnum.reset();
    return devEnum;
}

// The video input devices; the device enumerator is given back at once,
// whatever it answers.
ComPtr<IEnumMoniker> videoInputDevices(ComPtr<ICreateDevEnum> devEnum)
{
    ComPtr<IEnumMoniker> monikers;
    const HRESULT listed =
        devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, monikers.put(), 0);
    devEnum.reset();
    if (listed != S_OK)
        monikers.reset();
    return monikers;
}

} // namespace

void ReleaseVideoDevice()
{
    releaseAndClear(gVCBaseFilter);
    releaseAndClear(m_pCtrl);
    releaseAndClear(pIKsControl);
    releaseAndClear(pIKsTopologyInfo);
}

int EnumVideoDevice(const char *wantedClsid, IBaseFilter **filter)
{
    CoInitialize(nullptr);
    ComPtr<ICreateDevEnum> devEnum = systemDeviceEnum();
    if (!devEnum) {
        std::printf("%s !\n", wantedClsid);
        std::printf("can't CoCreateInstance\n");
        return 0;
    }
    const ComPtr<IEnumMoniker> monikers = videoInputDevices(std::move(devEnum));
    if (!monikers)
        return 0;
    // The monikers' enumerator goes last, after the bound device's bag and moniker.
    return bindFirstMatching(monikers.get(), wantedClsid, filter) ? 1 : 0;
}

int FindExtensionNode(IBaseFilter *filter, IKsTopologyInfo **topology)
{
    gXUNodeId = -1;
    if (SUCCEEDED(
            filter->QueryInterface(IID_IKsTopologyInfo, reinterpret_cast<void **>(topology))) &&
        *topology != nullptr) {
        DWORD count = 0;
        if (FAILED((*topology)->get_NumNodes(&count)))
            count = 0;
        // No early exit: the unit with the highest index wins.
        for (DWORD node = 0; node < count; ++node) {
            GUID type = GUID_NULL;
            if (SUCCEEDED((*topology)->get_NodeType(node, &type)) &&
                type == KSNODETYPE_DEV_SPECIFIC)
                gXUNodeId = static_cast<int32_t>(node);
        }
    }
    pIKsControl = nullptr;
    filter->QueryInterface(IID_IKsControl, reinterpret_cast<void **>(&pIKsControl));
    if (pIKsControl == nullptr)
        std::printf("Can not get pIKsControl !\n");
    return 1;
}

int OpenVideoDevice()
{
    ReleaseVideoDevice();
    if (!EnumVideoDevice(kProxyClsid, &gVCBaseFilter)) {
        std::printf("EnumVideoDevice fail !\n");
        return 0;
    }
    if (gVCBaseFilter == nullptr) {
        std::printf("gVCBaseFilter = NULL !\n");
        return 0;
    }
    FindExtensionNode(gVCBaseFilter, &pIKsTopologyInfo);
    m_pCtrl = nullptr;
    gVCBaseFilter->QueryInterface(IID_IKsPropertySet, reinterpret_cast<void **>(&m_pCtrl));
    if (m_pCtrl == nullptr)
        std::printf("Can not get m_pCtrl !\n");
    return m_pCtrl != nullptr && pIKsControl != nullptr ? 1 : 0;
}
