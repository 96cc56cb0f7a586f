#ifndef PLATFORM_BSTR_H
#define PLATFORM_BSTR_H

#include "win_types.h"

// A BSTR points at zero-terminated UTF-16 text; its length in bytes is kept in
// the four bytes before it. Strings handed out by the platform, such as a
// property bag's VT_BSTR values, are given back with SysFreeString.

BSTR SysAllocString(const OLECHAR *psz);
// len characters of psz, or len zero characters when psz is null.
BSTR SysAllocStringLen(const OLECHAR *psz, UINT len);
UINT SysStringLen(BSTR bstr);
void SysFreeString(BSTR bstr);

// Number of strings allocated and not yet freed, for leak checks.
ULONG SysStringsAlive();

#endif // PLATFORM_BSTR_H
