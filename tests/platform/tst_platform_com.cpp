// Object lifetimes and the class registry: reference counting of the shared
// base, BSTR and VARIANT ownership, and the seam through which a registered
// class object replaces the platform's own system device enumerator. The
// platform's enumerator lists a simulated camera, never the machine's own.

#include "bstr.h"
#include "com_object.h"
#include "com_ptr.h"
#include "com_runtime.h"
#include "device_enum.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "simulated_system.h"
#include "system_device_enum.h"
#include "uvc_descriptor_builder.h"
#include "v4l2/system_interface.h"
#include "variant.h"

#include <QtTest>

namespace {

// Exercises the platform's COM emulation through small objects built on ComObject. Topology sets a
// caller-owned flag when it is destroyed, so a test can see exactly which Release frees it.
// Factory makes MarkedDevEnum objects whose CreateClassEnumerator returns a chosen HRESULT, so
// enumeratorAnswer shows which class object CoCreateInstance used. registerFactory gives a factory
// to CoRegisterClassObject and drops its own reference, which leaves the registry as the only
// owner. The fixture installs the simulated system in initTestCase and removes it in
// cleanupTestCase, so every test in between talks to the simulated camera.
class Topology final : public ComObject<IKsTopologyInfo, IKsControl>
{
public:
    explicit Topology(bool *destroyed) : destroyed_(destroyed) {}
    ~Topology() override { *destroyed_ = true; }

    // Reports zero nodes, so a caller walking this topology finds no node to pass to get_NodeType.
    HRESULT get_NumNodes(DWORD *count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT get_NodeType(DWORD, GUID *) override { return E_INVALIDARG; }
    HRESULT KsProperty(PKSPROPERTY, ULONG, LPVOID, ULONG, ULONG *) override { return E_NOTIMPL; }

private:
    bool *destroyed_;
};

// A device enumerator that tells itself apart by its answer.
class MarkedDevEnum final : public ComObject<ICreateDevEnum>
{
public:
    explicit MarkedDevEnum(HRESULT answer) : answer_(answer) {}
    // The out pointer is cleared even when the answer is a success code, so callers here get only
    // the HRESULT and never an enumerator.
    HRESULT CreateClassEnumerator(REFCLSID, IEnumMoniker **out, DWORD) override
    {
        *out = nullptr;
        return answer_;
    }

private:
    HRESULT answer_;
};

class Factory final : public ComObject<IClassFactory>
{
public:
    Factory(HRESULT create, HRESULT answer) : create_(create), answer_(answer) {}
    // ppv is cleared first, so every failure leaves it null. Aggregation is refused before create_
    // is consulted, so a factory set up to fail still reports CLASS_E_NOAGGREGATION when it is
    // given an outer object.
    HRESULT CreateInstance(IUnknown *outer, REFIID riid, void **ppv) override
    {
        *ppv = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        if (FAILED(create_))
            return create_;
        // QueryInterface adds the caller's reference. When made goes out of scope at return, the
        // new enumerator survives only if the query succeeded.
        const ComPtr<MarkedDevEnum> made(new MarkedDevEnum(answer_));
        return made->QueryInterface(riid, ppv);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    HRESULT create_;
    HRESULT answer_;
};

// What the enumerator that CoCreateInstance makes now answers.
HRESULT enumeratorAnswer(HRESULT *created = nullptr)
{
    ComPtr<ICreateDevEnum> devEnum;
    const HRESULT hr = CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_ICreateDevEnum, devEnum.putVoid());
    // The creation result is reported separately because the return value alone cannot tell a
    // creation failure from an enumerator's answer.
    if (created)
        *created = hr;
    // A failed or null creation returns its own code, so the result is either the creation failure
    // or the enumerator's answer.
    if (FAILED(hr) || !devEnum)
        return hr;
    ComPtr<IEnumMoniker> monikers;
    return devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, monikers.put(), 0);
}

DWORD registerFactory(HRESULT create, HRESULT answer)
{
    // The registry holds its own reference.
    const ComPtr<Factory> factory(new Factory(create, answer));
    // The registration result is not checked. A failed registration shows up as a zero cookie, and
    // createInstanceArguments shows that CoRegisterClassObject zeroes the cookie on E_INVALIDARG.
    DWORD cookie = 0;
    CoRegisterClassObject(CLSID_SystemDeviceEnum, factory->unknown(), CLSCTX_INPROC_SERVER,
                          REGCLS_MULTIPLEUSE, &cookie);
    return cookie;
}

} // namespace

