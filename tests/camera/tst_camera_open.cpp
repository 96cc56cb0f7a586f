// Finding the camera: which device is bound, what each failing step prints,
// which extension-unit node is chosen, and that references are given back.

#include "camera_test_support.h"

#include "base_filter.h"
#include "bstr.h"
#include "guid.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "variant.h"
#include "win_types.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

// The class string a fake camera carries under "CLSID" by default; the open binds only a device
// whose entry matches it, and the lower-case and trailing-blank rows show the match must be exact.
const char kProxy[] = "{17CCA71B-ECD7-11D0-B908-00A0C9223196}";

// How one enumerated device differs from a working camera.
using Device = void (*)(FakeCamera &);
using Devices = std::vector<Device>;
// What a whole test world looks like before the open.
using Setup = void (*)(FakePlatform &);

// Leaves the camera as added, so it matches and can be bound.
void proxy(FakeCamera &) {}
void otherClass(FakeCamera &camera)
{
    camera.setEntry("CLSID", "{860BB310-5D01-11D0-BD3B-00A0C911CE86}");
}
// Same characters in lower case; deviceChoice expects this device skipped, so the comparison is
// case-sensitive.
void lowerCase(FakeCamera &camera)
{
    camera.setEntry("CLSID", "{17cca71b-ecd7-11d0-b908-00a0c9223196}");
}
void noEntry(FakeCamera &camera)
{
    camera.removeEntry("CLSID");
}
// The property bag can't be bound, so this device's CLSID entry is never read.
void noStorage(FakeCamera &camera)
{
    camera.setBindToStorageResult(E_FAIL);
}
void trailingBlank(FakeCamera &camera)
{
    camera.setEntry("CLSID", std::string(kProxy) + " ");
}
// 300 extra characters make the entry longer than the read buffer; deviceChoice expects it
// skipped, not cut down to its matching prefix.
void tooLong(FakeCamera &camera)
{
    camera.setEntry("CLSID", std::string(kProxy) + std::string(300, 'x'));
}
// Ends in a lone high surrogate, so the entry can't be converted and the device is skipped.
void badUtf16(FakeCamera &camera)
{
    camera.setEntryUtf16("CLSID", u"{17CCA71B-ECD7-11D0-B908-00A0C9223196}\xD800");
}
// An unplugged camera is not returned by the enumeration at all.
void unplugged(FakeCamera &camera)
{
    camera.setPresent(false);
}

// Adds one fake camera per modifier, in order, so a modifier's index in the list is that camera's
// number in the transcript.
void addDevices(FakePlatform &fake, const Devices &devices)
{
    for (Device device : devices)
        device(fake.addCamera());
}

// Pieces of an open's transcript, for one camera N.
QStringList listed()
{
    // Transcript head of every path that gets as far as listing: the device enumerator is released
    // as soon as the category enumerator exists, before the reset.
    return {"create enum ICreateDevEnum", "class enum video", "release ICreateDevEnum", "reset"};
}
// A device whose entry doesn't match: bag and moniker are given back and no object is bound.
QStringList skipped(int camera)
{
    const QString cam = QStringLiteral("cam%1 ").arg(camera);
    return {"next 1", cam + "bind storage IPropertyBag", cam + "read CLSID",
            cam + "release IPropertyBag", cam + "release IMoniker"};
}
// The matching device: the filter is bound before bag and moniker are released, and the category
// enumerator is released too, so no later device is looked at.
QStringList bound(int camera)
{
    const QString cam = QStringLiteral("cam%1 ").arg(camera);
    return {"next 1",
            cam + "bind storage IPropertyBag",
            cam + "read CLSID",
            cam + "bind object IBaseFilter",
            cam + "release IPropertyBag",
            cam + "release IMoniker",
            "release IEnumMoniker"};
}
// After binding: topology query, node count, one type read for each of the default camera's two
// nodes, then the two control queries.
QStringList queried(int camera)
{
    const QString cam = QStringLiteral("cam%1 ").arg(camera);
    return {cam + "query IKsTopologyInfo", cam + "num nodes",        cam + "node type 0",
            cam + "node type 1",           cam + "query IKsControl", cam + "query IKsPropertySet"};
}

