#ifndef PLATFORM_V4L2_V4L2_ENUM_MONIKER_H
#define PLATFORM_V4L2_V4L2_ENUM_MONIKER_H

#include "com_object.h"
#include "device_enum.h"
#include "v4l2_device.h"

#include <vector>

// Hands out one moniker per capture node of one enumeration, in its order.
class V4l2EnumMoniker final : public ComObject<IEnumMoniker>
{
public:
    explicit V4l2EnumMoniker(std::vector<V4l2Device> devices);

    HRESULT Next(ULONG celt, IMoniker **rgelt, ULONG *pceltFetched) override;
    HRESULT Reset() override;

private:
    std::vector<V4l2Device> m_devices;
    size_t m_next = 0;
};

#endif // PLATFORM_V4L2_V4L2_ENUM_MONIKER_H
