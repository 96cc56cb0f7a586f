/*
 * Formats a GUID as braced upper-case hexadecimal UTF-16 text, one field at a time, most
 * significant digit first.
 */
#include "guid.h"

namespace {

// Brace, 8, dash, 4, dash, 4, dash, 4, dash, 12 digits and brace make 38 characters, plus the
// zero.
constexpr int kGuidTextLength = 39;

OLECHAR *putHex(OLECHAR *out, uint32_t value, int digits)
{
    static const char kDigits[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        *out++ = static_cast<OLECHAR>(kDigits[(value >> shift) & 0xF]);
    return out;
}

} // namespace

int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax)
{
    if (lpsz == nullptr || cchMax < kGuidTextLength)
        return 0;
    OLECHAR *out = lpsz;
    *out++ = u'{';
    out = putHex(out, rguid.Data1, 8);
    *out++ = u'-';
    out = putHex(out, rguid.Data2, 4);
    *out++ = u'-';
    out = putHex(out, rguid.Data3, 4);
    *out++ = u'-';
    for (int i = 0; i < 8; ++i) {
        // A dash goes between Data4's second and third bytes.
        if (i == 2)
            *out++ = u'-';
        out = putHex(out, rguid.Data4[i], 2);
    }
    *out++ = u'}';
    *out++ = 0;
    return kGuidTextLength;
}
