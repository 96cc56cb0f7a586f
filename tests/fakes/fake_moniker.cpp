/*
 * Implements the two binds of a camera's moniker, each logged as one call with the interface asked
 * for. A bind context or left moniker is reported as misuse but does not stop the bind. A failure
 * result scripted on the camera is returned with the output already cleared. Otherwise
 * BindToStorage hands over a new property bag, and BindToObject hands out the camera's filter,
 * reusing one that is still alive.
 */
#include "fake_moniker.h"

#include "fake_filter.h"
#include "fake_property_bag.h"

HRESULT FakeMoniker::BindToStorage(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riid, void **ppvObj)
{
    // The call is logged before the pointer check, so a bind with a null output pointer still
    // shows, with E_POINTER as its result.
    FakeCall &call = state().record(FakeCall::Kind::BindToStorage, camera());
    call.guid = riid;
    if (ppvObj == nullptr)
        return call.result = E_POINTER;
    *ppvObj = nullptr;
    if (pbc != nullptr || pmkToLeft != nullptr)
        state().misuse << QStringLiteral("BindToStorage with a bind context or left moniker");
    const FakeCamera &device = state().cameras[camera()];
    if (FAILED(device.bindToStorageResult()))
        return call.result = device.bindToStorageResult();
    // The bag's creation reference goes to the caller; if the bag does not answer to riid it
    // deletes itself and the result is E_NOINTERFACE.
    return call.result = (new FakePropertyBag(statePtr(), camera()))->handOver(riid, ppvObj);
}

HRESULT FakeMoniker::BindToObject(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riidResult,
                                  void **ppvResult)
{
    FakeCall &call = state().record(FakeCall::Kind::BindToObject, camera());
    call.guid = riidResult;
    if (ppvResult == nullptr)
        return call.result = E_POINTER;
    *ppvResult = nullptr;
    if (pbc != nullptr || pmkToLeft != nullptr)
        state().misuse << QStringLiteral("BindToObject with a bind context or left moniker");
    FakeCamera &device = state().cameras[camera()];
    if (FAILED(device.bindToObjectResult()))
        return call.result = device.bindToObjectResult();
    // Answers S_OK with the output left null, and no filter is made.
    if (device.bindGivesNull())
        return call.result = S_OK;
    // A camera has one filter at a time, so references left over from an
    // earlier bind add up where a test can see them.
    if (device.filter_ != nullptr) {
        call.result = device.filter_->bindQuery(riidResult, ppvResult);
        return call.result;
    }
    auto *filter = new FakeFilter(statePtr(), camera());
    call.result = filter->bindQuery(riidResult, ppvResult);
    // If the bind took no reference, for example because riidResult was refused, the new filter
    // ends here instead of leaking.
    filter->releaseCreation();
    return call.result;
}
