#ifndef PLATFORM_V4L2_LINUX_SYSTEM_H
#define PLATFORM_V4L2_LINUX_SYSTEM_H

#include "system_interface.h"

#include <string>

// The real system: /dev, sysfs and the kernel's ioctls.
class LinuxSystem : public SystemInterface
{
public:
    // deviceFolder: where the videoN nodes are listed.
    explicit LinuxSystem(std::string deviceFolder = "/dev");

    std::vector<unsigned> videoNodes() override;
    int readFile(const std::string &path, size_t maxSize, std::vector<uint8_t> *data) override;
    int readLink(const std::string &path, std::string *target) override;
    int open(const std::string &path, int flags) override;
    int ioctl(int fd, unsigned long request, void *arg) override;
    int close(int fd) override;

    // The N of a directory entry named "videoN", or -1 for any other name.
    static long videoNodeNumber(const char *name);

private:
    std::string m_deviceFolder;
};

#endif // PLATFORM_V4L2_LINUX_SYSTEM_H
