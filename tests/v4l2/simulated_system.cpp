/*
 * Stands in for the kernel behind SystemInterface. Nodes live in a map keyed by video index and
 * are owned through unique_ptr, so the references addNode returns stay valid while more nodes are
 * added. Sysfs reads and links are resolved by parsing the node index out of the path. open hands
 * out descriptors from a counter and tracks them in m_openFds, and ioctl dispatches by request to
 * queryCap, control or unitQuery. Every open, and every ioctl on a known descriptor, is logged
 * with its result, failures included, for tests to inspect afterwards.
 */
#include "simulated_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

namespace {

const std::string kDevPrefix = "/dev/video";
const std::string kSysfsPrefix = "/sys/class/video4linux/video";

void copyText(uint8_t *field, size_t size, const std::string &text)
{
    // The field is zero-filled first, so a short text is followed by zeros and a text of exactly
    // size bytes has no terminator.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

// The N of "<prefix>N<suffix>", or false.
bool parseIndex(const std::string &path, const std::string &prefix, const std::string &suffix,
                unsigned *index)
{
    // At least one character must lie between prefix and suffix; compare returns nonzero on a
    // mismatch. For example, "/dev/video12" with prefix "/dev/video" and an empty suffix leaves
    // "12".
    if (path.size() <= prefix.size() + suffix.size() || path.compare(0, prefix.size(), prefix) ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix))
        return false;
    const std::string digits =
        path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    // Only decimal digits pass, so "/dev/video1p" and "/dev/videoX" fail. Leading zeros are
    // accepted: "007" gives 7.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *index = static_cast<unsigned>(std::stoul(digits));
    return true;
}

} // namespace

SimulatedSystem::SimulatedSystem() = default;
SimulatedSystem::~SimulatedSystem() = default;

SimulatedNode &SimulatedSystem::addNode(unsigned index, uint32_t deviceCaps,
                                        const std::string &card, const std::string &driver)
{
    auto node = std::make_unique<SimulatedNode>();
    node->index = index;
    node->deviceCaps = deviceCaps;
    node->card = card;
    node->driver = driver;
    SimulatedNode &ref = *node;
    // A node already at this index is replaced and destroyed.
    m_nodes[index] = std::move(node);
    return ref;
}

SimulatedNode &SimulatedSystem::addUvcCamera(unsigned index, const std::string &card,
                                             const std::vector<uint8_t> &descriptors,
                                             uint8_t interfaceNumber)
{
    char number[4];
    // Two hex digits, a newline and the terminator fill the four bytes exactly; interface 10
    // becomes "0a\n".
    std::snprintf(number, sizeof(number), "%02x\n", interfaceNumber);
    SimulatedNode &capture =
        addNode(index, V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING, card, "uvcvideo");
    capture.descriptors = descriptors;
    capture.interfaceNumber = number;
    // What the kernel's UVC driver offers for a typical PTZ camera: no relative
    // focus and no roll.
    capture.controls = {
        {V4L2_CID_PAN_SPEED, {0, -1, 1}},
        {V4L2_CID_TILT_SPEED, {0, -1, 1}},
        {V4L2_CID_ZOOM_CONTINUOUS, {0, -1, 1}},
        {V4L2_CID_ZOOM_ABSOLUTE, {0, 0, 16384}},
        {V4L2_CID_BRIGHTNESS, {0, -64, 64}},
        {V4L2_CID_CONTRAST, {32, 0, 95}},
        {V4L2_CID_SATURATION, {64, 0, 100}},
        {V4L2_CID_SHARPNESS, {2, 0, 7}},
        {V4L2_CID_GAMMA, {100, 100, 300}},
        {V4L2_CID_AUTO_WHITE_BALANCE, {1, 0, 1}},
        {V4L2_CID_WHITE_BALANCE_TEMPERATURE, {4600, 2800, 6500}},
        {V4L2_CID_POWER_LINE_FREQUENCY, {1, 0, 2}},
    };
    // The metadata node shares the descriptors and interface number but gets no controls, so
    // control ioctls on it give EINVAL.
    SimulatedNode &metadata =
        addNode(index + 1, V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING, card, "uvcvideo");
    metadata.descriptors = descriptors;
    metadata.interfaceNumber = number;
    return capture;
}

SimulatedNode *SimulatedSystem::node(unsigned index)
{
    const auto it = m_nodes.find(index);
    return it == m_nodes.end() ? nullptr : it->second.get();
}

