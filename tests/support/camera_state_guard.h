#ifndef TESTS_SUPPORT_CAMERA_STATE_GUARD_H
#define TESTS_SUPPORT_CAMERA_STATE_GUARD_H

// Camera control keeps process-wide state between operations: the interface
// pointers of the last open and the extension-unit node index. A test that
// opens a camera leaves them behind for the next test; this puts them back
// as a fresh process has them (all pointers released and null, index 0).
//
// As a guard, declared after the fixture that made the camera, so that the
// interfaces are given back while the fixture still counts them:
//
//     FakePlatform fake;         // or a member before the guard member
//     CameraStateGuard guard;
//
// or once per test function, from the test class's cleanup():
//
//     void cleanup() { CameraStateGuard::reset(); }
//
// Needs ptz_camera.

#include "camera_control.h"

class CameraStateGuard
{
public:
    CameraStateGuard() = default;
    ~CameraStateGuard() { reset(); }
    CameraStateGuard(const CameraStateGuard &) = delete;
    CameraStateGuard &operator=(const CameraStateGuard &) = delete;

    static void reset()
    {
        ReleaseVideoDevice();
        gXUNodeId = 0;
    }
};

#endif // TESTS_SUPPORT_CAMERA_STATE_GUARD_H
