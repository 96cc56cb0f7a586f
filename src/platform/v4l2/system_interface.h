#ifndef PLATFORM_V4L2_SYSTEM_INTERFACE_H
#define PLATFORM_V4L2_SYSTEM_INTERFACE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Everything the V4L2 backend asks of the operating system. Tests put a
// simulated camera behind it; the program uses the kernel.
//
// Every call returns 0 (or a descriptor) on success and a negative errno on
// failure, and stays silent: the caller knows what the failure means.
class SystemInterface
{
public:
    virtual ~SystemInterface() = default;

    // The numbers N of the /dev/videoN nodes, in the order the directory lists
    // them, which is no particular one.
    virtual std::vector<unsigned> videoNodes() = 0;
    // Reads at most maxSize bytes of a file; sysfs files are small.
    virtual int readFile(const std::string &path, size_t maxSize, std::vector<uint8_t> *data) = 0;
    virtual int readLink(const std::string &path, std::string *target) = 0;
    virtual int open(const std::string &path, int flags) = 0;
    virtual int ioctl(int fd, unsigned long request, void *arg) = 0;
    virtual int close(int fd) = 0;

    // The system the backend talks to. A test installs its simulation here;
    // nullptr goes back to the kernel.
    static SystemInterface &current();
    static void setCurrent(SystemInterface *system);
};

#endif // PLATFORM_V4L2_SYSTEM_INTERFACE_H
