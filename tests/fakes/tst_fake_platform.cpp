// The fake platform is what every camera-facing test stands on, so its own
// behaviour is checked here through the platform API alone.

#include "base_filter.h"
#include "bstr.h"
#include "call_transcript.h"
#include "com_runtime.h"
#include "debug_output.h"
#include "device_enum.h"
#include "fake_platform.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "output_capture.h"
#include "variant.h"
#include "win_types.h"

#include <QtTest>

#include <cstdio>

namespace {

// Walks the enumerator as a client would and returns the first moniker.
IMoniker *firstMoniker()
{
    // Any failure on the way returns null. The enumerator objects are released before returning,
    // so the caller holds only the moniker.
    ICreateDevEnum *devEnum = nullptr;
    if (CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                         reinterpret_cast<void **>(&devEnum)) != S_OK)
        return nullptr;
    IEnumMoniker *monikers = nullptr;
    const HRESULT hr = devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, &monikers, 0);
    devEnum->Release();
    // S_FALSE for an empty category also ends here.
    if (hr != S_OK)
        return nullptr;
    IMoniker *moniker = nullptr;
    // The result is not checked; moniker stays null if nothing was enumerated.
    monikers->Next(1, &moniker, nullptr);
    monikers->Release();
    return moniker;
}

template <class T> T *query(IUnknown *object, REFIID iid)
{
    void *p = nullptr;
    // The result is ignored; a refused query leaves p null, and the caller checks that.
    object->QueryInterface(iid, &p);
    return static_cast<T *>(p);
}

} // namespace

class tst_FakePlatform : public QObject
{
    Q_OBJECT

private slots:
    void emptyCategoryWithoutCameras();
    void enumeratorCreationFails();
    void propertyBagGivesEntries();
    void filterCountsReferencesPerInterface();
    void sequenceHasTheCallersReferences();
    void missingInterfacesAreRefused();
    void requestTexts_data();
    void requestTexts();
    void extensionUnitReadPaths();
    void revokedOnDestruction();
    void outputCaptureSeesExactBytes();
    void transcriptPlacesOutputAmongCalls();
    void transcriptCannotOrderOutAgainstErr();
};

void tst_FakePlatform::emptyCategoryWithoutCameras()
{
    FakePlatform fake;
    ICreateDevEnum *devEnum = nullptr;
    QCOMPARE(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                              IID_ICreateDevEnum, reinterpret_cast<void **>(&devEnum)),
             S_OK);
    // A non-null starting value, so that the check below proves the enumerator writes null when it
    // answers S_FALSE.
    IEnumMoniker *monikers = reinterpret_cast<IEnumMoniker *>(0x1);
    QCOMPARE(devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, &monikers, 0), S_FALSE);
    QCOMPARE(monikers, nullptr);
    devEnum->Release();
    // With no cameras, no moniker enumerator is made, so releasing the device enumerator leaves
    // nothing alive.
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(fake.callTexts(), (QStringList{"create enum ICreateDevEnum", "class enum video"}));
}

void tst_FakePlatform::enumeratorCreationFails()
{
    FakePlatform fake;
    fake.addCamera();
    // The camera is present, yet creation fails before any enumeration.
    fake.setCreateResult(E_OUTOFMEMORY);
    void *p = reinterpret_cast<void *>(0x1);
    QCOMPARE(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                              IID_ICreateDevEnum, &p),
             E_OUTOFMEMORY);
    // The output pointer is cleared even though creation failed.
    QCOMPARE(p, nullptr);
}

void tst_FakePlatform::propertyBagGivesEntries()
{
    FakePlatform fake;
    // The entry is given as UTF-8 bytes, and the check below expects it back as UTF-16.
    fake.addCamera().setEntry("FriendlyName", "Kamera \xC3\xA9");
    IMoniker *moniker = firstMoniker();
    QVERIFY(moniker);
    IPropertyBag *bag = nullptr;
    QCOMPARE(
        moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag, reinterpret_cast<void **>(&bag)),
        S_OK);
    VARIANT v;
    VariantInit(&v);
    // The fake accepts VT_BSTR or VT_EMPTY on input.
    v.vt = VT_BSTR;
    QCOMPARE(bag->Read(u"FriendlyName", &v, nullptr), S_OK);
    QCOMPARE(QString::fromUtf16(v.bstrVal), QStringLiteral("Kamera \u00e9"));
    // VariantClear frees the BSTR and leaves vt empty, so the check after the failed read shows it
    // did not touch the variant.
    VariantClear(&v);
    QVERIFY(FAILED(bag->Read(u"Missing", &v, nullptr)));
    QCOMPARE(v.vt, VT_EMPTY);
    bag->Release();
    moniker->Release();
    QCOMPARE(fake.liveObjects(), 0);
    // Each BSTR the bag handed out has been freed.
    QCOMPARE(SysStringsAlive(), 0u);
}