void SimulatedSystem::unplug(unsigned index)
{
    SimulatedNode *capture = node(index);
    if (!capture)
        return;
    capture->unplugged = true;
    SimulatedNode *metadata = node(index + 1);
    // Only the next node goes with the capture node, and only when it is a metadata node with the
    // same card name. Any other node at index + 1 stays plugged in.
    if (metadata && (metadata->deviceCaps & V4L2_CAP_META_CAPTURE) &&
        metadata->card == capture->card)
        metadata->unplugged = true;
}

std::vector<IoctlRecord> SimulatedSystem::ioctls(unsigned long request) const
{
    std::vector<IoctlRecord> matching;
    for (const IoctlRecord &record : m_ioctls)
        if (record.request == request)
            matching.push_back(record);
    return matching;
}

std::vector<unsigned> SimulatedSystem::videoNodes()
{
    std::vector<unsigned> indices;
    for (const auto &entry : m_nodes)
        if (!entry.second->unplugged)
            indices.push_back(entry.first);
    // Decimal strings are compared, so indices 0, 1, 2 and 10 come out as 0, 1, 10, 2.
    std::sort(indices.begin(), indices.end(),
              [](unsigned a, unsigned b) { return std::to_string(a) < std::to_string(b); });
    return indices;
}

SimulatedNode *SimulatedSystem::nodeForSysfs(const std::string &path, const std::string &suffix)
{
    unsigned index = 0;
    if (!parseIndex(path, kSysfsPrefix, suffix, &index))
        return nullptr;
    SimulatedNode *n = node(index);
    // An unplugged node's sysfs entries look absent.
    return n && !n->unplugged ? n : nullptr;
}

int SimulatedSystem::readFile(const std::string &path, size_t maxSize, std::vector<uint8_t> *data)
{
    const std::vector<uint8_t> *content = nullptr;
    std::vector<uint8_t> interfaceNumber;
    // The suffix is matched as literal text, ".." included, without resolving the path.
    if (SimulatedNode *n = nodeForSysfs(path, "/device/../descriptors")) {
        if (n->hasDescriptors)
            content = &n->descriptors;
    } else if (SimulatedNode *n = nodeForSysfs(path, "/device/bInterfaceNumber")) {
        // The text is always copied, but it is only handed out when hasInterfaceNumber is set.
        interfaceNumber.assign(n->interfaceNumber.begin(), n->interfaceNumber.end());
        if (n->hasInterfaceNumber)
            content = &interfaceNumber;
    }
    if (!content)
        return -ENOENT;
    // Content longer than maxSize is cut, and the result is still 0.
    const size_t size = std::min(maxSize, content->size());
    data->assign(content->begin(), content->begin() + static_cast<long>(size));
    return 0;
}

int SimulatedSystem::readLink(const std::string &path, std::string *target)
{
    SimulatedNode *n = nodeForSysfs(path, "/device/driver");
    if (!n)
        return -ENOENT;
    *target = "../../../../../../bus/usb/drivers/" + n->driver;
    return 0;
}

int SimulatedSystem::open(const std::string &path, int flags)
{
    OpenRecord record;
    record.path = path;
    record.flags = flags;
    // Every attempt is logged, refused ones with their negative errno.
    record.result = openNode(path, flags);
    m_openLog.push_back(record);
    return record.result;
}

int SimulatedSystem::openNode(const std::string &path, int flags)
{
    unsigned index = 0;
    if (!parseIndex(path, kDevPrefix, "", &index))
        return -ENOENT;
    SimulatedNode *n = node(index);
    if (!n || n->unplugged)
        return -ENOENT;
    // openRefused refuses every access mode; writeRefused refuses only O_WRONLY and O_RDWR.
    if (n->openRefused || (n->writeRefused && (flags & O_ACCMODE) != O_RDONLY))
        return -EACCES;
    // Descriptor numbers only grow and are never reused, so a stale descriptor can't reach another
    // node.
    const int fd = m_nextFd++;
    m_openFds[fd] = index;
    ++m_opens;
    return fd;
}

int SimulatedSystem::close(int fd)
{
    // erase returns 0 for a descriptor that is not open, including one already closed; that counts
    // as a bad close.
    if (m_openFds.erase(fd) == 0) {
        ++m_badCloses;
        return -EBADF;
    }
    ++m_closes;
    return 0;
}

