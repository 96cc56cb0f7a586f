// The VideoControl parser over real-shaped and damaged descriptor files.
#include "uvc_descriptor_builder.h"
#include "v4l2/uvc_topology.h"

#include <QtTest>

#include <linux/usb/ch9.h>
#include <linux/usb/video.h>

namespace {

// Two arbitrary GUIDs; kVendorHex and kOtherHex below spell their 16 bytes in order, as describe
// prints them.
const UvcGuid kVendorUnit = {0x5d, 0xc7, 0x17, 0xa9, 0x19, 0x41, 0xda, 0x11,
                             0xae, 0x0e, 0x00, 0x0d, 0x56, 0xac, 0x7b, 0x4c};
const UvcGuid kOtherUnit = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                            0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10};

// Copies the builder's bytes into a QByteArray, whose size is an int, hence the cast.
QByteArray bytes(const std::vector<uint8_t> &data)
{
    return QByteArray(reinterpret_cast<const char *>(data.data()), static_cast<int>(data.size()));
}

// "IT1 PU2 XU3{5dc717a9...} OT4": kind, id and, for extension units, the GUID.
QString describe(const UvcTopology &topology)
{
    QStringList parts;
    for (const UvcNode &node : topology.nodes()) {
        QString kind;
        switch (node.subtype) {
        case UVC_VC_INPUT_TERMINAL:
            kind = "IT";
            break;
        case UVC_VC_OUTPUT_TERMINAL:
            kind = "OT";
            break;
        case UVC_VC_SELECTOR_UNIT:
            kind = "SU";
            break;
        case UVC_VC_PROCESSING_UNIT:
            kind = "PU";
            break;
        case UVC_VC_EXTENSION_UNIT:
            kind = "XU";
            break;
        // Any other subtype prints as "?", so an unexpected node still shows up in the string and
        // fails the comparison.
        default:
            kind = "?";
            break;
        }
        QString part = kind + QString::number(node.id);
        // Only extension units carry a GUID; its 16 bytes print as lowercase hex between braces,
        // which is why kVendorHex has that form.
        if (node.isExtensionUnit())
            part += "{" + bytes({node.guid.begin(), node.guid.end()}).toHex() + "}";
        parts << part;
    }
    return parts.join(' ');
}

// Wraps UvcTopology::parse for a QByteArray; interfaceNumber 0 is the VideoControl interface in
// every single-function build used here.
UvcTopology parse(const QByteArray &data, uint8_t interfaceNumber = 0)
{
    return UvcTopology::parse(reinterpret_cast<const uint8_t *>(data.constData()),
                              static_cast<size_t>(data.size()), interfaceNumber);
}

// A colour camera and an infrared camera in one USB device, each a video
// function with its own VideoControl interface; the infrared one has a vendor
// unit of its own, unit 9.
UvcDescriptorBuilder colourFunction()
{
    // Parses as IT1 PU2 XU3{vendor} OT4, the same string the single-camera rows expect.
    return UvcDescriptorBuilder::cameraFunction({kVendorUnit});
}

UvcDescriptorBuilder infraredFunction()
{
    UvcDescriptorBuilder builder;
    // Ids 1, 9 and 10 differ from the colour function's 1 to 4, so a parse that picks up the wrong
    // function's units gives a different string.
    builder.inputTerminal(1).extensionUnit(9, kOtherUnit, 1).outputTerminal(10, 9);
    return builder;
}

// Index of the first byte of the first extension unit descriptor.
int extensionUnitOffset(const QByteArray &data)
{
    // Gives -1 if the bytes are absent; the damaged rows use the offset to change single bytes
    // inside that descriptor.
    return data.indexOf(QByteArray::fromHex("1c2406"));
}

// Must match kVendorUnit and kOtherUnit byte for byte, as describe formats them.
const QString kVendorHex = "{5dc717a91941da11ae0e000d56ac7b4c}";
const QString kOtherHex = "{0102030405060708090a0b0c0d0e0f10}";

} // namespace

