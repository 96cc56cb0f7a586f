#ifndef TESTS_FAKES_FAKE_DEVICE_ENUM_H
#define TESTS_FAKES_FAKE_DEVICE_ENUM_H

#include "device_enum.h"
#include "fake_object.h"

// Lists the present cameras of the video input category, in the order added.
class FakeDeviceEnum final : public FakeObject<ICreateDevEnum>
{
public:
    explicit FakeDeviceEnum(FakeStatePtr state) : FakeObject(std::move(state), -1) {}

    HRESULT CreateClassEnumerator(REFCLSID clsidDeviceClass, IEnumMoniker **ppEnumMoniker,
                                  DWORD dwFlags) override;
};

#endif // TESTS_FAKES_FAKE_DEVICE_ENUM_H