class tst_PlatformCom : public QObject
{
    Q_OBJECT

private:
    SimulatedSystem m_system;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void referenceCounting();
    void queryInterface();
    void bstrOwnership();
    void variantClearFreesItsString();
    void initialiseTwice();
    void registeredClassObjectWins();
    void factoryFailurePassesThrough();
    void createInstanceArguments();
};

void tst_PlatformCom::initTestCase()
{
    const UvcGuid vendorUnit = {0x5d, 0xc7, 0x17, 0xa9, 0x19, 0x41, 0xda, 0x11,
                                0xae, 0x0e, 0x00, 0x0d, 0x56, 0xac, 0x7b, 0x4c};
    m_system.addUvcCamera(0, "PTZ Camera", UvcDescriptorBuilder::camera({vendorUnit}));
    // This makes m_system the process-wide system interface for every later call. cleanupTestCase
    // must undo it because m_system is destroyed with the fixture.
    SystemInterface::setCurrent(&m_system);
}

void tst_PlatformCom::cleanupTestCase()
{
    SystemInterface::setCurrent(nullptr);
}

void tst_PlatformCom::referenceCounting()
{
    // Measured against the count at entry, so the check does not depend on objects that other
    // tests left alive.
    const ULONG before = ComObjectsAlive();
    bool destroyed = false;
    auto *object = new Topology(&destroyed);
    QCOMPARE(ComObjectsAlive(), before + 1);
    // A new object starts with one reference, so the first AddRef returns 2.
    QCOMPARE(object->AddRef(), 2u);
    QCOMPARE(object->Release(), 1u);
    QVERIFY(!destroyed);
    QCOMPARE(object->Release(), 0u);
    QVERIFY(destroyed);
    QCOMPARE(ComObjectsAlive(), before);
}

void tst_PlatformCom::queryInterface()
{
    bool destroyed = false;
    auto *object = new Topology(&destroyed);
    // A plain upcast with no AddRef, so this pointer borrows the creation reference, and that
    // reference is released last.
    IKsTopologyInfo *topology = object;

    void *control = nullptr;
    QCOMPARE(topology->QueryInterface(IID_IKsControl, &control), S_OK);
    QVERIFY(control == static_cast<IKsControl *>(object));
    // One identity, whichever interface is asked.
    void *unknownA = nullptr;
    void *unknownB = nullptr;
    topology->QueryInterface(IID_IUnknown, &unknownA);
    static_cast<IKsControl *>(control)->QueryInterface(IID_IUnknown, &unknownB);
    QVERIFY(unknownA != nullptr && unknownA == unknownB);

    // Seeded with a non-null value so the test can tell that a failed query writes null rather
    // than leaving the old value in place.
    void *missing = reinterpret_cast<void *>(0x1);
    QCOMPARE(topology->QueryInterface(IID_IKsPropertySet, &missing), E_NOINTERFACE);
    QCOMPARE(missing, nullptr);
    QCOMPARE(topology->QueryInterface(IID_IKsControl, nullptr), E_POINTER);

    // Three references came from the successful queries. Releasing them all still leaves the
    // creation reference, so destruction waits for the Release at the end.
    static_cast<IUnknown *>(unknownA)->Release();
    static_cast<IUnknown *>(unknownB)->Release();
    static_cast<IKsControl *>(control)->Release();
    QVERIFY(!destroyed);
    topology->Release();
    QVERIFY(destroyed);
}

