#ifndef PLATFORM_V4L2_V4L2_DEVICE_H
#define PLATFORM_V4L2_V4L2_DEVICE_H

#include <cstdint>
#include <string>

class SystemInterface;

// A video capture node as one enumeration found it. Nothing outlives the
// enumeration that made it, so a camera plugged in or out shows at the next one.
struct V4l2Device
{
    unsigned index = 0; // N of /dev/videoN
    std::string card;   // the driver's name for the device, UTF-8
    bool uvc = false;   // driven by the kernel's UVC driver

    std::string devicePath() const;
    // sysfs: the node's device is the USB interface the driver is bound to,
    // and that interface's parent is the USB device.
    std::string descriptorsPath() const;
    std::string driverLinkPath() const;
    std::string interfaceNumberPath() const;

    // The bInterfaceNumber of the node's USB interface: 0, or a negative errno
    // when it cannot be read or is not a number.
    int readInterfaceNumber(SystemInterface &system, uint8_t *number) const;

    // Opens /dev/videoN read-only and asks what it is: true and the device
    // filled in for a video capture node, false for anything else (metadata and
    // output nodes, nodes that cannot be opened or asked).
    static bool probe(SystemInterface &system, unsigned index, V4l2Device *device);
};

#endif // PLATFORM_V4L2_V4L2_DEVICE_H
