#ifndef PLATFORM_TEXT_CONVERSION_H
#define PLATFORM_TEXT_CONVERSION_H

#include "win_types.h"

// The ANSI code page is UTF-8 here, so CP_ACP and CP_UTF8 convert alike
// between UTF-16 and UTF-8. No other code page is known.
constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;
constexpr DWORD MB_ERR_INVALID_CHARS = 0x08;

// Converts cchWideChar UTF-16 units of lpWideCharStr (-1: up to and including
// its terminating zero) into lpMultiByteStr. Returns the number of bytes
// written, or with cbMultiByte 0 the number needed. Returns 0, with the reason
// in GetLastError(), when the text is not valid UTF-16 or the buffer is too
// small: the buffer is never filled with a truncated copy.
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        BOOL *lpUsedDefaultChar);

// The reverse: UTF-8 bytes into UTF-16 units, with the same rules.
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar);

#endif // PLATFORM_TEXT_CONVERSION_H
