// Requests to the vendor extension unit: the exact node request and payload,
// the read's size probe and its answers, and the privacy and zoom-step values
// built on top.

#include "camera_test_support.h"

#include "call_transcript.h"
#include "win_types.h"

#include <QtTest>

#include <vector>

namespace {

// Flags words placed at offset 20 of the node request for a write and for a read.
constexpr uint32_t kWrite = 0x10000002;
constexpr uint32_t kRead = 0x10000001;
// A probe scripted with this result reports a size; the rows below use it with sizes the read must
// refuse.
constexpr HRESULT kMoreData = static_cast<HRESULT>(0x800700EAu);

// How the privacy control answers, on top of its bytes.
using Script = void (*)(FakeCamera &);

// The true size of the privacy control's bytes, so a scripted probe can report exactly what a read
// would need.
unsigned long privacySize(const FakeCamera &camera)
{
    return static_cast<unsigned long>(camera.xuBytes(22).size());
}

} // namespace

// Lets the per-row script function pointers travel through a QTest data column.
Q_DECLARE_METATYPE(Script)

class tst_CameraExtensionUnit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void privacyWrite_data();
    void privacyWrite();
    void privacyRead_data();
    void privacyRead();
    void zoomStep_data();
    void zoomStep();
    void withoutCamera();
    void withoutControlInterface();
    void directReadCopiesAtMostFourBytes();
    void failuresKeepTheCamera();
};

// Resets camera control after each row, since these requests leave the camera held even when they
// fail.
void tst_CameraExtensionUnit::cleanup()
{
    CameraStateGuard::reset();
}

void tst_CameraExtensionUnit::privacyWrite_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("unit");
    QTest::addColumn<uint32_t>("node");

    QTest::newRow("on") << 1 << true << 1u;
    QTest::newRow("off") << 0 << true << 1u;
    QTest::newRow("all bits") << 0xFF << true << 1u;
    // With no extension unit in the topology, the request is still sent, addressed to node
    // 0xFFFFFFFF.
    QTest::newRow("no unit: node -1") << 1 << false << 0xFFFFFFFFu;
}

void tst_CameraExtensionUnit::privacyWrite()
{
    QFETCH(int, status);
    QFETCH(bool, unit);
    QFETCH(uint32_t, node);

    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    // Both topology nodes get a type other than the unit's, so the scan finds no unit; by default
    // the unit is found at node 1.
    if (!unit)
        camera.setNodeTypes({FakeCamera::otherNodeType(), FakeCamera::otherNodeType()});
    // SetPrivacyStatus gives no result, so the lambda returns 0 just to fit the int-returning
    // capture.
    const Captured c = captured(fake, [status] {
        SetPrivacyStatus(uint8_t(status));
        return 0;
    });
    QCOMPARE(c.err, QByteArray("SetPrivacyStatus!!!\r\n"));
    QCOMPARE(c.out, QByteArray());
    // The expected lines end with the fake's own request lines, so this checks order; the bytes
    // are checked below.
    QCOMPARE(c.lines, traceLine("SetPrivacyStatus!!!\r\n") + openSequence() + fake.requests());

    const std::vector<FakeCall> requests = fake.requestCalls();
    QCOMPARE(requests.size(), size_t(1));
    QCOMPARE(requests[0].kind, FakeCall::Kind::KsProperty);
    // The payload is always 4 bytes with the status in byte 0: 0xFF goes out as FF 00 00 00.
    QCOMPARE(bytesOf(requests[0].instance), expectedNodeRequest(22, kWrite, node));
    QByteArray payload(4, '\0');
    payload[0] = char(status);
    QCOMPARE(bytesOf(requests[0].data), payload);
    QCOMPARE(requests[0].dataLength, 4ul);
    QCOMPARE(camera.privacy(), uint8_t(status));
}

