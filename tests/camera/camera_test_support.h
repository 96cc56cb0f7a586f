#ifndef TESTS_CAMERA_CAMERA_TEST_SUPPORT_H
#define TESTS_CAMERA_CAMERA_TEST_SUPPORT_H

// Helpers shared by the camera-control tests: run an operation with its output
// captured, or with a transcript that puts the output among the fake's calls,
// and build the exact request bytes a camera should receive. Each test class
// resets camera control in cleanup() with CameraStateGuard::reset().

#include "camera_state_guard.h"
#include "call_transcript.h"
#include "camera_control.h"
#include "fake_platform.h"
#include "output_capture.h"
#include "win_types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstring>
#include <vector>

struct Captured
{
    int result = -1;
    QByteArray out;
    QByteArray err;
    QStringList lines; // with a fake: CallTranscript::lines()
};

template <class Operation> Captured captured(Operation operation)
{
    Captured c;
    OutputCapture capture;
    c.result = operation();
    capture.stop();
    c.out = QByteArray::fromStdString(capture.out());
    c.err = QByteArray::fromStdString(capture.err());
    return c;
}

template <class Operation> Captured captured(FakePlatform &fake, Operation operation)
{
    Captured c;
    CallTranscript transcript(fake);
    c.result = transcript.run(operation);
    c.lines = transcript.lines();
    c.out = QByteArray::fromStdString(transcript.out());
    c.err = QByteArray::fromStdString(transcript.err());
    return c;
}

// An open with nothing held, of the default camera (FakePlatform::addCamera())
// listed first: the enumerator given back at once, each bag before its
// moniker, the monikers' enumerator before the interfaces are queried.
inline QStringList openSequence()
{
    return {
        "create enum ICreateDevEnum",
        "class enum video",
        "release ICreateDevEnum",
        "reset",
        "next 1",
        "cam0 bind storage IPropertyBag",
        "cam0 read CLSID",
        "cam0 bind object IBaseFilter",
        "cam0 release IPropertyBag",
        "cam0 release IMoniker",
        "release IEnumMoniker",
        "cam0 query IKsTopologyInfo",
        "cam0 num nodes",
        "cam0 node type 0",
        "cam0 node type 1",
        "cam0 query IKsControl",
        "cam0 query IKsPropertySet",
    };
}

// ReleaseVideoDevice with camera 0 fully open, in the order the pointers are given back.
inline QStringList releaseSequence()
{
    return {
        "cam0 release IBaseFilter",
        "cam0 release IKsPropertySet",
        "cam0 release IKsControl",
        "cam0 release IKsTopologyInfo",
    };
}

// An open with nothing held and no camera at all.
inline QStringList noCameraSequence()
{
    return {
        "create enum ICreateDevEnum",
        "class enum video",
        "release ICreateDevEnum",
        "out EnumVideoDevice fail !\n",
    };
}

// The transcript line of a trace line; none for an operation without one.
inline QStringList traceLine(const QByteArray &trace)
{
    return trace.isEmpty() ? QStringList() : QStringList{"err " + QString::fromLatin1(trace)};
}

inline QByteArray bytesOf(const std::vector<uint8_t> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

inline void putLe32(QByteArray &bytes, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// The 40-byte record as the camera must see it: everything zero but Value and Flags.
inline QByteArray expectedRecord(int32_t value, uint32_t flags)
{
    QByteArray record(40, '\0');
    putLe32(record, 24, uint32_t(value));
    putLe32(record, 28, flags);
    return record;
}

// The 32-byte KSP_NODE addressed to the vendor extension unit, written out
// byte by byte rather than taken from the code under test.
inline QByteArray expectedNodeRequest(uint32_t selector, uint32_t flags, uint32_t node)
{
    static const char kUnit[16] = {'\x5D', '\xC7', '\x17', '\xA9', '\x19', '\x41', '\xDA', '\x11',
                                   '\xAE', '\x0E', '\x00', '\x0D', '\x56', '\xAC', '\x7B', '\x4C'};
    QByteArray request(32, '\0');
    std::memcpy(request.data(), kUnit, 16);
    putLe32(request, 16, selector);
    putLe32(request, 20, flags);
    putLe32(request, 24, node);
    return request;
}

// "F" filter, "C" m_pCtrl, "K" pIKsControl, "T" pIKsTopologyInfo for each pointer held.
inline QString heldPointers()
{
    QString held;
    if (gVCBaseFilter)
        held += QLatin1Char('F');
    if (m_pCtrl)
        held += QLatin1Char('C');
    if (pIKsControl)
        held += QLatin1Char('K');
    if (pIKsTopologyInfo)
        held += QLatin1Char('T');
    return held;
}

inline int countCalls(const FakePlatform &fake, FakeCall::Kind kind, int camera = -1)
{
    int n = 0;
    for (const FakeCall &call : fake.calls())
        n += call.kind == kind && (camera < 0 || call.camera == camera);
    return n;
}

#endif // TESTS_CAMERA_CAMERA_TEST_SUPPORT_H
