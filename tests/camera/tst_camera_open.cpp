// Finding the camera: which device is bound, what each failing step prints,
// which extension-unit node is chosen, and that references are given back.

#include "camera_test_support.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::vector<GUID>)

namespace {

const char kProxy[] = "{17CCA71B-ECD7-11D0-B908-00A0C9223196}";

// How one enumerated device presents itself.
void describe(FakePlatform &fake, const QString &kind)
{
    FakeCamera &camera = fake.addCamera();
    if (kind == QLatin1String("proxy"))
        return;
    if (kind == QLatin1String("other"))
        camera.setEntry("CLSID", "{860BB310-5D01-11D0-BD3B-00A0C911CE86}");
    else if (kind == QLatin1String("lower"))
        camera.setEntry("CLSID", "{17cca71b-ecd7-11d0-b908-00a0c9223196}");
    else if (kind == QLatin1String("no-entry"))
        camera.removeEntry("CLSID");
    else if (kind == QLatin1String("no-storage"))
        camera.setBindToStorageResult(E_FAIL);
    else if (kind == QLatin1String("trailing"))
        camera.setEntry("CLSID", std::string(kProxy) + " ");
    else if (kind == QLatin1String("too-long"))
        camera.setEntry("CLSID", std::string(kProxy) + std::string(300, 'x'));
    else if (kind == QLatin1String("bad-utf16"))
        camera.setEntryUtf16("CLSID", u"{17CCA71B-ECD7-11D0-B908-00A0C9223196}\xD800");
    else if (kind == QLatin1String("unplugged"))
        camera.setPresent(false);
    else
        qFatal("unknown device kind");
}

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

class TestCameraOpen : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void processStartsWithNothing();
    void openSequence();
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

void TestCameraOpen::cleanup()
{
    ReleaseVideoDevice();
}

// Runs first, before any open in this process.
void TestCameraOpen::processStartsWithNothing()
{
    QCOMPARE(heldPointers(), QString());
    QCOMPARE(gXUNodeId, 0);
}

void TestCameraOpen::openSequence()
{
    FakePlatform fake;
    fake.addCamera();
    const Captured c = captured([] { return OpenVideoDevice(); });
    QCOMPARE(c.result, 1);
    QCOMPARE(c.out, QByteArray());
    QCOMPARE(c.err, QByteArray());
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
    QCOMPARE(fake.calls().at(5).id, static_cast<unsigned long>(VT_BSTR)); // the type asked of "CLSID"
    QCOMPARE(heldPointers(), QStringLiteral("FCKT"));
    QCOMPARE(gXUNodeId, 1);
    QVERIFY(fake.misuse().isEmpty());
    ReleaseVideoDevice();
    QCOMPARE(heldPointers(), QString());
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(SysStringsAlive(), 0u);
}

void TestCameraOpen::openFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("held");

    QTest::newRow("enumerator cannot be created")
        << "create" << QByteArray(kProxy) + " !\ncan't CoCreateInstance\nEnumVideoDevice fail !\n"
        << 0 << "";
    QTest::newRow("no video input device")
        << "none" << QByteArray("EnumVideoDevice fail !\n") << 0 << "";
    QTest::newRow("category cannot be listed")
        << "list" << QByteArray("EnumVideoDevice fail !\n") << 0 << "";
    QTest::newRow("only another filter class")
        << "other" << QByteArray("EnumVideoDevice fail !\n") << 0 << "";
    QTest::newRow("bind fails") << "bind" << QByteArray("gVCBaseFilter = NULL !\n") << 0 << "";
    QTest::newRow("bind gives no filter")
        << "bind-null" << QByteArray("gVCBaseFilter = NULL !\n") << 0 << "";
    QTest::newRow("no IKsControl")
        << "no-kscontrol" << QByteArray("Can not get pIKsControl !\n") << 0 << "FCT";
    QTest::newRow("no IKsPropertySet")
        << "no-propset" << QByteArray("Can not get m_pCtrl !\n") << 0 << "FKT";
    QTest::newRow("neither") << "neither"
                             << QByteArray("Can not get pIKsControl !\nCan not get m_pCtrl !\n")
                             << 0 << "FT";
    QTest::newRow("no topology still opens") << "no-topology" << QByteArray() << 1 << "FCK";
}

