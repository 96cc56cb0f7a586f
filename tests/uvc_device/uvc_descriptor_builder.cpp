/*
 * Builds raw USB descriptor bytes for simulated UVC cameras. A builder gathers one function's
 * class-specific control descriptors through chained calls. appendFunction wraps them in an
 * interface association, a control interface with its header, an interrupt endpoint and a
 * streaming interface. device puts a device descriptor and one configuration in front of any
 * number of functions. cameraFunction and camera give the usual chain of input terminal,
 * processing unit, extension units and output terminal.
 */
#include "uvc_descriptor_builder.h"

#include <linux/usb/ch9.h>
#include <linux/usb/video.h>

namespace {

void append(std::vector<uint8_t> *out, std::initializer_list<uint8_t> bytes)
{
    out->insert(out->end(), bytes.begin(), bytes.end());
}

// In this helper the interface class is always video, and the alternate setting is 0; only the
// number, subclass and endpoint count vary.
void appendInterface(std::vector<uint8_t> *out, uint8_t number, uint8_t subclass, uint8_t endpoints)
{
    append(out, {USB_DT_INTERFACE_SIZE, USB_DT_INTERFACE, number, 0, endpoints, USB_CLASS_VIDEO,
                 subclass, 0, 0});
}

// A streaming interface: its class-specific subtypes reuse the numbers of the
// control interface's units, which the parser must not take for units.
void appendStreamingInterface(std::vector<uint8_t> *out, uint8_t number)
{
    appendInterface(out, number, UVC_SC_VIDEOSTREAMING, 0);
    append(out, {14, USB_DT_CS_INTERFACE, UVC_VS_INPUT_HEADER, 1, 0, 0, 0x81, 0, 3, 0, 0, 0, 1, 0});
    std::vector<uint8_t> format = {27, USB_DT_CS_INTERFACE, UVC_VS_FORMAT_UNCOMPRESSED, 1, 1};
    // The descriptor is zero-filled up to the length its first byte declares, so the bytes written
    // and the declared length agree.
    format.resize(27, 0);
    out->insert(out->end(), format.begin(), format.end());
    std::vector<uint8_t> frame = {30, USB_DT_CS_INTERFACE, UVC_VS_FRAME_UNCOMPRESSED, 1, 0};
    frame.resize(30, 0);
    out->insert(out->end(), frame.begin(), frame.end());
}

} // namespace

UvcDescriptorBuilder &UvcDescriptorBuilder::inputTerminal(uint8_t id)
{
    // A camera terminal: 15 bytes and a 3-byte control bitmap.
    append(&m_controlDescriptors, {18, USB_DT_CS_INTERFACE, UVC_VC_INPUT_TERMINAL, id, 0x01, 0x02,
                                   0, 0, 0, 0, 0, 0, 0, 0, 3, 0x0e, 0x2a, 0x00});
    return *this;
}

UvcDescriptorBuilder &UvcDescriptorBuilder::processingUnit(uint8_t id, uint8_t source)
{
    append(&m_controlDescriptors, {13, USB_DT_CS_INTERFACE, UVC_VC_PROCESSING_UNIT, id, source, 0,
                                   0x40, 3, 0x7f, 0x17, 0x00, 0, 0});
    return *this;
}

UvcDescriptorBuilder &UvcDescriptorBuilder::selectorUnit(uint8_t id,
                                                         const std::vector<uint8_t> &sources)
{
    // The length byte counts five fixed bytes, one byte per source and the trailing zero, so two
    // sources give 8.
    m_controlDescriptors.push_back(static_cast<uint8_t>(6 + sources.size()));
    append(&m_controlDescriptors,
           {USB_DT_CS_INTERFACE, UVC_VC_SELECTOR_UNIT, id, static_cast<uint8_t>(sources.size())});
    m_controlDescriptors.insert(m_controlDescriptors.end(), sources.begin(), sources.end());
    m_controlDescriptors.push_back(0);
    return *this;
}

UvcDescriptorBuilder &UvcDescriptorBuilder::extensionUnit(uint8_t id, const UvcGuid &guid,
                                                          uint8_t source)
{
    // One source pin and a 3-byte control bitmap: 24 + 1 + 3 bytes.
    append(&m_controlDescriptors, {28, USB_DT_CS_INTERFACE, UVC_VC_EXTENSION_UNIT, id});
    m_controlDescriptors.insert(m_controlDescriptors.end(), guid.begin(), guid.end());
    // The 28 in the length byte counts the four bytes before the GUID and these eight after it, so
    // it holds for a 16-byte GUID.
    append(&m_controlDescriptors, {24, 1, source, 3, 0xff, 0xff, 0xff, 0});
    return *this;
}

