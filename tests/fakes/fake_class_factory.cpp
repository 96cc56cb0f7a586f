/*
 * Records each CreateInstance as a CreateDevEnum call, then checks the out pointer, aggregation
 * and the scripted createResult, in that order, before making a device enumerator.
 */
#include "fake_class_factory.h"

#include "fake_device_enum.h"

HRESULT FakeClassFactory::CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppvObject)
{
    FakeCall &call = state_->record(FakeCall::Kind::CreateDevEnum, -1);
    call.guid = riid;
    if (ppvObject == nullptr)
        return call.result = E_POINTER;
    *ppvObject = nullptr;
    if (pUnkOuter != nullptr)
        return call.result = CLASS_E_NOAGGREGATION;
    if (FAILED(state_->createResult))
        return call.result = state_->createResult;
    return call.result = (new FakeDeviceEnum(state_))->handOver(riid, ppvObject);
}
