/*
 * Answers the capture and metadata node ioctls from state held in memory, writing one log line per
 * request. The constructor fills two maps: V4L2 controls keyed by control id, and extension-unit
 * controls keyed by selector. ioctl picks a handler by request and node, and each handler appends
 * to the line before calling finish, which adds the outcome. Handlers return 0 or a negative
 * errno, and they change the caller's structure only on the paths that succeed. lockedByMaster
 * connects the controls: a control whose master is nonzero can't be set and is reported as
 * inactive.
 */
#include "simulated_uvc_camera.h"

#include "simulated_camera_layout.h"
#include "vendor_unit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

using namespace simulated_camera;

namespace {

// Only the errnos that the handlers below return get a name; any other value is logged as "E?".
const char *errnoName(int error)
{
    switch (error) {
    case EACCES:
        return "EACCES";
    case EBADRQC:
        return "EBADRQC";
    case EFAULT:
        return "EFAULT";
    case EINVAL:
        return "EINVAL";
    case ENOBUFS:
        return "ENOBUFS";
    case ENOENT:
        return "ENOENT";
    case ENOTTY:
        return "ENOTTY";
    case ERANGE:
        return "ERANGE";
    default:
        return "E?";
    }
}

// " -> ok" or " -> EINVAL": the request's outcome at the end of its line.
int finish(std::string *line, int result)
{
    *line += " -> ";
    *line += result == 0 ? "ok" : errnoName(-result);
    return result;
}

// Each byte is two lowercase hex digits, separated by spaces, so {1, 0} gives "01 00". The
// four-char buffer holds a space, two digits and the terminating NUL.
std::string hexBytes(const uint8_t *data, size_t size)
{
    std::string text;
    char byte[4];
    for (size_t i = 0; i < size; ++i) {
        std::snprintf(byte, sizeof(byte), i ? " %02x" : "%02x", data[i]);
        text += byte;
    }
    return text;
}

// Controls that the table knows are logged by their key; any other id is logged as eight hex
// digits after "0x", so refusals of unknown ids can still be traced.
std::string controlKey(uint32_t id, const char *key)
{
    if (key)
        return key;
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08x", id);
    return text;
}

// Zero-fills the whole field and copies at most size - 1 chars, so the text is always
// NUL-terminated and longer text is truncated. size must be at least 1.
void copyText(uint8_t *field, size_t size, const char *text)
{
    std::memset(field, 0, size);
    std::strncpy(reinterpret_cast<char *>(field), text, size - 1);
}

// Menu entries by index, which queryMenu checks against this array's length.
const char *const kPowerLineMenu[] = {"Disabled", "50 Hz", "60 Hz"};

} // namespace

SimulatedUvcCamera::SimulatedUvcCamera()
{
    struct Range
    {
        uint32_t id;
        int32_t minimum;
        int32_t maximum;
        int32_t step;
        int32_t defaultValue;
        int32_t value;
    };
    // The processing unit's controls, with the ranges the panel's dialog was
    // laid out for; the current values differ from the defaults, so a test can
    // tell a value read from the camera from one the dialog made up. Then the
    // camera terminal's absolute zoom and relative motions.
    const Range ranges[] = {
        {V4L2_CID_BRIGHTNESS, 0, 15, 1, 8, 11},
        {V4L2_CID_CONTRAST, 0, 15, 1, 8, 6},
        {V4L2_CID_HUE, -40, 40, 1, 0, 0},
        {V4L2_CID_SATURATION, 0, 14, 1, 9, 10},
        {V4L2_CID_SHARPNESS, 0, 14, 1, 3, 4},
        {V4L2_CID_GAMMA, 0, 4, 1, 0, 2},
        {V4L2_CID_AUTO_WHITE_BALANCE, 0, 1, 1, 1, 1},
        {V4L2_CID_WHITE_BALANCE_TEMPERATURE, 2800, 6500, 1, 4600, 4600},
        {V4L2_CID_POWER_LINE_FREQUENCY, 0, 2, 1, 1, 2},
        {V4L2_CID_BACKLIGHT_COMPENSATION, 0, 2, 1, 1, 1},
        {V4L2_CID_GAIN, 0, 100, 1, 0, 0},
        {V4L2_CID_ZOOM_ABSOLUTE, 0, 16384, 1, 0, 0},
        {V4L2_CID_ZOOM_CONTINUOUS, -7, 7, 1, 0, 0},
        {V4L2_CID_PAN_SPEED, -24, 24, 1, 0, 0},
        {V4L2_CID_TILT_SPEED, -20, 20, 1, 0, 0},
    };
    // Because the map is keyed by id, enumeration with upper_bound runs in ascending id order
    // whatever the table's order. Every id in the table must be one that UvcControl::find knows,
    // because its result is dereferenced.
    for (const Range &range : ranges)
        m_controls.emplace(range.id,
                           Control{*UvcControl::find(range.id), range.minimum, range.maximum,
                                   range.step, range.defaultValue, range.value});

    // The zoom step can only be read; byte 0 is the signed step.
    m_unitControls[kZoomStepSelector] = {0x01, {5, 0, 0, 0}};
    // Both selectors have 4-byte values. Info 0x03 allows GET and SET, so the privacy value can be
    // written, while the zoom step's 0x01 makes SET_CUR fail with EBADRQC.
    m_unitControls[kPrivacySelector] = {0x03, {0, 0, 0, 0}};
}

