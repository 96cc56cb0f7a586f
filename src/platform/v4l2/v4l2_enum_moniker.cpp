#include "v4l2_enum_moniker.h"

#include "v4l2_moniker.h"

#include <algorithm>

V4l2EnumMoniker::V4l2EnumMoniker(SystemInterface &system, std::vector<unsigned> nodes)
    : m_system(system), m_nodes(std::move(nodes))
{
    // A directory lists its entries in no particular order; the devices' order
    // must not change from one enumeration to the next.
    std::sort(m_nodes.begin(), m_nodes.end());
}

bool V4l2EnumMoniker::hasNext()
{
    while (m_next == m_devices.size() && m_nextNode < m_nodes.size()) {
        V4l2Device device;
        if (V4l2Device::probe(m_system, m_nodes[m_nextNode++], &device))
            m_devices.push_back(std::move(device));
    }
    return m_next < m_devices.size();
}

HRESULT V4l2EnumMoniker::Next(ULONG celt, IMoniker **rgelt, ULONG *pceltFetched)
{
    if (rgelt == nullptr)
        return E_POINTER;
    // Without a count to report, only a single moniker may be asked for.
    if (celt != 1 && pceltFetched == nullptr)
        return E_INVALIDARG;
    ULONG fetched = 0;
    while (fetched < celt && hasNext())
        rgelt[fetched++] = new V4l2Moniker(m_devices[m_next++]);
    if (pceltFetched)
        *pceltFetched = fetched;
    return fetched == celt ? S_OK : S_FALSE;
}

HRESULT V4l2EnumMoniker::Reset()
{
    // The nodes probed so far keep what they answered: one enumeration, one list.
    m_next = 0;
    return S_OK;
}
