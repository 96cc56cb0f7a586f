/*
 * Implements the system interface on the real kernel. Each call wraps one libc call and turns a -1
 * result into the negative errno, so callers only test the sign. videoNodes scans the device
 * folder through a handle that closes the directory itself, and keeps the names videoNodeNumber
 * accepts. readFile opens through this object's own open and gives the descriptor to a UniqueFd
 * bound to this object, so close below runs on every return.
 */
#include "linux_system.h"

#include "unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

struct DirectoryCloser
{
    void operator()(DIR *dir) const { closedir(dir); }
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

} // namespace

LinuxSystem::LinuxSystem(std::string deviceFolder) : m_deviceFolder(std::move(deviceFolder)) {}

std::vector<unsigned> LinuxSystem::videoNodes()
{
    std::vector<unsigned> nodes;
    const Directory dir(opendir(m_deviceFolder.c_str()));
    if (!dir)
        return nodes;
    while (const dirent *entry = readdir(dir.get())) {
        const long number = videoNodeNumber(entry->d_name);
        if (number >= 0)
            nodes.push_back(static_cast<unsigned>(number));
    }
    return nodes;
}

long LinuxSystem::videoNodeNumber(const char *name)
{
    static const char prefix[] = "video";
    // Example: "video12" passes the prefix check and yields 12, while "video", "video1a" and
    // "vbi0" give -1.
    if (std::strncmp(name, prefix, sizeof(prefix) - 1) != 0)
        return -1;
    const char *digits = name + sizeof(prefix) - 1;
    if (*digits == '\0')
        return -1;
    long number = 0;
    for (const char *c = digits; *c; ++c) {
        if (*c < '0' || *c > '9')
            return -1;
        // Stops before number*10+9 could pass INT_MAX, so every result fits an int and a longer
        // run of digits gives -1 rather than a wrapped value.
        if (number > (INT_MAX - 9) / 10)
            return -1;
        number = number * 10 + (*c - '0');
    }
    return number;
}

int LinuxSystem::readFile(const std::string &path, size_t maxSize, std::vector<uint8_t> *data)
{
    data->clear();
    const int opened = open(path, O_RDONLY | O_CLOEXEC);
    if (opened < 0)
        return opened;
    const UniqueFd fd(*this, opened);
    // sysfs files are small: read in pages rather than reserving maxSize.
    uint8_t page[4096];
    // Each pass asks for at most one page and no more than maxSize leaves, so the result never
    // exceeds maxSize. With maxSize 10000 the reads ask for 4096, 4096, then 1808.
    while (data->size() < maxSize) {
        const size_t wanted = std::min(sizeof(page), maxSize - data->size());
        const ssize_t n = ::read(fd.get(), page, wanted);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            data->clear();
            return -error;
        }
        if (n == 0)
            break;
        data->insert(data->end(), page, page + n);
    }
    return 0;
}

int LinuxSystem::readLink(const std::string &path, std::string *target)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof(buffer));
    if (n < 0)
        return -errno;
    // readlink adds no terminator, and a result that fills the whole buffer may be cut short, so
    // it is refused rather than returned as a partial path.
    if (static_cast<size_t>(n) >= sizeof(buffer))
        return -ENAMETOOLONG;
    target->assign(buffer, static_cast<size_t>(n));
    return 0;
}

int LinuxSystem::open(const std::string &path, int flags)
{
    const int fd = ::open(path.c_str(), flags);
    return fd < 0 ? -errno : fd;
}

int LinuxSystem::ioctl(int fd, unsigned long request, void *arg)
{
    return ::ioctl(fd, request, arg) < 0 ? -errno : 0;
}

int LinuxSystem::close(int fd)
{
    // Linux releases the descriptor even when close() fails, so it is never retried.
    return ::close(fd) < 0 ? -errno : 0;
}