// The line is assigned, not appended to, so each call starts a fresh log line for the caller.
int SimulatedUvcCamera::ioctl(Node node, unsigned long request, void *arg, std::string *line)
{
    *line = node == Node::Capture ? "video0 " : "video1 ";
    // QUERYCAP is the one request that both nodes answer, so it is handled before the capture-only
    // requests.
    if (request == VIDIOC_QUERYCAP) {
        *line += "QUERYCAP";
        return finish(line, queryCap(node, arg));
    }
    // The metadata node has no controls and no extension units.
    const bool capture = node == Node::Capture;
    switch (request) {
    case VIDIOC_QUERYCTRL:
        // On the metadata node the line carries only the request name with no control key, e.g.
        // "video1 G_CTRL -> ENOTTY".
        return capture ? queryControl(arg, line) : finish(&(*line += "QUERYCTRL"), -ENOTTY);
    case VIDIOC_QUERYMENU:
        return capture ? queryMenu(arg, line) : finish(&(*line += "QUERYMENU"), -ENOTTY);
    case VIDIOC_G_CTRL:
        return capture ? getControl(arg, line) : finish(&(*line += "G_CTRL"), -ENOTTY);
    case VIDIOC_S_CTRL:
        return capture ? setControl(arg, line) : finish(&(*line += "S_CTRL"), -ENOTTY);
    case UVCIOC_CTRL_QUERY:
        return capture ? unitQuery(arg, line) : finish(&(*line += "XU"), -ENOTTY);
    default: {
        // Streaming, formats, extended controls: nothing the panel needs. The
        // line lets a test see that the program asked for something new.
        char text[40];
        // The request number is printed as at least eight hex digits, so the test can find which
        // ioctl was new.
        std::snprintf(text, sizeof(text), "unanswered ioctl 0x%08lx", request);
        *line += text;
        return finish(line, -ENOTTY);
    }
    }
}

SimulatedUvcCamera::Control *SimulatedUvcCamera::findControl(uint32_t id)
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : &it->second;
}

// A control is locked only if it names a master, that master exists, and the master's current
// value is nonzero. For example, white balance temperature stays locked while auto white balance
// holds 1.
bool SimulatedUvcCamera::lockedByMaster(const Control &control)
{
    const Control *master = control.kind.master ? findControl(control.kind.master) : nullptr;
    return master && master->value != 0;
}

int SimulatedUvcCamera::queryCap(Node node, void *arg)
{
    auto *cap = static_cast<v4l2_capability *>(arg);
    std::memset(cap, 0, sizeof(*cap));
    copyText(cap->driver, sizeof(cap->driver), "uvcvideo");
    copyText(cap->card, sizeof(cap->card), kCardName);
    copyText(cap->bus_info, sizeof(cap->bus_info), "usb-0000:00:14.0-1");
    cap->version = 0x060100;
    // capabilities covers the whole device and is the same for both nodes; device_caps gives the
    // capture or metadata bit of the node asked.
    cap->capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING |
                        V4L2_CAP_EXT_PIX_FORMAT | V4L2_CAP_DEVICE_CAPS;
    cap->device_caps = (node == Node::Capture ? V4L2_CAP_VIDEO_CAPTURE : V4L2_CAP_META_CAPTURE) |
                       V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
    return 0;
}

