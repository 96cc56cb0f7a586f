#ifndef TESTS_FAKES_FAKE_CLASS_FACTORY_H
#define TESTS_FAKES_FAKE_CLASS_FACTORY_H

#include "com_object.h"
#include "fake_state.h"

// Registered for CLSID_SystemDeviceEnum, so CoCreateInstance makes a fake
// device enumerator, or fails as scripted. It belongs to the fixture, not to
// the objects under test, so the fake's counters leave it out.
class FakeClassFactory final : public ComObject<IClassFactory>
{
public:
    explicit FakeClassFactory(FakeStatePtr state) : state_(std::move(state)) {}

    HRESULT CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppvObject) override;
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    FakeStatePtr state_;
};

#endif // TESTS_FAKES_FAKE_CLASS_FACTORY_H
