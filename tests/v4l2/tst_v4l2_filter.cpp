// The bound capture filter over a simulated UVC camera: its topology, the
// extension-unit requests through UVCIOC_CTRL_QUERY and the standard property
// sets through V4L2 controls.
#include "backend_fixture.h"
#include "com_ptr.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "v4l2/hresult_from_errno.h"

#include <QtTest>

#include <cerrno>

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

namespace {

const HRESULT kMoreData = static_cast<HRESULT>(0x800700EAu);

// Builds a zero-initialised KSP_NODE, so every field not set here is zero, and fills in the
// property set, the selector as the property Id, the request flags and the topology node index the
// request targets.
KSP_NODE nodeRequest(const GUID &set, ULONG selector, ULONG flags, ULONG node)
{
    KSP_NODE request = {};
    request.Property.Set = set;
    request.Property.Id = selector;
    request.Property.Flags = flags;
    request.NodeId = node;
    return request;
}

// Extension-unit requests must carry the TOPOLOGY flag beside exactly one of GET or SET;
// unitRequestRefused shows that a plain GET, or GET and SET together, is refused before any query.
const ULONG kGet = KSPROPERTY_TYPE_GET | KSPROPERTY_TYPE_TOPOLOGY;
const ULONG kSet = KSPROPERTY_TYPE_SET | KSPROPERTY_TYPE_TOPOLOGY;

} // namespace

// Each test function, and each data row, runs on a fresh BackendFixture made in init(); the
// helpers bind /dev/video0 and cache its three interfaces, and cleanup() releases them before
// checking the fixture's leak report.
class tst_V4l2Filter : public QObject
{
    Q_OBJECT

private:
    // Owns the simulated system and the backend for one test; reset in cleanup() only after every
    // interface pointer is gone.
    std::unique_ptr<BackendFixture> m_fixture;
    ComPtr<IBaseFilter> m_filter;
    ComPtr<IKsControl> m_control;
    ComPtr<IKsPropertySet> m_properties;

    // Shortcut to the fixture's simulated system, where cameras are added, unplugged and their
    // recorded ioctls inspected.
    SimulatedSystem &sim() { return m_fixture->sim(); }

    // Binds /dev/video0 and queries the interfaces; the ledger starts empty.
    void bindCamera()
    {
        QVERIFY(SUCCEEDED(m_fixture->bind(0, m_filter.put())));
        QCOMPARE(m_filter->QueryInterface(IID_IKsControl, m_control.putVoid()), S_OK);
        QCOMPARE(m_filter->QueryInterface(IID_IKsPropertySet, m_properties.putVoid()), S_OK);
        // Clearing here makes every later ledger check (unitQueries, controlCalls, ioctls) count
        // only the test's own calls; deviceGoneBetweenOperations relies on this when it expects
        // exactly three ioctls.
        sim().clearIoctls();
    }

    // The camera with one vendor unit (node 2, unit 3) holding a privacy and a
    // zoom-step control.
    void vendorCamera(size_t privacyLength = 4)
    {
        // camera({kVendorUnitGuid}) gives the four-node topology "S S D S", so the vendor unit is
        // node 2, and the queries below address it as unit 3.
        SimulatedNode &node =
            sim().addUvcCamera(0, "PTZ Camera", UvcDescriptorBuilder::camera({kVendorUnitGuid}));
        // Control 22 gets privacyLength bytes, all zero except the first, which is 1, so reads can
        // check buffer[0] and unitWrite can see whether the stored byte changed from 1.
        node.unitControls[{3, 22}] = std::vector<uint8_t>(privacyLength, 0);
        node.unitControls[{3, 22}][0] = 1;
        // Selector 19 is a one-byte control; it is not read in this file.
        node.unitControls[{3, 19}] = {0xff};
        bindCamera();
    }

private slots:
    void init() { m_fixture = std::make_unique<BackendFixture>(); }