int SimulatedUvcCamera::queryControl(void *arg, std::string *line)
{
    auto *query = static_cast<v4l2_queryctrl *>(arg);
    const uint32_t next = V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND;
    // The NEXT flags are stripped before the lookup. With NEXT_CTRL set, id 0 gives the first
    // control, and the last control's id gives EINVAL, which ends enumeration.
    const uint32_t id = query->id & ~next;
    const Control *asked = findControl(id);
    const bool enumerating = query->id & next;
    *line += enumerating ? "QUERYCTRL after " : "QUERYCTRL ";
    *line += controlKey(id, asked ? asked->kind.key : nullptr);
    const auto it = enumerating ? m_controls.upper_bound(id) : m_controls.find(id);
    if (it == m_controls.end())
        return finish(line, -EINVAL);
    const Control &control = it->second;
    // The struct is cleared only after a control is found, so a failing query leaves the caller's
    // struct as it was.
    std::memset(query, 0, sizeof(*query));
    query->id = it->first;
    query->type = control.kind.type;
    copyText(query->name, sizeof(query->name), control.kind.name);
    query->minimum = control.minimum;
    query->maximum = control.maximum;
    query->step = control.step;
    query->default_value = control.defaultValue;
    if (control.kind.writeOnly)
        query->flags |= V4L2_CTRL_FLAG_WRITE_ONLY;
    if (lockedByMaster(control))
        query->flags |= V4L2_CTRL_FLAG_INACTIVE;
    return finish(line, 0);
}

int SimulatedUvcCamera::queryMenu(void *arg, std::string *line)
{
    auto *menu = static_cast<v4l2_querymenu *>(arg);
    const Control *control = findControl(menu->id);
    *line += "QUERYMENU " + controlKey(menu->id, control ? control->kind.key : nullptr) + " " +
             std::to_string(menu->index);
    // A control must exist, be of menu type and have an index within kPowerLineMenu; otherwise the
    // result is EINVAL.
    if (!control || control->kind.type != V4L2_CTRL_TYPE_MENU ||
        menu->index >= sizeof(kPowerLineMenu) / sizeof(kPowerLineMenu[0]))
        return finish(line, -EINVAL);
    const uint32_t index = menu->index;
    copyText(menu->name, sizeof(menu->name), kPowerLineMenu[index]);
    return finish(line, 0);
}

int SimulatedUvcCamera::getControl(void *arg, std::string *line)
{
    auto *ctrl = static_cast<v4l2_control *>(arg);
    const Control *control = findControl(ctrl->id);
    *line += "G_CTRL " + controlKey(ctrl->id, control ? control->kind.key : nullptr);
    if (!control)
        return finish(line, -EINVAL);
    if (control->kind.writeOnly)
        return finish(line, -EACCES);
    ctrl->value = control->value;
    // finish runs before the value is appended, which gives "-> ok 11" with the value after the
    // outcome.
    finish(line, 0);
    *line += " " + std::to_string(control->value);
    return 0;
}

int SimulatedUvcCamera::setControl(void *arg, std::string *line)
{
    auto *ctrl = static_cast<v4l2_control *>(arg);
    Control *control = findControl(ctrl->id);
    *line += "S_CTRL " + controlKey(ctrl->id, control ? control->kind.key : nullptr) + " " +
             std::to_string(ctrl->value);
    if (!control)
        return finish(line, -EINVAL);
    // The driver refuses a value that its automatic mode owns.
    if (lockedByMaster(*control))
        return finish(line, -EACCES);
    // The arithmetic is 64-bit, so value - minimum can't overflow int32 at the extremes.
    const int32_t asked = ctrl->value;
    int64_t value = asked;
    if (control->kind.type == V4L2_CTRL_TYPE_MENU) {
        if (value < control->minimum || value > control->maximum)
            return finish(line, -ERANGE);
    } else {
        // Like uvcvideo: integers are rounded to the step and clamped, not refused.
        const int64_t step = control->step;
        const int64_t offset = value - control->minimum;
        // Rounds to the nearest step above minimum; a value below minimum becomes minimum.
        // Brightness (0..15, step 1): 20 gives offset 20, then clamps to 15; -3 has a negative
        // offset and gives 0.
        value = control->minimum + (offset >= 0 ? (offset + step / 2) / step * step : 0);
        if (value > control->maximum)
            value = control->maximum;
    }
    ctrl->value = static_cast<int32_t>(value);
    // Write-only controls report the applied value back but keep no state, matching G_CTRL
    // refusing to read them.
    if (!control->kind.writeOnly)
        control->value = ctrl->value;
    finish(line, 0);
    // The driver hands back what it set.
    if (ctrl->value != asked)
        *line += " " + std::to_string(ctrl->value);
    return 0;
}

