#ifndef PLATFORM_V4L2_V4L2_DEVICE_ENUM_H
#define PLATFORM_V4L2_V4L2_DEVICE_ENUM_H

#include "com_object.h"
#include "device_enum.h"

// The system device enumerator over V4L2: the video input category is the
// capture nodes of /dev, looked up afresh by every CreateClassEnumerator.
class V4l2DeviceEnum final : public ComObject<ICreateDevEnum>
{
public:
    HRESULT CreateClassEnumerator(REFCLSID clsidDeviceClass, IEnumMoniker **ppEnumMoniker,
                                  DWORD dwFlags) override;
};

#endif // PLATFORM_V4L2_V4L2_DEVICE_ENUM_H