void tst_FakePlatform::filterCountsReferencesPerInterface()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    IMoniker *moniker = firstMoniker();
    IBaseFilter *filter = nullptr;
    // The first bind makes the filter and gives it one IBaseFilter reference.
    moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, reinterpret_cast<void **>(&filter));
    QVERIFY(filter);
    // A second bind reaches the same filter, so references add up.
    IBaseFilter *again = nullptr;
    moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, reinterpret_cast<void **>(&again));
    QCOMPARE(again, filter);
    // Releasing the moniker does not end the filter, which is held through its own references.
    moniker->Release();
    auto *control = query<IKsControl>(filter, IID_IKsControl);
    QVERIFY(control);
    QCOMPARE(camera.references(IID_IBaseFilter), 2ul);
    QCOMPARE(camera.references(IID_IKsControl), 1ul);
    // The enumerator objects and the moniker are gone, so the outstanding total is the filter's 2
    // + 1.
    QCOMPARE(fake.outstandingReferences(), 3l);

    // Given back through the wrong interface: refused and reported.
    control->Release();
    // The IKsControl count is already zero, so this call takes nothing from the IBaseFilter count
    // and is logged as misuse.
    control->Release();
    QCOMPARE(fake.misuse().size(), 1);
    filter->Release();
    // The IBaseFilter count went from 2 to 1, so the filter lives on.
    QVERIFY(camera.filterAlive());
    again->Release();
    QVERIFY(!camera.filterAlive());
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(fake.outstandingReferences(), 0l);
}

void tst_FakePlatform::sequenceHasTheCallersReferences()
{
    FakePlatform fake;
    fake.addCamera();
    IMoniker *moniker = firstMoniker();
    IPropertyBag *bag = nullptr;
    moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag, reinterpret_cast<void **>(&bag));
    IBaseFilter *filter = nullptr;
    moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, reinterpret_cast<void **>(&filter));
    auto *control = query<IKsControl>(filter, IID_IKsControl);
    // The caller's own pair appears in sequence; the reference the query handed out does not.
    control->AddRef();
    control->Release();
    // Releases come in an order different from creation, to show sequence keeps the real order.
    bag->Release();
    moniker->Release();
    control->Release();
    filter->Release();

    // What made an object handed its reference over: no AddRef or Release of
    // the fake's own shows, only the ones the caller made.
    QCOMPARE(fake.sequence(), (QStringList{
                                  "create enum ICreateDevEnum",
                                  "class enum video",
                                  "release ICreateDevEnum",
                                  "next 1",
                                  "release IEnumMoniker",
                                  "cam0 bind storage IPropertyBag",
                                  "cam0 bind object IBaseFilter",
                                  "cam0 query IKsControl",
                                  "cam0 addref IKsControl",
                                  "cam0 release IKsControl",
                                  "cam0 release IPropertyBag",
                                  "cam0 release IMoniker",
                                  "cam0 release IKsControl",
                                  "cam0 release IBaseFilter",
                              }));
    // The other views of the log are as they always were.
    QCOMPARE(fake.callTexts(), (QStringList{
                                   "create enum ICreateDevEnum",
                                   "class enum video",
                                   "next 1",
                                   "cam0 bind storage IPropertyBag",
                                   "cam0 bind object IBaseFilter",
                                   "cam0 query IKsControl",
                               }));
    QCOMPARE(fake.liveObjects(), 0);
    QCOMPARE(fake.outstandingReferences(), 0l);
    fake.clearLog();
    // clearLog empties sequence along with the log it points into.
    QVERIFY(fake.sequence().isEmpty());
}

void tst_FakePlatform::missingInterfacesAreRefused()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    // With these two off, the filter refuses the interfaces while IKsPropertySet still answers.
    camera.setHasKsControl(false);
    camera.setHasTopology(false);
    IMoniker *moniker = firstMoniker();
    IBaseFilter *filter = nullptr;
    moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, reinterpret_cast<void **>(&filter));
    moniker->Release();
    void *p = reinterpret_cast<void *>(0x1);
    QCOMPARE(filter->QueryInterface(IID_IKsControl, &p), E_NOINTERFACE);
    QCOMPARE(p, nullptr);
    QCOMPARE(filter->QueryInterface(IID_IKsTopologyInfo, &p), E_NOINTERFACE);
    // The reference this query hands out must be released, or liveObjects would not reach 0.
    QCOMPARE(filter->QueryInterface(IID_IKsPropertySet, &p), S_OK);
    static_cast<IKsPropertySet *>(p)->Release();
    filter->Release();
    QCOMPARE(fake.liveObjects(), 0);

    camera.setBindGivesNull(true);
    // The released moniker is gone, so the enumeration is walked again for a new one.
    moniker = firstMoniker();
    // The non-null starting value shows that the bind clears the output even on S_OK.
    filter = reinterpret_cast<IBaseFilter *>(0x1);
    QCOMPARE(moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                                   reinterpret_cast<void **>(&filter)),
             S_OK);
    QCOMPARE(filter, nullptr);
    // No filter was made, so the moniker is the only thing to release.
    moniker->Release();
}