    // Releases the property set, the control and the filter in reverse order of acquisition, so
    // that when the leak report is taken, the test no longer holds any reference of its own.
    void cleanup()
    {
        m_properties.reset();
        m_control.reset();
        m_filter.reset();
        // An empty string means the fixture found nothing left over.
        QCOMPARE(m_fixture->leaks(), QString());
        m_fixture.reset();
    }

    // The nodes are the units and terminals of the node's own VideoControl
    // interface, the one its sysfs device names by bInterfaceNumber.
    void topology_data()
    {
        QTest::addColumn<QByteArray>("descriptors");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QByteArray>("interfaceNumber"); // the file; null when missing
        QTest::addColumn<QString>("types");

        // Copies a descriptor byte vector into a QByteArray so it can travel through a data column
        // and be turned back into a vector in topology().
        auto bytes = [](const std::vector<uint8_t> &d) {
            return QByteArray(reinterpret_cast<const char *>(d.data()), int(d.size()));
        };
        const QByteArray one = bytes(UvcDescriptorBuilder::camera({kVendorUnitGuid}));
        const QByteArray two =
            bytes(UvcDescriptorBuilder::camera({kOtherUnitGuid, kVendorUnitGuid}));
        // The sysfs interface-number file's contents, with the trailing newline; the rows show
        // "00" and "02" both parse.
        const QByteArray first("00\n");
        // "S" is any standard node type and "D" is KSNODETYPE_DEV_SPECIFIC; with no extension unit
        // the camera still has three standard nodes.
        QTest::newRow("no extension unit")
            << bytes(UvcDescriptorBuilder::camera({})) << true << first << "S S S";
        QTest::newRow("one extension unit") << one << true << first << "S S D S";
        QTest::newRow("two extension units") << two << true << first << "S S D D S";
        // Keeps only five bytes from the last occurrence of that byte pattern, so the second
        // unit's descriptor is cut short; the expected "S S D" shows that the nodes before it
        // survive and everything from it on is dropped.
        QTest::newRow("truncated in the second unit")
            << two.left(two.lastIndexOf(QByteArray::fromHex("1c2406")) + 5) << true << first
            << "S S D";
        // Unreadable descriptors give an empty topology rather than a failure; get_NumNodes still
        // succeeds with zero.
        QTest::newRow("descriptors not readable") << QByteArray() << false << first << "";
        // Both a missing interface-number file and unparseable contents also give no nodes, so the
        // topology needs both the descriptors and a valid number.
        QTest::newRow("interface number not readable") << one << true << QByteArray() << "";
        QTest::newRow("interface number not a number") << one << true << QByteArray("zz\n") << "";

        // A colour camera with the vendor unit and an infrared camera with a unit
        // of its own, in one USB device, in both orders.
        UvcDescriptorBuilder infrared;
        // A three-entity function whose only extension unit is the other vendor's, expected as "S
        // D S".
        infrared.inputTerminal(1).extensionUnit(9, kOtherUnitGuid, 1).outputTerminal(10, 9);
        const UvcDescriptorBuilder colour = UvcDescriptorBuilder::cameraFunction({kVendorUnitGuid});
        // The same two functions are packed into one device in both orders, so the rows can show
        // that the interface number, not the position, picks the function.
        const QByteArray colourFirst = bytes(UvcDescriptorBuilder::device({colour, infrared}));
        const QByteArray infraredFirst = bytes(UvcDescriptorBuilder::device({infrared, colour}));
        QTest::newRow("colour node, colour first") << colourFirst << true << first << "S S D S";
        // With colour first, "02" yields the infrared function's three nodes; with infrared first,
        // "02" yields the colour function's four.
        QTest::newRow("infrared node, colour first")
            << colourFirst << true << QByteArray("02\n") << "S D S";
        QTest::newRow("infrared node, infrared first") << infraredFirst << true << first << "S D S";
        QTest::newRow("colour node, infrared first")
            << infraredFirst << true << QByteArray("02\n") << "S S D S";
    }

