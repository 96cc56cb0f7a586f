#ifndef WIDGETS_KEY_HOLD_H
#define WIDGETS_KEY_HOLD_H

#include <QHash>
#include <QObject>
#include <QVector>

class QEvent;
class QKeyEvent;
class QPointF;
class QTimerEvent;
class QWidget;
class State_Button;

// How long a key release waits for the press that would make it a repeat,
// where the window system cannot tell repeats itself. It sends the two
// together, but they can reach the event loop a few milliseconds apart; the
// wait is the camera's stop coming that much later after a real release.
constexpr int kKeyRepeatWaitMs = 50;

// Keys that hold buttons: while a mapped key is down in the window, its button
// is held exactly as under the left mouse button, and the key's release
// releases it. The window hands its key events over; the focus it watches
// itself, since a key that goes up after the focus has left comes up in
// another window and would leave its button held for good.
class Key_Hold : public QObject
{
    Q_OBJECT

public:
    // What becomes of a held key when the window loses the focus.
    enum class Cut_Off {
        Release, // released as the key's own release would: the button clicks
        Cancel,  // let go without a click, as the toolkit cancels a press
    };

    // detectableRepeat: the window system sends a held key as one press,
    // repeated presses and one release, so a release is always real.
    Key_Hold(QWidget *window, bool detectableRepeat);
    ~Key_Hold() override;

    void map(int key, State_Button *button, Cut_Off cutOff);
    bool contains(int key) const { return m_keyMap.contains(key); }

    // For mapped keys only.
    void press(const QKeyEvent &event);
    void release(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    struct Mapping
    {
        State_Button *button;
        Cut_Off cutOff;
    };
    struct Waiting_Release
    {
        ulong timestamp;
        int timerId;
    };

    bool take_waiting(int key, ulong *timestamp);
    void release_key(int key, const QPointF &at);
    void cut_off_all();

    QWidget *m_window;
    const bool m_detectableRepeat;
    QHash<int, Mapping> m_keyMap;
    // The keys that hold their button, in the order they went down, and the
    // releases that wait to learn whether they were half of a repeat.
    QVector<int> m_heldKeys;
    QHash<int, Waiting_Release> m_waitingReleases;
};

#endif // WIDGETS_KEY_HOLD_H
