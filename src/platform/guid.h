#ifndef PLATFORM_GUID_H
#define PLATFORM_GUID_H

#include "win_types.h"

#include <cstring>

// 16 bytes, laid out in memory as the device protocols lay them out: the first
// three fields little-endian, Data4 as it stands.
struct GUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
static_assert(sizeof(GUID) == 16, "a GUID is 16 bytes");

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID &;
using REFIID = const IID &;
using REFCLSID = const CLSID &;

// Identity is all 16 bytes; there is no padding in the structure to disturb it.
inline bool IsEqualGUID(REFGUID a, REFGUID b)
{
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
inline bool operator==(REFGUID a, REFGUID b)
{
    return IsEqualGUID(a, b);
}
inline bool operator!=(REFGUID a, REFGUID b)
{
    return !IsEqualGUID(a, b);
}

constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// Writes the GUID as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper-case
// hexadecimal, zero-terminated). Returns the characters written with the zero,
// 39, or 0 when cchMax is smaller than that.
int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax);

#endif // PLATFORM_GUID_H
