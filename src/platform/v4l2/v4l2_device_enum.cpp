#include "v4l2_device_enum.h"

#include "system_device_enum.h"
#include "system_interface.h"
#include "v4l2_device.h"
#include "v4l2_enum_moniker.h"

HRESULT V4l2DeviceEnum::CreateClassEnumerator(REFCLSID clsidDeviceClass,
                                              IEnumMoniker **ppEnumMoniker, DWORD)
{
    if (ppEnumMoniker == nullptr)
        return E_POINTER;
    *ppEnumMoniker = nullptr;
    if (clsidDeviceClass != CLSID_VideoInputDeviceCategory)
        return S_FALSE;
    std::vector<V4l2Device> devices = V4l2Device::scan(SystemInterface::current());
    if (devices.empty())
        return S_FALSE;
    *ppEnumMoniker = new V4l2EnumMoniker(std::move(devices));
    return S_OK;
}

HRESULT CreateSystemDeviceEnum(REFIID riid, void **ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    auto *enumerator = new V4l2DeviceEnum;
    const HRESULT hr = enumerator->QueryInterface(riid, ppv);
    enumerator->Release();
    return hr;
}
