#ifndef TESTS_UVC_DEVICE_UVC_CONTROL_H
#define TESTS_UVC_DEVICE_UVC_CONTROL_H

#include <cstdint>

// A V4L2 control as the kernel's UVC driver maps it from a camera terminal or
// processing unit control: the same for every simulated camera, whatever
// range and value a camera gives it.
struct UvcControl
{
    uint32_t id;
    const char *key;  // the name in the simulations' logs: the V4L2_CID_ macro in lower case
    const char *name; // what VIDIOC_QUERYCTRL reports
    uint32_t type;
    bool writeOnly;  // a relative motion: the UVC control has no GET_CUR
    uint32_t master; // the automatic mode that locks this one, or 0

    // The controls the simulated cameras have or the backend asks for; null
    // for any other id.
    static const UvcControl *find(uint32_t id);
};

#endif // TESTS_UVC_DEVICE_UVC_CONTROL_H
