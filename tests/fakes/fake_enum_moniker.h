#ifndef TESTS_FAKES_FAKE_ENUM_MONIKER_H
#define TESTS_FAKES_FAKE_ENUM_MONIKER_H

#include "device_enum.h"
#include "fake_object.h"

// Hands out one moniker per camera that was present when it was made.
class FakeEnumMoniker final : public FakeObject<IEnumMoniker>
{
public:
    FakeEnumMoniker(FakeStatePtr state, std::vector<int> cameras)
        : FakeObject(std::move(state), -1), cameras_(std::move(cameras))
    {}

    HRESULT Next(ULONG celt, IMoniker **rgelt, ULONG *pceltFetched) override;
    HRESULT Reset() override;

private:
    std::vector<int> cameras_;
    size_t position_ = 0;
};

#endif // TESTS_FAKES_FAKE_ENUM_MONIKER_H
