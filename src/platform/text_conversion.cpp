/*
 * Converts text between UTF-16 and UTF-8. Both entry points check their arguments and measure the
 * input, up to and including its zero when the length is -1. They convert the whole input into a
 * temporary string. If the output size is 0 they return the needed size; otherwise they copy the
 * result out if it fits. Every failure goes through fail, which sets the calling thread's last
 * error and returns 0. Conversion is strict: any malformed sequence fails the whole call with
 * ERROR_NO_UNICODE_TRANSLATION.
 */
#include "text_conversion.h"

#include "last_error.h"

#include <string>

namespace {

// CP_ACP is accepted but converted as UTF-8, the same as CP_UTF8.
bool knownCodePage(UINT codePage)
{
    return codePage == CP_ACP || codePage == CP_UTF8;
}

int fail(DWORD error)
{
    SetLastError(error);
    return 0;
}

template <class Char> size_t terminatedLength(const Char *text)
{
    size_t n = 0;
    while (text[n] != 0)
        ++n;
    // Counts the terminating zero, so converting a -1 length input also converts and writes a
    // terminator.
    return n + 1;
}

// Encodes by range with the standard UTF-8 layout; for example U+00E9 becomes 0xC3 0xA9.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// False on a lone or reversed surrogate.
bool utf16ToUtf8(const char16_t *in, size_t n, std::string &out)
{
    for (size_t i = 0; i < n; ++i) {
        const char16_t u = in[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= n || in[i + 1] < 0xDC00 || in[i + 1] > 0xDFFF)
                return false;
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600; the ++i then
            // skips the low half.
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (in[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        } else {
            appendUtf8(out, u);
        }
    }
    return true;
}

// False on a malformed, overlong, truncated or out-of-range sequence, and on
// encoded surrogates.
bool utf8ToUtf16(const unsigned char *in, size_t n, std::u16string &out)
{
    size_t i = 0;
    while (i < n) {
        const unsigned char b = in[i];
        size_t extra;
        char32_t c;
        if (b < 0x80) {
            extra = 0;
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        // Checks that extra continuation bytes remain: at i = 0 with n = 2, a three-byte lead
        // (extra 2) fails.
        if (extra >= n - i)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((in[i + k] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (in[i + k] & 0x3F);
        }
        static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms such as E0 80 80, which decodes to 0 below 0x800. Also rejects
        // values past U+10FFFF from an F4 lead and encoded surrogate code points.
        if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        if (c >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += extra + 1;
    }
    return true;
}

} // namespace

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        BOOL *lpUsedDefaultChar)
{
    // Default-character substitution is not supported, so both of its arguments must be null.
    if (!knownCodePage(CodePage) || lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr)
        return fail(ERROR_INVALID_PARAMETER);
    // WC_ERR_INVALID_CHARS is the only flag accepted, yet invalid input fails with or without it.
    if ((dwFlags & ~WC_ERR_INVALID_CHARS) != 0)
        return fail(ERROR_INVALID_FLAGS);
    if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
        (cbMultiByte > 0 && lpMultiByteStr == nullptr))
        return fail(ERROR_INVALID_PARAMETER);

    const size_t units =
        cchWideChar == -1 ? terminatedLength(lpWideCharStr) : static_cast<size_t>(cchWideChar);
    std::string converted;
    if (!utf16ToUtf8(lpWideCharStr, units, converted))
        return fail(ERROR_NO_UNICODE_TRANSLATION);
    if (converted.size() > 0x7FFFFFFF)
        return fail(ERROR_INVALID_PARAMETER);
    const int needed = static_cast<int>(converted.size());
    // A zero output size asks only for the needed count, in bytes here.
    if (cbMultiByte == 0)
        return needed;
    if (needed > cbMultiByte)
        return fail(ERROR_INSUFFICIENT_BUFFER);
    // No terminator is added beyond what the input itself contained.
    converted.copy(lpMultiByteStr, converted.size());
    return needed;
}

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar)
{
    if (!knownCodePage(CodePage))
        return fail(ERROR_INVALID_PARAMETER);
    if ((dwFlags & ~MB_ERR_INVALID_CHARS) != 0)
        return fail(ERROR_INVALID_FLAGS);
    if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
        (cchWideChar > 0 && lpWideCharStr == nullptr))
        return fail(ERROR_INVALID_PARAMETER);

    const size_t bytes =
        cbMultiByte == -1 ? terminatedLength(lpMultiByteStr) : static_cast<size_t>(cbMultiByte);
    std::u16string converted;
    if (!utf8ToUtf16(reinterpret_cast<const unsigned char *>(lpMultiByteStr), bytes, converted))
        return fail(ERROR_NO_UNICODE_TRANSLATION);
    if (converted.size() > 0x7FFFFFFF)
        return fail(ERROR_INVALID_PARAMETER);
    const int needed = static_cast<int>(converted.size());
    // A zero output size reports the needed count in UTF-16 units.
    if (cchWideChar == 0)
        return needed;
    if (needed > cchWideChar)
        return fail(ERROR_INSUFFICIENT_BUFFER);
    converted.copy(lpWideCharStr, converted.size());
    return needed;
}
