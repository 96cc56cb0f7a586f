#include "key_hold.h"

#include "state_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QTimerEvent>
#include <QWidget>

namespace {

// Where the synthetic events reach the button: (1, 1) lies inside every
// button, so a release there clicks; (-1, -1) lies outside all of them.
const QPointF kInside(1.0, 1.0);
const QPointF kOutside(-1.0, -1.0);

} // namespace

Key_Hold::Key_Hold(QWidget *window, bool detectableRepeat)
    : m_window(window), m_detectableRepeat(detectableRepeat)
{
    m_window->installEventFilter(this);
}

// A release still waiting goes with its timer, unheard.
Key_Hold::~Key_Hold() = default;

void Key_Hold::map(int key, State_Button *button, Cut_Off cutOff)
{
    m_keyMap.insert(key, {button, cutOff});
}

// The synthetic events go straight to the button's own handlers, so a key
// gives exactly what a mouse press and release inside the button give: the
// pressed frame, the hold ticks and the long-click measurement.
//
// Without detectable repeat the window system repeats a held key as a release
// and a press of one and the same instant. Qt marks such a pair as auto-repeat
// only when the press has already arrived as it handles the release, which on
// a busy machine it sometimes has not; an unmarked pair would stop the camera
// and start it again. So a key that is already down does not press again, and
// a release waits a moment: a press of the same key with the same timestamp
// in that time cancels it.
void Key_Hold::press(const QKeyEvent &event)
{
    const int key = event.key();
    ulong releasedAt = 0;
    if (take_waiting(key, &releasedAt)) {
        if (releasedAt == event.timestamp())
            return;
        // The key did go up before it came down again.
        release_key(key, kInside);
    }
    if (event.isAutoRepeat() || m_heldKeys.contains(key))
        return;
    m_heldKeys.append(key);
    QMouseEvent press(QEvent::MouseButtonPress, kInside, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    m_keyMap.value(key).button->mousePressEvent(&press);
}

void Key_Hold::release(const QKeyEvent &event)
{
    if (event.isAutoRepeat())
        return;
    const int key = event.key();
    if (m_detectableRepeat) {
        release_key(key, kInside);
        return;
    }
    // Two releases without a press between: the first one stands.
    if (take_waiting(key, nullptr))
        release_key(key, kInside);
    // Its own timer, so that the wait of an earlier release, had it outlived
    // its press, could never end this one.
    m_waitingReleases.insert(key, {event.timestamp(), startTimer(kKeyRepeatWaitMs,
                                                                 Qt::PreciseTimer)});
}

bool Key_Hold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window
        && (event->type() == QEvent::FocusOut || event->type() == QEvent::WindowDeactivate))
        cut_off_all();
    return QObject::eventFilter(watched, event);
}

void Key_Hold::timerEvent(QTimerEvent *event)
{
    for (auto it = m_waitingReleases.cbegin(); it != m_waitingReleases.cend(); ++it) {
        if (it->timerId == event->timerId()) {
            const int key = it.key();
            take_waiting(key, nullptr);
            release_key(key, kInside);
            return;
        }
    }
    QObject::timerEvent(event);
}

bool Key_Hold::take_waiting(int key, ulong *timestamp)
{
    const auto it = m_waitingReleases.find(key);
    if (it == m_waitingReleases.end())
        return false;
    killTimer(it->timerId);
    if (timestamp)
        *timestamp = it->timestamp;
    m_waitingReleases.erase(it);
    return true;
}

// A key whose press the window never saw, or whose hold was cut off, holds
// nothing: its release changes nothing.
void Key_Hold::release_key(int key, const QPointF &at)
{
    if (!m_heldKeys.removeOne(key))
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    m_keyMap.value(key).button->mouseReleaseEvent(&release);
}

// The release of a key held now would reach another window, so every hold
// ends here, in the order the keys went down: a waiting release as it would
// have, a held key as its mapping says. The buttons' slots may move the focus
// again, so each key leaves the lists before its button hears of it.
void Key_Hold::cut_off_all()
{
    const QVector<int> held = m_heldKeys;
    for (int key : held) {
        const bool released = take_waiting(key, nullptr);
        const bool click = released || m_keyMap.value(key).cutOff == Cut_Off::Release;
        release_key(key, click ? kInside : kOutside);
    }
    // What is left waits for keys that hold nothing.
    const QList<int> waiting = m_waitingReleases.keys();
    for (int key : waiting)
        take_waiting(key, nullptr);
}