    void topology()
    {
        QFETCH(QByteArray, descriptors);
        QFETCH(bool, readable);
        QFETCH(QByteArray, interfaceNumber);
        QFETCH(QString, types);
        SimulatedNode &node = sim().addUvcCamera(
            0, "PTZ Camera", std::vector<uint8_t>(descriptors.begin(), descriptors.end()));
        // These flags make the simulated node fail to serve the descriptor or interface-number
        // file, covering the unreadable rows.
        node.hasDescriptors = readable;
        // A null QByteArray, unlike "zz\n", means the file is absent.
        node.hasInterfaceNumber = !interfaceNumber.isNull();
        node.interfaceNumber = interfaceNumber.toStdString();
        bindCamera();

        ComPtr<IKsTopologyInfo> topology;
        QCOMPARE(m_filter->QueryInterface(IID_IKsTopologyInfo, topology.putVoid()), S_OK);
        // Preset to 99 so a get_NumNodes that returned S_OK without writing the count would be
        // caught.
        DWORD count = 99;
        QCOMPARE(topology->get_NumNodes(&count), S_OK);
        QStringList seen;
        for (DWORD i = 0; i < count; ++i) {
            GUID type = GUID_NULL;
            QCOMPARE(topology->get_NodeType(i, &type), S_OK);
            seen << (type == KSNODETYPE_DEV_SPECIFIC ? "D" : "S");
            // Each reported node must carry a real type, never GUID_NULL.
            QVERIFY(type != GUID_NULL);
        }
        QCOMPARE(seen.join(' '), types);
        GUID type = GUID_NULL;
        // Indices at or past the count, including 0xffffffff, must fail rather than read outside
        // the node list.
        QVERIFY(FAILED(topology->get_NodeType(count, &type)));
        QVERIFY(FAILED(topology->get_NodeType(0xffffffff, &type)));
    }

    // Reads: a probe without a buffer, then GET_CUR with the control's length.
    void unitRead_data()
    {
        QTest::addColumn<int>("controlLength");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<HRESULT>("result");
        QTest::addColumn<ULONG>("returned");
        QTest::addColumn<QStringList>("queries");

        // With no buffer, only the two-byte GET_LEN query is issued; the call returns kMoreData
        // and reports the control's length in the count. In the ledger, the last number is the
        // query size: 2 for GET_LEN, the control length for GET_CUR.
        QTest::newRow("probe") << 4 << 0 << kMoreData << ULONG(4) << QStringList{"GET_LEN 3/22 2"};
        QTest::newRow("probe of a 5-byte control")
            << 5 << 0 << kMoreData << ULONG(5) << QStringList{"GET_LEN 3/22 2"};
        QTest::newRow("exact buffer")
            << 4 << 4 << S_OK << ULONG(4) << QStringList{"GET_LEN 3/22 2", "GET_CUR 3/22 4"};
        // A 4-byte buffer on a 1-byte control issues GET_CUR for 1 byte and returns count 1, not
        // the buffer size.
        QTest::newRow("buffer larger than the control")
            << 1 << 4 << S_OK << ULONG(1) << QStringList{"GET_LEN 3/22 2", "GET_CUR 3/22 1"};
        // A 4-byte buffer for a 5-byte control fails like a probe, with count 5, and GET_CUR is
        // never sent.
        QTest::newRow("buffer smaller than the control")
            << 5 << 4 << kMoreData << ULONG(5) << QStringList{"GET_LEN 3/22 2"};
    }

