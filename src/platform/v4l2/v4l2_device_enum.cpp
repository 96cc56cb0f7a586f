/*
 * Answers the video input category with an enumerator over the /dev video nodes, probed in
 * ascending order only as far as asked, and creates the system device enumerator.
 */
#include "v4l2_device_enum.h"

#include "com_ptr.h"
#include "system_device_enum.h"
#include "system_interface.h"
#include "v4l2_enum_moniker.h"

HRESULT V4l2DeviceEnum::CreateClassEnumerator(REFCLSID clsidDeviceClass,
                                              IEnumMoniker **ppEnumMoniker, DWORD)
{
    if (ppEnumMoniker == nullptr)
        return E_POINTER;
    *ppEnumMoniker = nullptr;
    // Other categories get S_FALSE and a null enumerator, just as an empty one does.
    if (clsidDeviceClass != CLSID_VideoInputDeviceCategory)
        return S_FALSE;
    SystemInterface &system = SystemInterface::current();
    ComPtr<V4l2EnumMoniker> enumerator(new V4l2EnumMoniker(system, system.videoNodes()));
    // An empty category has no enumerator: probe only up to the first capture node.
    if (!enumerator->hasNext())
        return S_FALSE;
    *ppEnumMoniker = enumerator.detach();
    return S_OK;
}

HRESULT CreateSystemDeviceEnum(REFIID riid, void **ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    const ComPtr<V4l2DeviceEnum> enumerator(new V4l2DeviceEnum);
    // The ComPtr drops the creator's reference on return.
    return enumerator->QueryInterface(riid, ppv);
}
