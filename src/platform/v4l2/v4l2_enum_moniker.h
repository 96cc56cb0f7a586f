#ifndef PLATFORM_V4L2_V4L2_ENUM_MONIKER_H
#define PLATFORM_V4L2_V4L2_ENUM_MONIKER_H

#include "com_object.h"
#include "device_enum.h"
#include "v4l2_device.h"

#include <vector>

class SystemInterface;

// Hands out one moniker per capture node of one enumeration, in ascending N.
// A node is opened and asked what it is only when the moniker before it has
// been handed out, so a caller that stops at the first camera it wants never
// opens, or wakes from autosuspend, the nodes after it.
class V4l2EnumMoniker final : public ComObject<IEnumMoniker>
{
public:
    // nodes: the N of every /dev/videoN, in any order.
    V4l2EnumMoniker(SystemInterface &system, std::vector<unsigned> nodes);

    HRESULT Next(ULONG celt, IMoniker **rgelt, ULONG *pceltFetched) override;
    HRESULT Reset() override;

    // Whether there is a moniker left to hand out; probes up to the next
    // capture node when all the ones found so far have been handed out.
    bool hasNext();

private:
    SystemInterface &m_system;
    std::vector<unsigned> m_nodes;     // ascending
    size_t m_nextNode = 0;             // the first node not probed yet
    std::vector<V4l2Device> m_devices; // the capture nodes probed so far
    size_t m_next = 0;                 // the next device to hand out
};

#endif // PLATFORM_V4L2_V4L2_ENUM_MONIKER_H
