#ifndef PLATFORM_V4L2_UVC_TOPOLOGY_H
#define PLATFORM_V4L2_UVC_TOPOLOGY_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// One unit or terminal of a camera's UVC VideoControl interface.
struct UvcNode
{
    uint8_t subtype = 0; // UVC_VC_INPUT_TERMINAL ... UVC_VC_EXTENSION_UNIT
    uint8_t id = 0;      // bTerminalID or bUnitID, the address of its controls
    // guidExtensionCode, bytes as on the wire; extension units only.
    std::array<uint8_t, 16> guid{};

    bool isExtensionUnit() const;
};

// The units and terminals of one VideoControl interface, read from the raw
// descriptors of its USB device that sysfs exposes: the device descriptor
// followed by the configuration blobs.
class UvcTopology
{
public:
    // The class-specific descriptors of the VideoControl interface
    // interfaceNumber (alternate setting 0) of the first configuration. The
    // descriptors come from the device. Each bLength is checked against what is
    // left and against what its kind needs; the first one that does not fit
    // ends the walk, keeping the nodes found before it.
    static UvcTopology parse(const uint8_t *data, size_t size, uint8_t interfaceNumber);

    const std::vector<UvcNode> &nodes() const { return m_nodes; }

private:
    bool addNode(const uint8_t *descriptor, size_t length);

    std::vector<UvcNode> m_nodes;
};

#endif // PLATFORM_V4L2_UVC_TOPOLOGY_H
