/*
 * Allocates length-prefixed UTF-16 strings in one malloc block: four bytes holding the byte count,
 * then the text, then a zero character. The BSTR points just past the prefix, so SysStringLen and
 * SysFreeString step back four bytes to reach it. A process-wide counter rises on each allocation
 * and falls on each free of a non-null string.
 */
#include "bstr.h"

#include <cstdlib>
#include <cstring>

namespace {

long gStringsAlive = 0;

// Keeps the byte count within the 32 bits of the length prefix.
constexpr UINT kMaxLength = 0x3FFFFFF0u;

UINT lengthOf(const OLECHAR *psz)
{
    UINT n = 0;
    while (psz[n] != 0)
        ++n;
    return n;
}

} // namespace

BSTR SysAllocStringLen(const OLECHAR *psz, UINT len)
{
    if (len > kMaxLength)
        return nullptr;
    // The largest allowed len, 0x3FFFFFF0 characters, gives 0x7FFFFFE0 bytes, which still fits the
    // 32-bit prefix.
    const size_t bytes = static_cast<size_t>(len) * sizeof(OLECHAR);
    auto *block =
        static_cast<unsigned char *>(std::malloc(sizeof(uint32_t) + bytes + sizeof(OLECHAR)));
    if (block == nullptr)
        return nullptr;
    const uint32_t prefix = static_cast<uint32_t>(bytes);
    std::memcpy(block, &prefix, sizeof prefix);
    BSTR text = reinterpret_cast<BSTR>(block + sizeof(uint32_t));
    if (psz != nullptr)
        std::memcpy(text, psz, bytes);
    else
        std::memset(text, 0, bytes);
    text[len] = 0;
    ++gStringsAlive;
    return text;
}

BSTR SysAllocString(const OLECHAR *psz)
{
    if (psz == nullptr)
        return nullptr;
    return SysAllocStringLen(psz, lengthOf(psz));
}

UINT SysStringLen(BSTR bstr)
{
    if (bstr == nullptr)
        return 0;
    uint32_t prefix;
    std::memcpy(&prefix, reinterpret_cast<unsigned char *>(bstr) - sizeof prefix, sizeof prefix);
    return prefix / sizeof(OLECHAR);
}

void SysFreeString(BSTR bstr)
{
    if (bstr == nullptr)
        return;
    --gStringsAlive;
    std::free(reinterpret_cast<unsigned char *>(bstr) - sizeof(uint32_t));
}

ULONG SysStringsAlive()
{
    return static_cast<ULONG>(gStringsAlive);
}
