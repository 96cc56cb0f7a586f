#include "v4l2_device.h"

#include "system_interface.h"
#include "unique_fd.h"

#include <cstring>

#include <fcntl.h>
#include <linux/videodev2.h>

namespace {

const char kUvcDriver[] = "uvcvideo";

std::string sysfsDirectory(unsigned index)
{
    return "/sys/class/video4linux/video" + std::to_string(index);
}

bool isUvcNode(SystemInterface &system, const V4l2Device &device)
{
    std::string target;
    if (system.readLink(device.driverLinkPath(), &target) < 0)
        return false;
    const size_t slash = target.rfind('/');
    return target.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos,
                          kUvcDriver) == 0;
}

} // namespace

std::string V4l2Device::devicePath() const
{
    return "/dev/video" + std::to_string(index);
}

std::string V4l2Device::descriptorsPath() const
{
    // The node's device is the USB interface; its parent is the USB device.
    return sysfsDirectory(index) + "/device/../descriptors";
}

std::string V4l2Device::driverLinkPath() const
{
    return sysfsDirectory(index) + "/device/driver";
}

std::vector<V4l2Device> V4l2Device::scan(SystemInterface &system)
{
    std::vector<V4l2Device> devices;
    for (unsigned index : system.videoNodes()) {
        V4l2Device device;
        device.index = index;
        // Read-only is enough to ask; the bind asks for more.
        UniqueFd fd(system, system.open(device.devicePath(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!fd.isValid())
            continue;
        v4l2_capability cap;
        std::memset(&cap, 0, sizeof(cap));
        if (system.ioctl(fd.get(), VIDIOC_QUERYCAP, &cap) < 0)
            continue;
        const uint32_t caps =
            (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
        if (!(caps & V4L2_CAP_VIDEO_CAPTURE))
            continue;
        const char *card = reinterpret_cast<const char *>(cap.card);
        device.card.assign(card, strnlen(card, sizeof(cap.card)));
        device.uvc = isUvcNode(system, device);
        devices.push_back(device);
    }
    return devices;
}
