// One complete MoveUpStart on the simulated camera: enumerate the nodes, probe
// them, bind, read the descriptors, scan the topology, query the interfaces and
// send the request. The trace line goes to /dev/null, so the figure is the
// backend's and camera control's own work, without a USB transfer.
//
// Three machines: the camera alone; the camera first among 8 video nodes, where
// the six nodes after it should cost nothing; and the camera last, after six
// capture nodes of another driver, each of which has to be looked at.
#include "camera_control.h"
#include "simulated_system.h"
#include "uvc_descriptor_builder.h"
#include "v4l2/system_interface.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <unistd.h>

namespace {

const UvcGuid kVendorUnit = {0x5d, 0xc7, 0x17, 0xa9, 0x19, 0x41, 0xda, 0x11,
                             0xae, 0x0e, 0x00, 0x0d, 0x56, 0xac, 0x7b, 0x4c};

enum class Machine
{
    CameraAlone,
    CameraFirstOfEight,
    CameraLastOfEight
};

// Capture nodes of a driver that is not UVC, as a capture card or a loopback
// device shows them.
void addOtherNodes(SimulatedSystem *sim, unsigned first, unsigned count)
{
    for (unsigned index = first; index < first + count; ++index)
        sim->addNode(index, V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING, "Capture Card", "vivid");
}

void setUp(SimulatedSystem *sim, Machine machine)
{
    const std::vector<uint8_t> camera = UvcDescriptorBuilder::camera({kVendorUnit});
    switch (machine) {
    case Machine::CameraAlone:
        sim->addUvcCamera(0, "PTZ Camera", camera);
        break;
    case Machine::CameraFirstOfEight:
        sim->addUvcCamera(0, "PTZ Camera", camera);
        addOtherNodes(sim, 2, 6);
        break;
    case Machine::CameraLastOfEight:
        addOtherNodes(sim, 0, 6);
        sim->addUvcCamera(6, "PTZ Camera", camera);
        break;
    }
}

void MoveUpStartOnSimulatedCamera(benchmark::State &state, Machine machine)
{
    SimulatedSystem sim;
    setUp(&sim, machine);
    SystemInterface::setCurrent(&sim);

    std::fflush(stderr);
    const int savedErr = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(null, STDERR_FILENO);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoveUpStart());
        // The simulation logs every ioctl and open; keep its logs from growing.
        sim.clearIoctls();
        sim.clearOpenLog();
    }
    std::fflush(stderr);
    dup2(savedErr, STDERR_FILENO);
    close(savedErr);
    close(null);

    // Real nodes cost far more to open than simulated ones, and each open can
    // wake a device from autosuspend: the count is the figure to watch.
    state.counters["opens"] = benchmark::Counter(sim.opens(), benchmark::Counter::kAvgIterations);
    ReleaseVideoDevice();
    SystemInterface::setCurrent(nullptr);
    if (sim.openDescriptors() != 0 || sim.badCloses() != 0)
        state.SkipWithError("descriptors left open or closed twice");
}

} // namespace

BENCHMARK_CAPTURE(MoveUpStartOnSimulatedCamera, camera_alone, Machine::CameraAlone)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MoveUpStartOnSimulatedCamera, camera_first_of_8, Machine::CameraFirstOfEight)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MoveUpStartOnSimulatedCamera, camera_last_of_8, Machine::CameraLastOfEight)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
