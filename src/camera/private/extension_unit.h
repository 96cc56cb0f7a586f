#ifndef CAMERA_EXTENSION_UNIT_H
#define CAMERA_EXTENSION_UNIT_H

#include "guid.h"

#include <cstdint>

// The camera's vendor extension unit, an identifier shared with its firmware.
constexpr GUID PROPSETID_VENDOR_EXTENSION_UNIT = {
    0xA917C75D, 0x4119, 0x11DA, {0xAE, 0x0E, 0x00, 0x0D, 0x56, 0xAC, 0x7B, 0x4C}};

// Control selectors of the unit.
constexpr uint32_t XU_SELECTOR_PRIVACY = 22;
constexpr uint32_t XU_SELECTOR_ZOOM_STEP = 19;

// Reads accept at most this many bytes: the callers' buffers are this big.
constexpr uint32_t XU_MAX_READ_SIZE = 4;

#endif // CAMERA_EXTENSION_UNIT_H
