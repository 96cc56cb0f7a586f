// The simulated camera of the end-to-end tests answers as the kernel's UVC
// driver does; an answer that a real camera would not give would let the
// end-to-end tests pass a program that fails on real hardware.

#include "simulated_camera_layout.h"
#include "simulated_uvc_camera.h"
#include "vendor_unit.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

using Node = SimulatedUvcCamera::Node;

// Drives SimulatedUvcCamera::ioctl directly, with no preload or device, checking its return
// values, the filled structures and, where the format matters, the exact log line.
class tst_SimulatedUvcCamera : public QObject
{
    Q_OBJECT

private:
    int getControl(uint32_t id, int32_t *value, Node node = Node::Capture)
    {
        // The value starts at 0, so a refused read leaves got at 0 and not at leftover stack
        // bytes.
        v4l2_control control = {id, 0};
        const int result = m_camera.ioctl(node, VIDIOC_G_CTRL, &control, &m_line);
        *value = control.value;
        return result;
    }

    int setControl(uint32_t id, int32_t value, int32_t *applied = nullptr)
    {
        v4l2_control control = {id, value};
        const int result = m_camera.ioctl(Node::Capture, VIDIOC_S_CTRL, &control, &m_line);
        if (applied)
            *applied = control.value;
        return result;
    }

    // size is taken from the vector and data points into it, so the answer lands in *data; the
    // vector's length chooses which size check passes.
    int unitQuery(uint8_t unit, uint8_t selector, uint8_t query, std::vector<uint8_t> *data)
    {
        uvc_xu_control_query request;
        std::memset(&request, 0, sizeof(request));
        request.unit = unit;
        request.selector = selector;
        request.query = query;
        request.size = static_cast<uint16_t>(data->size());
        request.data = data->data();
        return m_camera.ioctl(Node::Capture, UVCIOC_CTRL_QUERY, &request, &m_line);
    }

    SimulatedUvcCamera m_camera;
    // Holds only the line of the last ioctl, because each call reassigns it.
    std::string m_line;

private slots:
    void init()
    {
        // A fresh camera for every test function, so changes such as turning off auto white
        // balance don't leak into later rows.
        m_camera = SimulatedUvcCamera();
    }

