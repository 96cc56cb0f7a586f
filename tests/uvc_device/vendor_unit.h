#ifndef TESTS_UVC_DEVICE_VENDOR_UNIT_H
#define TESTS_UVC_DEVICE_VENDOR_UNIT_H

#include "uvc_descriptor_builder.h"

#include <cstdint>

// The vendor extension unit that camera control talks to, as the simulated
// cameras carry it: {A917C75D-4119-11DA-AE0E-000D56AC7B4C} as it travels in
// guidExtensionCode, and its two controls of four bytes each.
inline constexpr UvcGuid kVendorUnitGuid = {0x5d, 0xc7, 0x17, 0xa9, 0x19, 0x41, 0xda, 0x11,
                                            0xae, 0x0e, 0x00, 0x0d, 0x56, 0xac, 0x7b, 0x4c};
inline constexpr uint8_t kZoomStepSelector = 19;
inline constexpr uint8_t kPrivacySelector = 22;

#endif // TESTS_UVC_DEVICE_VENDOR_UNIT_H