    void unitRead()
    {
        QFETCH(int, controlLength);
        QFETCH(int, bufferSize);
        QFETCH(HRESULT, result);
        QFETCH(ULONG, returned);
        QFETCH(QStringList, queries);
        vendorCamera(size_t(controlLength));

        KSP_NODE request = nodeRequest(kVendorUnitSet, 22, kGet, 2);
        // Four guard bytes of 0xee follow the caller's buffer, so a write past the control's
        // length shows up.
        std::vector<uint8_t> buffer(size_t(bufferSize) + 4, 0xee);
        ULONG count = 0;
        // A zero bufferSize passes a null buffer, as a probe would.
        QCOMPARE(m_control->KsProperty(&request.Property, sizeof(request),
                                       bufferSize ? buffer.data() : nullptr, ULONG(bufferSize),
                                       &count),
                 result);
        QCOMPARE(count, returned);
        QCOMPARE(BackendFixture::unitQueries(sim()), queries);
        if (result == S_OK) {
            QCOMPARE(buffer[0], uint8_t(1));
            // Nothing is written past the control's length.
            QCOMPARE(buffer[returned], uint8_t(controlLength > int(returned) ? 0 : 0xee));
        }
    }

    void unitWrite_data()
    {
        QTest::addColumn<int>("controlLength");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("4-byte control") << 4 << true;
        QTest::newRow("1-byte control refuses 4 bytes") << 1 << false;
    }

    void unitWrite()
    {
        QFETCH(int, controlLength);
        QFETCH(bool, succeeds);
        vendorCamera(size_t(controlLength));

        KSP_NODE request = nodeRequest(kVendorUnitSet, 22, kSet, 2);
        // Four bytes whose first is 2, so success is visible as the stored first byte changing
        // from 1 to 2.
        uint8_t payload[4] = {2, 0, 0, 0};
        ULONG count = 0;
        const HRESULT hr =
            m_control->KsProperty(&request.Property, sizeof(request), payload, 4, &count);
        QCOMPARE(SUCCEEDED(hr), succeeds);
        // Both rows send the full four-byte SET_CUR; the length is not checked before the query,
        // and the refusal for the one-byte control comes back from the simulated ioctl.
        QCOMPARE(BackendFixture::unitQueries(sim()), QStringList{"SET_CUR 3/22 02 00 00 00"});
        const uint8_t stored =
            sim().node(0)->unitControls[std::make_pair(uint8_t(3), uint8_t(22))][0];
        QCOMPARE(stored, uint8_t(succeeds ? 2 : 1));
        // The failed row's ioctl ended in -ENOBUFS, and its stored byte stays 1.
        QCOMPARE(sim().ioctls(UVCIOC_CTRL_QUERY).back().result, succeeds ? 0 : -ENOBUFS);
    }

    // Requests that name no vendor unit fail before anything reaches the camera.
    void unitRequestRefused_data()
    {
        QTest::addColumn<ULONG>("node");
        QTest::addColumn<ULONG>("selector");
        QTest::addColumn<ULONG>("flags");
        QTest::addColumn<bool>("otherSet");
        QTest::addColumn<ULONG>("length");

        // The camera has nodes 0 to 3, so -1 and 4 are out of range; node 0 is a standard
        // terminal.
        QTest::newRow("node -1") << ULONG(0xffffffff) << ULONG(22) << kGet << false << ULONG(32);
        QTest::newRow("node past the end") << ULONG(4) << ULONG(22) << kGet << false << ULONG(32);
        QTest::newRow("terminal node") << ULONG(0) << ULONG(22) << kGet << false << ULONG(32);
        // Node 2 is the vendor unit, but the camera-control set does not name it.
        QTest::newRow("other property set") << ULONG(2) << ULONG(22) << kGet << true << ULONG(32);
        QTest::newRow("selector 0") << ULONG(2) << ULONG(0) << kGet << false << ULONG(32);
        // 0x116 has 22 as its low byte; refusing it shows the selector is not truncated to a byte,
        // which would have reached control 22.
        QTest::newRow("selector past one byte")
            << ULONG(2) << ULONG(0x116) << kGet << false << ULONG(32);
        QTest::newRow("no topology flag")
            << ULONG(2) << ULONG(22) << KSPROPERTY_TYPE_GET << false << ULONG(32);
        QTest::newRow("get and set")
            << ULONG(2) << ULONG(22) << (kGet | kSet) << false << ULONG(32);
        // 24 bytes cover the KSPROPERTY header but not the NodeId that follows it.
        QTest::newRow("short request") << ULONG(2) << ULONG(22) << kGet << false << ULONG(24);
    }