int SimulatedUvcCamera::unitQuery(void *arg, std::string *line)
{
    auto *query = static_cast<uvc_xu_control_query *>(arg);
    // Indexed by query - UVC_GET_CUR, so the order must follow the GET codes from GET_CUR to
    // GET_DEF.
    const char *names[] = {"GET_CUR", "GET_MIN", "GET_MAX", "GET_RES", "GET_LEN", "GET_INFO",
                           "GET_DEF"};
    const bool known = query->query == UVC_SET_CUR ||
                       (query->query >= UVC_GET_CUR && query->query <= UVC_GET_DEF);
    *line += "XU unit " + std::to_string(query->unit) + " selector " +
             std::to_string(query->selector) + " " +
             (query->query == UVC_SET_CUR ? std::string("SET_CUR")
              : known                     ? std::string(names[query->query - UVC_GET_CUR])
                                          : "query " + std::to_string(query->query));
    // SET_CUR data is logged before any check, using the caller's size, so refused writes still
    // show their bytes.
    if (query->query == UVC_SET_CUR && query->data)
        *line += " " + hexBytes(query->data, query->size);

    // Only extension units answer, and only for the selectors in bmControls.
    const auto it = m_unitControls.find(query->selector);
    if (query->unit != kExtensionUnitId || it == m_unitControls.end())
        return finish(line, -ENOENT);
    UnitControl &control = it->second;
    const uint16_t length = static_cast<uint16_t>(control.value.size());
    uint16_t size = length;
    uint8_t needed = 0x01;
    switch (query->query) {
    case UVC_SET_CUR:
        needed = 0x02;
        break;
    case UVC_GET_LEN:
        size = 2;
        break;
    case UVC_GET_INFO:
        size = 1;
        needed = 0;
        break;
    default:
        break;
    }
    // The checks run in this order: unit and selector (ENOENT), query code (EINVAL), size
    // (ENOBUFS), info bits (EBADRQC), then the data pointer (EFAULT). A wrong unit therefore
    // reports ENOENT even when the query is unknown.
    if (!known)
        return finish(line, -EINVAL);
    // GET_LEN always needs 2 bytes and GET_INFO 1; every other query needs the control's own
    // length, 4 here.
    if (query->size != size)
        return finish(line, -ENOBUFS);
    if ((control.info & needed) != needed)
        return finish(line, -EBADRQC);
    if (!query->data)
        return finish(line, -EFAULT);

    std::vector<uint8_t> answer(size, 0);
    switch (query->query) {
    case UVC_SET_CUR:
        // SET_CUR returns without logging any answer bytes, since the written bytes are already on
        // the line.
        control.value.assign(query->data, query->data + size);
        return finish(line, 0);
    case UVC_GET_CUR:
        answer = control.value;
        break;
    case UVC_GET_MAX:
        answer.assign(size, 0xff);
        break;
    case UVC_GET_RES:
        answer[0] = 1;
        break;
    case UVC_GET_LEN:
        // Little-endian, as UVC sends it, so a 4-byte control answers "04 00".
        answer = {static_cast<uint8_t>(length & 0xff), static_cast<uint8_t>(length >> 8)};
        break;
    case UVC_GET_INFO:
        answer[0] = control.info;
        break;
    default: // GET_MIN, GET_DEF: zero
        break;
    }
    std::memcpy(query->data, answer.data(), size);
    finish(line, 0);
    *line += " " + hexBytes(answer.data(), answer.size());
    return 0;
}