// Returns the number of the one camera bound to an object, -1 when none was, and -2 as soon as a
// second bind shows up.
int boundCamera(const FakePlatform &fake)
{
    int bound = -1;
    for (const FakeCall &call : fake.calls()) {
        if (call.kind == FakeCall::Kind::BindToObject) {
            if (bound != -1)
                return -2; // bound more than one
            bound = call.camera;
        }
    }
    return bound;
}

} // namespace

// Registers these types so they can be QTest columns and fetched with QFETCH.
Q_DECLARE_METATYPE(std::vector<GUID>)
Q_DECLARE_METATYPE(Device)
Q_DECLARE_METATYPE(Devices)
Q_DECLARE_METATYPE(Setup)

class tst_CameraOpen : public QObject
{
    Q_OBJECT

private slots:
    // Resets the shared camera state after every test function and data row.
    void cleanup();
    // QtTest runs slots in declaration order, so this first test sees the process before any open
    // has happened.
    void processStartsWithNothing();
    void guardLeavesWhatAFreshProcessHas();
    void openOfOneCamera();
    void sequenceOfEveryPath_data();
    void sequenceOfEveryPath();
    void openFailures_data();
    void openFailures();
    void deviceChoice_data();
    void deviceChoice();
    void extensionNode_data();
    void extensionNode();
    void enumerationLooksForTheGivenClass();
    void referencesAfterTwoOpens();
    void failedOpenIsReleasedByTheNext();
    void failedRequestReleasesEverything();
};

void tst_CameraOpen::cleanup()
{
    CameraStateGuard::reset();
}

// Runs first, before any open in this process.
void tst_CameraOpen::processStartsWithNothing()
{
    QCOMPARE(heldPointers(), QString());
    QCOMPARE(gXUNodeId, 0);
}

// Leaving the guard's scope must restore what processStartsWithNothing checks and give every fake
// reference back.
void tst_CameraOpen::guardLeavesWhatAFreshProcessHas()
{
    FakePlatform fake;
    fake.addCamera();
    {
        CameraStateGuard guard;
        QCOMPARE(OpenVideoDevice(), 1);
        // The default camera's unit sits at node 1.
        QCOMPARE(gXUNodeId, 1);
    }
    QCOMPARE(heldPointers(), QString());
    QCOMPARE(gXUNodeId, 0);
    QCOMPARE(fake.outstandingReferences(), 0l);
    QCOMPARE(fake.liveObjects(), 0);
}

void tst_CameraOpen::openOfOneCamera()
{
    FakePlatform fake;
    fake.addCamera();
    const Captured c = captured(fake, [] { return OpenVideoDevice(); });
    QCOMPARE(c.result, 1);
    QCOMPARE(c.out, QByteArray());
    QCOMPARE(c.err, QByteArray());
    QCOMPARE(c.lines, openSequence());
    // callTexts has no release entries, unlike the transcript; the indexes below count into this
    // list, 1 being the class enumeration and 5 the CLSID read.
    QCOMPARE(fake.callTexts(), (QStringList{
                                   "create enum ICreateDevEnum",
                                   "class enum video",
                                   "reset",
                                   "next 1",
                                   "cam0 bind storage IPropertyBag",
                                   "cam0 read CLSID",
                                   "cam0 bind object IBaseFilter",
                                   "cam0 query IKsTopologyInfo",
                                   "cam0 num nodes",
                                   "cam0 node type 0",
                                   "cam0 node type 1",
                                   "cam0 query IKsControl",
                                   "cam0 query IKsPropertySet",
                               }));
    QCOMPARE(fake.calls().at(1).id, 0ul); // CreateClassEnumerator flags
    QCOMPARE(fake.calls().at(5).id,
             static_cast<unsigned long>(VT_BSTR)); // the type asked of "CLSID"
    // One letter per held pointer; openFailures shows letters dropping out with missing
    // interfaces: K without IKsControl, C without IKsPropertySet, T without topology.
    QCOMPARE(heldPointers(), QStringLiteral("FCKT"));
    QCOMPARE(gXUNodeId, 1);
    QVERIFY(fake.misuse().isEmpty());
    // ReleaseVideoDevice returns nothing, so the lambda returns 0 to give captured a result.
    const Captured released = captured(fake, [] {
        ReleaseVideoDevice();
        return 0;
    });
    QCOMPARE(released.lines, releaseSequence());
    QCOMPARE(heldPointers(), QString());
    QCOMPARE(fake.liveObjects(), 0);
    // Every string allocated during the open has been freed again.
    QCOMPARE(SysStringsAlive(), 0u);
}

