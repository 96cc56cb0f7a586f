// Put before the C library with LD_PRELOAD, this answers the ioctls that the
// program sends to the simulated camera's video nodes, at the system-call
// boundary, so the real program and its real V4L2 backend run unchanged.
// Every other descriptor goes to the kernel.
//
// The nodes are plain files in the private /dev that the end-to-end tests
// build: a request on a descriptor of one of those files is the camera's. A
// node that is a device file means the program runs outside that /dev, where a
// real camera may sit; the process ends rather than go on.
//
// PTZ_SIMULATED_CAMERA_LOG names the file that receives one line per request.

#include "simulated_camera_layout.h"
#include "simulated_uvc_camera.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using KernelIoctl = int (*)(int, unsigned long, ...);

struct NodeFile
{
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
};

class Simulation
{
public:
    Simulation()
    {
        m_capture = identify(simulated_camera::kCaptureNode);
        m_metadata = identify(simulated_camera::kMetadataNode);
        if (const char *path = std::getenv("PTZ_SIMULATED_CAMERA_LOG"))
            m_log = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }

    // Whether the descriptor is one of the camera's nodes, and which.
    bool owns(int fd, SimulatedUvcCamera::Node *node) const
    {
        struct stat st;
        if (fstat(fd, &st) != 0)
            return false;
        if (matches(m_capture, st)) {
            *node = SimulatedUvcCamera::Node::Capture;
            return true;
        }
        if (matches(m_metadata, st)) {
            *node = SimulatedUvcCamera::Node::Metadata;
            return true;
        }
        return false;
    }

    int answer(SimulatedUvcCamera::Node node, unsigned long request, void *arg)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string line;
        const int result = m_camera.ioctl(node, request, arg, &line);
        if (m_log >= 0) {
            line += '\n';
            // One write per line: the test reads the log while the program runs.
            if (::write(m_log, line.data(), line.size()) < 0) {
                // Nothing to do: the test notices the missing line.
            }
        }
        return result;
    }

private:
    static NodeFile identify(const char *path)
    {
        NodeFile node;
        struct stat st;
        if (stat(path, &st) != 0)
            return node;
        if (!S_ISREG(st.st_mode)) {
            std::fprintf(stderr,
                         "simulated camera: %s is a device, not the simulation's file: "
                         "refusing to run outside the test's private /dev\n",
                         path);
            std::_Exit(70);
        }
        node.present = true;
        node.device = st.st_dev;
        node.inode = st.st_ino;
        return node;
    }

    static bool matches(const NodeFile &node, const struct stat &st)
    {
        return node.present && S_ISREG(st.st_mode) && st.st_dev == node.device &&
               st.st_ino == node.inode;
    }

    NodeFile m_capture;
    NodeFile m_metadata;
    int m_log = -1;
    std::mutex m_mutex;
    SimulatedUvcCamera m_camera;
};

// Never destroyed: the program may still send requests while it exits.
Simulation &simulation()
{
    static Simulation *instance = new Simulation;
    return *instance;
}

KernelIoctl kernelIoctl()
{
    static const KernelIoctl next = reinterpret_cast<KernelIoctl>(dlsym(RTLD_NEXT, "ioctl"));
    return next;
}

} // namespace

// Checked against the C library's own declaration in <sys/ioctl.h>.
extern "C" __attribute__((visibility("default"))) int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list args;
    va_start(args, request);
    void *arg = va_arg(args, void *);
    va_end(args);

    SimulatedUvcCamera::Node node;
    if (simulation().owns(fd, &node)) {
        const int result = simulation().answer(node, request, arg);
        if (result == 0)
            return 0;
        errno = -result;
        return -1;
    }
    const KernelIoctl next = kernelIoctl();
    if (!next) {
        errno = ENOSYS;
        return -1;
    }
    return next(fd, request, arg);
}

// Nodes are checked when the library loads, before the program opens anything.
__attribute__((constructor)) static void startSimulation()
{
    simulation();
}
