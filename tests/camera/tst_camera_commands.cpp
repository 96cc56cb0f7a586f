// The camera-control operations: each sends one Set on the camera-control set
// with its property id, Value and Flags, after its trace line and the open.

#include "camera_test_support.h"

#include "ks_properties.h"
#include "win_types.h"

#include <QtTest>

using Operation = int (*)();
// Capture-free lambdas in the data rows convert to this plain function pointer, and declaring it a
// metatype lets QTest store it in a column and QFETCH it back.
Q_DECLARE_METATYPE(Operation)

namespace {

// Builds the transcript line the fake writes for a Set, with flags in unpadded hex: setLine(11,
// -1, 0x10) gives "set camctl 11 value=-1 flags=0x10", and flags 0 gives "flags=0x0".
QString setLine(unsigned long id, int value, uint32_t flags)
{
    return QStringLiteral("set camctl %1 value=%2 flags=0x%3").arg(id).arg(value).arg(flags, 0, 16);
}

} // namespace

// Each operation is run against a fresh FakePlatform per data row, on success, on a rejected Set
// and with no camera, and its trace, printed output, call order and request bytes are compared.
class tst_CameraCommands : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void request_data();
    void request();
    void failure_data() { request_data(); }
    void failure();
    void withoutCamera_data() { request_data(); }
    void withoutCamera();
    void everyCallOpensAgain();
};

// Runs after every row; request() leaves the camera bound, so without this reset the next row's
// transcript would open with a release sequence.
void tst_CameraCommands::cleanup()
{
    CameraStateGuard::reset();
}

// The expected value shows how each operation derives it: ClearPreset adds 60 to its argument (1
// gives 61), SetPreset adds 20 (7 gives 27), RecallPreset adds 100 (3 gives 103), while
// SetZoomAbsolute and SendRollCommand pass theirs through, negative included.
void tst_CameraCommands::request_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<unsigned long>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<uint32_t>("flags");
    QTest::addColumn<QByteArray>("trace");

    auto row = [](const char *name, Operation op, unsigned long id, int value, uint32_t flags,
                  const char *trace) {
        QTest::newRow(name) << op << id << value << flags << QByteArray(trace);
    };
    row(
        "SetZoomAbsolute 300", [] { return SetZoomAbsolute(300); }, 3, 300, 0x0, "");
    row(
        "SetZoomAbsolute -7", [] { return SetZoomAbsolute(-7); }, 3, -7, 0x0, "");
    row(
        "ClearPreset 1", [] { return ClearPreset(1); }, 2, 61, 0x0, "ClearPreset!!!\r\n");
    row(
        "ClearPreset 0", [] { return ClearPreset(0); }, 2, 60, 0x0, "ClearPreset!!!\r\n");
    row(
        "ClearPreset 255", [] { return ClearPreset(255); }, 2, 315, 0x0, "ClearPreset!!!\r\n");
    row(
        "SetPreset 7", [] { return SetPreset(7); }, 2, 27, 0x0, "SetPreset!!!\r\n");
    row(
        "SetPreset 255", [] { return SetPreset(255); }, 2, 275, 0x0, "SetPreset!!!\r\n");
    row(
        "RecallPreset 3", [] { return RecallPreset(3); }, 2, 103, 0x0, "RecallPreset!!!\r\n");
    row(
        "RecallPreset 255", [] { return RecallPreset(255); }, 2, 355, 0x0, "RecallPreset!!!\r\n");
    row(
        "SendRollCommand 1", [] { return SendRollCommand(1); }, 2, 1, 0x0, "");
    row(
        "SendRollCommand 65535", [] { return SendRollCommand(65535); }, 2, 65535, 0x0, "");
    // The continuous moves use flags 0x10 and Value 1, -1 or 0 for start in one direction, start
    // in the other, and stop.
    row("MoveUpStart", MoveUpStart, 11, 1, 0x10, "MoveUp Start!!!\r\n");
    row("MoveUpStop", MoveUpStop, 11, 0, 0x10, "MoveUp Stop!!!\r\n");
    row("MoveDownStart", MoveDownStart, 11, -1, 0x10, "MoveeDown Start!!!\r\n");
    row("MoveDownStop", MoveDownStop, 11, 0, 0x10, "MoveDown Stop!!!\r\n");
    row("MoveLeftStart", MoveLeftStart, 10, -1, 0x10, "MoveLeft Start!!!\r\n");
    row("MoveLeftStop", MoveLeftStop, 10, 0, 0x10, "MoveLeft Stop!!!\r\n");
    row("MoveRightStart", MoveRightStart, 10, 1, 0x10, "MoveRight Start!!!\r\n");
    row("MoveRightStop", MoveRightStop, 10, 0, 0x10, "MoveRight Stop!!!\r\n");
    row("ZoomTeleStart", ZoomTeleStart, 13, 1, 0x10, "ZoomTele Start!!!\r\n");
    row("ZoomStop", ZoomStop, 13, 0, 0x10, "Zoom Stop!!!\r\n");
    row("ZoomWideStart", ZoomWideStart, 13, -1, 0x10, "ZoomWide Start!!!\r\n");
    row("FocusNearStart", FocusNearStart, 16, 1, 0x10, "FocusNear Start!!!\r\n");
    row("FocusStop", FocusStop, 16, 0, 0x10, "Focus Stop!!!\r\n");
    row("FocusFarStart", FocusFarStart, 16, -1, 0x10, "FocusFar Start!!!\r\n");
}

