#include "v4l2_property_bag.h"

#include "bstr.h"
#include "ks_properties.h"
#include "text_conversion.h"

#include <cstdio>
#include <vector>

namespace {

// Our own class for capture nodes of other drivers: the camera control code
// looks only for the proxy class, so these are listed but never bound.
const char kOtherFilterClass[] = "{DF086ABA-BCAC-4191-8204-9DC0F38D8F42}";

std::string proxyClassText()
{
    const GUID &id = CLSID_Proxy;
    char text[40];
    std::snprintf(text, sizeof(text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  id.Data1, id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3],
                  id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
    return text;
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

const char *V4l2PropertyBag::otherFilterClass()
{
    return kOtherFilterClass;
}

bool V4l2PropertyBag::entry(const std::u16string &name, std::string *value) const
{
    if (name == u"CLSID")
        *value = m_device.uvc ? proxyClassText() : std::string(kOtherFilterClass);
    else if (name == u"FriendlyName")
        *value = m_device.card;
    else if (name == u"DevicePath")
        *value = m_device.devicePath();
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
    std::string value;
    if (!entry(pszPropName, &value))
        return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

    const std::u16string wide = widenDeviceText(value);
    BSTR text = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (text == nullptr)
        return E_OUTOFMEMORY;
    pVar->vt = VT_BSTR;
    pVar->bstrVal = text;
    return S_OK;
}
