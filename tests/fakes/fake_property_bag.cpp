/*
 * Answers a property bag Read from the camera's entries and logs each read with the name and the
 * incoming variant type. A null argument, a missing entry or an unsupported variant type fails
 * without touching the variant. Otherwise the entry comes back as a newly allocated BSTR.
 */
#include "fake_property_bag.h"

#include "bstr.h"
#include "text_conversion.h"

HRESULT FakePropertyBag::Read(LPCOLESTR pszPropName, VARIANT *pVar, IErrorLog *pErrorLog)
{
    FakeCall &call = state().record(FakeCall::Kind::Read, camera());
    if (pszPropName == nullptr || pVar == nullptr)
        return call.result = E_POINTER;
    char name[256] = {};
    // The wide name is converted to UTF-8 in order to fill the log's name and to look up the
    // entry.
    WideCharToMultiByte(CP_UTF8, 0, pszPropName, -1, name, sizeof name, nullptr, nullptr);
    call.name = name;
    // The type is saved before it is overwritten below.
    call.id = pVar->vt;
    if (pErrorLog != nullptr)
        state().misuse << QStringLiteral("Read with an error log");
    const std::u16string *value = state().cameras[camera()].entry(call.name);
    // This is checked before the type, so a missing name fails even with a wrong vt, and pVar
    // stays as given.
    if (value == nullptr)
        return call.result = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
    if (pVar->vt != VT_BSTR && pVar->vt != VT_EMPTY)
        return call.result = E_INVALIDARG;
    pVar->vt = VT_BSTR;
    // The length is passed explicitly, so the whole stored value is copied; the caller owns the
    // BSTR and frees it, for example with VariantClear.
    pVar->bstrVal = SysAllocStringLen(value->data(), static_cast<UINT>(value->size()));
    return call.result = S_OK;
}
