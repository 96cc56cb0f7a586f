/*
 * Drives a shown Main_Widget backed by one fake camera, and merges two streams into one ordered
 * event log: the fake platform's request log and the panel's trace lines. Each trace entry from
 * main_widget.cpp first pulls in any requests logged since the last pull, so a request lands ahead
 * of the trace line written after it, and events() does the same pull before answering. The
 * constructor resets the panel globals before building the panel. end() drops the trace listener
 * and the panel before resetting the camera state guard.
 */
#include "panel_fixture.h"

#include "camera_control.h"
#include "camera_state_guard.h"
#include "key_wait.h"
#include "main_widget.h"
#include "panel_state.h"
#include "state_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// ` pressed event ---> "Tele"` after the date-time, as "pressed event ---> \"Tele\"".
QString shortForm(const QString &message)
{
    // Cuts at the first ") ", where the printed date-time closes, and keeps the rest; a message
    // without one is kept whole and only trimmed.
    const int end = message.indexOf(QLatin1String(") "));
    return (end < 0 ? message : message.mid(end + 2)).trimmed();
}

} // namespace

QString relative(int id, int value)
{
    // id picks the axis and value the signed step, so relative(11, 0) gives "set camctl 11 value=0
    // flags=0x10", the stop the tests expect after a tilt.
    return QStringLiteral("set camctl %1 value=%2 flags=0x10").arg(id).arg(value);
}

QString roll(int code)
{
    // Every command code shares control 2 and flags 0x0, so roll(103) gives "set camctl 2
    // value=103 flags=0x0".
    return QStringLiteral("set camctl 2 value=%1 flags=0x0").arg(code);
}

QString trace(const char *what, const QString &text)
{
    return QStringLiteral("trace %1 ---> \"%2\"").arg(QLatin1String(what), text);
}

PanelFixture::PanelFixture() : m_camera(&m_fake.addCamera())
{
    // A test ends the panel with close(); that must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    // The three panel globals are reset before the panel exists, so a mode, mirror/flip code or
    // privacy state left by one test cannot reach the next.
    gPresetMode = kPresetModeAtStart;
    gMirrorFlipCode = kMirrorFlipCodeAtStart;
    gPrivacyOn = kPrivacyOnAtStart;
    m_panel = std::make_unique<Main_Widget>();
    m_panel->show();
    // A failure only warns, and the test carries on.
    if (!QTest::qWaitForWindowActive(m_panel.get()))
        qWarning("the panel did not get the focus");
    // Set up after the panel is shown; from then on every entry goes to takeTrace.
    m_trace = std::make_unique<TraceLog>();
    m_trace->setListener([this](const TraceLog::Entry &entry) { takeTrace(entry); });
}

PanelFixture::~PanelFixture()
{
    end();
}

void PanelFixture::end()
{
    // The trace log goes first so no entry reaches takeTrace while the panel is torn down; on a
    // second call, from the destructor after an explicit end(), both resets act on null pointers
    // and do nothing.
    m_trace.reset();
    m_panel.reset();
    // Camera control keeps the last camera bound until the next operation.
    CameraStateGuard::reset();
}

// The panel's own trace lines, among the camera requests made before them.
void PanelFixture::takeTrace(const TraceLog::Entry &entry)
{
    // Only lines from main_widget.cpp count; a trace from any other file leaves both logs
    // untouched.
    if (entry.file != QLatin1String("main_widget.cpp"))
        return;
    // Pending requests go in first so each one precedes the trace line written after it.
    takeRequests();
    m_traces.append({entry.message, entry.file, entry.line, entry.function});
    m_events << QStringLiteral("trace ") + shortForm(entry.message);
}

void PanelFixture::takeRequests()
{
    const QStringList all = m_fake.requests();
    // m_requestsSeen marks how much of the fake's log is already copied, so each request is
    // appended once; clear() sets it back to 0 together with the fake's log.
    for (int i = m_requestsSeen; i < all.size(); ++i)
        m_events << all.at(i);
    m_requestsSeen = all.size();
}

QStringList PanelFixture::events(bool withHolds)
{
    takeRequests();
    // The stored log keeps the hold ticks; only the returned copy leaves out lines starting "trace
    // holding".
    if (withHolds)
        return m_events;
    QStringList out;
    for (const QString &e : qAsConst(m_events))
        if (!e.startsWith(QLatin1String("trace holding")))
            out << e;
    return out;
}

int PanelFixture::holds() const
{
    // Counts only what is already in m_events and does no pull of new requests first.
    int n = 0;
    for (const QString &e : m_events)
        n += e.startsWith(QLatin1String("trace holding")) ? 1 : 0;
    return n;
}

void PanelFixture::settle()
{
    settleKeyWaits();
}

void PanelFixture::clear()
{
    m_fake.clearLog();
    m_requestsSeen = 0;
    m_events.clear();
    m_traces.clear();
    if (m_trace)
        m_trace->clear();
}

State_Button *PanelFixture::button(const char *name) const
{
    // Found by object name; a missing button aborts the whole run instead of returning null.
    auto *b = m_panel->findChild<State_Button *>(QLatin1String(name));
    if (!b)
        qFatal("the panel has no button %s", name);
    return b;
}

void PanelFixture::click(const char *name)
{
    // (2, 2) is near the top-left corner, inside any button at least 3 pixels wide and high.
    QTest::mouseClick(button(name), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

void PanelFixture::press(const char *name)
{
    QTest::mousePress(button(name), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

void PanelFixture::release(const char *name)
{
    QTest::mouseRelease(button(name), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

void PanelFixture::dragOutAndRelease(const char *name)
{
    State_Button *b = button(name);
    // 10 pixels past the bottom-right corner, outside the button on both axes.
    const QPoint outside(b->width() + 10, b->height() + 10);
    // A move with the left button held is sent before the release, so the button sees the pointer
    // leave while still pressed.
    QMouseEvent move(QEvent::MouseMove, outside, b->mapToGlobal(outside), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &move);
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, outside);
}

void PanelFixture::hold(const char *name, int ms)
{
    press(name);
    // qWait runs the event loop, so the button's own timers fire while it is held down.
    QTest::qWait(ms);
    release(name);
}