void tst_CameraOpen::sequenceOfEveryPath_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("lines");

    // Printed messages show up in the transcript with an "out " prefix.
    const QString fail = "out EnumVideoDevice fail !\n";
    // The setup already opens once, so the checked transcript begins with the release of that
    // first open.
    QTest::newRow("open again: what is held goes first") << Setup([](FakePlatform &f) {
        f.addCamera();
        OpenVideoDevice();
    }) << releaseSequence() + openSequence();
    QTest::newRow("other class first") << Setup([](FakePlatform &f) {
        addDevices(f, {otherClass, proxy});
    }) << listed() + skipped(0) + bound(1) + queried(1);
    // A failed bag bind gives back only the moniker before the next device is tried.
    QTest::newRow("bag cannot be bound")
        << Setup([](FakePlatform &f) {
               addDevices(f, {noStorage, proxy});
           })
        << listed() +
               QStringList{"next 1", "cam0 bind storage IPropertyBag", "cam0 release IMoniker"} +
               bound(1) + queried(1);
    // After the skip, the next call yields no device; the enumerator is released and the failure
    // printed.
    QTest::newRow("no matching device")
        << Setup([](FakePlatform &f) { addDevices(f, {lowerCase}); })
        << listed() + skipped(0) + QStringList{"next 1", "release IEnumMoniker", fail};
    // The create failure prints the class string, then the CoCreateInstance message; the
    // transcript holds no release because nothing was created.
    QTest::newRow("enumerator cannot be created")
        << Setup([](FakePlatform &f) {
               f.addCamera();
               f.setCreateResult(REGDB_E_CLASSNOTREG);
           })
        << QStringList{"create enum ICreateDevEnum", QStringLiteral("out %1 !\n").arg(kProxy),
                       "out can't CoCreateInstance\n", fail};
    // The device enumerator is still released when the category can't be listed.
    QTest::newRow("category cannot be listed")
        << Setup([](FakePlatform &f) {
               f.addCamera();
               f.setClassEnumeratorResult(E_FAIL);
           })
        << QStringList{"create enum ICreateDevEnum", "class enum video", "release ICreateDevEnum",
                       fail};
    // A failed bind still produces every release in bound(0), followed by the null-filter message.
    QTest::newRow("bind fails") << Setup([](FakePlatform &f) {
        f.addCamera().setBindToObjectResult(E_FAIL);
    }) << listed() + bound(0) + QStringList{"out gVCBaseFilter = NULL !\n"};
    // mid(0, 5) keeps the queries up to IKsControl; the IKsPropertySet query still follows the
    // message.
    QTest::newRow("no IKsControl: the other query still follows")
        << Setup([](FakePlatform &f) { f.addCamera().setHasKsControl(false); })
        << listed() + bound(0) + queried(0).mid(0, 5) +
               QStringList{"out Can not get pIKsControl !\n", "cam0 query IKsPropertySet"};
}

// The whole order of every open path, releases and messages included.
void tst_CameraOpen::sequenceOfEveryPath()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, lines);

    FakePlatform fake;
    setup(fake);
    const Captured c = captured(fake, [] { return OpenVideoDevice(); });
    QCOMPARE(c.lines, lines);
    // Releasing here lets the check below show that each path, failed or not, leaves no live fake
    // object.
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
    QVERIFY(fake.misuse().isEmpty());
}