    void capabilitiesPerNode_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<uint32_t>("deviceCaps");
        QTest::newRow("capture") << int(Node::Capture) << uint32_t(V4L2_CAP_VIDEO_CAPTURE);
        QTest::newRow("metadata") << int(Node::Metadata) << uint32_t(V4L2_CAP_META_CAPTURE);
    }

    void capabilitiesPerNode()
    {
        QFETCH(int, node);
        QFETCH(uint32_t, deviceCaps);
        v4l2_capability cap;
        QCOMPARE(m_camera.ioctl(Node(node), VIDIOC_QUERYCAP, &cap, &m_line), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(cap.driver)), QByteArray("uvcvideo"));
        QVERIFY(cap.capabilities & V4L2_CAP_DEVICE_CAPS);
        // Only the two capture-type bits are compared, so STREAMING and EXT_PIX_FORMAT in
        // device_caps don't affect the result.
        QCOMPARE(cap.device_caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE), deviceCaps);
    }

    // What the driver answers to controls it has, has not, or cannot read.
    void controlAnswers_data()
    {
        QTest::addColumn<uint32_t>("id");
        QTest::addColumn<int>("getResult");
        QTest::addColumn<int32_t>("value");
        QTest::newRow("brightness") << uint32_t(V4L2_CID_BRIGHTNESS) << 0 << 11;
        QTest::newRow("power line") << uint32_t(V4L2_CID_POWER_LINE_FREQUENCY) << 0 << 2;
        QTest::newRow("relative zoom is write-only")
            << uint32_t(V4L2_CID_ZOOM_CONTINUOUS) << -EACCES << 0;
        // Relative focus is absent from the camera's table, so it fails like an unknown id.
        QTest::newRow("no relative focus") << uint32_t(V4L2_CID_FOCUS_RELATIVE) << -EINVAL << 0;
        QTest::newRow("unknown id") << uint32_t(V4L2_CID_BASE + 0x7ff) << -EINVAL << 0;
    }

    void controlAnswers()
    {
        QFETCH(uint32_t, id);
        QFETCH(int, getResult);
        QFETCH(int32_t, value);
        int32_t got = 0;
        QCOMPARE(getControl(id, &got), getResult);
        if (getResult == 0)
            QCOMPARE(got, value);
        v4l2_queryctrl query;
        std::memset(&query, 0, sizeof(query));
        query.id = id;
        // Only ids the camera lacks fail QUERYCTRL; a write-only control, which G_CTRL refuses
        // with EACCES, is still described.
        QCOMPARE(m_camera.ioctl(Node::Capture, VIDIOC_QUERYCTRL, &query, &m_line),
                 getResult == -EINVAL ? -EINVAL : 0);
        if (getResult == -EACCES)
            QVERIFY(query.flags & V4L2_CTRL_FLAG_WRITE_ONLY);
    }

    void metadataNodeHasNoControls()
    {
        int32_t value = 0;
        QCOMPARE(getControl(V4L2_CID_BRIGHTNESS, &value, Node::Metadata), -ENOTTY);
        QCOMPARE(m_line, std::string("video1 G_CTRL -> ENOTTY"));
    }

    // Integers are rounded and clamped, menus refused out of range.
    void setClampsLikeTheDriver_data()
    {
        QTest::addColumn<uint32_t>("id");
        QTest::addColumn<int32_t>("asked");
        QTest::addColumn<int>("result");
        QTest::addColumn<int32_t>("stored");
        QTest::newRow("in range") << uint32_t(V4L2_CID_BRIGHTNESS) << 14 << 0 << 14;
        // With step 1, rounding leaves 20 unchanged, and the clamp to the maximum of 15 gives the
        // stored value.
        QTest::newRow("over the top") << uint32_t(V4L2_CID_BRIGHTNESS) << 20 << 0 << 15;
        QTest::newRow("under the bottom") << uint32_t(V4L2_CID_BRIGHTNESS) << -3 << 0 << 0;
        // The refused write leaves the constructor's current value of 2 in place.
        QTest::newRow("menu out of range") << uint32_t(V4L2_CID_POWER_LINE_FREQUENCY) << 3
                                           << -ERANGE << 2;
    }

    void setClampsLikeTheDriver()
    {
        QFETCH(uint32_t, id);
        QFETCH(int32_t, asked);
        QFETCH(int, result);
        QFETCH(int32_t, stored);
        QCOMPARE(setControl(id, asked), result);
        int32_t value = 0;
        QCOMPARE(getControl(id, &value), 0);
        QCOMPARE(value, stored);
    }

    void temperatureRefusedWhileAutomatic()
    {
        // Auto white balance starts at 1, so the temperature is locked until the master is set to
        // 0.
        QCOMPARE(setControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, 5000), -EACCES);
        QCOMPARE(m_line, std::string("video0 S_CTRL white_balance_temperature 5000 -> EACCES"));
        QCOMPARE(setControl(V4L2_CID_AUTO_WHITE_BALANCE, 0), 0);
        QCOMPARE(setControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, 5000), 0);
        int32_t value = 0;
        QCOMPARE(getControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, &value), 0);
        QCOMPARE(value, 5000);
    }

    void enumerationVisitsEveryControlOnce()
    {
        v4l2_queryctrl query;
        std::memset(&query, 0, sizeof(query));
        // Starting at id 0 with NEXT_CTRL asks for the first control.
        query.id = V4L2_CTRL_FLAG_NEXT_CTRL;
        QList<uint32_t> ids;
        while (m_camera.ioctl(Node::Capture, VIDIOC_QUERYCTRL, &query, &m_line) == 0) {
            QVERIFY(ids.isEmpty() || query.id > ids.last());
            ids.append(query.id);
            // The answer overwrites id with the plain control id, so the flag must be set again to
            // move on.
            query.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
        }
        // Fifteen entries, one for each row of the constructor's range table.
        QCOMPARE(ids.size(), 15);
        QVERIFY(ids.contains(V4L2_CID_ZOOM_CONTINUOUS));
    }

    // The extension unit, as UVCIOC_CTRL_QUERY reaches it through the driver.
    void unitQueries_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("query");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("result");
        const int xu = simulated_camera::kExtensionUnitId;
        const int zoomStep = kZoomStepSelector;
        const int privacy = kPrivacySelector;
        QTest::newRow("length") << xu << zoomStep << int(UVC_GET_LEN) << 2 << 0;
        QTest::newRow("current") << xu << zoomStep << int(UVC_GET_CUR) << 4 << 0;
        // GET_CUR needs the control's 4 bytes, so 2 bytes gives ENOBUFS.
        QTest::newRow("wrong size") << xu << zoomStep << int(UVC_GET_CUR) << 2 << -ENOBUFS;
        // The zoom step's info is 0x01, with no SET bit.
        QTest::newRow("read-only") << xu << zoomStep << int(UVC_SET_CUR) << 4 << -EBADRQC;
        QTest::newRow("privacy written") << xu << privacy << int(UVC_SET_CUR) << 4 << 0;
        QTest::newRow("selector not in bmControls") << xu << 1 << int(UVC_GET_LEN) << 2 << -ENOENT;
        // The processing unit's id is not the extension unit's, so even a known selector fails
        // with ENOENT.
        QTest::newRow("processing unit")
            << int(simulated_camera::kProcessingUnitId) << zoomStep << int(UVC_GET_LEN) << 2
            << -ENOENT;
        // 0x42 is neither SET_CUR nor a GET code, and this row passes the unit and selector checks
        // first.
        QTest::newRow("unknown query") << xu << zoomStep << 0x42 << 4 << -EINVAL;
    }

    void unitQueries()
    {
        QFETCH(int, unit);
        QFETCH(int, selector);
        QFETCH(int, query);
        QFETCH(int, size);
        QFETCH(int, result);
        std::vector<uint8_t> data(size_t(size), 0);
        QCOMPARE(unitQuery(uint8_t(unit), uint8_t(selector), uint8_t(query), &data), result);
    }

    void privacyReadsBackWhatWasWritten()
    {
        std::vector<uint8_t> value = {1, 0, 0, 0};
        const uint8_t xu = simulated_camera::kExtensionUnitId;
        QCOMPARE(unitQuery(xu, kPrivacySelector, UVC_SET_CUR, &value), 0);
        QCOMPARE(m_line, std::string("video0 XU unit 3 selector 22 SET_CUR 01 00 00 00 -> ok"));
        // The 0xee fill makes the compare fail if GET_CUR copied nothing back.
        std::vector<uint8_t> read(4, 0xee);
        QCOMPARE(unitQuery(xu, kPrivacySelector, UVC_GET_CUR, &read), 0);
        QCOMPARE(read, value);
    }

    void unansweredRequestIsNamed()
    {
        v4l2_format format;
        // G_FMT reaches the default case; format is never read, so it needs no setup.
        QCOMPARE(m_camera.ioctl(Node::Capture, VIDIOC_G_FMT, &format, &m_line), -ENOTTY);
        QVERIFY(QString::fromStdString(m_line).startsWith("video0 unanswered ioctl 0x"));
    }
};

QTEST_GUILESS_MAIN(tst_SimulatedUvcCamera)
#include "tst_simulated_uvc_camera.moc"