void tst_CameraExtensionUnit::privacyRead_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("requests");

    const QByteArray one("\x01", 1);
    const Script plain = [](FakeCamera &) {};
    // Columns: control bytes, a script that changes how it answers, the status expected, the
    // message printed, and how many requests are sent (1 means the probe alone, 2 means probe then
    // read).
    QTest::newRow("single byte 1") << one << plain << 1 << QByteArray() << 2;
    QTest::newRow("four bytes 01 00 00 00")
        << QByteArray("\x01\0\0\0", 4) << plain << 1 << QByteArray() << 2;
    // Five bytes are probed and read, then refused because they exceed 4 bytes, which prints the
    // message after the read.
    QTest::newRow("five-byte control") << QByteArray("\x01\x02\x03\x04\x05", 5) << plain << 0
                                       << QByteArray("Buffer Size is too small !\n") << 2;
    // A probe answering S_OK or E_FAIL, or kMoreData with 0 or 0x80000000 bytes, ends the request
    // before any read.
    QTest::newRow("probe answers S_OK")
        << one << Script([](FakeCamera &c) { c.setXuProbe(22, S_OK, privacySize(c)); }) << 0
        << QByteArray() << 1;
    QTest::newRow("probe fails") << one << Script([](FakeCamera &c) {
        c.setXuProbe(22, E_FAIL, privacySize(c));
    }) << 0 << QByteArray() << 1;
    QTest::newRow("probe says 0 bytes")
        << one << Script([](FakeCamera &c) { c.setXuProbe(22, kMoreData, 0); }) << 0 << QByteArray()
        << 1;
    QTest::newRow("probe says 2 GiB")
        << one << Script([](FakeCamera &c) { c.setXuProbe(22, kMoreData, 0x80000000ul); }) << 0
        << QByteArray() << 1;
    QTest::newRow("read fails") << one
                                << Script([](FakeCamera &c) { c.setXuReadResult(22, E_FAIL); }) << 0
                                << QByteArray() << 2;
    // A read reporting more bytes than its buffer of 2, or none at all, gives status 0.
    QTest::newRow("device claims more than it got room for")
        << QByteArray("\x01\x02", 2) << Script([](FakeCamera &c) { c.setXuReadCount(22, 4); }) << 0
        << QByteArray() << 2;
    QTest::newRow("device returns no byte")
        << one << Script([](FakeCamera &c) { c.setXuReadCount(22, 0); }) << 0 << QByteArray() << 2;
    QTest::newRow("read leaves the probed count")
        << one << Script([](FakeCamera &c) { c.setXuReadKeepsCount(22); }) << 1 << QByteArray()
        << 2;
}

void tst_CameraExtensionUnit::privacyRead()
{
    QFETCH(QByteArray, control);
    QFETCH(Script, script);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(int, requests);

    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    camera.setXuControl(22, std::vector<uint8_t>(control.begin(), control.end()));
    const auto size = static_cast<unsigned long>(control.size());
    // Applied after the control bytes are set, so privacySize sees their real length.
    script(camera);

    // Starts at 7: every failing row expects 0, so GetPrivacyStatus writes 0 when a camera is open
    // but the read fails.
    uint8_t value = 7;
    const Captured c = captured(fake, [&value] {
        GetPrivacyStatus(&value);
        return 0;
    });
    QCOMPARE(int(value), status);
    QCOMPARE(c.out, out);
    QCOMPARE(c.err, QByteArray("GetPrivacyStatus!!!\r\n"));
    // The message, if any, after the read that caused it.
    QCOMPARE(c.lines, traceLine("GetPrivacyStatus!!!\r\n") + openSequence() + fake.requests() +
                          (out.isEmpty() ? QStringList() : QStringList{"out " + QString(out)}));

    const std::vector<FakeCall> sent = fake.requestCalls();
    QCOMPARE(int(sent.size()), requests);
    // The probe: no buffer, length 0.
    QCOMPARE(bytesOf(sent[0].instance), expectedNodeRequest(22, kRead, 1));
    // The probe sends no data buffer and length 0, asking only for the size.
    QVERIFY(sent[0].dataNull);
    QCOMPARE(sent[0].dataLength, 0ul);
    if (requests == 2) {
        // The read: the same request with a buffer of the probed size.
        QCOMPARE(bytesOf(sent[1].instance), expectedNodeRequest(22, kRead, 1));
        QCOMPARE(sent[1].dataLength, size);
        // The read's buffer goes out zero-filled, at the probed length.
        QCOMPARE(bytesOf(sent[1].data), QByteArray(control.size(), '\0'));
    }
}

void tst_CameraExtensionUnit::zoomStep_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("step");

    // Byte 0 is read as a signed 8-bit value: 0x80 gives -128, 0xFF gives -1, and in the last row
    // 0xFE gives -2 whatever follows.
    QTest::newRow("0x00") << QByteArray("\x00", 1) << 0;
    QTest::newRow("0x01") << QByteArray("\x01", 1) << 1;
    QTest::newRow("0x7F") << QByteArray("\x7F", 1) << 127;
    QTest::newRow("0x80") << QByteArray("\x80", 1) << -128;
    QTest::newRow("0xFF") << QByteArray("\xFF", 1) << -1;
    QTest::newRow("only byte 0 counts") << QByteArray("\xFE\x01\x02\x03", 4) << -2;
}

void tst_CameraExtensionUnit::zoomStep()
{
    QFETCH(QByteArray, control);
    QFETCH(int, step);

    FakePlatform fake;
    fake.addCamera().setXuControl(19, std::vector<uint8_t>(control.begin(), control.end()));
    // 12345 is never a step, so a match shows GetZoomStep wrote the value.
    int32_t value = 12345;
    const Captured c = captured(fake, [&value] {
        GetZoomStep(&value);
        return 0;
    });
    QCOMPARE(c.lines, traceLine("GetZoomStep!!!\r\n") + openSequence() + fake.requests());
    QCOMPARE(value, step);
    QCOMPARE(c.err, QByteArray("GetZoomStep!!!\r\n"));
    QCOMPARE(c.out, QByteArray());
    // The same probe-then-read pair on control 19: length 0 first, then the control's size.
    QCOMPARE(fake.requests(),
             (QStringList{"xu get 19 len=0 node=1",
                          QStringLiteral("xu get 19 len=%1 node=1").arg(control.size())}));
}