class tst_UvcTopology : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("descriptors");
        QTest::addColumn<QString>("expected");

        // Base for every damaged row below: each copies it and changes or cuts bytes, so only that
        // change explains the different result.
        const QByteArray one = bytes(UvcDescriptorBuilder::camera({kVendorUnit}));

        QTest::newRow("no extension unit")
            << bytes(UvcDescriptorBuilder::camera({})) << "IT1 PU2 OT3";
        QTest::newRow("one extension unit") << one << "IT1 PU2 XU3" + kVendorHex + " OT4";
        QTest::newRow("two extension units")
            << bytes(UvcDescriptorBuilder::camera({kOtherUnit, kVendorUnit}))
            << "IT1 PU2 XU3" + kOtherHex + " XU4" + kVendorHex + " OT5";
        QTest::newRow("selector unit") << bytes(UvcDescriptorBuilder()
                                                    .inputTerminal(1)
                                                    .inputTerminal(2)
                                                    .selectorUnit(3, {1, 2})
                                                    .outputTerminal(4, 3)
                                                    .build())
                                       << "IT1 IT2 SU3 OT4";
        QTest::newRow("empty file") << QByteArray() << "";
        // A USB device descriptor is 18 bytes long, so left(18) keeps it alone and no VideoControl
        // unit follows it.
        QTest::newRow("device descriptor only") << one.left(18) << "";

        // wTotalLength says the configuration ends after its own 9 bytes.
        QByteArray shortTotal = one;
        // The configuration descriptor starts at byte 18, and its bytes 2 and 3 hold the
        // little-endian wTotalLength, here 9. Every unit is still expected, so the parser walks
        // the actual bytes rather than stopping at the declared total.
        shortTotal[18 + 2] = 9;
        shortTotal[18 + 3] = 0;
        QTest::newRow("wTotalLength not trusted")
            << shortTotal << "IT1 PU2 XU3" + kVendorHex + " OT4";

        // mid(18) drops the second build's device descriptor and appends only its configuration;
        // the expected string holds the first configuration's units alone.
        QTest::newRow("second configuration ignored")
            << one + bytes(UvcDescriptorBuilder::camera({})).mid(18)
            << "IT1 PU2 XU3" + kVendorHex + " OT4";

        // The same descriptors behind an audio control interface.
        QByteArray audio = one;
        const int controlInterface = audio.indexOf(QByteArray::fromHex("09040000010e01"));
        // Offset 5 of a USB interface descriptor is bInterfaceClass, and 0x01 is the audio class,
        // so the units after it belong to no video interface and none are listed.
        audio[controlInterface + 5] = 0x01;
        QTest::newRow("units of another class") << audio << "";

        const int xu = extensionUnitOffset(one);
        // Cut 10 bytes into the extension unit: the units before it survive, and the partial unit
        // and everything after it are dropped.
        QTest::newRow("truncated inside an extension unit") << one.left(xu + 10) << "IT1 PU2";

        QByteArray zero = one;
        // xu is the unit's bLength byte. A length of 0 cannot advance the walk, and the expected
        // IT1 PU2 shows parsing stops there.
        zero[xu] = 0;
        QTest::newRow("zero-length descriptor") << zero << "IT1 PU2";

        QByteArray overlong = one;
        // A claimed 255 bytes reaches past the end of the data, so parsing stops at this unit.
        overlong[xu] = char(0xff);
        QTest::newRow("overlong descriptor") << overlong << "IT1 PU2";

        QByteArray tooShort = one;
        // Length 20 is a readable descriptor but too short for the GUID and counts, so the unit is
        // rejected; OT4 after it is lost as well.
        tooShort[xu] = 20;
        QTest::newRow("extension unit shorter than its GUID and counts") << tooShort << "IT1 PU2";

        QByteArray pins = one;
        // Per the row name, this byte makes the unit's inputs reach past its end; the unit and
        // everything after it are dropped.
        pins[xu + 21] = char(200);
        QTest::newRow("extension unit pins past its end") << pins << "IT1 PU2";

        QByteArray controls = one;
        controls[xu + 23] = 5; // bControlSize 5 leaves no room for iExtension
        QTest::newRow("extension unit controls past its end") << controls << "IT1 PU2";

        // A class-specific descriptor with bLength 2 holds no subtype, so parsing stops at it; OT2
        // after it is dropped and only IT1 remains.
        QTest::newRow("one-byte class descriptor") << bytes(UvcDescriptorBuilder()
                                                                .inputTerminal(1)
                                                                .raw({2, 0x24})
                                                                .outputTerminal(2, 1)
                                                                .build())
                                                   << "IT1";
    }

    void parse()
    {
        QFETCH(QByteArray, descriptors);
        QFETCH(QString, expected);
        // The leading :: picks the helper at namespace scope, since inside the class parse names
        // this slot.
        QCOMPARE(describe(::parse(descriptors)), expected);
    }

    // Only the units of the asked VideoControl interface count, wherever its
    // function stands in the device.
    void parseOneInterface_data()
    {
        QTest::addColumn<QByteArray>("descriptors");
        // Held as an int column and narrowed to uint8_t when parsed.
        QTest::addColumn<int>("interfaceNumber");
        QTest::addColumn<QString>("expected");

        const QString colour = "IT1 PU2 XU3" + kVendorHex + " OT4";
        const QString infrared = "IT1 XU9" + kOtherHex + " OT10";
        // In a two-function device, interfaces 0 and 2 are the VideoControl interfaces, and per
        // the "streaming interface" row, 1 is the first function's streaming interface.
        const QByteArray colourFirst =
            bytes(UvcDescriptorBuilder::device({colourFunction(), infraredFunction()}));
        const QByteArray infraredFirst =
            bytes(UvcDescriptorBuilder::device({infraredFunction(), colourFunction()}));
        QTest::newRow("colour function, first of two") << colourFirst << 0 << colour;
        QTest::newRow("infrared function, second of two") << colourFirst << 2 << infrared;
        QTest::newRow("infrared function, first of two") << infraredFirst << 0 << infrared;
        QTest::newRow("colour function, second of two") << infraredFirst << 2 << colour;
        QTest::newRow("streaming interface") << colourFirst << 1 << "";
        // 4 is past every interface the device has, so no units are listed.
        QTest::newRow("interface the device does not have") << colourFirst << 4 << "";

        // An alternate setting of the control interface, with a unit of its own.
        QTest::newRow("alternate setting ignored")
            << bytes(UvcDescriptorBuilder()
                         .inputTerminal(1)
                         .outputTerminal(2, 1)
                         .raw({USB_DT_INTERFACE_SIZE, USB_DT_INTERFACE, 0, 1, 0, USB_CLASS_VIDEO,
                               UVC_SC_VIDEOCONTROL, 0, 0})
                         .extensionUnit(9, kVendorUnit, 1)
                         .build())
            << 0 << "IT1 OT2";
    }

    void parseOneInterface()
    {
        QFETCH(QByteArray, descriptors);
        QFETCH(int, interfaceNumber);
        QFETCH(QString, expected);
        QCOMPARE(describe(::parse(descriptors, uint8_t(interfaceNumber))), expected);
    }

    // Cutting the file at any byte keeps a prefix of the whole topology.
    void everyTruncationIsAPrefix()
    {
        const QByteArray full = bytes(UvcDescriptorBuilder::camera({kOtherUnit, kVendorUnit}));
        const QString whole = describe(::parse(full));
        // Runs from 0, the empty file, through full.size(), the whole file, so both ends are
        // covered.
        for (int size = 0; size <= full.size(); ++size) {
            // A heap copy of exactly `size` bytes, so ASan sees any overread.
            const std::vector<uint8_t> cut(full.begin(), full.begin() + size);
            const QString part = describe(UvcTopology::parse(cut.data(), cut.size(), 0));
            // Each truncated parse must yield a prefix of the full node string; on failure the
            // message shows the size and what was parsed.
            QVERIFY2(whole.startsWith(part), qPrintable(QString::number(size) + ": " + part));
        }
    }

    // A null pointer with a nonzero size must give an empty topology, not a read.
    void nullData() { QVERIFY(UvcTopology::parse(nullptr, 100, 0).nodes().empty()); }
};

QTEST_GUILESS_MAIN(tst_UvcTopology)
#include "tst_uvc_topology.moc"