int SimulatedSystem::ioctl(int fd, unsigned long request, void *arg)
{
    const auto it = m_openFds.find(fd);
    // Unknown descriptors are counted but not added to m_ioctls.
    if (it == m_openFds.end()) {
        ++m_badIoctls;
        return -EBADF;
    }
    SimulatedNode &n = *node(it->second);
    IoctlRecord record;
    record.node = n.index;
    record.request = request;
    // After unplug, every request on a descriptor that is still open gets ENODEV.
    if (n.unplugged)
        record.result = -ENODEV;
    else if (request == VIDIOC_QUERYCAP)
        record.result = queryCap(n, arg);
    else if (request == VIDIOC_G_CTRL || request == VIDIOC_S_CTRL)
        record.result = control(n, request, arg, &record);
    else if (request == UVCIOC_CTRL_QUERY)
        record.result = unitQuery(n, arg, &record);
    else
        record.result = -ENOTTY;
    m_ioctls.push_back(record);
    return record.result;
}

int SimulatedSystem::queryCap(SimulatedNode &node, void *arg)
{
    auto *cap = static_cast<v4l2_capability *>(arg);
    std::memset(cap, 0, sizeof(*cap));
    copyText(cap->driver, sizeof(cap->driver), node.driver);
    // The kernel cuts card names at 31 bytes; a simulated one may fill all 32.
    copyText(cap->card, sizeof(cap->card), node.card);
    copyText(cap->bus_info, sizeof(cap->bus_info), "usb-0000:00:14.0-1");
    cap->device_caps = node.deviceCaps;
    // V4L2_CAP_DEVICE_CAPS tells the reader that device_caps is filled in.
    cap->capabilities = node.deviceCaps | V4L2_CAP_DEVICE_CAPS;
    return 0;
}

int SimulatedSystem::control(SimulatedNode &node, unsigned long request, void *arg,
                             IoctlRecord *record)
{
    auto *ctrl = static_cast<v4l2_control *>(arg);
    record->controlId = ctrl->id;
    // The value is recorded as sent. For G_CTRL that is whatever the caller left in the field
    // before it gets overwritten.
    record->value = ctrl->value;
    const auto it = node.controls.find(ctrl->id);
    if (it == node.controls.end())
        return -EINVAL;
    // Reads ignore refusal and range; only writes are checked.
    if (request == VIDIOC_G_CTRL) {
        ctrl->value = it->second.value;
        return 0;
    }
    if (it->second.refusal < 0)
        return it->second.refusal;
    // The range is inclusive. With brightness at -64..64, a write of 64 is stored, while 65 gives
    // -ERANGE and leaves the value unchanged.
    if (ctrl->value < it->second.minimum || ctrl->value > it->second.maximum)
        return -ERANGE;
    it->second.value = ctrl->value;
    return 0;
}

int SimulatedSystem::unitQuery(SimulatedNode &node, void *arg, IoctlRecord *record)
{
    auto *query = static_cast<uvc_xu_control_query *>(arg);
    // The fields are recorded before any check, so refused queries also show in the log.
    record->unit = query->unit;
    record->selector = query->selector;
    record->query = query->query;
    record->size = query->size;
    if (node.driver != "uvcvideo")
        return -ENOTTY;
    const auto it = node.unitControls.find({query->unit, query->selector});
    if (it == node.unitControls.end())
        return -ENOENT;
    std::vector<uint8_t> &value = it->second;
    // Like the kernel: GET_LEN takes 2 bytes, GET_CUR and SET_CUR exactly the
    // control's length.
    switch (query->query) {
    case UVC_GET_LEN:
        if (query->size != 2)
            return -ENOBUFS;
        // The length goes out little-endian: a 4-byte control answers 0x04, 0x00.
        query->data[0] = static_cast<uint8_t>(value.size() & 0xff);
        query->data[1] = static_cast<uint8_t>(value.size() >> 8);
        return 0;
    case UVC_GET_CUR:
        if (query->size != value.size())
            return -ENOBUFS;
        std::memcpy(query->data, value.data(), value.size());
        return 0;
    case UVC_SET_CUR:
        // The bytes are logged before the size check, so a SET_CUR of the wrong length still shows
        // what was sent.
        record->data.assign(query->data, query->data + query->size);
        if (query->size != value.size())
            return -ENOBUFS;
        std::memcpy(value.data(), query->data, value.size());
        return 0;
    default:
        return -EINVAL;
    }
}
