// A key press and a key release through the panel, from the key event to the
// camera request on a fake camera, beside the same events reaching the key
// handlers of a window that does nothing with them. The panel's trace lines
// and the camera's go to /dev/null, as they would to a terminal nobody reads.
//
//     bench_panel_keys --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// Under an X server (xvfb-run) the panel asks the server to tell a held key's
// repeats from its release, and a release stops the camera at once. Without a
// display it runs on the offscreen platform, which cannot tell them: there a
// release waits for a repeat that never comes, and its figure is that wait.
#include "camera_control.h"
#include "fake_platform.h"
#include "main_widget.h"
#include "state_button.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The least a window can do with a key: take it.
class Minimal_Window : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++presses; }
    void keyReleaseEvent(QKeyEvent *) override { ++releases; }
};

ulong gKeyTime = 1000;

void sendKey(QWidget *window, QEvent::Type type)
{
    QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier);
    event.setTimestamp(++gKeyTime);
    QApplication::sendEvent(window, &event);
}

void show(QWidget *window)
{
    window->show();
    window->activateWindow();
    // A window that is not active takes no key.
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stdout, "the window did not get the focus\n");
}

// The button is up again when the panel has decided the release and sent the
// stop, at once or after its wait for a repeat.
void releaseAndSettle(QWidget *panel, const State_Button *button)
{
    sendKey(panel, QEvent::KeyRelease);
    while (button->isDown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

struct Panel_Setup
{
    FakePlatform fake;
    Main_Widget panel;
    State_Button *button = nullptr;

    Panel_Setup()
    {
        fake.addCamera();
        show(&panel);
        button = panel.findChild<State_Button *>(QStringLiteral("btn_top"));
    }
    ~Panel_Setup() { ReleaseVideoDevice(); }
};

// One start and one stop; the log is emptied so that it does not grow.
bool startedAndStopped(FakePlatform &fake)
{
    const QStringList requests = fake.requests();
    fake.clearLog();
    return requests == QStringList({QStringLiteral("set camctl 11 value=1 flags=0x10"),
                                    QStringLiteral("set camctl 11 value=0 flags=0x10")});
}

using Clock = std::chrono::steady_clock;

// Only the part of each hold that is measured counts: the press, from the
// event to the camera request, or the release, from the event until the
// camera has the stop.
template <typename Press, typename Release, typename After>
void measure(benchmark::State &state, bool pressTimed, Press press, Release release, After after)
{
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        press();
        const Clock::time_point pressed = Clock::now();
        release();
        const Clock::time_point released = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(
                                   pressTimed ? pressed - start : released - pressed)
                                   .count());
        after();
        // The repaints the hold asked for, and the window system's answers,
        // are dealt with between holds, as the running program does.
        QCoreApplication::processEvents();
    }
}

void PanelKey(benchmark::State &state, bool pressTimed)
{
    Panel_Setup s;
    bool right = true;
    measure(
        state, pressTimed, [&] { sendKey(&s.panel, QEvent::KeyPress); },
        [&] { releaseAndSettle(&s.panel, s.button); },
        [&] { right = startedAndStopped(s.fake) && right; });
    if (!right)
        state.SkipWithError("not one start and one stop per hold");
}

void MinimalKey(benchmark::State &state, bool pressTimed)
{
    Minimal_Window window;
    show(&window);
    measure(
        state, pressTimed, [&] { sendKey(&window, QEvent::KeyPress); },
        [&] { sendKey(&window, QEvent::KeyRelease); }, [] {});
    if (window.presses != int(state.iterations()) || window.releases != window.presses)
        state.SkipWithError("a key event did not reach its handler");
}

} // namespace

// A fixed count: each event takes well under a microsecond of measured time,
// so the library would otherwise run millions of holds, each with its pass of
// the event loop, to fill its minimum time.
BENCHMARK_CAPTURE(MinimalKey, press, true)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MinimalKey, release, false)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);
// Where a release waits for a repeat, each hold takes that long: a few hundred.
BENCHMARK_CAPTURE(PanelKey, press, true)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PanelKey, release, false)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);

    std::fflush(stderr);
    const int savedErr = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(null, STDERR_FILENO);
    benchmark::RunSpecifiedBenchmarks();
    std::fflush(stderr);
    dup2(savedErr, STDERR_FILENO);
    close(savedErr);
    close(null);
    benchmark::Shutdown();
    return 0;
}
