// Writes the simulated camera's USB descriptors, as sysfs shows them in the
// device's "descriptors" file, to the path given.

#include "simulated_camera_layout.h"
#include "uvc_descriptor_builder.h"
#include "vendor_unit.h"

#include <cstdio>
#include <vector>

#include <linux/usb/ch9.h>
#include <linux/usb/video.h>

using namespace simulated_camera;

namespace {

// A camera terminal that claims what the camera answers: absolute and
// relative zoom (D9, D10), relative pan and tilt (D12) and roll (D13).
std::vector<uint8_t> cameraTerminal()
{
    return {18, USB_DT_CS_INTERFACE, UVC_VC_INPUT_TERMINAL, kCameraTerminalId,
            0x01, 0x02, // wTerminalType: camera
            0, 0, 0, 0, 0, 0, 0, 0,
            3, 0x00, 0x36, 0x00};
}

// The vendor unit with one source pin and only its two controls in bmControls.
std::vector<uint8_t> extensionUnit()
{
    std::vector<uint8_t> unit = {28, USB_DT_CS_INTERFACE, UVC_VC_EXTENSION_UNIT,
                                 kExtensionUnitId};
    unit.insert(unit.end(), kVendorUnitGuid.begin(), kVendorUnitGuid.end());
    std::vector<uint8_t> controls(3, 0);
    for (const uint8_t selector : {kZoomStepSelector, kPrivacySelector})
        controls[(selector - 1) / 8] |= static_cast<uint8_t>(1u << ((selector - 1) % 8));
    unit.insert(unit.end(), {24, 1, kProcessingUnitId, 3});
    unit.insert(unit.end(), controls.begin(), controls.end());
    unit.push_back(0); // iExtension
    return unit;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DESCRIPTORS_FILE\n", argv[0]);
        return 2;
    }
    UvcDescriptorBuilder builder;
    builder.raw(cameraTerminal())
        .processingUnit(kProcessingUnitId, kCameraTerminalId)
        .raw(extensionUnit())
        .outputTerminal(kOutputTerminalId, kExtensionUnitId);
    const std::vector<uint8_t> descriptors = builder.build();

    FILE *file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(descriptors.data(), 1, descriptors.size(), file) ==
                         descriptors.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
