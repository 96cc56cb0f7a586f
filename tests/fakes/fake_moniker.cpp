#include "fake_moniker.h"

#include "fake_filter.h"
#include "fake_property_bag.h"

HRESULT FakeMoniker::BindToStorage(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riid, void **ppvObj)
{
    FakeCall &call = state().record(FakeCall::Kind::BindToStorage, camera_);
    call.guid = riid;
    if (ppvObj == nullptr)
        return call.result = E_POINTER;
    *ppvObj = nullptr;
    if (pbc != nullptr || pmkToLeft != nullptr)
        state().misuse << QStringLiteral("BindToStorage with a bind context or left moniker");
    const FakeCamera &camera = state().cameras[camera_];
    if (FAILED(camera.bindToStorageResult()))
        return call.result = camera.bindToStorageResult();
    auto *bag = new FakePropertyBag(statePtr(), camera_);
    call.result = bag->QueryInterface(riid, ppvObj);
    bag->Release();
    return call.result;
}

HRESULT FakeMoniker::BindToObject(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riidResult,
                                  void **ppvResult)
{
    FakeCall &call = state().record(FakeCall::Kind::BindToObject, camera_);
    call.guid = riidResult;
    if (ppvResult == nullptr)
        return call.result = E_POINTER;
    *ppvResult = nullptr;
    if (pbc != nullptr || pmkToLeft != nullptr)
        state().misuse << QStringLiteral("BindToObject with a bind context or left moniker");
    FakeCamera &camera = state().cameras[camera_];
    if (FAILED(camera.bindToObjectResult()))
        return call.result = camera.bindToObjectResult();
    if (camera.bindGivesNull())
        return call.result = S_OK;
    // A camera has one filter at a time, so references left over from an
    // earlier bind add up where a test can see them.
    if (camera.filter_ != nullptr) {
        call.result = camera.filter_->bindQuery(riidResult, ppvResult);
        return call.result;
    }
    auto *filter = new FakeFilter(statePtr(), camera_);
    call.result = filter->bindQuery(riidResult, ppvResult);
    filter->releaseCreation();
    return call.result;
}
