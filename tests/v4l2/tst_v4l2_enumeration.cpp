// Finding and binding cameras: the system device enumerator, its monikers and
// property bags over simulated V4L2 nodes, and the life of a bound node.
#include "backend_fixture.h"
#include "com_ptr.h"
#include "com_runtime.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "v4l2/linux_system.h"
#include "v4l2/v4l2_device.h"
#include "variant.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>

namespace {

// The class that UVC camera nodes are listed under, the first field of each expected entry.
const QString kProxy = "{17CCA71B-ECD7-11D0-B908-00A0C9223196}";
// The backend's own class for capture nodes of other drivers.
const QString kOther = "{DF086ABA-BCAC-4191-8204-9DC0F38D8F42}";
// Capability bits for plain capture nodes added with addNode rather than addUvcCamera.
const uint32_t kCapture = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;

using Setup = void (*)(SimulatedSystem &);

// A single-function UVC descriptor set with one vendor unit, shared by every camera in these
// tests.
std::vector<uint8_t> camera()
{
    return UvcDescriptorBuilder::camera({kVendorUnitGuid});
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_V4l2Enumeration : public QObject
{
    Q_OBJECT

private slots:
    void listsCaptureNodes_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");

        // Entries are "class|name|path"; an empty list also means listDevices reports S_FALSE.
        QTest::newRow("no camera") << Setup([](SimulatedSystem &) {}) << QStringList();
        QTest::newRow("one camera")
            << Setup([](SimulatedSystem &s) { s.addUvcCamera(0, "PTZ Camera", camera()); })
            << QStringList{kProxy + "|PTZ Camera|/dev/video0"};
        // The simulation lists video10 before video2, as a directory may.
        QTest::newRow("two cameras in ascending order") << Setup([](SimulatedSystem &s) {
            s.addUvcCamera(10, "Second", camera());
            s.addUvcCamera(2, "First", camera());
        }) << QStringList{kProxy + "|First|/dev/video2", kProxy + "|Second|/dev/video10"};
        // A capture node of another driver is still listed, but under kOther rather than kProxy.
        QTest::newRow("other driver") << Setup([](SimulatedSystem &s) {
            s.addNode(0, kCapture, "Grabber", "vivid");
            s.addUvcCamera(1, "PTZ Camera", camera());
        }) << QStringList{kOther + "|Grabber|/dev/video0", kProxy + "|PTZ Camera|/dev/video1"};
        // Metadata-only and output-only nodes are not capture devices, so the list is empty.
        QTest::newRow("metadata and output nodes") << Setup([](SimulatedSystem &s) {
            s.addNode(0, V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING, "Meta", "uvcvideo");
            s.addNode(1, V4L2_CAP_VIDEO_OUTPUT, "Out", "uvcvideo");
        }) << QStringList();
        // A node that cannot be opened is skipped without failing the enumeration; the camera
        // after it is still listed.
        QTest::newRow("node that cannot be opened") << Setup([](SimulatedSystem &s) {
            s.addUvcCamera(0, "Locked", camera()).openRefused = true;
            s.addUvcCamera(2, "Open", camera());
        }) << QStringList{kProxy + "|Open|/dev/video2"};
        QTest::newRow("card cut inside a character") << Setup([](SimulatedSystem &s) {
            // The 32-byte card ends in a complete two-byte character and a lone first byte: the
            // character is kept and the incomplete byte dropped.
            s.addUvcCamera(0, std::string(29, 'x') + "\xc3\xa9\xc3", camera());
        }) << QStringList{kProxy + "|" + QString(29, 'x') + QChar(0xe9) + "|/dev/video0"};
        QTest::newRow("card not in UTF-8")
            << Setup([](SimulatedSystem &s) { s.addUvcCamera(0, "Cam\xe9ra HD", camera()); })
            << QStringList{kProxy + "|Cam?ra HD|/dev/video0"};
        // A name filling all 32 bytes with no terminator is still read in full, with no byte lost.
        QTest::newRow("card filling all 32 bytes")
            << Setup([](SimulatedSystem &s) { s.addUvcCamera(0, std::string(32, 'y'), camera()); })
            << QStringList{kProxy + "|" + QString(32, 'y') + "|/dev/video0"};
    }

    void listsCaptureNodes()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        BackendFixture fixture;
        setup(fixture.sim());
        // E_FAIL beforehand makes the check meaningful: listDevices must overwrite it with S_OK
        // or, for an empty list, S_FALSE.
        HRESULT hr = E_FAIL;
        QCOMPARE(fixture.listDevices(&hr), expected);
        QCOMPARE(hr, expected.isEmpty() ? S_FALSE : S_OK);
        QCOMPARE(fixture.leaks(), QString());
    }

