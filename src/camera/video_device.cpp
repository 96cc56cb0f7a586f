// Finding the camera: every operation enumerates the video input devices
// again, binds the first one served by the kernel-streaming proxy and queries
// the interfaces its requests travel through.

#include "camera_control.h"

#include "platform.h"

#include <cstdio>
#include <cstring>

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

// Walks the devices in the enumerator's order and binds the first whose
// "CLSID" entry equals the wanted text; the devices after it are not looked at.
bool bindFirstMatching(IEnumMoniker *monikers, const char *wantedClsid, IBaseFilter **filter)
{
    monikers->Reset();
    IMoniker *moniker = nullptr;
    while (monikers->Next(1, &moniker, nullptr) == S_OK && moniker != nullptr) {
        IPropertyBag *bag = nullptr;
        const bool opened = SUCCEEDED(moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag,
                                                             reinterpret_cast<void **>(&bag))) &&
                            bag != nullptr;
        const bool match = opened && bagHasClass(bag, wantedClsid);
        // The bind's result is not looked at: the caller checks the pointer.
        if (match)
            moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                                  reinterpret_cast<void **>(filter));
        if (opened)
            bag->Release();
        moniker->Release();
        if (match)
            return true;
        moniker = nullptr;
    }
    return false;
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
    ICreateDevEnum *devEnum = nullptr;
    const HRESULT created =
        CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                         reinterpret_cast<void **>(&devEnum));
    if (created != S_OK || devEnum == nullptr) {
        if (devEnum != nullptr)
            devEnum->Release();
        std::printf("%s !\n", wantedClsid);
        std::printf("can't CoCreateInstance\n");
        return 0;
    }
    IEnumMoniker *monikers = nullptr;
    const HRESULT listed =
        devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, &monikers, 0);
    devEnum->Release();
    if (listed != S_OK || monikers == nullptr) {
        if (monikers != nullptr)
            monikers->Release();
        return 0;
    }

    const bool found = bindFirstMatching(monikers, wantedClsid, filter);
    monikers->Release();
    return found ? 1 : 0;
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
