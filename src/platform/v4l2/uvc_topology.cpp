#include "uvc_topology.h"

#include <cstring>

#include <linux/usb/ch9.h>
#include <linux/usb/video.h>

namespace {

// Fixed parts of the class-specific VideoControl descriptors (UVC 1.1, 3.7.2).
constexpr size_t kInputTerminalSize = 8;
constexpr size_t kOutputTerminalSize = 9;
constexpr size_t kSelectorUnitFixedSize = 6;   // + bNrInPins
constexpr size_t kProcessingUnitFixedSize = 9; // + bControlSize
constexpr size_t kExtensionUnitFixedSize = 24; // + bNrInPins + bControlSize
constexpr size_t kGuidOffset = 4;
constexpr size_t kExtensionNrInPinsOffset = 21;

// Fields of the standard interface descriptor (USB 2.0, 9.6.5).
constexpr size_t kInterfaceNumberOffset = 2;
constexpr size_t kAlternateSettingOffset = 3;
constexpr size_t kInterfaceClassOffset = 5;
constexpr size_t kInterfaceSubClassOffset = 6;

} // namespace

bool UvcNode::isExtensionUnit() const
{
    return subtype == UVC_VC_EXTENSION_UNIT;
}

UvcTopology UvcTopology::parse(const uint8_t *data, size_t size, uint8_t interfaceNumber)
{
    UvcTopology topology;
    if (!data)
        return topology;

    // A device can have several video functions, each with a VideoControl
    // interface of its own; only the node's own one is its camera.
    bool inControlInterface = false;
    unsigned configurations = 0;
    size_t pos = 0;
    while (size - pos >= 2) {
        const uint8_t *descriptor = data + pos;
        const size_t length = descriptor[0];
        const uint8_t type = descriptor[1];
        if (length < 2 || length > size - pos)
            break;

        if (type == USB_DT_CONFIG) {
            // Only the first configuration: a second one would repeat its
            // interfaces and shift every node index after them.
            if (++configurations > 1)
                break;
            inControlInterface = false;
        } else if (type == USB_DT_INTERFACE) {
            if (length < USB_DT_INTERFACE_SIZE)
                break;
            inControlInterface = descriptor[kInterfaceNumberOffset] == interfaceNumber &&
                                 descriptor[kAlternateSettingOffset] == 0 &&
                                 descriptor[kInterfaceClassOffset] == USB_CLASS_VIDEO &&
                                 descriptor[kInterfaceSubClassOffset] == UVC_SC_VIDEOCONTROL;
        } else if (type == USB_DT_CS_INTERFACE && inControlInterface) {
            if (!topology.addNode(descriptor, length))
                break;
        }
        pos += length;
    }
    return topology;
}

bool UvcTopology::addNode(const uint8_t *descriptor, size_t length)
{
    if (length < 3)
        return false;

    size_t needed = 0;
    switch (descriptor[2]) {
    case UVC_VC_INPUT_TERMINAL:
        needed = kInputTerminalSize;
        break;
    case UVC_VC_OUTPUT_TERMINAL:
        needed = kOutputTerminalSize;
        break;
    case UVC_VC_SELECTOR_UNIT:
        if (length < kSelectorUnitFixedSize)
            return false;
        needed = kSelectorUnitFixedSize + descriptor[4];
        break;
    case UVC_VC_PROCESSING_UNIT:
        if (length < kProcessingUnitFixedSize)
            return false;
        needed = kProcessingUnitFixedSize + descriptor[7];
        break;
    case UVC_VC_EXTENSION_UNIT: {
        if (length < kExtensionUnitFixedSize)
            return false;
        const size_t pins = descriptor[kExtensionNrInPinsOffset];
        // bControlSize follows the source ids; it must itself lie inside.
        if (kExtensionNrInPinsOffset + 1 + pins >= length)
            return false;
        const size_t controlSize = descriptor[kExtensionNrInPinsOffset + 1 + pins];
        needed = kExtensionUnitFixedSize + pins + controlSize;
        break;
    }
    default:
        // The header and anything newer than we know are not nodes.
        return true;
    }
    if (length < needed)
        return false;

    UvcNode node;
    node.subtype = descriptor[2];
    node.id = descriptor[3];
    if (node.isExtensionUnit())
        std::memcpy(node.guid.data(), descriptor + kGuidOffset, node.guid.size());
    m_nodes.push_back(node);
    return true;
}
