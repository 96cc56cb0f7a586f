/*
 * Records the call, then returns a scripted failure or builds a moniker enumerator over the
 * cameras present at this moment.
 */
#include "fake_device_enum.h"

#include "fake_enum_moniker.h"

HRESULT FakeDeviceEnum::CreateClassEnumerator(REFCLSID clsidDeviceClass,
                                              IEnumMoniker **ppEnumMoniker, DWORD dwFlags)
{
    FakeCall &call = state().record(FakeCall::Kind::CreateClassEnumerator, -1);
    call.guid = clsidDeviceClass;
    call.id = dwFlags;
    if (ppEnumMoniker == nullptr)
        return call.result = E_POINTER;
    *ppEnumMoniker = nullptr;
    // A scripted S_OK behaves like no script at all.
    if (state().classEnumeratorResult && *state().classEnumeratorResult != S_OK)
        return call.result = *state().classEnumeratorResult;

    std::vector<int> present;
    if (clsidDeviceClass == CLSID_VideoInputDeviceCategory) {
        for (const FakeCamera &camera : state().cameras) {
            if (camera.present())
                present.push_back(camera.index());
        }
    }
    // No present camera, or any other category, gives S_FALSE and a null enumerator.
    if (present.empty())
        return call.result = S_FALSE;
    *ppEnumMoniker = new FakeEnumMoniker(statePtr(), present);
    return call.result = S_OK;
}