void tst_FakePlatform::requestTexts_data()
{
    QTest::addColumn<int>("kind"); // 0 Set, 1 Get, 2 KsProperty
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("text");

    // The same record serves as both the instance buffer and the data buffer of the Set and Get
    // rows.
    KSPROPERTY_CAMERACONTROL_S2 record{};
    // A negative value shows that the text prints it signed.
    record.Value = -1;
    record.Flags = 0x10;
    const QByteArray recordBytes(reinterpret_cast<const char *>(&record), sizeof record);
    QTest::newRow("set") << 0 << recordBytes << recordBytes << "set camctl 11 value=-1 flags=0x10";
    record.Flags = 0x2;
    const QByteArray getBytes(reinterpret_cast<const char *>(&record), sizeof record);
    QTest::newRow("get") << 1 << getBytes << getBytes << "get camctl 11 flags=0x2";

    KSP_NODE node{};
    node.Property.Set = FakeCamera::extensionUnitSet();
    node.Property.Id = 22;
    node.Property.Flags = KSPROPERTY_TYPE_SET | KSPROPERTY_TYPE_TOPOLOGY;
    node.NodeId = 1;
    const QByteArray write(reinterpret_cast<const char *>(&node), sizeof node);
    QTest::newRow("xu write") << 2 << write << QByteArray("\x01\x00\x00\x00", 4)
                              << "xu set 22 [01 00 00 00] node=1";
    // GET without TOPOLOGY is not one of the two usual flag sets, so " flags=0x1" is appended.
    node.Property.Flags = KSPROPERTY_TYPE_GET;
    // The all-ones node id appears as node=-1 in the text.
    node.NodeId = 0xFFFFFFFF;
    const QByteArray oddRead(reinterpret_cast<const char *>(&node), sizeof node);
    // The empty payload becomes a null data pointer below, which makes this a size probe logged as
    // len=0.
    QTest::newRow("xu read without topology flag")
        << 2 << oddRead << QByteArray() << "xu get 22 len=0 node=-1 flags=0x1";
}

void tst_FakePlatform::requestTexts()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, payload);
    QFETCH(QString, text);

    FakePlatform fake;
    fake.addCamera();
    IMoniker *moniker = firstMoniker();
    IBaseFilter *filter = nullptr;
    moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, reinterpret_cast<void **>(&filter));
    moniker->Release();
    auto *set = query<IKsPropertySet>(filter, IID_IKsPropertySet);
    auto *control = query<IKsControl>(filter, IID_IKsControl);
    // Cleared after setup, so the log holds only the request under test.
    fake.clearLog();

    DWORD returned = 0;
    if (kind == 0)
        set->Set(PROPSETID_VIDCAP_CAMERACONTROL, 11, request.data(), request.size(), payload.data(),
                 payload.size());
    else if (kind == 1)
        set->Get(PROPSETID_VIDCAP_CAMERACONTROL, 11, request.data(), request.size(), payload.data(),
                 payload.size(), &returned);
    else
        control->KsProperty(reinterpret_cast<PKSPROPERTY>(request.data()), request.size(),
                            payload.isEmpty() ? nullptr : payload.data(), payload.size(),
                            &returned);
    QCOMPARE(fake.requests(), QStringList{text});
    // The instance buffer is copied at the full length passed, whatever the kind.
    QCOMPARE(fake.requestCalls().at(0).instance.size(), size_t(request.size()));

    control->Release();
    set->Release();
    filter->Release();
    QCOMPARE(fake.liveObjects(), 0);
}

