#ifndef WIDGETS_KEY_HOLD_H
#define WIDGETS_KEY_HOLD_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class QEvent;
class QKeyEvent;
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
// releases it. A hold belongs to the physical key that started it, from its
// press to its release, whatever name Shift or NumLock give its events in
// between; a key that went down under a name that holds nothing holds nothing
// until it has come up. The window hands its key events over; the focus it
// watches itself: a key held when the window loses the focus, or is hidden,
// ends its hold there, and like a key that is already down when the window
// gets the focus, it does nothing anywhere in the program until it has come up.
class Key_Hold : public QObject
{
    Q_OBJECT

public:
    // What becomes of a held key when the window loses the focus.
    enum class Cut_Off {
        Release, // released as the key's own release would: the button clicks
        Cancel,  // let go without a click, as the toolkit cancels a press
    };

    // Fills in the native scan codes of the keys that are down now; false
    // where the window system cannot say.
    using Keys_Down = std::function<bool(QVector<quint32> *scanCodes)>;

    // detectableRepeat: the window system sends a held key as one press,
    // repeated presses and one release, so a release is always real.
    Key_Hold(QWidget *window, bool detectableRepeat, Keys_Down keysDown = {});
    // Ends every hold, as a focus loss does.
    ~Key_Hold() override;

    void map(int key, State_Button *button, Cut_Off cutOff);
    // Whether the window hands the event over: a mapped key, or any event of
    // a physical key that holds a button, under whatever name it comes.
    bool takes(const QKeyEvent &event) const;

    void press(const QKeyEvent &event);
    void release(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // A physical key: its native scan code, or its key code where the
    // platform gives no scan code.
    using Key_Id = quint64;

    struct Mapping
    {
        QPointer<State_Button> button;
        Cut_Off cutOff;
    };
    struct Hold
    {
        Key_Id id;
        int key; // the name it went down under, which holds the button
        // A release that waits to learn whether it was half of a repeat.
        ulong releasedAt;
        int timerId; // 0 while no release waits
    };
    // A key that is down but holds nothing until it has come up. Where the
    // window system cannot tell repeats, a release may still be followed by
    // the press of its repeat.
    struct Idle_Key
    {
        // Cut off from its hold, or down before the window had the focus: its
        // events do nothing anywhere. Else it went down in the window under a
        // name that holds nothing, and its events go on as any others.
        bool silent = true;
        bool released = false;
        ulong releasedAt = 0;
    };

    static Key_Id key_id(const QKeyEvent &event);
    int hold_of(Key_Id id) const;
    void end_hold(int index, bool click);
    void cut_off_all();
    void note_keys_down();
    bool filter_key(QObject *watched, QKeyEvent *event);
    bool came_up(const Idle_Key &idle, const QKeyEvent &press) const;

    QWidget *m_window;
    const bool m_detectableRepeat;
    const Keys_Down m_keysDown;
    QHash<int, Mapping> m_keyMap;
    // The keys that hold their button, in the order they went down.
    QVector<Hold> m_holds;
    QHash<Key_Id, Idle_Key> m_idleKeys;
};

#endif // WIDGETS_KEY_HOLD_H
