// libFuzzer entry point: any bytes as a device's descriptors file.
#include "v4l2/uvc_topology.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const UvcTopology topology = UvcTopology::parse(data, size);
    unsigned sum = 0;
    for (const UvcNode &node : topology.nodes())
        sum += node.id + node.guid[15];
    return sum == 0xffffffff ? 1 : 0;
}
