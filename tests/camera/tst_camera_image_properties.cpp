// The image properties: each getter and setter is one request on the
// video-processing set, with its own flags, trace line and failure text.

#include "camera_test_support.h"

#include "ks_properties.h"
#include "win_types.h"

#include <QtTest>

using Getter = int (*)(int32_t *);
using Setter = int (*)(int32_t);
// Registers the two function-pointer types with the Qt meta-type system, which QTest::addColumn
// and QFETCH need before they can carry them as row data.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

namespace {

// Builds the transcript line the fake writes for a read request: the property id in decimal and
// the flags in hex without padding, so id 7 with flags 0x1 gives "get procamp 7 flags=0x1".
QString getLine(unsigned long id, uint32_t flags)
{
    return QStringLiteral("get procamp %1 flags=0x%2").arg(id).arg(flags, 0, 16);
}

// Builds the transcript line for a write request, with the signed value in decimal; id 0, value
// -200 and flags 0x2 give "set procamp 0 value=-200 flags=0x2".
QString setLine(unsigned long id, int value, uint32_t flags)
{
    return QStringLiteral("set procamp %1 value=%2 flags=0x%3")
        .arg(id)
        .arg(value)
        .arg(flags, 0, 16);
}

// Builds the transcript tail of a request that fails: the request line, then the printed failure
// text marked "out ", then the whole release sequence. That release is why the failure tests
// expect no held pointers and no live fake objects afterwards.
QStringList failed(const QString &request, const QByteArray &failure)
{
    return QStringList{request, "out " + QString::fromLatin1(failure)} + releaseSequence();
}

} // namespace

class tst_CameraImageProperties : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after every test function and every data row, so resetting the shared
    // camera state here keeps one row's open device from being seen by the next.
    void cleanup();
    void getter_data();
    void getter();
    // Reuses the getter rows unchanged; the failure column is fetched only by getterFailure.
    void getterFailure_data() { getter_data(); }
    void getterFailure();
    void setter_data();
    void setter();
    // Reuses the setter rows; the failure column is fetched only by setterFailure.
    void setterFailure_data() { setter_data(); }
    void setterFailure();
};

void tst_CameraImageProperties::cleanup()
{
    CameraStateGuard::reset();
}

// One row per getter: the function, the property id it must ask for, the flags it puts in the
// record, and the text printed when the request fails. White balance is read with flags 0x1, while
// every other getter uses 0x2.
void tst_CameraImageProperties::getter_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<unsigned long>("id");
    QTest::addColumn<uint32_t>("flags");
    QTest::addColumn<QByteArray>("failure");

    QTest::newRow("GetBrightness")
        << Getter(GetBrightness) << 0ul << 0x2u << QByteArray("GetBrightness failed !\n");
    QTest::newRow("GetContrast") << Getter(GetContrast) << 1ul << 0x2u
                                 << QByteArray("GetContrast failed !\n");
    QTest::newRow("GetSaturation")
        << Getter(GetSaturation) << 3ul << 0x2u << QByteArray("GetSaturation failed !\n");
    QTest::newRow("GetSharpness") << Getter(GetSharpness) << 4ul << 0x2u
                                  << QByteArray("GetSharpness failed !\n");
    QTest::newRow("GetGamma") << Getter(GetGamma) << 5ul << 0x2u
                              << QByteArray("GetGamma failed !\n");
    QTest::newRow("GetWhiteBalance")
        << Getter(GetWhiteBalance) << 7ul << 0x1u << QByteArray("GetWhiteBalance failed !\n");
    QTest::newRow("GetPowerline") << Getter(GetPowerline) << 13ul << 0x2u
                                  << QByteArray("GetPowerline failed !\n");
}