void tst_CameraCommands::request()
{
    QFETCH(Operation, operation);
    QFETCH(unsigned long, id);
    QFETCH(int, value);
    QFETCH(uint32_t, flags);
    QFETCH(QByteArray, trace);

    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    // The transcript overload records the fake's calls together with the output, so the order of
    // trace, open and request can be checked.
    const Captured c = captured(fake, operation);
    QCOMPARE(c.result, 1);
    QCOMPARE(c.err, trace);
    QCOMPARE(c.out, QByteArray());
    // The trace line before the camera is looked for, the request after it is open.
    QCOMPARE(c.lines, traceLine(trace) + openSequence() + QStringList{setLine(id, value, flags)});

    const std::vector<FakeCall> requests = fake.requestCalls();
    QCOMPARE(requests.size(), size_t(1));
    const FakeCall &set = requests[0];
    QCOMPARE(set.kind, FakeCall::Kind::Set);
    QVERIFY(set.guid == PROPSETID_VIDCAP_CAMERACONTROL);
    QCOMPARE(set.id, id);
    // The same record goes as instance and as property data, 40 bytes each.
    QCOMPARE(set.instanceLength, 40ul);
    QCOMPARE(set.dataLength, 40ul);
    QCOMPARE(bytesOf(set.data), expectedRecord(value, flags));
    QCOMPARE(bytesOf(set.instance), expectedRecord(value, flags));
    // The fake camera stores the Value it was sent, so this checks that the request reached it and
    // not only that the bytes were right.
    QCOMPARE(camera.value(PROPSETID_VIDCAP_CAMERACONTROL, id), value);
    // A successful operation keeps the camera bound until the next one.
    QCOMPARE(heldPointers(), QStringLiteral("FCKT"));
}

void tst_CameraCommands::failure()
{
    QFETCH(Operation, operation);
    QFETCH(unsigned long, id);
    QFETCH(int, value);
    QFETCH(uint32_t, flags);
    QFETCH(QByteArray, trace);

    FakePlatform fake;
    // Every Set on this camera answers E_INVALIDARG, so the open still succeeds and only the
    // request fails.
    fake.addCamera().setAllSetResults(E_INVALIDARG);
    const Captured c = captured(fake, operation);
    QCOMPARE(c.result, 0);
    QCOMPARE(c.err, trace);
    QCOMPARE(c.out, QByteArray("Set Extension Property failed !\n"));
    // Said first, then the camera is let go.
    const QStringList failed{setLine(id, value, flags), "out Set Extension Property failed !\n"};
    // The release sequence follows the printed message: a failed Set drops every pointer, which
    // heldPointers() and the zero live objects confirm.
    QCOMPARE(c.lines, traceLine(trace) + openSequence() + failed + releaseSequence());
    QCOMPARE(heldPointers(), QString());
    QCOMPARE(fake.liveObjects(), 0);
}

void tst_CameraCommands::withoutCamera()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, trace);

    FakePlatform fake;
    // No camera is added, so enumeration finds nothing; the operation returns 0 after its trace
    // line and sends no Set.
    const Captured c = captured(fake, operation);
    QCOMPARE(c.result, 0);
    QCOMPARE(c.err, trace);
    QCOMPARE(c.out, QByteArray("EnumVideoDevice fail !\n"));
    QCOMPARE(c.lines, traceLine(trace) + noCameraSequence());
    QCOMPARE(heldPointers(), QString());
}

void tst_CameraCommands::everyCallOpensAgain()
{
    FakePlatform fake;
    fake.addCamera();
    // The sum is 2 only if both calls returned 1.
    const Captured c = captured(fake, [] { return MoveUpStart() + MoveUpStart(); });
    QCOMPARE(c.result, 2);
    // The second call first gives back what the first left held, then looks again.
    const QStringList once = openSequence() << setLine(11, 1, 0x10);
    QCOMPARE(c.lines, traceLine("MoveUp Start!!!\r\n") + once + traceLine("MoveUp Start!!!\r\n") +
                          releaseSequence() + once);
    fake.clearLog();

    // This capture has no transcript, but the fake still logs calls: three CreateDevEnum and three
    // BindToObject show that each call enumerates and binds again.
    QCOMPARE(captured([] { return MoveUpStart() + MoveUpStart() + MoveUpStart(); }).result, 3);
    QCOMPARE(countCalls(fake, FakeCall::Kind::CreateDevEnum), 3);
    QCOMPARE(countCalls(fake, FakeCall::Kind::BindToObject), 3);
    QCOMPARE(fake.requests().size(), 3);
    // The last call leaves the camera held; releasing it explicitly is what brings live objects to
    // zero.
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
}

QTEST_GUILESS_MAIN(tst_CameraCommands)
#include "tst_camera_commands.moc"
