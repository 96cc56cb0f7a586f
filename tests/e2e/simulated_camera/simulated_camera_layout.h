#ifndef TESTS_E2E_SIMULATED_CAMERA_SIMULATED_CAMERA_LAYOUT_H
#define TESTS_E2E_SIMULATED_CAMERA_SIMULATED_CAMERA_LAYOUT_H

// The one camera of the end-to-end tests, as its USB descriptors describe it
// and as its video nodes answer: both sides are built from these numbers, so
// the descriptors never promise a unit or selector that the nodes refuse.

#include <array>
#include <cstdint>

namespace simulated_camera {

// The capture node and its metadata node, as uvcvideo creates them.
constexpr char kCaptureNode[] = "/dev/video0";
constexpr char kMetadataNode[] = "/dev/video1";
constexpr char kCardName[] = "USB PTZ Camera";

// The VideoControl chain: camera terminal -> processing unit -> vendor
// extension unit -> output terminal.
constexpr uint8_t kCameraTerminalId = 1;
constexpr uint8_t kProcessingUnitId = 2;
constexpr uint8_t kExtensionUnitId = 3;
constexpr uint8_t kOutputTerminalId = 4;

// {A917C75D-4119-11DA-AE0E-000D56AC7B4C} as it travels in guidExtensionCode.
constexpr std::array<uint8_t, 16> kExtensionUnitGuid = {0x5D, 0xC7, 0x17, 0xA9, 0x19, 0x41,
                                                        0xDA, 0x11, 0xAE, 0x0E, 0x00, 0x0D,
                                                        0x56, 0xAC, 0x7B, 0x4C};

// The unit's two controls; bmControls sets bit (selector - 1) of each.
constexpr uint8_t kZoomStepSelector = 19;
constexpr uint8_t kPrivacySelector = 22;
constexpr uint16_t kUnitControlLength = 4;

} // namespace simulated_camera

#endif // TESTS_E2E_SIMULATED_CAMERA_SIMULATED_CAMERA_LAYOUT_H
