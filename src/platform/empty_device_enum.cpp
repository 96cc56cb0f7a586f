// The system device enumerator of a platform without a capture back end: every
// category is empty, so "no camera" is what the program really sees.

#include "system_device_enum.h"

#include "com_object.h"
#include "device_enum.h"

namespace {

class EmptyDeviceEnum final : public ComObject<ICreateDevEnum>
{
public:
    HRESULT CreateClassEnumerator(REFCLSID, IEnumMoniker **ppEnumMoniker, DWORD) override
    {
        if (ppEnumMoniker == nullptr)
            return E_POINTER;
        *ppEnumMoniker = nullptr;
        return S_FALSE;
    }
};

} // namespace

HRESULT CreateSystemDeviceEnum(REFIID riid, void **ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    auto *enumerator = new EmptyDeviceEnum;
    const HRESULT hr = enumerator->QueryInterface(riid, ppv);
    enumerator->Release();
    return hr;
}