void tst_CameraImageProperties::getter()
{
    QFETCH(Getter, getter);
    QFETCH(unsigned long, id);
    QFETCH(uint32_t, flags);

    FakePlatform fake;
    // A negative stored value checks that the sign survives the trip through the 40-byte record.
    fake.addCamera().setValue(PROPSETID_VIDCAP_VIDEOPROCAMP, id, -4660);
    // 99 is a sentinel: the getter must overwrite it on success, and getterFailure checks that it
    // is left alone on failure.
    int32_t value = 99;
    const Captured c = captured(fake, [&] { return getter(&value); });
    QCOMPARE(c.result, 1);
    QCOMPARE(value, -4660);
    QCOMPARE(c.out, QByteArray());
    QCOMPARE(c.err, QByteArray()); // getters have no trace line
    // The getter opens the camera and sends exactly one request; no release lines follow, so the
    // device stays held after the read.
    QCOMPARE(c.lines, openSequence() << getLine(id, flags));

    const std::vector<FakeCall> requests = fake.requestCalls();
    QCOMPARE(requests.size(), size_t(1));
    QCOMPARE(requests[0].kind, FakeCall::Kind::Get);
    QVERIFY(requests[0].guid == PROPSETID_VIDCAP_VIDEOPROCAMP);
    QCOMPARE(requests[0].id, id);
    // Instance and data buffers are both the 40-byte record size.
    QCOMPARE(requests[0].instanceLength, 40ul);
    QCOMPARE(requests[0].dataLength, 40ul);
    // Only Flags is filled in before the read.
    QCOMPARE(bytesOf(requests[0].data), expectedRecord(0, flags));
    QCOMPARE(bytesOf(requests[0].instance), expectedRecord(0, flags));
}

void tst_CameraImageProperties::getterFailure()
{
    QFETCH(Getter, getter);
    QFETCH(unsigned long, id);
    QFETCH(uint32_t, flags);
    QFETCH(QByteArray, failure);

    {
        FakePlatform fake;
        FakeCamera &camera = fake.addCamera();
        // A stored value of 55 means a getter that ignored the failure code would copy 55 into
        // value instead of leaving 99.
        camera.setValue(PROPSETID_VIDCAP_VIDEOPROCAMP, id, 55);
        camera.setGetResult(PROPSETID_VIDCAP_VIDEOPROCAMP, id, E_FAIL);
        int32_t value = 99;
        const Captured c = captured(fake, [&] { return getter(&value); });
        QCOMPARE(c.result, 0);
        QCOMPARE(value, 99);
        QCOMPARE(c.out, failure);
        QCOMPARE(c.lines, openSequence() + failed(getLine(id, flags), failure));
        QCOMPARE(heldPointers(), QString());
        QCOMPARE(fake.liveObjects(), 0);
    }
    {
        // No camera at all: the open fails, no read is attempted, and value keeps -3.
        FakePlatform fake;
        int32_t value = -3;
        const Captured c = captured(fake, [&] { return getter(&value); });
        QCOMPARE(c.result, 0);
        QCOMPARE(value, -3);
        QCOMPARE(c.out, QByteArray("EnumVideoDevice fail !\n"));
        QCOMPARE(c.err, QByteArray());
        QCOMPARE(c.lines, noCameraSequence());
    }
}

// Setter rows add the trace line written to err before each call. SetAutoWhiteBalance shares id 7,
// the trace and the failure text with SetWhiteBalance and differs only in flags 0x1.
void tst_CameraImageProperties::setter_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<unsigned long>("id");
    QTest::addColumn<uint32_t>("flags");
    QTest::addColumn<QByteArray>("trace");
    QTest::addColumn<QByteArray>("failure");

    QTest::newRow("SetBrightness")
        << Setter(SetBrightness) << 0ul << 0x2u << QByteArray("SetBrightness!!!\r\n")
        << QByteArray("SetBrightness failed !\n");
    QTest::newRow("SetContrast") << Setter(SetContrast) << 1ul << 0x2u
                                 << QByteArray("SetContrast!!!\r\n")
                                 << QByteArray("SetContrast failed!\n");
    QTest::newRow("SetSaturation")
        << Setter(SetSaturation) << 3ul << 0x2u << QByteArray("SetSaturation!!!\r\n")
        << QByteArray("SetSaturation failed !\n");
    QTest::newRow("SetSharpness") << Setter(SetSharpness) << 4ul << 0x2u
                                  << QByteArray("SetSharpness!!!\r\n")
                                  << QByteArray("SetSharpness failed !\n");
    QTest::newRow("SetGamma") << Setter(SetGamma) << 5ul << 0x2u << QByteArray("SetGamma!!!\r\n")
                              << QByteArray("SetGamma failed !\n");
    QTest::newRow("SetWhiteBalance")
        << Setter(SetWhiteBalance) << 7ul << 0x2u << QByteArray("SetWhiteBalance!!!\r\n")
        << QByteArray("SetWhiteBalance failed !\n");
    QTest::newRow("SetAutoWhiteBalance")
        << Setter(SetAutoWhiteBalance) << 7ul << 0x1u << QByteArray("SetWhiteBalance!!!\r\n")
        << QByteArray("SetWhiteBalance failed !\n");
    QTest::newRow("SetPowerline") << Setter(SetPowerline) << 13ul << 0x2u
                                  << QByteArray("SetPowerline!!!\r\n")
                                  << QByteArray("SetPowerline failed !\n");
}

