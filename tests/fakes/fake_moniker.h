#ifndef TESTS_FAKES_FAKE_MONIKER_H
#define TESTS_FAKES_FAKE_MONIKER_H

#include "device_enum.h"
#include "fake_object.h"

// One camera's moniker: binds to its property bag or to its filter.
class FakeMoniker final : public FakeObject<IMoniker>
{
public:
    FakeMoniker(FakeStatePtr state, int camera) : FakeObject(std::move(state), camera) {}

    HRESULT BindToObject(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riidResult,
                         void **ppvResult) override;
    HRESULT BindToStorage(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riid, void **ppvObj) override;
};

#endif // TESTS_FAKES_FAKE_MONIKER_H