void tst_CameraOpen::openFailures_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("held");

    const QByteArray fail("EnumVideoDevice fail !\n");
    // The create failure prints the class string with " !", then the CoCreateInstance message,
    // then the open's own failure text.
    QTest::newRow("enumerator cannot be created") << Setup([](FakePlatform &f) {
        f.addCamera();
        f.setCreateResult(REGDB_E_CLASSNOTREG);
    }) << QByteArray(kProxy) + " !\ncan't CoCreateInstance\n" + fail
                                                  << 0 << "";
    QTest::newRow("no video input device") << Setup([](FakePlatform &) {}) << fail << 0 << "";
    QTest::newRow("category cannot be listed") << Setup([](FakePlatform &f) {
        f.addCamera();
        f.setClassEnumeratorResult(E_FAIL);
    }) << fail << 0 << "";
    QTest::newRow("only another filter class")
        << Setup([](FakePlatform &f) { otherClass(f.addCamera()); }) << fail << 0 << "";
    QTest::newRow("bind fails") << Setup([](FakePlatform &f) {
        // Any failing code from the bind gives the same null-filter message.
        f.addCamera().setBindToObjectResult(HRESULT_FROM_WIN32(5));
    }) << QByteArray("gVCBaseFilter = NULL !\n")
                                << 0 << "";
    // A bind that reports success but yields a null filter is treated like a failed bind.
    QTest::newRow("bind gives no filter")
        << Setup([](FakePlatform &f) { f.addCamera().setBindGivesNull(true); })
        << QByteArray("gVCBaseFilter = NULL !\n") << 0 << "";
    // A missing interface keeps what was already obtained, so the failed open still holds "FCT".
    QTest::newRow("no IKsControl")
        << Setup([](FakePlatform &f) { f.addCamera().setHasKsControl(false); })
        << QByteArray("Can not get pIKsControl !\n") << 0 << "FCT";
    QTest::newRow("no IKsPropertySet")
        << Setup([](FakePlatform &f) { f.addCamera().setHasPropertySet(false); })
        << QByteArray("Can not get m_pCtrl !\n") << 0 << "FKT";
    QTest::newRow("neither") << Setup([](FakePlatform &f) {
        FakeCamera &camera = f.addCamera();
        camera.setHasKsControl(false);
        camera.setHasPropertySet(false);
    }) << QByteArray("Can not get pIKsControl !\nCan not get m_pCtrl !\n")
                             << 0 << "FT";
    // Without a topology the open still returns 1 and prints nothing; only T is missing.
    QTest::newRow("no topology still opens")
        << Setup([](FakePlatform &f) { f.addCamera().setHasTopology(false); }) << QByteArray() << 1
        << "FCK";
}

void tst_CameraOpen::openFailures()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, out);
    QFETCH(int, result);
    QFETCH(QString, held);

    FakePlatform fake;
    setup(fake);
    // Called without the fake, so result and printed output are compared here but the transcript
    // is not.
    const Captured c = captured([] { return OpenVideoDevice(); });
    QCOMPARE(c.out, out);
    QCOMPARE(c.err, QByteArray());
    QCOMPARE(c.result, result);
    QCOMPARE(heldPointers(), held);
    if (result == 1) // without a topology there is no unit
        QCOMPARE(gXUNodeId, -1);

    // An operation on such a camera says the same and sends nothing.
    if (result == 0) {
        // MoveUpStart opens the device again first, and the unchanged setup makes that open fail
        // at the same step.
        const Captured op = captured(MoveUpStart);
        QCOMPARE(op.result, 0);
        QCOMPARE(op.out, out);
        QVERIFY(fake.requests().isEmpty());
    }

    // The release must give back whatever a partial open kept, which the reference and live-object
    // checks confirm.
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(fake.outstandingReferences(), 0l);
    QCOMPARE(SysStringsAlive(), 0u);
    QVERIFY(fake.misuse().isEmpty());
}

// Each row lists the enumerated devices in order and the number of the camera that must be bound,
// or -1 for none.
void tst_CameraOpen::deviceChoice_data()
{
    QTest::addColumn<Devices>("devices");
    QTest::addColumn<int>("bound");

    QTest::newRow("first of two proxies") << Devices{proxy, proxy} << 0;
    QTest::newRow("other class first") << Devices{otherClass, proxy} << 1;
    QTest::newRow("lower-case class skipped") << Devices{lowerCase, proxy} << 1;
    QTest::newRow("missing entry skipped") << Devices{noEntry, proxy} << 1;
    QTest::newRow("bag cannot be bound") << Devices{noStorage, proxy} << 1;
    QTest::newRow("trailing blank skipped") << Devices{trailingBlank, proxy} << 1;
    QTest::newRow("longer than the buffer") << Devices{tooLong, proxy} << 1;
    QTest::newRow("invalid UTF-16 skipped") << Devices{badUtf16, proxy} << 1;
    QTest::newRow("unplugged not listed") << Devices{unplugged, proxy} << 1;
    // Three skipped devices, then the first of two proxies, so camera 3 is bound.
    QTest::newRow("proxy after three others")
        << Devices{otherClass, lowerCase, noEntry, proxy, proxy} << 3;
    QTest::newRow("only lower-case") << Devices{lowerCase} << -1;
}

