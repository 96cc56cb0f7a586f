#ifndef TESTS_E2E_SIMULATED_CAMERA_SIMULATED_UVC_CAMERA_H
#define TESTS_E2E_SIMULATED_CAMERA_SIMULATED_UVC_CAMERA_H

#include "uvc_control.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A USB pan-tilt-zoom camera behind the kernel's UVC driver, answering the
// ioctls of its two video nodes as the driver does: the capture node has the
// V4L2 controls that the driver maps from the camera terminal and processing
// unit, and passes UVCIOC_CTRL_QUERY to the vendor extension unit; the
// metadata node answers only VIDIOC_QUERYCAP. Whatever the driver would not
// answer gets its errno.
//
// Every request becomes one line of the request log, for the tests to read:
//   video0 S_CTRL zoom_continuous 1 -> ok
//   video0 G_CTRL brightness -> ok 11
//   video0 XU unit 3 selector 19 GET_CUR -> ok 05 00 00 00
//   video1 G_CTRL -> ENOTTY
// The controls are named after their V4L2_CID_ macro, in lower case.
class SimulatedUvcCamera
{
public:
    enum class Node
    {
        Capture,
        Metadata
    };

    SimulatedUvcCamera();

    // One ioctl on one of the nodes: 0 or a negative errno, and its log line
    // (without the newline).
    int ioctl(Node node, unsigned long request, void *arg, std::string *line);

private:
    struct Control
    {
        const UvcControl &kind;
        int32_t minimum;
        int32_t maximum;
        int32_t step;
        int32_t defaultValue;
        int32_t value;
    };

    struct UnitControl
    {
        uint8_t info; // GET_INFO: bit 0 GET supported, bit 1 SET supported
        std::vector<uint8_t> value;
    };

    Control *findControl(uint32_t id);
    bool lockedByMaster(const Control &control);
    int queryCap(Node node, void *arg);
    int queryControl(void *arg, std::string *line);
    int queryMenu(void *arg, std::string *line);
    int getControl(void *arg, std::string *line);
    int setControl(void *arg, std::string *line);
    int unitQuery(void *arg, std::string *line);

    std::map<uint32_t, Control> m_controls;
    std::map<uint8_t, UnitControl> m_unitControls;
};

#endif // TESTS_E2E_SIMULATED_CAMERA_SIMULATED_UVC_CAMERA_H