void tst_CameraImageProperties::setter()
{
    QFETCH(Setter, setter);
    QFETCH(unsigned long, id);
    QFETCH(uint32_t, flags);
    QFETCH(QByteArray, trace);

    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    // Twice in a row: each call opens the camera again and sends its value unchanged.
    const Captured c = captured(fake, [&] { return setter(-200) + setter(6500); });
    QCOMPARE(c.result, 2);
    QCOMPARE(c.err, trace + trace);
    QCOMPARE(c.out, QByteArray());
    // In this order each call's trace comes first, and the second call releases the device left
    // open by the first before it opens it again.
    QCOMPARE(c.lines, traceLine(trace) + openSequence() + QStringList{setLine(id, -200, flags)} +
                          traceLine(trace) + releaseSequence() + openSequence() +
                          QStringList{setLine(id, 6500, flags)});
    // Two binds show the second call bound the filter again instead of reusing the first one.
    QCOMPARE(countCalls(fake, FakeCall::Kind::BindToObject), 2);

    const std::vector<FakeCall> requests = fake.requestCalls();
    QCOMPARE(requests.size(), size_t(2));
    for (size_t i = 0; i < 2; ++i) {
        QCOMPARE(requests[i].kind, FakeCall::Kind::Set);
        QVERIFY(requests[i].guid == PROPSETID_VIDCAP_VIDEOPROCAMP);
        QCOMPARE(requests[i].id, id);
        QCOMPARE(requests[i].dataLength, 40ul);
        // A set sends the same record as both instance and data.
        QCOMPARE(bytesOf(requests[i].instance), bytesOf(requests[i].data));
    }
    QCOMPARE(bytesOf(requests[0].data), expectedRecord(-200, flags));
    QCOMPARE(bytesOf(requests[1].data), expectedRecord(6500, flags));
    // The fake keeps the last value written, 6500 from the second call.
    QCOMPARE(camera.value(PROPSETID_VIDCAP_VIDEOPROCAMP, id), 6500);
}

void tst_CameraImageProperties::setterFailure()
{
    QFETCH(Setter, setter);
    QFETCH(unsigned long, id);
    QFETCH(uint32_t, flags);
    QFETCH(QByteArray, trace);
    QFETCH(QByteArray, failure);

    {
        FakePlatform fake;
        // Only writes to this id fail, so the open succeeds and the failure comes from the request
        // itself.
        fake.addCamera().setSetResult(PROPSETID_VIDCAP_VIDEOPROCAMP, id, E_FAIL);
        const Captured c = captured(fake, [&] { return setter(1); });
        QCOMPARE(c.result, 0);
        // The trace is written before the open, so it appears even when the write fails.
        QCOMPARE(c.err, trace);
        QCOMPARE(c.out, failure);
        QCOMPARE(c.lines,
                 traceLine(trace) + openSequence() + failed(setLine(id, 1, flags), failure));
        QCOMPARE(heldPointers(), QString());
        QCOMPARE(fake.liveObjects(), 0);
    }
    {
        FakePlatform fake;
        const Captured c = captured(fake, [&] { return setter(1); });
        QCOMPARE(c.result, 0);
        QCOMPARE(c.err, trace);
        QCOMPARE(c.out, QByteArray("EnumVideoDevice fail !\n"));
        QCOMPARE(c.lines, traceLine(trace) + noCameraSequence());
        // With no camera the open fails before any request reaches the fake.
        QVERIFY(fake.requests().isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_CameraImageProperties)
#include "tst_camera_image_properties.moc"