void tst_FakePlatform::extensionUnitReadPaths()
{
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    // Overrides selector 22 with a 5-byte value.
    camera.setXuControl(22, {1, 2, 3, 4, 5});
    IMoniker *moniker = firstMoniker();
    IBaseFilter *filter = nullptr;
    moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, reinterpret_cast<void **>(&filter));
    moniker->Release();
    auto *control = query<IKsControl>(filter, IID_IKsControl);

    KSP_NODE node{};
    node.Property.Set = FakeCamera::extensionUnitSet();
    node.Property.Id = 22;
    node.Property.Flags = KSPROPERTY_TYPE_GET | KSPROPERTY_TYPE_TOPOLOGY;
    ULONG count = 0;
    // A probe without a buffer fails with ERROR_MORE_DATA and reports the needed size, 5, in
    // count.
    QCOMPARE(control->KsProperty(&node.Property, sizeof node, nullptr, 0, &count),
             HRESULT_FROM_WIN32(ERROR_MORE_DATA));
    QCOMPARE(count, 5u);
    uint8_t small[4] = {};
    // A 4-byte buffer is still smaller than the 5-byte value, so the read fails the same way.
    QCOMPARE(control->KsProperty(&node.Property, sizeof node, small, 4, &count),
             HRESULT_FROM_WIN32(ERROR_MORE_DATA));
    uint8_t big[8] = {};
    QCOMPARE(control->KsProperty(&node.Property, sizeof node, big, 8, &count), S_OK);
    // count is the 5 bytes written, not the 8 offered; the last one is at index 4.
    QCOMPARE(count, 5u);
    QCOMPARE(big[4], uint8_t(5));

    node.Property.Id = 99;
    // Selector 99 has no control on this camera, so the read fails.
    QVERIFY(FAILED(control->KsProperty(&node.Property, sizeof node, nullptr, 0, &count)));

    control->Release();
    filter->Release();
}

void tst_FakePlatform::revokedOnDestruction()
{
    IMoniker *moniker = nullptr;
    {
        FakePlatform fake;
        fake.addCamera();
        moniker = firstMoniker();
        // The moniker is kept beyond the fixture's scope on purpose.
        QVERIFY(moniker != nullptr);
    }
    // Released after the fixture ended: must stay safe.
    moniker->Release();
    // Without the fixture the platform's own enumerator answers again.
    ICreateDevEnum *devEnum = nullptr;
    QCOMPARE(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                              IID_ICreateDevEnum, reinterpret_cast<void **>(&devEnum)),
             S_OK);
    devEnum->Release();
}

void tst_FakePlatform::outputCaptureSeesExactBytes()
{
    OutputCapture capture;
    std::printf("to out\n");
    // OutputDebugStringA is captured on the standard error side.
    OutputDebugStringA("to err\r\n");
    // No newline, so this may stay in the stdio buffer; stop flushes it into the capture.
    std::fputs("unflushed", stdout);
    capture.stop();
    // out() after stop does not stop again; it returns the bytes already read.
    QCOMPARE(capture.out(), std::string("to out\nunflushed"));
    QCOMPARE(capture.err(), std::string("to err\r\n"));
}

void tst_FakePlatform::transcriptPlacesOutputAmongCalls()
{
    FakePlatform fake;
    fake.addCamera();
    CallTranscript transcript(fake);
    // run returns the lambda's result, 7 here.
    const int result = transcript.run([] {
        OutputDebugStringA("before\r\n");
        IMoniker *moniker = firstMoniker();
        std::printf("two lines\nand a half");
        moniker->Release();
        std::printf("%s", "\n");
        return 7;
    });
    // A second run adds to the same transcript.
    transcript.run([] { OutputDebugStringA("next\r\n"); });
    QCOMPARE(result, 7);
    // Output is taken before each call entry, so "and a half" becomes its own line when the
    // moniker's release interrupts it, and the newline printed afterwards follows that release.
    QCOMPARE(transcript.lines(), (QStringList{
                                     "err before\r\n",
                                     "create enum ICreateDevEnum",
                                     "class enum video",
                                     "release ICreateDevEnum",
                                     "next 1",
                                     "release IEnumMoniker",
                                     "out two lines\n",
                                     "out and a half",
                                     "cam0 release IMoniker",
                                     "out \n",
                                     "err next\r\n",
                                 }));
    // out() and err() hold the whole output of each stream across both runs, without call entries.
    QCOMPARE(transcript.out(), std::string("two lines\nand a half\n"));
    QCOMPARE(transcript.err(), std::string("before\r\nnext\r\n"));
}

void tst_FakePlatform::transcriptCannotOrderOutAgainstErr()
{
    FakePlatform fake;
    CallTranscript transcript(fake);
    transcript.run([] {
        OutputDebugStringA("first\r\n");
        std::printf("second\n");
    });
    // Both streams were written with no call between them, so their order cannot be known; the
    // transcript marks this and lists standard output first, even though standard error was
    // written first.
    QCOMPARE(transcript.lines(),
             (QStringList{CallTranscript::kAmbiguous, "out second\n", "err first\r\n"}));
}

QTEST_GUILESS_MAIN(tst_FakePlatform)
#include "tst_fake_platform.moc"
