// The whole stack: camera control's operations over the V4L2 backend and a
// simulated UVC camera, checked by the requests the camera receives and the
// lines written to standard output and standard error.
#include "backend_fixture.h"
#include "camera_control.h"
#include "camera_state_guard.h"
#include "output_capture.h"

#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

namespace {

using Operation = std::function<int()>;
using Getter = std::function<int(int32_t *)>;

// The expected trace: "*" is one line of any wording, ending in "\r\n".
bool traceMatches(const std::string &trace, const QString &expected)
{
    // A "*" matches exactly one non-empty line: the first CRLF must end the trace. "Zoom\r\n"
    // gives end 4 and 4+2 == 6, a match; "\r\n" fails because end is 0, and two lines fail because
    // the first CRLF is not last.
    if (expected == "*") {
        const size_t end = trace.find("\r\n");
        return end != std::string::npos && end > 0 && end + 2 == trace.size();
    }
    // Otherwise the trace must match exactly, and an empty expected string means nothing was
    // written to stderr.
    return trace == expected.toStdString();
}

} // namespace

// Lets QTest data columns hold std::function values, which QFETCH then copies out.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Getter)

class tst_V4l2CameraControl : public QObject
{
    Q_OBJECT

private:
    // Made in init and destroyed in cleanup, so each test function starts with an empty simulated
    // system.
    std::unique_ptr<BackendFixture> m_fixture;

    SimulatedSystem &sim() { return m_fixture->sim(); }

    // The PTZ camera: vendor unit 3 (node 2) with a 4-byte privacy control and
    // a 1-byte zoom step, then its metadata node.
    SimulatedNode &addCamera(unsigned index = 0)
    {
        // The vendor unit carries two controls: selector 22 as four bytes with the first set to 1,
        // so privacy reads as 1, and selector 19 as one byte 0xff, which GetZoomStep reports as
        // -1.
        SimulatedNode &node = sim().addUvcCamera(index, "PTZ Camera",
                                                 UvcDescriptorBuilder::camera({kVendorUnitGuid}));
        node.unitControls[{3, 22}] = {1, 0, 0, 0};
        node.unitControls[{3, 19}] = {0xff};
        return node;
    }

    // Counts read-write opens in the log; O_ACCMODE masks out other flags, so an open with O_RDWR
    // | O_NONBLOCK | O_CLOEXEC still counts. Each such open is one bind of the camera.
    int rdwrOpens() const
    {
        int n = 0;
        for (const OpenRecord &open : m_fixture->sim().openLog())
            n += (open.flags & O_ACCMODE) == O_RDWR;
        return n;
    }

private slots:
    void init() { m_fixture = std::make_unique<BackendFixture>(); }

    void cleanup()
    {
        // The camera control's state is reset before the leak check, and leaks() must then return
        // an empty string.
        CameraStateGuard::reset();
        QCOMPARE(m_fixture->leaks(), QString());
        m_fixture.reset();
    }

    void cameraOperations_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("trace");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("calls");

