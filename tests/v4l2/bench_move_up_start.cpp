// One complete MoveUpStart on the simulated camera: enumerate the nodes, probe
// each, bind, read the descriptors, scan the topology, query the interfaces and
// send the request. The trace line goes to /dev/null, so the figure is the
// backend's and camera control's own work, without a USB transfer.
#include "camera_control.h"
#include "simulated_system.h"
#include "uvc_descriptor_builder.h"
#include "v4l2/system_interface.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const UvcGuid kVendorUnit = {0x5d, 0xc7, 0x17, 0xa9, 0x19, 0x41, 0xda, 0x11,
                             0xae, 0x0e, 0x00, 0x0d, 0x56, 0xac, 0x7b, 0x4c};

void MoveUpStartOnSimulatedCamera(benchmark::State &state)
{
    SimulatedSystem sim;
    sim.addUvcCamera(0, "PTZ Camera", UvcDescriptorBuilder::camera({kVendorUnit}));
    SystemInterface::setCurrent(&sim);

    std::fflush(stderr);
    const int savedErr = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(null, STDERR_FILENO);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoveUpStart());
        // The simulation logs every ioctl; keep its log from growing.
        sim.clearIoctls();
    }
    std::fflush(stderr);
    dup2(savedErr, STDERR_FILENO);
    close(savedErr);
    close(null);

    ReleaseVideoDevice();
    SystemInterface::setCurrent(nullptr);
    if (sim.openDescriptors() != 0 || sim.badCloses() != 0)
        state.SkipWithError("descriptors left open or closed twice");
}

} // namespace

BENCHMARK(MoveUpStartOnSimulatedCamera)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
