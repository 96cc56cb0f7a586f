#include "v4l2_enum_moniker.h"

#include "v4l2_moniker.h"

V4l2EnumMoniker::V4l2EnumMoniker(std::vector<V4l2Device> devices) : m_devices(std::move(devices)) {}

HRESULT V4l2EnumMoniker::Next(ULONG celt, IMoniker **rgelt, ULONG *pceltFetched)
{
    if (rgelt == nullptr)
        return E_POINTER;
    // Without a count to report, only a single moniker may be asked for.
    if (celt != 1 && pceltFetched == nullptr)
        return E_INVALIDARG;
    ULONG fetched = 0;
    while (fetched < celt && m_next < m_devices.size())
        rgelt[fetched++] = new V4l2Moniker(m_devices[m_next++]);
    if (pceltFetched)
        *pceltFetched = fetched;
    return fetched == celt ? S_OK : S_FALSE;
}

HRESULT V4l2EnumMoniker::Reset()
{
    m_next = 0;
    return S_OK;
}