        // What refused extension requests write to stdout; the rows that expect it also return 0.
        const QString failed = "Set Extension Property failed !\n";
        // Columns: the return value, the stderr trace, the stdout text and the control sets the
        // camera received in order. Traces are compared exactly, spelling included.
        QTest::newRow("MoveUpStart") << Operation(MoveUpStart) << 1 << "MoveUp Start!!!\r\n"
                                     << "" << QStringList{"S tilt_speed=1"};
        QTest::newRow("MoveUpStop") << Operation(MoveUpStop) << 1 << "MoveUp Stop!!!\r\n"
                                    << "" << QStringList{"S tilt_speed=0"};
        QTest::newRow("MoveDownStart") << Operation(MoveDownStart) << 1 << "MoveeDown Start!!!\r\n"
                                       << "" << QStringList{"S tilt_speed=-1"};
        QTest::newRow("MoveLeftStart") << Operation(MoveLeftStart) << 1 << "MoveLeft Start!!!\r\n"
                                       << "" << QStringList{"S pan_speed=-1"};
        QTest::newRow("MoveRightStart")
            << Operation(MoveRightStart) << 1 << "MoveRight Start!!!\r\n"
            << "" << QStringList{"S pan_speed=1"};
        QTest::newRow("MoveRightStop") << Operation(MoveRightStop) << 1 << "MoveRight Stop!!!\r\n"
                                       << "" << QStringList{"S pan_speed=0"};
        // The zoom rows accept any single stderr line through the "*" pattern.
        QTest::newRow("ZoomTeleStart") << Operation(ZoomTeleStart) << 1 << "*"
                                       << "" << QStringList{"S zoom_continuous=1"};
        QTest::newRow("ZoomWideStart") << Operation(ZoomWideStart) << 1 << "*"
                                       << "" << QStringList{"S zoom_continuous=-1"};
        QTest::newRow("ZoomStop") << Operation(ZoomStop) << 1 << "*"
                                  << "" << QStringList{"S zoom_continuous=0"};
        // SetZoomAbsolute writes nothing to stderr, so its trace is empty.
        QTest::newRow("SetZoomAbsolute")
            << Operation([] { return SetZoomAbsolute(300); }) << 1 << ""
            << "" << QStringList{"S zoom_absolute=300"};
        // The kernel's UVC driver has no relative focus and no roll.
        QTest::newRow("FocusNearStart")
            << Operation(FocusNearStart) << 0 << "*" << failed << QStringList{"S focus_relative=1"};
        // ClearPreset sends no control to the camera at all, yet still reports failure on stdout
        // and returns 0.
        QTest::newRow("ClearPreset")
            << Operation([] { return ClearPreset(1); }) << 0 << "ClearPreset!!!\r\n"
            << failed << QStringList();
        QTest::newRow("SendRollCommand")
            << Operation([] { return SendRollCommand(1); }) << 0 << "" << failed << QStringList();
        QTest::newRow("SetBrightness")
            << Operation([] { return SetBrightness(-20); }) << 1 << "SetBrightness!!!\r\n"
            << "" << QStringList{"S brightness=-20"};
        // The simulated camera refuses contrast 500, so the set is recorded but the operation
        // returns 0 with its own message.
        QTest::newRow("SetContrast refused")
            << Operation([] { return SetContrast(500); }) << 0 << "SetContrast!!!\r\n"
            << "SetContrast failed!\n"
            << QStringList{"S contrast=500"};
        QTest::newRow("SetSaturation")
            << Operation([] { return SetSaturation(50); }) << 1 << "SetSaturation!!!\r\n"
            << "" << QStringList{"S saturation=50"};
        QTest::newRow("SetSharpness")
            << Operation([] { return SetSharpness(3); }) << 1 << "SetSharpness!!!\r\n"
            << "" << QStringList{"S sharpness=3"};
        QTest::newRow("SetGamma") << Operation([] { return SetGamma(120); }) << 1
                                  << "SetGamma!!!\r\n"
                                  << "" << QStringList{"S gamma=120"};
        // Manual white balance is two sets in this order: auto off, then the temperature.
        QTest::newRow("SetWhiteBalance")
            << Operation([] { return SetWhiteBalance(5000); }) << 1 << "SetWhiteBalance!!!\r\n"
            << "" << QStringList{"S auto_white_balance=0", "S white_balance_temperature=5000"};
        // SetAutoWhiteBalance sends only auto_white_balance=1; its 5000 argument reaches no
        // control.
        QTest::newRow("SetAutoWhiteBalance")
            << Operation([] { return SetAutoWhiteBalance(5000); }) << 1 << "SetWhiteBalance!!!\r\n"
            << "" << QStringList{"S auto_white_balance=1"};
        QTest::newRow("SetPowerline")
            << Operation([] { return SetPowerline(2); }) << 1 << "SetPowerline!!!\r\n"
            << "" << QStringList{"S power_line_frequency=2"};
    }

    void cameraOperations()
    {
        QFETCH(Operation, operation);
        QFETCH(int, result);
        QFETCH(QString, trace);
        QFETCH(QString, output);
        QFETCH(QStringList, calls);
        addCamera();

        OutputCapture capture;
        // Only the operation runs inside the capture, so the trace and output belong to it alone.
        const int returned = operation();
        capture.stop();
        QCOMPARE(returned, result);
        QVERIFY2(traceMatches(capture.err(), trace), capture.err().c_str());
        QCOMPARE(QString::fromStdString(capture.out()), output);
        QCOMPARE(BackendFixture::controlCalls(sim()), calls);
        // The unit node id is 2 after every row, including the refused ones.
        QCOMPARE(gXUNodeId, 2);
        // A failed request releases everything at once.
        QCOMPARE(gVCBaseFilter == nullptr, result == 0);
        // Each operation binds the camera read-write exactly once, whether it succeeds or fails.
        QCOMPARE(rdwrOpens(), 1);
    }

    void getters_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<uint32_t>("control");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("output");

        QTest::newRow("GetBrightness")
            << Getter(GetBrightness) << uint32_t(V4L2_CID_BRIGHTNESS) << true << "";
        QTest::newRow("GetWhiteBalance")
            << Getter(GetWhiteBalance) << uint32_t(V4L2_CID_WHITE_BALANCE_TEMPERATURE) << true
            << "";
        QTest::newRow("GetPowerline")
            << Getter(GetPowerline) << uint32_t(V4L2_CID_POWER_LINE_FREQUENCY) << true << "";
        QTest::newRow("GetGamma without gamma")
            << Getter(GetGamma) << uint32_t(V4L2_CID_GAMMA) << false << "GetGamma failed !\n";
    }

    void getters()
    {
        QFETCH(Getter, getter);
        QFETCH(uint32_t, control);
        QFETCH(bool, present);
        QFETCH(QString, output);
        SimulatedNode &node = addCamera();
        // A present control is set to -2 for the getter to read; an absent one is erased so the
        // getter fails.
        if (present)
            node.controls[control].value = -2;
        else
            node.controls.erase(control);

        // Sentinel: a failed getter must leave 777 in place, and a successful one must replace it
        // with -2.
        int32_t value = 777;
        OutputCapture capture;
        const int returned = getter(&value);
        capture.stop();
        QCOMPARE(returned, present ? 1 : 0);
        QCOMPARE(value, present ? -2 : 777);
        QCOMPARE(QString::fromStdString(capture.out()), output);
        // Unlike the setters, the getters write nothing to stderr.
        QCOMPARE(capture.err(), std::string());
    }

    void extensionUnit()
    {
        addCamera();
        OutputCapture capture;
        // Sentinels 9 and 5 show that the reads really wrote 1 and -1.
        uint8_t privacy = 9;
        GetPrivacyStatus(&privacy);
        SetPrivacyStatus(0);
        int32_t step = 5;
        GetZoomStep(&step);
        capture.stop();
        QCOMPARE(privacy, uint8_t(1));
        QCOMPARE(step, -1);
        QCOMPARE(capture.err(),
                 std::string("GetPrivacyStatus!!!\r\nSetPrivacyStatus!!!\r\nGetZoomStep!!!\r\n"));
        QCOMPARE(capture.out(), std::string());
        // Each read sends GET_LEN twice and then GET_CUR with the length it got, 4 or 1; the write
        // is one SET_CUR of four zero bytes, with no length probe first.
        QCOMPARE(BackendFixture::unitQueries(sim()),
                 (QStringList{"GET_LEN 3/22 2", "GET_LEN 3/22 2", "GET_CUR 3/22 4",
                              "SET_CUR 3/22 00 00 00 00", "GET_LEN 3/19 2", "GET_LEN 3/19 2",
                              "GET_CUR 3/19 1"}));
    }

    // The second vendor unit wins, and a camera with none still opens but
    // sends its unit requests to node -1, which the backend refuses.
    void extensionUnitPlacement_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("node");
        QTest::addColumn<int>("privacy");
        QTest::newRow("two units") << 2 << 3 << 1;
        QTest::newRow("no unit") << 0 << -1 << 0;
    }

    void extensionUnitPlacement()
    {
        QFETCH(int, units);
        QFETCH(int, node);
        QFETCH(int, privacy);
        // units copies of the same vendor GUID, so only position tells them apart.
        std::vector<UvcGuid> guids(size_t(units), kVendorUnitGuid);
        SimulatedNode &camera =
            sim().addUvcCamera(0, "PTZ Camera", UvcDescriptorBuilder::camera(guids));
        // The control sits on the last unit, id 2+units: with two units the ids are 3 and 4, so it
        // is on 4. The read of 1 then shows the second unit was used, with node 3 where a single
        // unit gave 2; with no unit nothing is queried.
        camera.unitControls[{uint8_t(2 + units), 22}] = {1, 0, 0, 0};
        uint8_t status = 9;
        OutputCapture capture;
        GetPrivacyStatus(&status);
        capture.stop();
        QCOMPARE(gXUNodeId, node);
        QCOMPARE(int(status), privacy);
        QCOMPARE(capture.out(), std::string());
        // The size probe, then the read, which asks the length again.
        QCOMPARE(BackendFixture::unitQueries(sim()).size(), units ? 3 : 0);
    }

    // One USB device with two video functions, each served as nodes of its
    // own: a colour camera with the vendor unit 3 and an infrared camera with
    // a vendor unit 9 of its own. The colour camera's node, the first, sees
    // only its own function's units, wherever that function stands.
    void extensionUnitOfTheNodesOwnFunction_data()
    {
        QTest::addColumn<bool>("colourFirst");
        QTest::newRow("colour function first") << true;
        QTest::newRow("infrared function first") << false;
    }

    void extensionUnitOfTheNodesOwnFunction()
    {
        QFETCH(bool, colourFirst);
        UvcDescriptorBuilder infrared;
        infrared.inputTerminal(1).extensionUnit(9, kOtherUnitGuid, 1).outputTerminal(10, 9);
        const UvcDescriptorBuilder colour = UvcDescriptorBuilder::cameraFunction({kVendorUnitGuid});
        const std::vector<uint8_t> descriptors =
            colourFirst ? UvcDescriptorBuilder::device({colour, infrared})
                        : UvcDescriptorBuilder::device({infrared, colour});
        // The last argument is the node's interface number: the colour function's VideoControl
        // interface is 0 when it comes first and 2 when second.
        SimulatedNode &camera = sim().addUvcCamera(0, "Colour", descriptors, colourFirst ? 0 : 2);
        camera.unitControls[{3, 22}] = {1, 0, 0, 0};
        // The infrared function's unit 9 holds privacy 0, so reading 1 proves the colour node's
        // unit 3 was used in both orders.
        sim().addUvcCamera(2, "Infrared", descriptors, colourFirst ? 2 : 0).unitControls[{9, 22}] =
            {0, 0, 0, 0};

        uint8_t status = 9;
        OutputCapture capture;
        GetPrivacyStatus(&status);
        const int32_t readFrom = gXUNodeId;
        SetPrivacyStatus(0);
        capture.stop();
        // The read and the later write both use node 2, the colour function's unit 3, whatever the
        // function order.
        QCOMPARE(readFrom, 2);
        QCOMPARE(gXUNodeId, 2);
        QCOMPARE(int(status), 1);
        // The zero written by SetPrivacyStatus landed in the colour camera's unit 3 control.
        QCOMPARE(camera.unitControls[std::make_pair(uint8_t(3), uint8_t(22))][0], uint8_t(0));
        QCOMPARE(BackendFixture::unitQueries(sim()),
                 (QStringList{"GET_LEN 3/22 2", "GET_LEN 3/22 2", "GET_CUR 3/22 4",
                              "SET_CUR 3/22 00 00 00 00"}));
        QCOMPARE(capture.out(), std::string());
    }

    // Privacy controls of other widths than the 4 bytes camera control uses: a
    // narrower one reads but refuses the 4-byte write, which SetPrivacyStatus
    // does not report; a wider one is too big for the 4-byte read.
    void privacyControlWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("writeResult");
        // With 1 byte the read gives 1 but the 4-byte write fails with -ENOBUFS and nothing
        // printed; with 5 bytes the read fails, prints its message and leaves 0 where 9 was.
        QTest::newRow("1 byte") << 1 << 1 << "" << -ENOBUFS;
        QTest::newRow("4 bytes") << 4 << 1 << "" << 0;
        QTest::newRow("5 bytes") << 5 << 0 << "Buffer Size is too small !\n" << -ENOBUFS;
    }

    void privacyControlWidth()
    {
        QFETCH(int, width);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(int, writeResult);
        std::vector<uint8_t> value(size_t(width), 0);
        // Only the first byte is set, so each width reads as status 1 wherever the read succeeds.
        value[0] = 1;
        addCamera().unitControls[{3, 22}] = value;
        uint8_t read = 9;
        OutputCapture capture;
        GetPrivacyStatus(&read);
        SetPrivacyStatus(1);
        capture.stop();
        QCOMPARE(int(read), status);
        QCOMPARE(QString::fromStdString(capture.out()), output);
        // In every row the last UVC query is the SET_CUR, and the simulation records its result.
        QCOMPARE(sim().ioctls(UVCIOC_CTRL_QUERY).back().query, uint8_t(UVC_SET_CUR));
        QCOMPARE(sim().ioctls(UVCIOC_CTRL_QUERY).back().result, writeResult);
    }

    void openFailures_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("output");
        // setup: 0 adds nothing, 1 a capture node of another driver, 2 a camera whose read-write
        // open fails, and 3 a camera whose every open fails.
        QTest::newRow("no camera") << 0 << "EnumVideoDevice fail !\n";
        QTest::newRow("only a capture card of another driver") << 1 << "EnumVideoDevice fail !\n";
        // The read-only probe finds the camera, so enumeration succeeds and only the bind fails,
        // which gives a different message.
        QTest::newRow("node not writable") << 2 << "gVCBaseFilter = NULL !\n";
        QTest::newRow("node not readable") << 3 << "EnumVideoDevice fail !\n";
    }

    void openFailures()
    {
        QFETCH(int, setup);
        QFETCH(QString, output);
        if (setup == 1)
            sim().addNode(0, V4L2_CAP_VIDEO_CAPTURE, "Grabber", "vivid");
        else if (setup == 2)
            addCamera().writeRefused = true;
        else if (setup == 3)
            addCamera().openRefused = true;

        OutputCapture capture;
        const int returned = MoveUpStart();
        capture.stop();
        QCOMPARE(returned, 0);
        // The trace comes before the camera is looked for, so it appears even when nothing is
        // found.
        QCOMPARE(capture.err(), std::string("MoveUp Start!!!\r\n"));
        QCOMPARE(QString::fromStdString(capture.out()), output);
        QCOMPARE(BackendFixture::controlCalls(sim()), QStringList());
        // Nothing but the proxy class is ever bound.
        if (setup < 2)
            QCOMPARE(rdwrOpens(), 0);
    }

    void firstOfTwoCamerasIsUsed()
    {
        addCamera(0);
        addCamera(2);
        OutputCapture capture;
        int results = 0;
        // All three calls must succeed, so results sums to 3.
        for (int i = 0; i < 3; ++i)
            results += MoveUpStart();
        capture.stop();
        QCOMPARE(results, 3);
        // Every tilt set went to node 0; the camera at index 2 is never used.
        for (const IoctlRecord &r : sim().ioctls(VIDIOC_S_CTRL))
            QCOMPARE(r.node, 0u);
        QCOMPARE(sim().ioctls(VIDIOC_S_CTRL).size(), size_t(3));
    }

    // Only the nodes up to the chosen camera are opened: once to look at each,
    // and the camera once more to bind it. The nodes after it, in ascending N
    // even where the directory lists them otherwise, are never touched.
    void nodesAfterTheCameraAreNeverOpened_data()
    {
        QTest::addColumn<unsigned>("cameraIndex");
        QTest::addColumn<QList<unsigned>>("others");
        QTest::addColumn<QStringList>("opens");

        // With the camera at video0 only its node is opened, read-only to probe and read-write to
        // bind; grabbers 2 to 7 are never opened.
        QTest::newRow("camera first of eight") << 0u << QList<unsigned>{2, 3, 4, 5, 6, 7}
                                               << QStringList{"r /dev/video0", "rw /dev/video0"};
        // Each grabber before the camera is probed once read-only; the bind adds the final
        // read-write open of video6.
        QTest::newRow("camera last of eight")
            << 6u << QList<unsigned>{0, 1, 2, 3, 4, 5}
            << QStringList{"r /dev/video0", "r /dev/video1", "r /dev/video2", "r /dev/video3",
                           "r /dev/video4", "r /dev/video5", "r /dev/video6", "rw /dev/video6"};
        // video10 sorts after video2 by number, so it is never opened even where the listing puts
        // it first.
        QTest::newRow("camera at video2, a node at video10")
            << 2u << QList<unsigned>{10} << QStringList{"r /dev/video2", "rw /dev/video2"};
    }

    void nodesAfterTheCameraAreNeverOpened()
    {
        QFETCH(unsigned, cameraIndex);
        QFETCH(QList<unsigned>, others);
        QFETCH(QStringList, opens);
        addCamera(cameraIndex);
        for (unsigned index : others)
            sim().addNode(index, V4L2_CAP_VIDEO_CAPTURE, "Grabber", "vivid");

        OutputCapture capture;
        QCOMPARE(MoveUpStart(), 1);
        capture.stop();
        QCOMPARE(BackendFixture::openCalls(sim()), opens);
    }

    // Pulled out between the press and the release, then plugged in again.
    void cameraGoneBetweenOperations()
    {
        addCamera();
        OutputCapture capture;
        const int pressed = MoveUpStart();
        // Unplugging index 0 removes the camera's node and node 1 with it, as the replug below
        // shows.
        sim().unplug(0);
        const int released = MoveUpStop();
        capture.stop();
        QCOMPARE(pressed, 1);
        // The release fails: the camera is no longer found, and the filter pointer is left null.
        QCOMPARE(released, 0);
        QCOMPARE(capture.out(), std::string("EnumVideoDevice fail !\n"));
        QVERIFY(gVCBaseFilter == nullptr);

        // Both nodes must be plugged back for the camera to be found again.
        sim().node(0)->unplugged = false;
        sim().node(1)->unplugged = false;
        OutputCapture again;
        const int replugged = MoveUpStop();
        again.stop();
        QCOMPARE(replugged, 1);
        // The failed release sent nothing; only the press and the replugged release reached the
        // camera.
        QCOMPARE(BackendFixture::controlCalls(sim()),
                 (QStringList{"S tilt_speed=1", "S tilt_speed=0"}));
    }

    // Each operation binds the camera once and the next one closes it again.
    void oneBindPerOperation()
    {
        addCamera();
        OutputCapture capture;
        size_t mostOpen = 0;
        for (int i = 0; i < 50; ++i) {
            SetBrightness(i % 10);
            // Sampled after each call: at most one descriptor stays open between operations, the
            // bind of the latest one.
            mostOpen = std::max(mostOpen, sim().openDescriptors());
        }
        capture.stop();
        QCOMPARE(mostOpen, size_t(1));
        // Fifty operations give fifty read-write binds, one each.
        QCOMPARE(rdwrOpens(), 50);
    }
};

QTEST_GUILESS_MAIN(tst_V4l2CameraControl)
#include "tst_v4l2_camera_control.moc"