void tst_CameraOpen::deviceChoice()
{
    QFETCH(Devices, devices);
    QFETCH(int, bound);

    FakePlatform fake;
    addDevices(fake, devices);
    // No explicit open: the operation opens the device itself.
    const Captured c = captured([] { return MoveUpStart(); });
    QCOMPARE(boundCamera(fake), bound);
    QCOMPARE(c.result, bound >= 0 ? 1 : 0);
    QCOMPARE(c.out, bound >= 0 ? QByteArray() : QByteArray("EnumVideoDevice fail !\n"));
    if (bound >= 0) {
        // And the same camera every time.
        fake.clearLog();
        // MoveUpStop opens again and must bind the same camera number.
        QCOMPARE(captured(MoveUpStop).result, 1);
        QCOMPARE(boundCamera(fake), bound);
        // Its single request goes to the bound camera and to no other.
        QCOMPARE(fake.requests(bound), QStringList{"set camctl 11 value=0 flags=0x10"});
        QCOMPARE(fake.requests().size(), 1);
        // Devices after the chosen one are not looked at.
        for (int later = bound + 1; later < int(devices.size()); ++later)
            QCOMPARE(countCalls(fake, FakeCall::Kind::BindToStorage, later), 0);
    }
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(SysStringsAlive(), 0u);
}

// Rows give the node types the camera reports, a modifier applied before the second open, the
// expected number of type reads, and the chosen unit index, -1 when none is found.
void tst_CameraOpen::extensionNode_data()
{
    const GUID xu = KSNODETYPE_DEV_SPECIFIC;
    const GUID other = FakeCamera::otherNodeType();
    QTest::addColumn<std::vector<GUID>>("nodes");
    QTest::addColumn<Device>("failure");
    QTest::addColumn<int>("typeReads"); // -1: one per node
    QTest::addColumn<int>("node");

    QTest::newRow("unit at 1") << std::vector<GUID>{other, xu} << Device(proxy) << -1 << 1;
    QTest::newRow("unit at 0") << std::vector<GUID>{xu} << Device(proxy) << -1 << 0;
    // Units at 0 and 2 give 2: the scan keeps the last match it finds.
    QTest::newRow("highest of two wins")
        << std::vector<GUID>{xu, other, xu, other} << Device(proxy) << -1 << 2;
    QTest::newRow("no unit") << std::vector<GUID>{other, other} << Device(proxy) << -1 << -1;
    QTest::newRow("no nodes") << std::vector<GUID>{} << Device(proxy) << -1 << -1;
    // When the count can't be read no type is read at all and no unit is chosen.
    QTest::newRow("count unreadable")
        << std::vector<GUID>{other, xu}
        << Device([](FakeCamera &camera) { camera.setNumNodesResult(E_FAIL); }) << 0 << -1;
    // Reading node 2's type fails, yet all three types are still read and the unit found at 1
    // stays chosen.
    QTest::newRow("type unreadable")
        << std::vector<GUID>{other, xu, xu}
        << Device([](FakeCamera &camera) { camera.setNodeTypeResult(2, E_FAIL); }) << -1 << 1;
    // Without a topology no node is looked at and the index becomes -1.
    QTest::newRow("no topology") << std::vector<GUID>{xu}
                                 << Device([](FakeCamera &camera) { camera.setHasTopology(false); })
                                 << 0 << -1;
}

void tst_CameraOpen::extensionNode()
{
    QFETCH(std::vector<GUID>, nodes);
    QFETCH(Device, failure);
    QFETCH(int, typeReads);
    QFETCH(int, node);

    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    // A first open finds the default unit, so a stale index would show.
    QCOMPARE(OpenVideoDevice(), 1);
    QCOMPARE(gXUNodeId, 1);

    // The new node layout and the failure take effect from the next open on.
    camera.setNodeTypes(nodes);
    failure(camera);
    // Clearing the log makes the type-read count below cover only the second open.
    fake.clearLog();

    const Captured c = captured([] {
        // SetPrivacyStatus opens the device again, scanning the nodes afresh, then sends one
        // request.
        SetPrivacyStatus(1);
        return 0;
    });
    QCOMPARE(gXUNodeId, node);
    QCOMPARE(c.out, QByteArray());
    const std::vector<FakeCall> requests = fake.requestCalls();
    QCOMPARE(requests.size(), size_t(1));
    // The chosen index is placed in the request; -1 goes out as 0xFFFFFFFF after the unsigned
    // cast.
    QCOMPARE(bytesOf(requests[0].instance),
             expectedNodeRequest(22, 0x10000002, static_cast<uint32_t>(node)));
    // Every node is looked at, once, when the count can be read.
    QCOMPARE(countCalls(fake, FakeCall::Kind::GetNodeType),
             typeReads < 0 ? int(nodes.size()) : typeReads);
}

