// libFuzzer entry point: the first byte is the node's interface number, the
// rest any bytes as its device's descriptors file.
#include "v4l2/uvc_topology.h"

#include <cstddef>
#include <cstdint>

#include <linux/usb/video.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const UvcTopology topology = UvcTopology::parse(data + 1, size - 1, data[0]);
    // Whatever the bytes, only units and terminals become nodes.
    for (const UvcNode &node : topology.nodes()) {
        if (node.subtype < UVC_VC_INPUT_TERMINAL || node.subtype > UVC_VC_EXTENSION_UNIT)
            __builtin_trap();
    }
    return 0;
}
