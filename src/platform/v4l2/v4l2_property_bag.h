#ifndef PLATFORM_V4L2_V4L2_PROPERTY_BAG_H
#define PLATFORM_V4L2_V4L2_PROPERTY_BAG_H

#include "com_object.h"
#include "device_enum.h"
#include "v4l2_device.h"

#include <string>

// A capture node's entries: "CLSID" (the filter class that serves it),
// "FriendlyName" (the driver's card name) and "DevicePath" (the /dev node).
class V4l2PropertyBag final : public ComObject<IPropertyBag>
{
public:
    explicit V4l2PropertyBag(V4l2Device device);

    HRESULT Read(LPCOLESTR pszPropName, VARIANT *pVar, IErrorLog *pErrorLog) override;

private:
    bool entry(const std::u16string &name, std::u16string *value) const;

    V4l2Device m_device;
};

#endif // PLATFORM_V4L2_V4L2_PROPERTY_BAG_H
