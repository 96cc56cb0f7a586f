/*
 * Probes one /dev/videoN node and builds the sysfs paths that belong to it. probe opens the node
 * read-only and closes it on return through UniqueFd. It keeps the node only if VIDIOC_QUERYCAP
 * reports video capture, records the card name and marks the node as UVC when its driver link ends
 * in uvcvideo. readInterfaceNumber parses the hexadecimal number in the device's bInterfaceNumber
 * file.
 */
#include "v4l2_device.h"

#include "system_interface.h"
#include "unique_fd.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <linux/videodev2.h>

namespace {

const char kUvcDriver[] = "uvcvideo";

// "%02x\n" as the kernel writes it; a little room for anything longer, which
// is then refused.
constexpr size_t kMaxInterfaceNumberSize = 8;

std::string sysfsDirectory(unsigned index)
{
    return "/sys/class/video4linux/video" + std::to_string(index);
}

bool isUvcNode(SystemInterface &system, const V4l2Device &device)
{
    std::string target;
    if (system.readLink(device.driverLinkPath(), &target) < 0)
        return false;
    // Only the last path component is compared, so a target ending in /drivers/uvcvideo matches
    // and one ending in uvcvideo2 does not; a target without a slash is compared whole.
    const size_t slash = target.rfind('/');
    return target.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos,
                          kUvcDriver) == 0;
}

int hexDigit(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string V4l2Device::devicePath() const
{
    return "/dev/video" + std::to_string(index);
}

std::string V4l2Device::descriptorsPath() const
{
    return sysfsDirectory(index) + "/device/../descriptors";
}

std::string V4l2Device::driverLinkPath() const
{
    return sysfsDirectory(index) + "/device/driver";
}

std::string V4l2Device::interfaceNumberPath() const
{
    return sysfsDirectory(index) + "/device/bInterfaceNumber";
}

int V4l2Device::readInterfaceNumber(SystemInterface &system, uint8_t *number) const
{
    std::vector<uint8_t> text;
    const int ret = system.readFile(interfaceNumberPath(), kMaxInterfaceNumberSize, &text);
    if (ret < 0)
        return ret;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    // Example: "0a\n" loses its newline and parses as 10. Empty text, three or more digits, or a
    // character that is not hexadecimal give -EINVAL, so the value always fits a byte.
    if (text.empty() || text.size() > 2)
        return -EINVAL;
    unsigned value = 0;
    for (uint8_t c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return -EINVAL;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    *number = static_cast<uint8_t>(value);
    return 0;
}

bool V4l2Device::probe(SystemInterface &system, unsigned index, V4l2Device *device)
{
    V4l2Device found;
    found.index = index;
    // Read-only is enough to ask; the bind asks for more.
    UniqueFd fd(system, system.open(found.devicePath(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isValid())
        return false;
    v4l2_capability cap;
    std::memset(&cap, 0, sizeof(cap));
    if (system.ioctl(fd.get(), VIDIOC_QUERYCAP, &cap) < 0)
        return false;
    // When the driver reports device_caps, those describe this node rather than the whole device,
    // and they decide whether it can capture.
    const uint32_t caps =
        (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE))
        return false;
    const char *card = reinterpret_cast<const char *>(cap.card);
    // card need not be zero-terminated when it fills the array, so its length is bounded by the
    // array size.
    found.card.assign(card, strnlen(card, sizeof(cap.card)));
    // A failed readlink leaves uvc false without failing the probe.
    found.uvc = isUvcNode(system, found);
    *device = std::move(found);
    return true;
}
