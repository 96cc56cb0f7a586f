#ifndef TESTS_V4L2_UVC_DESCRIPTOR_BUILDER_H
#define TESTS_V4L2_UVC_DESCRIPTOR_BUILDER_H

#include <array>
#include <cstdint>
#include <vector>

using UvcGuid = std::array<uint8_t, 16>;

// Builds the raw descriptors file of a USB camera as sysfs shows it: the
// device descriptor, then one configuration with an interface association,
// the VideoControl interface with the units and terminals added here, and a
// VideoStreaming interface with one format and frame. A device with several
// video functions has one such group per function: function i has the
// VideoControl interface 2i and the VideoStreaming interface 2i + 1.
class UvcDescriptorBuilder
{
public:
    UvcDescriptorBuilder &inputTerminal(uint8_t id);
    UvcDescriptorBuilder &processingUnit(uint8_t id, uint8_t source);
    UvcDescriptorBuilder &selectorUnit(uint8_t id, const std::vector<uint8_t> &sources);
    UvcDescriptorBuilder &extensionUnit(uint8_t id, const UvcGuid &guid, uint8_t source);
    UvcDescriptorBuilder &outputTerminal(uint8_t id, uint8_t source);
    // Any bytes, placed among the VideoControl descriptors as they are.
    UvcDescriptorBuilder &raw(const std::vector<uint8_t> &bytes);

    // A device with this one function.
    std::vector<uint8_t> build() const;
    static std::vector<uint8_t> device(const std::vector<UvcDescriptorBuilder> &functions);

    // The typical camera: input terminal 1, processing unit 2, the given
    // extension units as units 3, 4, ... and the output terminal last.
    static UvcDescriptorBuilder cameraFunction(const std::vector<UvcGuid> &extensionUnits);
    static std::vector<uint8_t> camera(const std::vector<UvcGuid> &extensionUnits);

private:
    void appendFunction(std::vector<uint8_t> *out, uint8_t controlInterface) const;

    std::vector<uint8_t> m_controlDescriptors;
};

#endif // TESTS_V4L2_UVC_DESCRIPTOR_BUILDER_H
