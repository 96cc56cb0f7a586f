#ifndef PLATFORM_PLATFORM_H
#define PLATFORM_PLATFORM_H

// Everything camera control reaches the camera through.

#include "base_filter.h"
#include "bstr.h"
#include "com_runtime.h"
#include "debug_output.h"
#include "device_enum.h"
#include "guid.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "last_error.h"
#include "text_conversion.h"
#include "unknown.h"
#include "variant.h"
#include "win_types.h"

#endif // PLATFORM_PLATFORM_H
