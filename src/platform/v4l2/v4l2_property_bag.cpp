#include "v4l2_property_bag.h"

#include "bstr.h"
#include "guid.h"
#include "ks_properties.h"
#include "text_conversion.h"

namespace {

// Our own class for capture nodes of other drivers: the camera control code
// looks only for the proxy class, so these are listed but never bound.
constexpr CLSID kOtherFilterClass = {
    0xDF086ABA, 0xBCAC, 0x4191, {0x82, 0x04, 0x9D, 0xC0, 0xF3, 0x8D, 0x8F, 0x42}};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", as a property bag shows a class.
std::u16string classText(REFCLSID id)
{
    OLECHAR text[39]; // braces, 32 digits, 4 hyphens and the zero
    const int written = StringFromGUID2(id, text, static_cast<int>(sizeof(text) / sizeof(text[0])));
    return std::u16string(text, static_cast<size_t>(written > 0 ? written - 1 : 0));
}

// UTF-16 of UTF-8 text, or an empty result when it is not valid UTF-8.
std::u16string widen(const std::string &text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int needed =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (needed <= 0)
        return {};
    std::u16string wide(static_cast<size_t>(needed), u'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, &wide[0], needed) !=
        needed)
        return {};
    return wide;
}

// The kernel cuts card names at 31 bytes, which can split a character; some
// drivers put in bytes that are not UTF-8 at all.
std::u16string widenDeviceText(const std::string &text)
{
    std::u16string wide = widen(text);
    if (!wide.empty() || text.empty())
        return wide;
    std::string cut = text;
    for (int i = 0; i < 3 && !cut.empty() && (cut.back() & 0x80); ++i) {
        cut.pop_back();
        wide = widen(cut);
        if (!wide.empty())
            return wide;
    }
    for (unsigned char c : text)
        wide.push_back(c < 0x80 ? c : u'?');
    return wide;
}

} // namespace

V4l2PropertyBag::V4l2PropertyBag(V4l2Device device) : m_device(std::move(device)) {}

bool V4l2PropertyBag::entry(const std::u16string &name, std::u16string *value) const
{
    if (name == u"CLSID")
        *value = classText(m_device.uvc ? CLSID_Proxy : kOtherFilterClass);
    else if (name == u"FriendlyName")
        *value = widenDeviceText(m_device.card);
    else if (name == u"DevicePath")
        *value = widen(m_device.devicePath());
    else
        return false;
    return true;
}

HRESULT V4l2PropertyBag::Read(LPCOLESTR pszPropName, VARIANT *pVar, IErrorLog *)
{
    if (pszPropName == nullptr || pVar == nullptr)
        return E_POINTER;
    if (pVar->vt != VT_BSTR && pVar->vt != VT_EMPTY)
        return E_INVALIDARG;
    std::u16string value;
    if (!entry(pszPropName, &value))
        return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

    BSTR text = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    if (text == nullptr)
        return E_OUTOFMEMORY;
    pVar->vt = VT_BSTR;
    pVar->bstrVal = text;
    return S_OK;
}