void tst_PlatformCom::bstrOwnership()
{
    const ULONG before = SysStringsAlive();
    BSTR text = SysAllocString(u"CLSID");
    QVERIFY(text != nullptr);
    // The length is in characters, not bytes: "CLSID" gives 5.
    QCOMPARE(SysStringLen(text), 5u);
    QCOMPARE(QString::fromUtf16(text), QStringLiteral("CLSID"));
    QCOMPARE(SysStringsAlive(), before + 1);

    // Only the first 3 characters of "abcdef" are copied, and a zero follows them at index 3.
    BSTR counted = SysAllocStringLen(u"abcdef", 3);
    QCOMPARE(SysStringLen(counted), 3u);
    QCOMPARE(counted[3], u'\0');
    // A null source still gets room for 2 characters, and the first of them reads as zero.
    BSTR blank = SysAllocStringLen(nullptr, 2);
    QCOMPARE(blank[0], u'\0');
    QCOMPARE(SysStringLen(blank), 2u);

    QCOMPARE(SysAllocString(nullptr), nullptr);
    QCOMPARE(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    SysFreeString(text);
    SysFreeString(counted);
    SysFreeString(blank);
    QCOMPARE(SysStringsAlive(), before);
}

void tst_PlatformCom::variantClearFreesItsString()
{
    const ULONG before = SysStringsAlive();
    VARIANT v;
    VariantInit(&v);
    QCOMPARE(v.vt, VT_EMPTY);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(u"x");
    // VariantClear frees the BSTR the VARIANT holds. This is why the live string count returns to
    // its starting value with no SysFreeString call.
    QCOMPARE(VariantClear(&v), S_OK);
    QCOMPARE(v.vt, VT_EMPTY);
    QCOMPARE(SysStringsAlive(), before);
}

void tst_PlatformCom::initialiseTwice()
{
    // The first call in the process may have come from elsewhere; the second is always S_FALSE.
    const HRESULT first = CoInitialize(nullptr);
    QVERIFY(first == S_OK || first == S_FALSE);
    QCOMPARE(CoInitialize(nullptr), S_FALSE);
}

void tst_PlatformCom::registeredClassObjectWins()
{
    const ULONG before = ComObjectsAlive();
    // The simulated camera: the platform's own enumerator lists it.
    const HRESULT platformAnswer = enumeratorAnswer();
    QCOMPARE(platformAnswer, S_OK);
    // The open count is recorded to show that answers from registered factories never open the
    // simulated device.
    const int opens = m_system.opens();

    const DWORD first = registerFactory(S_OK, 0x7);
    QVERIFY(first != 0);
    QCOMPARE(enumeratorAnswer(), 0x7);
    // The latest registration is the one used, and revoking it uncovers the earlier.
    const DWORD second = registerFactory(S_OK, 0x8);
    QCOMPARE(enumeratorAnswer(), 0x8);
    QCOMPARE(CoRevokeClassObject(second), S_OK);
    QCOMPARE(enumeratorAnswer(), 0x7);
    QCOMPARE(m_system.opens(), opens);
    QCOMPARE(CoRevokeClassObject(first), S_OK);
    QCOMPARE(enumeratorAnswer(), platformAnswer);
    // The cookie is already revoked, so a second revoke fails with CO_E_OBJNOTREG.
    QCOMPARE(CoRevokeClassObject(first), CO_E_OBJNOTREG);
    // The registry gave back its references: no factory is left.
    QCOMPARE(ComObjectsAlive(), before);
}

void tst_PlatformCom::factoryFailurePassesThrough()
{
    // Creation fails while the factory's enumerators would answer S_OK, so a success here would
    // mean the platform's own enumerator was used instead.
    const DWORD cookie = registerFactory(E_OUTOFMEMORY, S_OK);
    HRESULT created = S_OK;
    enumeratorAnswer(&created);
    QCOMPARE(created, E_OUTOFMEMORY);
    CoRevokeClassObject(cookie);
}

void tst_PlatformCom::createInstanceArguments()
{
    // Seeded non-null to show that the unregistered class leaves p null.
    void *p = reinterpret_cast<void *>(0x1);
    QCOMPARE(CoCreateInstance(CLSID_Proxy, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &p),
             REGDB_E_CLASSNOTREG);
    QCOMPARE(p, nullptr);
    QCOMPARE(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                              IID_ICreateDevEnum, nullptr),
             E_POINTER);
    bool destroyed = false;
    // Used only as an outer unknown. CoCreateInstance refuses aggregation, and the Release after
    // it drops the creation reference.
    auto *outer = new Topology(&destroyed);
    QCOMPARE(CoCreateInstance(CLSID_SystemDeviceEnum, outer->unknown(), CLSCTX_INPROC_SERVER,
                              IID_ICreateDevEnum, &p),
             CLASS_E_NOAGGREGATION);
    outer->Release();
    // The platform's own enumerator answers for its interface and refuses others.
    QCOMPARE(
        CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_IKsControl, &p),
        E_NOINTERFACE);
    QCOMPARE(p, nullptr);
    // Seeded non-zero to show that a rejected registration resets the cookie to 0.
    DWORD cookie = 5;
    QCOMPARE(CoRegisterClassObject(CLSID_Proxy, nullptr, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                   &cookie),
             E_INVALIDARG);
    QCOMPARE(cookie, 0u);
}

QTEST_GUILESS_MAIN(tst_PlatformCom)
#include "tst_platform_com.moc"
