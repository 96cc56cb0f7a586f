#include "key_hold.h"

#include "state_button.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QTimerEvent>
#include <QWidget>

#include <utility>

namespace {

// Where the synthetic events reach the button: (1, 1) lies inside every
// button, so a release there clicks; (-1, -1) lies outside all of them.
const QPointF kInside(1.0, 1.0);
const QPointF kOutside(-1.0, -1.0);

} // namespace

Key_Hold::Key_Hold(QWidget *window, bool detectableRepeat, Keys_Down keysDown)
    : m_window(window), m_detectableRepeat(detectableRepeat), m_keysDown(std::move(keysDown))
{
    // A cut-off key's events must be stopped in every window of the program,
    // the window's own dialogs included.
    QCoreApplication::instance()->installEventFilter(this);
}

Key_Hold::~Key_Hold()
{
    cut_off_all();
}

void Key_Hold::map(int key, State_Button *button, Cut_Off cutOff)
{
    m_keyMap.insert(key, {button, cutOff});
}

bool Key_Hold::takes(const QKeyEvent &event) const
{
    return m_keyMap.contains(event.key()) || hold_of(key_id(event)) >= 0;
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
// in that time cancels it. The mark on a press is not asked: Qt's X11 plugin
// keeps it from the last repeat it saw, across a focus loss, and would lose
// the first press of the key after one.
void Key_Hold::press(const QKeyEvent &event)
{
    const Key_Id id = key_id(event);
    const int held = hold_of(id);
    if (held >= 0) {
        Hold &hold = m_holds[held];
        // Still down, under whatever name it comes: a repeat.
        if (!hold.timerId)
            return;
        if (hold.releasedAt == event.timestamp()) {
            killTimer(std::exchange(hold.timerId, 0));
            return;
        }
        // The key did go up before it came down again.
        end_hold(held, true);
    }
    if (!m_keyMap.contains(event.key()) || m_idleKeys.contains(id))
        return;
    // Another key of a name that holds already: its button is down.
    for (const Hold &hold : qAsConst(m_holds)) {
        if (hold.key == event.key())
            return;
    }
    // Its release could reach another window, or none: the key holds nothing.
    if (!m_window->isVisible() || !m_window->isActiveWindow()) {
        m_idleKeys.insert(id, {});
        return;
    }
    m_holds.append({id, event.key(), 0, 0});
    QMouseEvent press(QEvent::MouseButtonPress, kInside, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    m_keyMap.value(event.key()).button->mousePressEvent(&press);
}

// A key whose press the window never saw, or whose hold was cut off, holds
// nothing: its release changes nothing.
void Key_Hold::release(const QKeyEvent &event)
{
    if (event.isAutoRepeat())
        return;
    const Key_Id id = key_id(event);
    const int held = hold_of(id);
    if (held < 0)
        return;
    Hold &hold = m_holds[held];
    if (m_detectableRepeat) {
        end_hold(held, true);
        return;
    }
    if (hold.timerId) {
        // Two releases without a press between: the first one stands, and
        // the second may yet be half of a repeat.
        end_hold(held, true);
        m_idleKeys.insert(id, {true, true, event.timestamp()});
        return;
    }
    // Its own timer, so that the wait of an earlier release, had it outlived
    // its press, could never end this one.
    hold.releasedAt = event.timestamp();
    hold.timerId = startTimer(kKeyRepeatWaitMs, Qt::PreciseTimer);
}

bool Key_Hold::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (filter_key(watched, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (watched == m_window)
            cut_off_all();
        break;
    // Every activation gives the window its focus back, so one question to
    // the window system a time.
    case QEvent::FocusIn:
        if (watched == m_window)
            note_keys_down();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Key_Hold::timerEvent(QTimerEvent *event)
{
    for (int i = 0; i < m_holds.size(); ++i) {
        if (m_holds.at(i).timerId == event->timerId()) {
            end_hold(i, true);
            return;
        }
    }
    QObject::timerEvent(event);
}

Key_Hold::Key_Id Key_Hold::key_id(const QKeyEvent &event)
{
    if (event.nativeScanCode() != 0)
        return event.nativeScanCode();
    return Key_Id(1) << 32 | quint32(event.key());
}

int Key_Hold::hold_of(Key_Id id) const
{
    for (int i = 0; i < m_holds.size(); ++i) {
        if (m_holds.at(i).id == id)
            return i;
    }
    return -1;
}

// The hold leaves the list before its button hears of it: the button's slots
// may move the focus, and so cut off what is still held.
void Key_Hold::end_hold(int index, bool click)
{
    const Hold hold = m_holds.takeAt(index);
    if (hold.timerId)
        killTimer(hold.timerId);
    State_Button *button = m_keyMap.value(hold.key).button;
    if (!button)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, click ? kInside : kOutside, Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    button->mouseReleaseEvent(&release);
}

// The release of a key held now would reach another window, or none, so every
// hold ends here, in the order the keys went down: a waiting release as it
// would have, a held key as its mapping says. The key stays down, silent.
void Key_Hold::cut_off_all()
{
    while (!m_holds.isEmpty()) {
        const Hold &hold = m_holds.first();
        const bool released = hold.timerId != 0;
        m_idleKeys.insert(hold.id, {true, released, hold.releasedAt});
        end_hold(0, released || m_keyMap.value(hold.key).cutOff == Cut_Off::Release);
    }
}

// The window has the focus again: the keys down now went down elsewhere, or
// were cut off and have not come up, and hold nothing. What was seen of an
// idle key stays; one that has come up meanwhile is a key like any other again.
void Key_Hold::note_keys_down()
{
    QVector<quint32> down;
    if (!m_keysDown || !m_keysDown(&down))
        return;
    QHash<Key_Id, Idle_Key> idle;
    for (quint32 scanCode : down) {
        if (hold_of(scanCode) < 0)
            idle.insert(scanCode, m_idleKeys.value(scanCode));
    }
    m_idleKeys = idle;
}

// Every key event of the program passes here before its widget hears of it.
// An idle key is idle until it has come up: a release that is no repeat's, or
// a press that follows one at another instant, tell. A silent key's events
// stop here; those of a key that went down in the window go on, and are
// followed there only (each event passes once for every widget on its way).
bool Key_Hold::filter_key(QObject *watched, QKeyEvent *event)
{
    const Key_Id id = key_id(*event);
    const auto it = m_idleKeys.find(id);
    if (it == m_idleKeys.end() || (!it->silent && watched != m_window)) {
        // A key that goes down in the window under a name that holds nothing.
        if (it == m_idleKeys.end() && watched == m_window && event->type() == QEvent::KeyPress
            && !m_keyMap.contains(event->key()) && hold_of(id) < 0)
            m_idleKeys.insert(id, {false, false, 0});
        return false;
    }
    const bool silent = it->silent;
    if (event->type() == QEvent::KeyPress) {
        if (came_up(*it, *event)) {
            m_idleKeys.erase(it);
            // Down again, as a key like any other.
            return filter_key(watched, event);
        }
        it->released = false;
    } else if (event->type() == QEvent::KeyRelease) {
        if (m_detectableRepeat) {
            m_idleKeys.erase(it);
        } else {
            it->released = true;
            it->releasedAt = event->timestamp();
        }
    }
    if (!silent)
        return false;
    // Accepted, so that no shortcut acts on it and no parent hears of it.
    event->accept();
    return true;
}

// Whether the press of an idle key is a new one. After a release, it is when
// it comes at another instant. After none, it is a repeat where the window
// system says so or repeats by presses alone; elsewhere the release went by
// unseen.
bool Key_Hold::came_up(const Idle_Key &idle, const QKeyEvent &press) const
{
    if (idle.released)
        return press.timestamp() != idle.releasedAt;
    return !m_detectableRepeat && !press.isAutoRepeat();
}