void TestCameraOpen::openFailures()
{
    QFETCH(QString, failure);
    QFETCH(QByteArray, out);
    QFETCH(int, result);
    QFETCH(QString, held);

    FakePlatform fake;
    if (failure != QLatin1String("none"))
        describe(fake, failure == QLatin1String("other") ? "other" : "proxy");
    if (failure == QLatin1String("create"))
        fake.setCreateResult(REGDB_E_CLASSNOTREG);
    else if (failure == QLatin1String("list"))
        fake.setClassEnumeratorResult(E_FAIL);
    else if (failure == QLatin1String("bind"))
        fake.camera(0).setBindToObjectResult(HRESULT_FROM_WIN32(5));
    else if (failure == QLatin1String("bind-null"))
        fake.camera(0).setBindGivesNull(true);
    if (failure == QLatin1String("no-kscontrol") || failure == QLatin1String("neither"))
        fake.camera(0).setHasKsControl(false);
    if (failure == QLatin1String("no-propset") || failure == QLatin1String("neither"))
        fake.camera(0).setHasPropertySet(false);
    if (failure == QLatin1String("no-topology"))
        fake.camera(0).setHasTopology(false);

    const Captured c = captured([] { return OpenVideoDevice(); });
    QCOMPARE(c.out, out);
    QCOMPARE(c.err, QByteArray());
    QCOMPARE(c.result, result);
    QCOMPARE(heldPointers(), held);
    if (failure == QLatin1String("no-topology"))
        QCOMPARE(gXUNodeId, -1);

    // An operation on such a camera says the same and sends nothing.
    if (result == 0) {
        const Captured op = captured(MoveUpStart);
        QCOMPARE(op.result, 0);
        QCOMPARE(op.out, out);
        QVERIFY(fake.requests().isEmpty());
    }

    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(fake.outstandingReferences(), 0l);
    QCOMPARE(SysStringsAlive(), 0u);
    QVERIFY(fake.misuse().isEmpty());
}

void TestCameraOpen::deviceChoice_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("bound");

    QTest::newRow("first of two proxies") << QStringList{"proxy", "proxy"} << 0;
    QTest::newRow("other class first") << QStringList{"other", "proxy"} << 1;
    QTest::newRow("lower-case class skipped") << QStringList{"lower", "proxy"} << 1;
    QTest::newRow("missing entry skipped") << QStringList{"no-entry", "proxy"} << 1;
    QTest::newRow("bag cannot be bound") << QStringList{"no-storage", "proxy"} << 1;
    QTest::newRow("trailing blank skipped") << QStringList{"trailing", "proxy"} << 1;
    QTest::newRow("longer than the buffer") << QStringList{"too-long", "proxy"} << 1;
    QTest::newRow("invalid UTF-16 skipped") << QStringList{"bad-utf16", "proxy"} << 1;
    QTest::newRow("unplugged not listed") << QStringList{"unplugged", "proxy"} << 1;
    QTest::newRow("proxy after three others")
        << QStringList{"other", "lower", "no-entry", "proxy", "proxy"} << 3;
    QTest::newRow("only lower-case") << QStringList{"lower"} << -1;
}

void TestCameraOpen::deviceChoice()
{
    QFETCH(QStringList, devices);
    QFETCH(int, bound);

    FakePlatform fake;
    for (const QString &kind : devices)
        describe(fake, kind);
    const Captured c = captured([] { return MoveUpStart(); });
    QCOMPARE(boundCamera(fake), bound);
    QCOMPARE(c.result, bound >= 0 ? 1 : 0);
    QCOMPARE(c.out, bound >= 0 ? QByteArray() : QByteArray("EnumVideoDevice fail !\n"));
    if (bound >= 0) {
        // And the same camera every time.
        fake.clearLog();
        QCOMPARE(captured(MoveUpStop).result, 1);
        QCOMPARE(boundCamera(fake), bound);
        QCOMPARE(fake.requests(bound), QStringList{"set camctl 11 value=0 flags=0x10"});
        QCOMPARE(fake.requests().size(), 1);
        // Devices after the chosen one are not looked at.
        for (int later = bound + 1; later < devices.size(); ++later)
            QCOMPARE(countCalls(fake, FakeCall::Kind::BindToStorage, later), 0);
    }
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(SysStringsAlive(), 0u);
}

void TestCameraOpen::extensionNode_data()
{
    const GUID xu = KSNODETYPE_DEV_SPECIFIC;
    const GUID other = FakeCamera::otherNodeType();
    QTest::addColumn<std::vector<GUID>>("nodes");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("node");

    QTest::newRow("unit at 1") << std::vector<GUID>{other, xu} << "" << 1;
    QTest::newRow("unit at 0") << std::vector<GUID>{xu} << "" << 0;
    QTest::newRow("highest of two wins") << std::vector<GUID>{xu, other, xu, other} << "" << 2;
    QTest::newRow("no unit") << std::vector<GUID>{other, other} << "" << -1;
    QTest::newRow("no nodes") << std::vector<GUID>{} << "" << -1;
    QTest::newRow("count unreadable") << std::vector<GUID>{other, xu} << "count" << -1;
    QTest::newRow("type unreadable") << std::vector<GUID>{other, xu, xu} << "type2" << 1;
    QTest::newRow("no topology") << std::vector<GUID>{xu} << "topology" << -1;
}

