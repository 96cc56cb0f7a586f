/*
 * The IPropertyBag a camera's moniker hands out from BindToStorage, counted through FakeObject and
 * reading that camera's entries.
 */
#ifndef TESTS_FAKES_FAKE_PROPERTY_BAG_H
#define TESTS_FAKES_FAKE_PROPERTY_BAG_H

#include "device_enum.h"
#include "fake_object.h"

class FakePropertyBag final : public FakeObject<IPropertyBag>
{
public:
    FakePropertyBag(FakeStatePtr state, int camera) : FakeObject(std::move(state), camera) {}

    HRESULT Read(LPCOLESTR pszPropName, VARIANT *pVar, IErrorLog *pErrorLog) override;
};

#endif // TESTS_FAKES_FAKE_PROPERTY_BAG_H