    void unitRequestRefused()
    {
        QFETCH(ULONG, node);
        QFETCH(ULONG, selector);
        QFETCH(ULONG, flags);
        QFETCH(bool, otherSet);
        QFETCH(ULONG, length);
        vendorCamera();

        KSP_NODE request = nodeRequest(otherSet ? PROPSETID_VIDCAP_CAMERACONTROL : kVendorUnitSet,
                                       selector, flags, node);
        ULONG count = 0;
        QVERIFY(FAILED(m_control->KsProperty(&request.Property, length, nullptr, 0, &count)));
        // No refused request reaches the camera in any row.
        QCOMPARE(BackendFixture::unitQueries(sim()), QStringList());
    }

    void unitControlMissingOrGone()
    {
        vendorCamera();
        // Selector 7 is not defined on unit 3, so the first request fails.
        KSP_NODE request = nodeRequest(kVendorUnitSet, 7, kGet, 2);
        ULONG count = 0;
        QVERIFY(
            FAILED(m_control->KsProperty(&request.Property, sizeof(request), nullptr, 0, &count)));
        // After the unplug, the valid selector 22 also fails; the last UVCIOC_CTRL_QUERY shows the
        // query reached the device node and ended in -ENODEV.
        sim().unplug(0);
        request.Property.Id = 22;
        QVERIFY(
            FAILED(m_control->KsProperty(&request.Property, sizeof(request), nullptr, 0, &count)));
        QCOMPARE(sim().ioctls(UVCIOC_CTRL_QUERY).back().result, -ENODEV);
    }

    // The node index picks the unit: the second extension unit is unit 4.
    void nodeIndexSelectsTheUnit()
    {
        // Topology "S S D D S": node 2 is unit 3 with the other GUID, and node 3 is unit 4 with
        // the vendor GUID.
        SimulatedNode &node = sim().addUvcCamera(
            0, "PTZ Camera", UvcDescriptorBuilder::camera({kOtherUnitGuid, kVendorUnitGuid}));
        node.unitControls[{4, 19}] = {0x7f};
        bindCamera();
        KSP_NODE request = nodeRequest(kVendorUnitSet, 19, kGet, 3);
        uint8_t value[4] = {};
        ULONG count = 0;
        QCOMPARE(m_control->KsProperty(&request.Property, sizeof(request), value, 4, &count), S_OK);
        // The count is the control's one-byte length, not the four-byte buffer.
        QCOMPARE(count, ULONG(1));
        QCOMPARE(value[0], uint8_t(0x7f));
        QCOMPARE(BackendFixture::unitQueries(sim()),
                 (QStringList{"GET_LEN 4/19 2", "GET_CUR 4/19 1"}));
        // Node 2 is the other vendor's unit: the set does not match.
        request.NodeId = 2;
        QVERIFY(
            FAILED(m_control->KsProperty(&request.Property, sizeof(request), value, 4, &count)));
    }

