#ifndef PLATFORM_SYSTEM_DEVICE_ENUM_H
#define PLATFORM_SYSTEM_DEVICE_ENUM_H

#include "guid.h"

// The platform's own system device enumerator, which CoCreateInstance makes for
// CLSID_SystemDeviceEnum when no class object is registered for it. Each back
// end provides exactly one definition.
HRESULT CreateSystemDeviceEnum(REFIID riid, void **ppv);

#endif // PLATFORM_SYSTEM_DEVICE_ENUM_H
