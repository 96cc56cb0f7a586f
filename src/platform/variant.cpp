/*
 * Initialises and clears property bag values; clearing frees a string only for VT_BSTR.
 */
#include "variant.h"

#include "bstr.h"

void VariantInit(VARIANT *pvarg)
{
    if (pvarg == nullptr)
        return;
    pvarg->vt = VT_EMPTY;
    pvarg->wReserved1 = pvarg->wReserved2 = pvarg->wReserved3 = 0;
    // Zeroing byref clears the whole pointer-sized union.
    pvarg->byref = nullptr;
}

HRESULT VariantClear(VARIANT *pvarg)
{
    if (pvarg == nullptr)
        return E_INVALIDARG;
    if (pvarg->vt == VT_BSTR)
        SysFreeString(pvarg->bstrVal);
    VariantInit(pvarg);
    return S_OK;
}