void tst_CameraOpen::enumerationLooksForTheGivenClass()
{
    // A class string other than the default; only camera 1 carries it.
    const char other[] = "{860BB310-5D01-11D0-BD3B-00A0C911CE86}";
    FakePlatform fake;
    addDevices(fake, {proxy, otherClass});
    IBaseFilter *filter = nullptr;
    // EnumVideoDevice takes the class to look for and fills the filter pointer on a match.
    Captured c = captured([&] { return EnumVideoDevice(other, &filter); });
    QCOMPARE(c.result, 1);
    QCOMPARE(c.out, QByteArray());
    QVERIFY(filter != nullptr);
    QCOMPARE(boundCamera(fake), 1);
    // The caller holds exactly one reference on the returned filter and gives it back on the next
    // line.
    QCOMPARE(fake.camera(1).references(IID_IBaseFilter), 1ul);
    filter->Release();
    filter = nullptr;

    // Not found: EnumVideoDevice itself says nothing.
    c = captured(
        [&] { return EnumVideoDevice("{00000000-0000-0000-0000-000000000000}", &filter); });
    QCOMPARE(c.result, 0);
    QCOMPARE(c.out, QByteArray());
    // When nothing matches, the filter pointer is left null.
    QCOMPARE(filter, nullptr);

    fake.setCreateResult(E_FAIL);
    c = captured([&] { return EnumVideoDevice("wanted", &filter); });
    QCOMPARE(c.result, 0);
    // When the enumerator can't be created, the class string given is echoed before the
    // CoCreateInstance message.
    QCOMPARE(c.out, QByteArray("wanted !\ncan't CoCreateInstance\n"));
    QCOMPARE(fake.liveObjects(), 0);
}

void tst_CameraOpen::referencesAfterTwoOpens()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    QCOMPARE(OpenVideoDevice(), 1);
    // The second open gives back the first open's references before taking its own, so each
    // interface ends with exactly one.
    QCOMPARE(OpenVideoDevice(), 1);
    for (const IID *iid :
         {&IID_IBaseFilter, &IID_IKsPropertySet, &IID_IKsControl, &IID_IKsTopologyInfo})
        QCOMPARE(camera.references(*iid), 1ul);
    // Only the filter stays: enumerator, monikers and bags are all given back.
    QCOMPARE(fake.liveObjects(), 1);
    // Four references, one for each interface kept on the single filter object.
    QCOMPARE(fake.outstandingReferences(), 4l);
    QCOMPARE(SysStringsAlive(), 0u);
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
    QVERIFY(fake.misuse().isEmpty());
}

void tst_CameraOpen::failedOpenIsReleasedByTheNext()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    camera.setHasKsControl(false);
    QCOMPARE(captured([] { return OpenVideoDevice(); }).result, 0);
    // The failed open still holds the filter and the property set.
    QCOMPARE(camera.references(IID_IBaseFilter), 1ul);
    QCOMPARE(camera.references(IID_IKsPropertySet), 1ul);

    camera.setHasKsControl(true);
    // The successful open releases those first, so each count stays at one instead of two.
    QCOMPARE(OpenVideoDevice(), 1);
    for (const IID *iid :
         {&IID_IBaseFilter, &IID_IKsPropertySet, &IID_IKsControl, &IID_IKsTopologyInfo})
        QCOMPARE(camera.references(*iid), 1ul);
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
}

void tst_CameraOpen::failedRequestReleasesEverything()
{
    FakePlatform fake;
    // Every write fails, so the open succeeds and the first request is the step that fails.
    fake.addCamera().setAllSetResults(E_FAIL);
    const Captured c = captured([] { return MoveUpStart(); });
    QCOMPARE(c.result, 0);
    QCOMPARE(c.out, QByteArray("Set Extension Property failed !\n"));
    // A failed request releases the whole device, leaving no held pointer and no live object.
    QCOMPARE(heldPointers(), QString());
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(fake.outstandingReferences(), 0l);
    QVERIFY(fake.misuse().isEmpty());
}

QTEST_GUILESS_MAIN(tst_CameraOpen)
#include "tst_camera_open.moc"