    void setProperty_data()
    {
        QTest::addColumn<bool>("cameraControl");
        QTest::addColumn<ULONG>("id");
        QTest::addColumn<ULONG>("flags");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("calls");

        // Relative camera-control requests become V4L2 speed controls taking the value directly,
        // so -1, 0 and 1 give direction or stop.
        const ULONG rel = KSPROPERTY_CAMERACONTROL_FLAGS_RELATIVE;
        const ULONG manual = KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL;
        const ULONG autom = KSPROPERTY_VIDEOPROCAMP_FLAGS_AUTO;
        QTest::newRow("pan right")
            << true << ULONG(10) << rel << 1 << true << QStringList{"S pan_speed=1"};
        QTest::newRow("pan left") << true << ULONG(10) << rel << -1 << true
                                  << QStringList{"S pan_speed=-1"};
        QTest::newRow("tilt up") << true << ULONG(11) << rel << 1 << true
                                 << QStringList{"S tilt_speed=1"};
        QTest::newRow("tilt stop")
            << true << ULONG(11) << rel << 0 << true << QStringList{"S tilt_speed=0"};
        QTest::newRow("zoom wide")
            << true << ULONG(13) << rel << -1 << true << QStringList{"S zoom_continuous=-1"};
        // focus_relative is attempted and recorded, but the simulated camera refuses it, so the
        // Set fails.
        QTest::newRow("focus relative, not offered")
            << true << ULONG(16) << rel << 1 << false << QStringList{"S focus_relative=1"};
        QTest::newRow("zoom absolute")
            << true << ULONG(3) << ULONG(0) << 300 << true << QStringList{"S zoom_absolute=300"};
        // Ids 2 and 4 have no V4L2 control here: the Set fails without any call.
        QTest::newRow("roll") << true << ULONG(2) << ULONG(0) << 21 << false << QStringList();
        QTest::newRow("unknown camera control")
            << true << ULONG(4) << ULONG(0) << 1 << false << QStringList();
        QTest::newRow("brightness")
            << false << ULONG(0) << manual << -20 << true << QStringList{"S brightness=-20"};
        QTest::newRow("contrast") << false << ULONG(1) << manual << 40 << true
                                  << QStringList{"S contrast=40"};
        QTest::newRow("saturation")
            << false << ULONG(3) << manual << 50 << true << QStringList{"S saturation=50"};
        QTest::newRow("sharpness")
            << false << ULONG(4) << manual << 3 << true << QStringList{"S sharpness=3"};
        QTest::newRow("gamma") << false << ULONG(5) << manual << 150 << true
                               << QStringList{"S gamma=150"};
        // 1000 is sent to the camera and refused there; the recorded call shows that no range
        // check happens first.
        QTest::newRow("value refused")
            << false << ULONG(0) << manual << 1000 << false << QStringList{"S brightness=1000"};
        // With the AUTO flag only auto_white_balance=1 is sent, and the 4000 value is ignored.
        QTest::newRow("white balance auto")
            << false << ULONG(7) << autom << 4000 << true << QStringList{"S auto_white_balance=1"};
        // MANUAL turns automatic balance off before setting the temperature, in that order.
        QTest::newRow("white balance manual")
            << false << ULONG(7) << manual << 5000 << true
            << QStringList{"S auto_white_balance=0", "S white_balance_temperature=5000"};
        QTest::newRow("white balance manual, temperature refused")
            << false << ULONG(7) << manual << 9000 << false
            << QStringList{"S auto_white_balance=0", "S white_balance_temperature=9000"};
        // Neither AUTO nor MANUAL: the Set fails before any call.
        QTest::newRow("white balance without a mode")
            << false << ULONG(7) << ULONG(0) << 5000 << false << QStringList();
        // Power-line codes 0, 1 and 2 pass through unchanged.
        for (int code : {0, 1, 2})
            QTest::addRow("power line %d", code)
                << false << ULONG(13) << manual << code << true
                << QStringList{QString("S power_line_frequency=%1").arg(code)};
        QTest::newRow("unknown procamp")
            << false << ULONG(2) << manual << 1 << false << QStringList();
    }

    void setProperty()
    {
        QFETCH(bool, cameraControl);
        QFETCH(ULONG, id);
        QFETCH(ULONG, flags);
        QFETCH(int, value);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, calls);
        vendorCamera();

