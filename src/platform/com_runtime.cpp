/*
 * Keeps an in-process class registry and creates objects from it. CoRegisterClassObject appends a
 * cookie, class and object entry that holds a reference, and CoRevokeClassObject removes the entry
 * by cookie and releases it. CoCreateInstance asks the newest entry for the class for an
 * IClassFactory and otherwise falls back to the platform's own system device enumerator. All three
 * calls share one function-local vector.
 */
#include "com_runtime.h"

#include "device_enum.h"
#include "system_device_enum.h"

#include <vector>

namespace {

struct Registration
{
    DWORD cookie;
    CLSID clsid;
    IUnknown *object;
};

std::vector<Registration> &registry()
{
    static std::vector<Registration> entries;
    return entries;
}

// Starts at 1, so the 0 written on failure never names a registration.
DWORD gNextCookie = 1;

// The object registered last for the class, with a reference for the caller.
IClassFactory *registeredFactory(REFCLSID rclsid)
{
    const std::vector<Registration> &entries = registry();
    // Walking from the back makes the latest registration win; if that object does not answer
    // IClassFactory, older entries are not tried and null is returned.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->clsid != rclsid)
            continue;
        void *factory = nullptr;
        if (FAILED(it->object->QueryInterface(IID_IClassFactory, &factory)))
            return nullptr;
        return static_cast<IClassFactory *>(factory);
    }
    return nullptr;
}

} // namespace

HRESULT CoInitialize(LPVOID)
{
    // Per thread, so each thread gets S_OK on its own first call.
    thread_local bool initialised = false;
    if (initialised)
        return S_FALSE;
    initialised = true;
    return S_OK;
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown *pUnkOuter, DWORD dwClsContext, REFIID riid,
                         LPVOID *ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    if (pUnkOuter != nullptr)
        return CLASS_E_NOAGGREGATION;
    if ((dwClsContext & CLSCTX_INPROC_SERVER) == 0)
        return REGDB_E_CLASSNOTREG;

    if (IClassFactory *factory = registeredFactory(rclsid)) {
        const HRESULT hr = factory->CreateInstance(nullptr, riid, ppv);
        factory->Release();
        return hr;
    }
    if (rclsid == CLSID_SystemDeviceEnum)
        return CreateSystemDeviceEnum(riid, ppv);
    return REGDB_E_CLASSNOTREG;
}

HRESULT CoRegisterClassObject(REFCLSID rclsid, IUnknown *pUnk, DWORD, DWORD, DWORD *lpdwRegister)
{
    if (lpdwRegister == nullptr)
        return E_POINTER;
    *lpdwRegister = 0;
    if (pUnk == nullptr)
        return E_INVALIDARG;
    pUnk->AddRef();
    const DWORD cookie = gNextCookie++;
    registry().push_back({cookie, rclsid, pUnk});
    *lpdwRegister = cookie;
    return S_OK;
}

HRESULT CoRevokeClassObject(DWORD dwRegister)
{
    std::vector<Registration> &entries = registry();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->cookie != dwRegister)
            continue;
        // Copied out because erase invalidates the iterator.
        IUnknown *object = it->object;
        // Out of the registry before the release, which may run arbitrary code.
        entries.erase(it);
        object->Release();
        return S_OK;
    }
    return CO_E_OBJNOTREG;
}