    void otherCategoryIsEmpty()
    {
        BackendFixture fixture;
        fixture.sim().addUvcCamera(0, "PTZ Camera", camera());
        ComPtr<ICreateDevEnum> devEnum;
        QCOMPARE(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_ICreateDevEnum, devEnum.putVoid()),
                 S_OK);
        ComPtr<IEnumMoniker> enumerator;
        // Any category but video input, here the enumerator's own CLSID, gives S_FALSE and leaves
        // the enumerator null even with a camera present.
        QCOMPARE(devEnum->CreateClassEnumerator(CLSID_SystemDeviceEnum, enumerator.put(), 0),
                 S_FALSE);
        QVERIFY(!enumerator);
    }

    void propertyBagRefusesUnknownEntriesAndTypes()
    {
        BackendFixture fixture;
        fixture.sim().addUvcCamera(0, "PTZ Camera", camera());
        {
            ComPtr<IBaseFilter> unused;
            ComPtr<ICreateDevEnum> devEnum;
            CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                             IID_ICreateDevEnum, devEnum.putVoid());
            ComPtr<IEnumMoniker> enumerator;
            devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, enumerator.put(), 0);
            ComPtr<IMoniker> moniker;
            QCOMPARE(enumerator->Next(1, moniker.put(), nullptr), S_OK);
            ComPtr<IPropertyBag> bag;
            QVERIFY(SUCCEEDED(
                moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag, bag.putVoid())));

            HRESULT hr = S_OK;
            // Entry names are matched exactly: "clsid" fails, and "Description" is not offered.
            BackendFixture::readEntry(bag.get(), u"clsid", &hr);
            QVERIFY(FAILED(hr));
            BackendFixture::readEntry(bag.get(), u"Description", &hr);
            QVERIFY(FAILED(hr));
            VARIANT number;
            VariantInit(&number);
            number.vt = VT_I4;
            // Asking for the CLSID entry as VT_I4 is refused, and the caller's VARIANT keeps its
            // type.
            QVERIFY(FAILED(bag->Read(u"CLSID", &number, nullptr)));
            QCOMPARE(number.vt, VT_I4);

            // With one camera the second Next returns S_FALSE and a null moniker; Reset rewinds to
            // the first.
            QCOMPARE(enumerator->Next(1, moniker.put(), nullptr), S_FALSE);
            QVERIFY(!moniker);
            QCOMPARE(enumerator->Reset(), S_OK);
            QCOMPARE(enumerator->Next(1, moniker.put(), nullptr), S_OK);
        }
        QCOMPARE(fixture.leaks(), QString());
    }

    // Nodes are opened only as the monikers are asked for: creating the
    // enumerator probes up to the first capture node, each further moniker up
    // to the next one, and an empty category has to look at every node.
    void probesOnlyAsFarAsAsked_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("monikers");
        QTest::addColumn<HRESULT>("result");
        QTest::addColumn<QStringList>("opens");

        // Cameras at video0 and video2, grabbers at 4 to 7; video1 is the first camera's metadata
        // node, which the row names below rely on.
        const Setup twoCamerasAndMore = [](SimulatedSystem &s) {
            s.addUvcCamera(0, "First", camera());
            s.addUvcCamera(2, "Second", camera());
            for (unsigned index = 4; index < 8; ++index)
                s.addNode(index, kCapture, "Grabber", "vivid");
        };
        // Creating the enumerator already probes up to the first capture node, video0.
        QTest::newRow("enumerator only")
            << twoCamerasAndMore << 0 << S_OK << QStringList{"r /dev/video0"};
        // The first moniker was found while creating the enumerator, so no further node is opened.
        QTest::newRow("first moniker")
            << twoCamerasAndMore << 1 << S_OK << QStringList{"r /dev/video0"};
        // The second moniker probes on past video1 to video2 and stops there.
        QTest::newRow("second moniker, past a metadata node")
            << twoCamerasAndMore << 2 << S_OK
            << QStringList{"r /dev/video0", "r /dev/video1", "r /dev/video2"};
        // Probing passes a metadata node and an unopenable one, stops at the grabber at video2,
        // and never reaches video3.
        QTest::newRow("capture node after nodes that are not") << Setup([](SimulatedSystem &s) {
            s.addNode(0, V4L2_CAP_META_CAPTURE, "Meta", "uvcvideo");
            s.addNode(1, kCapture, "Locked", "uvcvideo").openRefused = true;
            s.addNode(2, kCapture, "Grabber", "vivid");
            s.addNode(3, kCapture, "After", "vivid");
        }) << 0 << S_OK << QStringList{"r /dev/video0", "r /dev/video1", "r /dev/video2"};
        // With no capture node every node is probed, and creating the enumerator returns S_FALSE.
        QTest::newRow("empty category") << Setup([](SimulatedSystem &s) {
            s.addNode(0, V4L2_CAP_META_CAPTURE, "Meta", "uvcvideo");
            s.addNode(1, V4L2_CAP_VIDEO_OUTPUT, "Out", "vivid");
        }) << 0 << S_FALSE << QStringList{"r /dev/video0", "r /dev/video1"};
    }

    void probesOnlyAsFarAsAsked()
    {
        QFETCH(Setup, setup);
        QFETCH(int, monikers);
        QFETCH(HRESULT, result);
        QFETCH(QStringList, opens);
        BackendFixture fixture;
        setup(fixture.sim());
        {
            ComPtr<ICreateDevEnum> devEnum;
            QCOMPARE(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_ICreateDevEnum, devEnum.putVoid()),
                     S_OK);
            ComPtr<IEnumMoniker> enumerator;
            QCOMPARE(
                devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, enumerator.put(), 0),
                result);
            for (int i = 0; i < monikers; ++i) {
                ComPtr<IMoniker> moniker;
                QCOMPARE(enumerator->Next(1, moniker.put(), nullptr), S_OK);
            }
            QCOMPARE(BackendFixture::openCalls(fixture.sim()), opens);
            // Going back probes nothing again.
            if (enumerator) {
                QCOMPARE(enumerator->Reset(), S_OK);
                ComPtr<IMoniker> moniker;
                QCOMPARE(enumerator->Next(1, moniker.put(), nullptr), S_OK);
                // After Reset, Next reuses the earlier probes, so the open count does not grow.
                QCOMPARE(BackendFixture::openCalls(fixture.sim()).size(), opens.size());
            }
        }
        QCOMPARE(fixture.leaks(), QString());
    }

    void bindOpensReadWriteAndLastReleaseCloses()
    {
        BackendFixture fixture;
        fixture.sim().addUvcCamera(0, "PTZ Camera", camera());
        ComPtr<IBaseFilter> filter;
        QVERIFY(SUCCEEDED(fixture.bind(0, filter.put())));
        QVERIFY(filter);
        // A bind opens the node read-write, non-blocking and close-on-exec.
        QCOMPARE(fixture.sim().openLog().back().flags, O_RDWR | O_NONBLOCK | O_CLOEXEC);
        QCOMPARE(fixture.sim().openDescriptors(), size_t(1));

        ComPtr<IKsControl> control;
        QCOMPARE(filter->QueryInterface(IID_IKsControl, control.putVoid()), S_OK);
        // The descriptor outlives the filter pointer while another interface of the same object is
        // held, and closes on the last release.
        filter.reset();
        QCOMPARE(fixture.sim().openDescriptors(), size_t(1));
        control.reset();
        QCOMPARE(fixture.sim().openDescriptors(), size_t(0));
        QCOMPARE(fixture.leaks(), QString());
    }

    void bindFailureLeavesPointerNull_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("permission refused") << false;
        QTest::newRow("unplugged after enumeration") << true;
    }

    void bindFailureLeavesPointerNull()
    {
        QFETCH(bool, unplug);
        BackendFixture fixture;
        fixture.sim().addUvcCamera(0, "PTZ Camera", camera());
        ComPtr<ICreateDevEnum> devEnum;
        CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                         devEnum.putVoid());
        ComPtr<IEnumMoniker> enumerator;
        devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, enumerator.put(), 0);
        ComPtr<IMoniker> moniker;
        QCOMPARE(enumerator->Next(1, moniker.put(), nullptr), S_OK);
        if (unplug)
            fixture.sim().unplug(0);
        else
            fixture.sim().node(0)->openRefused = true;

        // A non-null sentinel, so the check proves the failed bind wrote null.
        void *filter = reinterpret_cast<void *>(1);
        QVERIFY(FAILED(moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, &filter)));
        QVERIFY(filter == nullptr);
        moniker.reset();
        enumerator.reset();
        devEnum.reset();
        QCOMPARE(fixture.leaks(), QString());
    }

    // Nothing is cached: each enumeration sees the nodes as they are now.
    void pluggingIsSeenByTheNextEnumeration()
    {
        BackendFixture fixture;
        QCOMPARE(fixture.listDevices(), QStringList());
        fixture.sim().addUvcCamera(0, "PTZ Camera", camera());
        QCOMPARE(fixture.listDevices().size(), 1);
        fixture.sim().unplug(0);
        QCOMPARE(fixture.listDevices(), QStringList());
        QCOMPARE(fixture.leaks(), QString());
    }

    void everyDescriptorClosedOnceOverManyOperations()
    {
        BackendFixture fixture;
        fixture.sim().addUvcCamera(0, "PTZ Camera", camera());
        fixture.sim().addNode(2, kCapture, "Grabber", "vivid");
        KSPROPERTY_CAMERACONTROL_S2 record = {};
        record.Value = 1;
        record.Flags = KSPROPERTY_CAMERACONTROL_FLAGS_RELATIVE;
        // Each pass binds, sets a relative tilt and releases everything at the end of the loop
        // body.
        for (int i = 0; i < 10000; ++i) {
            ComPtr<IBaseFilter> filter;
            QVERIFY(SUCCEEDED(fixture.bind(0, filter.put())));
            ComPtr<IKsPropertySet> properties;
            QCOMPARE(filter->QueryInterface(IID_IKsPropertySet, properties.putVoid()), S_OK);
            QVERIFY(SUCCEEDED(properties->Set(PROPSETID_VIDCAP_CAMERACONTROL,
                                              KSPROPERTY_CAMERACONTROL_TILT_RELATIVE, &record,
                                              sizeof(record), &record, sizeof(record))));
        }
        // Each operation probes the camera's node and binds it; the nodes after
        // it are never opened.
        QCOMPARE(fixture.sim().opens(), 2 * 10000);
        // Every open is closed, so the open and close counts match exactly.
        QCOMPARE(fixture.sim().closes(), fixture.sim().opens());
        QCOMPARE(fixture.leaks(), QString());
    }

    void videoNodeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<long>("number");
        // Only "video" followed by digits that fit the result counts; anything else, including an
        // overflowing number, gives -1.
        QTest::newRow("video0") << "video0" << 0L;
        QTest::newRow("video17") << "video17" << 17L;
        QTest::newRow("bare prefix") << "video" << -1L;
        QTest::newRow("suffix") << "video0p" << -1L;
        QTest::newRow("sign") << "video-1" << -1L;
        QTest::newRow("other device") << "vbi0" << -1L;
        QTest::newRow("overflow") << "video99999999999" << -1L;
    }

    void videoNodeNames()
    {
        QFETCH(QString, name);
        QFETCH(long, number);
        QCOMPARE(LinuxSystem::videoNodeNumber(name.toUtf8().constData()), number);
    }

    // The bInterfaceNumber file of the node's USB interface, as the kernel
    // writes it ("%02x\n") and as it should not be.
    void interfaceNumbers_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("number");
        // Read as hexadecimal, as the kernel writes it: "0a" gives 10 and "ff" 255.
        QTest::newRow("00") << QByteArray("00\n") << 0 << 0;
        QTest::newRow("02") << QByteArray("02\n") << 0 << 2;
        QTest::newRow("hexadecimal") << QByteArray("0a\n") << 0 << 10;
        QTest::newRow("highest") << QByteArray("ff\n") << 0 << 255;
        QTest::newRow("no newline") << QByteArray("03") << 0 << 3;
        // A null QByteArray means the file is absent, giving -ENOENT; an empty but present file
        // gives -EINVAL.
        QTest::newRow("missing") << QByteArray() << -ENOENT << -1;
        QTest::newRow("empty") << QByteArray("") << -EINVAL << -1;
        QTest::newRow("newline only") << QByteArray("\n") << -EINVAL << -1;
        // Three digits are refused, being longer than the two-digit format.
        QTest::newRow("three digits") << QByteArray("100\n") << -EINVAL << -1;
        QTest::newRow("not hexadecimal") << QByteArray("0g\n") << -EINVAL << -1;
        // A second newline after the number makes the file invalid.
        QTest::newRow("two lines") << QByteArray("0\n\n") << -EINVAL << -1;
    }

    void interfaceNumbers()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        QFETCH(int, number);
        BackendFixture fixture;
        SimulatedNode &node = fixture.sim().addUvcCamera(0, "PTZ Camera", camera());
        // isNull, not isEmpty, decides whether the file exists, so the "missing" and "empty" rows
        // differ.
        node.hasInterfaceNumber = !file.isNull();
        node.interfaceNumber = file.toStdString();
        V4l2Device device;
        // Sentinel: a failed read must leave 0x5a untouched.
        uint8_t read = 0x5a;
        QCOMPARE(device.readInterfaceNumber(fixture.sim(), &read), result);
        QCOMPARE(int(read), result == 0 ? number : 0x5a);
    }
};

QTEST_GUILESS_MAIN(tst_V4l2Enumeration)
#include "tst_v4l2_enumeration.moc"
