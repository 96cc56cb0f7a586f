#ifndef TESTS_V4L2_SIMULATED_SYSTEM_H
#define TESTS_V4L2_SIMULATED_SYSTEM_H

#include "v4l2/system_interface.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A V4L2 control as the kernel's control framework keeps it.
struct SimulatedControl
{
    int32_t value = 0;
    int32_t minimum = INT32_MIN;
    int32_t maximum = INT32_MAX;
    int refusal = 0; // a negative errno that every VIDIOC_S_CTRL gets, as from a busy control
};

// One /dev/videoN node with its sysfs entries. A UVC camera shows as two of
// them: the capture node and its metadata node.
struct SimulatedNode
{
    unsigned index = 0;
    uint32_t deviceCaps = 0;
    std::string card;
    std::string driver;               // name at the end of the sysfs driver link
    std::vector<uint8_t> descriptors; // of the whole USB device
    bool hasDescriptors = true;
    std::string interfaceNumber = "00\n"; // bInterfaceNumber of the node's USB interface
    bool hasInterfaceNumber = true;
    bool openRefused = false;  // EACCES, as without membership in the video group
    bool writeRefused = false; // EACCES for O_WRONLY and O_RDWR, as for a read-only node
    bool unplugged = false;
    std::map<uint32_t, SimulatedControl> controls;
    // Extension-unit controls by (unit id, selector); the size of the value is
    // the control's length.
    std::map<std::pair<uint8_t, uint8_t>, std::vector<uint8_t>> unitControls;
};

// One ioctl as the simulation received it.
struct IoctlRecord
{
    unsigned node = 0;
    unsigned long request = 0;
    uint32_t controlId = 0; // VIDIOC_G_CTRL / VIDIOC_S_CTRL
    int32_t value = 0;
    uint8_t unit = 0; // UVCIOC_CTRL_QUERY
    uint8_t selector = 0;
    uint8_t query = 0;
    uint16_t size = 0;
    std::vector<uint8_t> data; // the bytes of a UVC_SET_CUR
    int result = 0;
};

// One open() as the simulation received it, refused ones included.
struct OpenRecord
{
    std::string path;
    int flags = 0;
    int result = 0; // the descriptor or a negative errno
};

// The kernel as seen by the backend, with simulated UVC cameras answering at
// the ioctl level, and a ledger of every descriptor handed out. Descriptor
// numbers are never reused, so a second close of one is always caught.
class SimulatedSystem : public SystemInterface
{
public:
    SimulatedSystem();
    ~SimulatedSystem() override;

    SimulatedNode &addNode(unsigned index, uint32_t deviceCaps, const std::string &card,
                           const std::string &driver);
    // A UVC camera: capture node `index` with the usual controls and the given
    // descriptors of its USB device, and its metadata node index + 1, both
    // belonging to the VideoControl interface `interfaceNumber`.
    SimulatedNode &addUvcCamera(unsigned index, const std::string &card,
                                const std::vector<uint8_t> &descriptors,
                                uint8_t interfaceNumber = 0);
    SimulatedNode *node(unsigned index);
    // The device leaves: its nodes vanish, open descriptors answer ENODEV.
    void unplug(unsigned index);

    const std::vector<IoctlRecord> &ioctls() const { return m_ioctls; }
    void clearIoctls() { m_ioctls.clear(); }
    std::vector<IoctlRecord> ioctls(unsigned long request) const;

    int opens() const { return m_opens; }
    int closes() const { return m_closes; }
    int badCloses() const { return m_badCloses; }
    int badIoctls() const { return m_badIoctls; }
    size_t openDescriptors() const { return m_openFds.size(); }
    const std::vector<OpenRecord> &openLog() const { return m_openLog; }
    void clearOpenLog() { m_openLog.clear(); }

    // Listed as a directory may list them: by name, so video10 comes before video2.
    std::vector<unsigned> videoNodes() override;
    int readFile(const std::string &path, size_t maxSize, std::vector<uint8_t> *data) override;
    int readLink(const std::string &path, std::string *target) override;
    int open(const std::string &path, int flags) override;
    int ioctl(int fd, unsigned long request, void *arg) override;
    int close(int fd) override;

private:
    SimulatedNode *nodeForSysfs(const std::string &path, const std::string &suffix);
    int openNode(const std::string &path, int flags);
    int queryCap(SimulatedNode &node, void *arg);
    int control(SimulatedNode &node, unsigned long request, void *arg, IoctlRecord *record);
    int unitQuery(SimulatedNode &node, void *arg, IoctlRecord *record);

    std::map<unsigned, std::unique_ptr<SimulatedNode>> m_nodes;
    std::map<int, unsigned> m_openFds;
    std::vector<OpenRecord> m_openLog;
    std::vector<IoctlRecord> m_ioctls;
    int m_nextFd = 1000;
    int m_opens = 0;
    int m_closes = 0;
    int m_badCloses = 0;
    int m_badIoctls = 0;
};

#endif // TESTS_V4L2_SIMULATED_SYSTEM_H
