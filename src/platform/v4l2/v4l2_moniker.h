#ifndef PLATFORM_V4L2_V4L2_MONIKER_H
#define PLATFORM_V4L2_V4L2_MONIKER_H

#include "com_object.h"
#include "device_enum.h"
#include "v4l2_device.h"

// One capture node: binds to its property bag or to its capture filter.
class V4l2Moniker final : public ComObject<IMoniker>
{
public:
    explicit V4l2Moniker(V4l2Device device);

    HRESULT BindToObject(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riidResult,
                         void **ppvResult) override;
    HRESULT BindToStorage(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riid, void **ppvObj) override;

private:
    V4l2Device m_device;
};

#endif // PLATFORM_V4L2_V4L2_MONIKER_H