void tst_CameraExtensionUnit::withoutCamera()
{
    FakePlatform fake;
    uint8_t status = 7;
    int32_t step = 9;
    CallTranscript transcript(fake);
    // One transcript across three operations; each traces, finds no camera and stops, leaving
    // status 7 and step 9 untouched.
    transcript.run([&] { GetPrivacyStatus(&status); });
    transcript.run([&] { SetPrivacyStatus(1); });
    transcript.run([&] { GetZoomStep(&step); });
    QCOMPARE(transcript.lines(), traceLine("GetPrivacyStatus!!!\r\n") + noCameraSequence() +
                                     traceLine("SetPrivacyStatus!!!\r\n") + noCameraSequence() +
                                     traceLine("GetZoomStep!!!\r\n") + noCameraSequence());
    QCOMPARE(status, uint8_t(7));
    QCOMPARE(step, 9);
    QVERIFY(fake.requests().isEmpty());
}

void tst_CameraExtensionUnit::withoutControlInterface()
{
    // The plain requests do not open the camera: with nothing held they fail.
    FakePlatform fake;
    fake.addCamera();
    // Nothing is held after this, so the direct calls below find no control interface; they do not
    // open the camera themselves.
    ReleaseVideoDevice();
    uint8_t buffer[4] = {9, 9, 9, 9};
    uint32_t count = 77;
    const uint8_t payload[4] = {1, 0, 0, 0};
    const Captured write = captured([&] { return SetExtensionUnitProperty(22, payload, 4); });
    const Captured read = captured([&] { return GetExtensionUnitProperty(22, buffer, &count); });
    QCOMPARE(write.result, 0);
    QCOMPARE(write.out, QByteArray());
    QCOMPARE(read.result, 0);
    // Only the read prints a message; the write fails silently, and neither touches count or
    // buffer.
    QCOMPARE(read.out, QByteArray("Can not fine device !\n"));
    QCOMPARE(count, 77u);
    QCOMPARE(buffer[0], uint8_t(9));
    // No fake call at all shows that neither call enumerated devices.
    QVERIFY(fake.calls().empty());
}

void tst_CameraExtensionUnit::directReadCopiesAtMostFourBytes()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    camera.setXuControl(19, {0xAA, 0xBB, 0xCC});
    // Opened explicitly, since the direct calls work only on a camera already held.
    QCOMPARE(OpenVideoDevice(), 1);

    uint8_t buffer[6] = {1, 2, 3, 4, 5, 6};
    uint32_t count = 0;
    // Three bytes are copied and count is set to 3; buffer bytes 3 to 5 keep 04 05 06.
    QCOMPARE(GetExtensionUnitProperty(19, buffer, &count), 1);
    QCOMPARE(count, 3u);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 6),
             QByteArray("\xAA\xBB\xCC\x04\x05\x06"));

    // A failed read leaves buffer and count as they were.
    camera.setXuControl(19, {1, 2, 3, 4, 5});
    count = 42;
    const Captured c = captured([&] { return GetExtensionUnitProperty(19, buffer, &count); });
    QCOMPARE(c.result, 0);
    QCOMPARE(c.out, QByteArray("Buffer Size is too small !\n"));
    QCOMPARE(count, 42u);
    QCOMPARE(buffer[0], uint8_t(0xAA));
}

void tst_CameraExtensionUnit::failuresKeepTheCamera()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    // The privacy write and the zoom-step read both fail at the camera while the open succeeds.
    camera.setXuWriteResult(22, E_FAIL);
    camera.setXuReadResult(19, E_FAIL);
    QCOMPARE(OpenVideoDevice(), 1);
    const uint8_t payload[4] = {1, 0, 0, 0};
    const Captured c = captured([&] { return SetExtensionUnitProperty(22, payload, 4); });
    QCOMPARE(c.result, 0);
    QCOMPARE(c.out, QByteArray());
    QCOMPARE(camera.privacy(), uint8_t(0));

    int32_t step = 5;
    // Neither failure prints anything, and GetZoomStep sets step to 0 rather than leaving 5.
    const Captured z = captured([&] {
        SetPrivacyStatus(1);
        GetZoomStep(&step);
        return 0;
    });
    QCOMPARE(z.out, QByteArray());
    QCOMPARE(step, 0);
    // Unlike the standard requests, these never let go of the camera.
    QCOMPARE(heldPointers(), QStringLiteral("FCKT"));
}

QTEST_GUILESS_MAIN(tst_CameraExtensionUnit)
#include "tst_camera_extension_unit.moc"
