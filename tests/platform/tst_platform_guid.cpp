// Identifiers and result codes: GUID identity is all 16 bytes, and each
// identifier the camera is reached through has the value its text gives.

#include "base_filter.h"
#include "device_enum.h"
#include "guid.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "win_types.h"

#include <QtTest>

#include <cstring>

// Checks the platform's GUID helpers. Equality and IsEqualGUID are tested against a single flipped
// bit in each of the sixteen bytes, the identifier constants against their registry text,
// StringFromGUID2 against a buffer that is one character short, and the HRESULT and
// KSPROPERTY_TYPE macros against their values. The metatype declaration lets data rows carry
// pointers to the identifier globals. textOf returns an empty string whenever the conversion does
// not report 39 characters.
Q_DECLARE_METATYPE(const GUID *)

namespace {

QString textOf(REFGUID guid)
{
    OLECHAR text[39];
    // The text is 38 characters (two braces, 32 hex digits and four hyphens), and the returned
    // count of 39 includes the terminating zero.
    if (StringFromGUID2(guid, text, 39) != 39)
        return QString();
    return QString::fromUtf16(text);
}

} // namespace

class tst_PlatformGuid : public QObject
{
    Q_OBJECT

private slots:
    void equalityUsesEveryByte_data();
    void equalityUsesEveryByte();
    void knownIdentifiers_data();
    void knownIdentifiers();
    void stringFromGuidNeedsRoom();
    void resultCodes();
};

void tst_PlatformGuid::equalityUsesEveryByte_data()
{
    QTest::addColumn<int>("byte");
    for (int i = 0; i < 16; ++i)
        QTest::newRow(qPrintable(QStringLiteral("byte %1").arg(i))) << i;
}

void tst_PlatformGuid::equalityUsesEveryByte()
{
    QFETCH(int, byte);
    const GUID a = KSNODETYPE_DEV_SPECIFIC;
    GUID b = a;
    QVERIFY(a == b);
    QVERIFY(!(a != b));
    // Flips the lowest bit of one byte through a byte view of b. Across the 16 rows, every byte of
    // the GUID, including Data4, takes part in the comparison.
    reinterpret_cast<unsigned char *>(&b)[byte] ^= 0x01;
    QVERIFY(!(a == b));
    QVERIFY(a != b);
    QVERIFY(!IsEqualGUID(a, b));
}

void tst_PlatformGuid::knownIdentifiers_data()
{
    QTest::addColumn<const GUID *>("guid");
    QTest::addColumn<QString>("text");

    QTest::newRow("CLSID_SystemDeviceEnum")
        << &CLSID_SystemDeviceEnum << "{62BE5D10-60EB-11D0-BD3B-00A0C911CE86}";
    QTest::newRow("IID_ICreateDevEnum")
        << &IID_ICreateDevEnum << "{29840822-5B84-11D0-BD3B-00A0C911CE86}";
    QTest::newRow("CLSID_VideoInputDeviceCategory")
        << &CLSID_VideoInputDeviceCategory << "{860BB310-5D01-11D0-BD3B-00A0C911CE86}";
    QTest::newRow("IID_IPropertyBag")
        << &IID_IPropertyBag << "{55272A00-42CB-11CE-8135-00AA004BB851}";
    QTest::newRow("IID_IBaseFilter")
        << &IID_IBaseFilter << "{56A86895-0AD4-11CE-B03A-0020AF0BA770}";
    QTest::newRow("IID_IKsTopologyInfo")
        << &IID_IKsTopologyInfo << "{720D4AC0-7533-11D0-A5D6-28DB04C10000}";
    QTest::newRow("IID_IKsControl") << &IID_IKsControl << "{28F54685-06FD-11D2-B27A-00A0C9223196}";
    QTest::newRow("IID_IKsPropertySet")
        << &IID_IKsPropertySet << "{31EFAC30-515C-11D0-A9AA-00AA0061BE93}";
    QTest::newRow("KSNODETYPE_DEV_SPECIFIC")
        << &KSNODETYPE_DEV_SPECIFIC << "{941C7AC0-C559-11D0-8A2B-00A0C9255AC1}";
    QTest::newRow("CLSID_Proxy") << &CLSID_Proxy << "{17CCA71B-ECD7-11D0-B908-00A0C9223196}";
    QTest::newRow("PROPSETID_VIDCAP_CAMERACONTROL")
        << &PROPSETID_VIDCAP_CAMERACONTROL << "{C6E13370-30AC-11D0-A18C-00A0C9118956}";
    QTest::newRow("PROPSETID_VIDCAP_VIDEOPROCAMP")
        << &PROPSETID_VIDCAP_VIDEOPROCAMP << "{C6E13360-30AC-11D0-A18C-00A0C9118956}";
}

void tst_PlatformGuid::knownIdentifiers()
{
    QFETCH(const GUID *, guid);
    QFETCH(QString, text);
    // The expected text is uppercase with braces, so a formatting difference fails the row just as
    // a wrong value would.
    QCOMPARE(textOf(*guid), text);
}

void tst_PlatformGuid::stringFromGuidNeedsRoom()
{
    OLECHAR text[39];
    text[0] = u'#';
    // With room for 38 the conversion returns 0, and the sentinel in text[0] shows that nothing
    // partial was written.
    QCOMPARE(StringFromGUID2(GUID_NULL, text, 38), 0);
    QCOMPARE(text[0], u'#');
    QCOMPARE(StringFromGUID2(GUID_NULL, text, 39), 39);
    QCOMPARE(QString::fromUtf16(text), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
}

void tst_PlatformGuid::resultCodes()
{
    // The Win32 code goes in the low 16 bits with facility 7 and the failure bit set:
    // ERROR_MORE_DATA, 0xEA, becomes 0x800700EA.
    QCOMPARE(uint32_t(HRESULT_FROM_WIN32(ERROR_MORE_DATA)), 0x800700EAu);
    // Zero maps to S_OK, not to a failure code.
    QCOMPARE(HRESULT_FROM_WIN32(0), S_OK);
    QVERIFY(SUCCEEDED(S_FALSE));
    QVERIFY(!FAILED(S_FALSE));
    // The top bit alone is enough to make an HRESULT a failure.
    QVERIFY(FAILED(static_cast<HRESULT>(0x80000000u)));
    QVERIFY(FAILED(E_FAIL) && FAILED(E_NOINTERFACE) && FAILED(E_POINTER));
    // The topology flag sits in the high bits, apart from the GET and SET bits.
    QCOMPARE(KSPROPERTY_TYPE_GET | KSPROPERTY_TYPE_TOPOLOGY, 0x10000001u);
    QCOMPARE(KSPROPERTY_TYPE_SET | KSPROPERTY_TYPE_TOPOLOGY, 0x10000002u);
}

QTEST_GUILESS_MAIN(tst_PlatformGuid)
#include "tst_platform_guid.moc"
