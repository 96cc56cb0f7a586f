#ifndef TESTS_E2E_SIMULATED_CAMERA_SIMULATED_CAMERA_LAYOUT_H
#define TESTS_E2E_SIMULATED_CAMERA_SIMULATED_CAMERA_LAYOUT_H

// The one camera of the end-to-end tests, as its USB descriptors describe it
// and as its video nodes answer: both sides are built from these numbers and
// the vendor unit's in vendor_unit.h, so the descriptors never promise a unit
// or selector that the nodes refuse.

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

} // namespace simulated_camera

#endif // TESTS_E2E_SIMULATED_CAMERA_SIMULATED_CAMERA_LAYOUT_H