UvcDescriptorBuilder &UvcDescriptorBuilder::outputTerminal(uint8_t id, uint8_t source)
{
    append(&m_controlDescriptors,
           {9, USB_DT_CS_INTERFACE, UVC_VC_OUTPUT_TERMINAL, id, 0x01, 0x01, 0, source, 0});
    return *this;
}

// Appends the bytes as given; no length or type is checked.
UvcDescriptorBuilder &UvcDescriptorBuilder::raw(const std::vector<uint8_t> &bytes)
{
    m_controlDescriptors.insert(m_controlDescriptors.end(), bytes.begin(), bytes.end());
    return *this;
}

void UvcDescriptorBuilder::appendFunction(std::vector<uint8_t> *out, uint8_t controlInterface) const
{
    append(out, {8, USB_DT_INTERFACE_ASSOCIATION, controlInterface, 2, USB_CLASS_VIDEO,
                 UVC_SC_VIDEO_INTERFACE_COLLECTION, 0, 0});
    appendInterface(out, controlInterface, UVC_SC_VIDEOCONTROL, 1);
    // The header's total counts the header itself and every control descriptor gathered. For
    // example, 300 bytes are split little-endian as 0x2c, 0x01.
    const uint16_t headerTotal = static_cast<uint16_t>(13 + m_controlDescriptors.size());
    append(out, {13, USB_DT_CS_INTERFACE, UVC_VC_HEADER, 0x10, 0x01,
                 static_cast<uint8_t>(headerTotal & 0xff), static_cast<uint8_t>(headerTotal >> 8),
                 0x00, 0x6c, 0xdc, 0x02, 1, static_cast<uint8_t>(controlInterface + 1)});
    out->insert(out->end(), m_controlDescriptors.begin(), m_controlDescriptors.end());
    // Each function's interrupt endpoint address follows its control interface: 0x83 for interface
    // 0, 0x85 for interface 2.
    append(out, {7, USB_DT_ENDPOINT, static_cast<uint8_t>(0x83 + controlInterface), 0x03, 0x10,
                 0x00, 0x06});
    append(out, {5, USB_DT_CS_ENDPOINT, UVC_EP_INTERRUPT, 0x10, 0x00});
    // The streaming interface takes the number right after the control interface, which is the one
    // the header named as its own.
    appendStreamingInterface(out, static_cast<uint8_t>(controlInterface + 1));
}

std::vector<uint8_t> UvcDescriptorBuilder::build() const
{
    return device({*this});
}

std::vector<uint8_t>
UvcDescriptorBuilder::device(const std::vector<UvcDescriptorBuilder> &functions)
{
    std::vector<uint8_t> config;
    // Each function has two interfaces, a control one and a streaming one.
    const uint8_t interfaces = static_cast<uint8_t>(2 * functions.size());
    append(&config, {USB_DT_CONFIG_SIZE, USB_DT_CONFIG, 0, 0, interfaces, 1, 0, 0x80, 250});
    uint8_t controlInterface = 0;
    for (const UvcDescriptorBuilder &function : functions) {
        function.appendFunction(&config, controlInterface);
        controlInterface = static_cast<uint8_t>(controlInterface + 2);
    }
    // The total length is known only once every function is appended, so it is patched into the
    // two zero bytes afterwards, low byte first.
    config[2] = static_cast<uint8_t>(config.size() & 0xff);
    config[3] = static_cast<uint8_t>(config.size() >> 8);

    // Grown in place: a vector that starts as the 18 bytes alone makes GCC 12 at
    // -O3 warn, wrongly, that the copy reads past them.
    std::vector<uint8_t> file;
    file.reserve(USB_DT_DEVICE_SIZE + config.size());
    append(&file, {USB_DT_DEVICE_SIZE, USB_DT_DEVICE, 0x00, 0x02, 0xef, 0x02, 0x01, 0x40, 0x34,
                   0x12, 0x78, 0x56, 0x00, 0x01, 1, 2, 0, 1});
    file.insert(file.end(), config.begin(), config.end());
    return file;
}

UvcDescriptorBuilder
UvcDescriptorBuilder::cameraFunction(const std::vector<UvcGuid> &extensionUnits)
{
    UvcDescriptorBuilder builder;
    // Ids chain upwards, each unit fed by the one before. With two GUIDs the extension units are 3
    // and 4, and the output terminal is 5, taking its input from 4. With no GUIDs the output
    // terminal is 3, fed by the processing unit.
    builder.inputTerminal(1).processingUnit(2, 1);
    uint8_t id = 3;
    for (const UvcGuid &guid : extensionUnits) {
        builder.extensionUnit(id, guid, static_cast<uint8_t>(id - 1));
        ++id;
    }
    builder.outputTerminal(id, static_cast<uint8_t>(id - 1));
    return builder;
}

std::vector<uint8_t> UvcDescriptorBuilder::camera(const std::vector<UvcGuid> &extensionUnits)
{
    return cameraFunction(extensionUnits).build();
}
