#ifndef PLATFORM_VARIANT_H
#define PLATFORM_VARIANT_H

#include "win_types.h"

using VARTYPE = uint16_t;

constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;

// A tagged value, as property bags hand them out.
struct VARIANT
{
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        BSTR bstrVal;
        void *byref;
    };
};

void VariantInit(VARIANT *pvarg);
// Frees what the variant owns (a VT_BSTR string) and leaves it VT_EMPTY.
HRESULT VariantClear(VARIANT *pvarg);

#endif // PLATFORM_VARIANT_H