        // The same record serves as the instance and the property data, and sizeof(record) is the
        // whole length each Set requires.
        KSPROPERTY_CAMERACONTROL_S2 record = {};
        record.Value = value;
        record.Flags = flags;
        const GUID &set =
            cameraControl ? PROPSETID_VIDCAP_CAMERACONTROL : PROPSETID_VIDCAP_VIDEOPROCAMP;
        QCOMPARE(
            SUCCEEDED(m_properties->Set(set, id, &record, sizeof(record), &record, sizeof(record))),
            succeeds);
        // The ledger lists each V4L2 control set in order as "S name=value".
        QCOMPARE(BackendFixture::controlCalls(sim()), calls);
    }

    // A manual white balance switches automatic balance off first. A camera
    // without it, whose missing control the kernel answers with EINVAL, is
    // always manual and still gets the temperature; any other refusal stops.
    void manualWhiteBalance_data()
    {
        // -EBUSY and -EACCES are refusals other than EINVAL, so the sequence stops after the first
        // call.
        QTest::addColumn<int>("automatic"); // 0 present, 1 missing, or the refusal
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("calls");

        const QStringList both = {"S auto_white_balance=0", "S white_balance_temperature=5000"};
        QTest::newRow("automatic control present") << 0 << true << true << both;
        QTest::newRow("no automatic control") << 1 << true << true << both;
        QTest::newRow("automatic control busy")
            << -EBUSY << true << false << QStringList{"S auto_white_balance=0"};
        QTest::newRow("automatic control refused")
            << -EACCES << true << false << QStringList{"S auto_white_balance=0"};
        // With both controls gone, the missing automatic control counts as manual, so the
        // temperature is still attempted and fails.
        QTest::newRow("no white balance at all") << 1 << false << false << both;
    }

    void manualWhiteBalance()
    {
        QFETCH(int, automatic);
        QFETCH(bool, temperature);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, calls);
        vendorCamera();
        std::map<uint32_t, SimulatedControl> &controls = sim().node(0)->controls;
        // A refusal of 0 leaves the automatic control present and accepting.
        if (automatic == 1)
            controls.erase(V4L2_CID_AUTO_WHITE_BALANCE);
        else
            controls[V4L2_CID_AUTO_WHITE_BALANCE].refusal = automatic;
        if (!temperature)
            controls.erase(V4L2_CID_WHITE_BALANCE_TEMPERATURE);

        KSPROPERTY_VIDEOPROCAMP_S2 record = {};
        record.Value = 5000;
        record.Flags = KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL;
        QCOMPARE(SUCCEEDED(m_properties->Set(PROPSETID_VIDCAP_VIDEOPROCAMP,
                                             KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE, &record,
                                             sizeof(record), &record, sizeof(record))),
                 succeeds);
        QCOMPARE(BackendFixture::controlCalls(sim()), calls);
        // The temperature control must have stored 5000.
        if (succeeds)
            QCOMPARE(controls[V4L2_CID_WHITE_BALANCE_TEMPERATURE].value, 5000);
    }

    void getProperty_data()
    {
        QTest::addColumn<bool>("cameraControl");
        QTest::addColumn<ULONG>("id");
        QTest::addColumn<uint32_t>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("succeeds");

        QTest::newRow("zoom absolute")
            << true << ULONG(3) << uint32_t(V4L2_CID_ZOOM_ABSOLUTE) << 77 << true;
        QTest::newRow("focus relative")
            << true << ULONG(16) << uint32_t(V4L2_CID_FOCUS_RELATIVE) << 0 << false;
        QTest::newRow("roll") << true << ULONG(2) << uint32_t(0) << 0 << false;
        QTest::newRow("brightness, negative")
            << false << ULONG(0) << uint32_t(V4L2_CID_BRIGHTNESS) << -33 << true;
        QTest::newRow("gamma") << false << ULONG(5) << uint32_t(V4L2_CID_GAMMA) << 220 << true;
        QTest::newRow("white balance reads the temperature")
            << false << ULONG(7) << uint32_t(V4L2_CID_WHITE_BALANCE_TEMPERATURE) << 5100 << true;
        QTest::newRow("power line")
            << false << ULONG(13) << uint32_t(V4L2_CID_POWER_LINE_FREQUENCY) << 2 << true;
    }

    void getProperty()
    {
        QFETCH(bool, cameraControl);
        QFETCH(ULONG, id);
        QFETCH(uint32_t, control);
        QFETCH(int, value);
        QFETCH(bool, succeeds);
        vendorCamera();
        // The control is seeded only in rows expected to succeed; roll's control 0 is never
        // written.
        if (succeeds)
            sim().node(0)->controls[control].value = value;

        KSPROPERTY_VIDEOPROCAMP_S2 record = {};
        // 12345 marks a value the call did not write; failing rows must leave it in place.
        record.Value = 12345;
        record.Flags = KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL;
        DWORD returned = 0;
        const GUID &set =
            cameraControl ? PROPSETID_VIDCAP_CAMERACONTROL : PROPSETID_VIDCAP_VIDEOPROCAMP;
        const HRESULT hr =
            m_properties->Get(set, id, &record, sizeof(record), &record, sizeof(record), &returned);
        QCOMPARE(SUCCEEDED(hr), succeeds);
        QCOMPARE(record.Value, succeeds ? value : 12345);
        // The flags must read MANUAL after the call, whether or not it succeeds.
        QCOMPARE(record.Flags, KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL);
    }

    void propertyRecordMustBeWhole()
    {
        vendorCamera();
        KSPROPERTY_CAMERACONTROL_S2 record = {};
        // 40 bytes is the record size the other calls pass; property lengths of 32 and 39, or a
        // null data pointer, each fail without any control call.
        QVERIFY(FAILED(
            m_properties->Set(PROPSETID_VIDCAP_CAMERACONTROL, 10, &record, 40, &record, 32)));
        DWORD returned = 0;
        QVERIFY(FAILED(m_properties->Get(PROPSETID_VIDCAP_CAMERACONTROL, 3, &record, 40, &record,
                                         39, &returned)));
        QVERIFY(FAILED(
            m_properties->Set(PROPSETID_VIDCAP_CAMERACONTROL, 10, &record, 40, nullptr, 40)));
        QCOMPARE(BackendFixture::controlCalls(sim()), QStringList());
    }

    // Whatever the kernel answers, a failing call never reads as success.
    void everyErrnoIsAFailure()
    {
        // Starting at 0 requires even a zero errno to map to a failing HRESULT.
        for (int error = 0; error <= 4095; ++error)
            QVERIFY2(FAILED(hresultFromErrno(-error)), qPrintable(QString::number(error)));
    }

    // The camera leaves between two requests on the same bound filter.
    void deviceGoneBetweenOperations()
    {
        vendorCamera();
        KSPROPERTY_CAMERACONTROL_S2 record = {};
        record.Value = 1;
        record.Flags = KSPROPERTY_CAMERACONTROL_FLAGS_RELATIVE;
        // Tilt speed 1 succeeds while the camera is present.
        QVERIFY(SUCCEEDED(
            m_properties->Set(PROPSETID_VIDCAP_CAMERACONTROL, 11, &record, 40, &record, 40)));
        sim().unplug(0);
        record.Value = 0;
        // The tilt stop and the brightness read both fail once the device is gone.
        QVERIFY(FAILED(
            m_properties->Set(PROPSETID_VIDCAP_CAMERACONTROL, 11, &record, 40, &record, 40)));
        DWORD returned = 0;
        QVERIFY(FAILED(m_properties->Get(PROPSETID_VIDCAP_VIDEOPROCAMP, 0, &record, 40, &record, 40,
                                         &returned)));
        QCOMPARE(sim().ioctls(VIDIOC_S_CTRL).back().result, -ENODEV);
        // Nothing is retried.
        QCOMPARE(int(sim().ioctls().size()), 3);
        // The next enumeration no longer finds it.
        QCOMPARE(m_fixture->listDevices(), QStringList());
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_V4l2Filter)
#include "tst_v4l2_filter.moc"
