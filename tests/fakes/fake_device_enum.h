#ifndef FAKE_DEVICE_ENUM_H
#define FAKE_DEVICE_ENUM_H

#include "device_enum.h"
#include "fake_object.h"

// Lists the present cameras of the video input category, in the order added.
class FakeDeviceEnum final : public FakeObject<ICreateDevEnum>
{
public:
    explicit FakeDeviceEnum(FakeStatePtr state) : FakeObject(std::move(state)) {}

    HRESULT CreateClassEnumerator(REFCLSID clsidDeviceClass, IEnumMoniker **ppEnumMoniker,
                                  DWORD dwFlags) override;
};

#endif // FAKE_DEVICE_ENUM_H