void TestCameraOpen::extensionNode()
{
    QFETCH(std::vector<GUID>, nodes);
    QFETCH(QString, failure);
    QFETCH(int, node);

    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    // A first open finds the default unit, so a stale index would show.
    QCOMPARE(OpenVideoDevice(), 1);
    QCOMPARE(gXUNodeId, 1);

    camera.setNodeTypes(nodes);
    if (failure == QLatin1String("count"))
        camera.setNumNodesResult(E_FAIL);
    else if (failure == QLatin1String("type2"))
        camera.setNodeTypeResult(2, E_FAIL);
    else if (failure == QLatin1String("topology"))
        camera.setHasTopology(false);
    fake.clearLog();

    const Captured c = captured([] {
        SetPrivacyStatus(1);
        return 0;
    });
    QCOMPARE(gXUNodeId, node);
    QCOMPARE(c.out, QByteArray());
    const std::vector<FakeCall> requests = fake.requestCalls();
    QCOMPARE(requests.size(), size_t(1));
    QCOMPARE(bytesOf(requests[0].instance),
             expectedNodeRequest(22, 0x10000002, static_cast<uint32_t>(node)));
    // Every node is looked at, once, when the count can be read.
    if (failure.isEmpty())
        QCOMPARE(countCalls(fake, FakeCall::Kind::GetNodeType), int(nodes.size()));
    if (failure == QLatin1String("count"))
        QCOMPARE(countCalls(fake, FakeCall::Kind::GetNodeType), 0);
}

void TestCameraOpen::enumerationLooksForTheGivenClass()
{
    const char other[] = "{860BB310-5D01-11D0-BD3B-00A0C911CE86}";
    FakePlatform fake;
    describe(fake, "proxy");
    describe(fake, "other");
    IBaseFilter *filter = nullptr;
    Captured c = captured([&] { return EnumVideoDevice(other, &filter); });
    QCOMPARE(c.result, 1);
    QCOMPARE(c.out, QByteArray());
    QVERIFY(filter != nullptr);
    QCOMPARE(boundCamera(fake), 1);
    QCOMPARE(fake.camera(1).references(IID_IBaseFilter), 1ul);
    filter->Release();
    filter = nullptr;

    // Not found: EnumVideoDevice itself says nothing.
    c = captured(
        [&] { return EnumVideoDevice("{00000000-0000-0000-0000-000000000000}", &filter); });
    QCOMPARE(c.result, 0);
    QCOMPARE(c.out, QByteArray());
    QCOMPARE(filter, nullptr);

    fake.setCreateResult(E_FAIL);
    c = captured([&] { return EnumVideoDevice("wanted", &filter); });
    QCOMPARE(c.result, 0);
    QCOMPARE(c.out, QByteArray("wanted !\ncan't CoCreateInstance\n"));
    QCOMPARE(fake.liveObjects(), 0);
}

void TestCameraOpen::referencesAfterTwoOpens()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    QCOMPARE(OpenVideoDevice(), 1);
    QCOMPARE(OpenVideoDevice(), 1);
    for (const IID *iid :
         {&IID_IBaseFilter, &IID_IKsPropertySet, &IID_IKsControl, &IID_IKsTopologyInfo})
        QCOMPARE(camera.references(*iid), 1ul);
    // Only the filter stays: enumerator, monikers and bags are all given back.
    QCOMPARE(fake.liveObjects(), 1);
    QCOMPARE(fake.outstandingReferences(), 4l);
    QCOMPARE(SysStringsAlive(), 0u);
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
    QVERIFY(fake.misuse().isEmpty());
}

void TestCameraOpen::failedOpenIsReleasedByTheNext()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    camera.setHasKsControl(false);
    QCOMPARE(captured([] { return OpenVideoDevice(); }).result, 0);
    QCOMPARE(camera.references(IID_IBaseFilter), 1ul);
    QCOMPARE(camera.references(IID_IKsPropertySet), 1ul);

    camera.setHasKsControl(true);
    QCOMPARE(OpenVideoDevice(), 1);
    for (const IID *iid :
         {&IID_IBaseFilter, &IID_IKsPropertySet, &IID_IKsControl, &IID_IKsTopologyInfo})
        QCOMPARE(camera.references(*iid), 1ul);
    ReleaseVideoDevice();
    QCOMPARE(fake.liveObjects(), 0);
}

void TestCameraOpen::failedRequestReleasesEverything()
{
    FakePlatform fake;
    fake.addCamera().setAllSetResults(E_FAIL);
    const Captured c = captured([] { return MoveUpStart(); });
    QCOMPARE(c.result, 0);
    QCOMPARE(c.out, QByteArray("Set Extension Property failed !\n"));
    QCOMPARE(heldPointers(), QString());
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(fake.outstandingReferences(), 0l);
    QVERIFY(fake.misuse().isEmpty());
}

QTEST_GUILESS_MAIN(TestCameraOpen)
#include "tst_camera_open.moc"
