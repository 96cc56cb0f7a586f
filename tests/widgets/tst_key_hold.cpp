// Key_Hold on a plain window: a held key holds its button, a release stops it
// at once where the window system tells repeats itself and after a short wait
// where it does not. A hold belongs to the physical key (its scan code) from
// its press to its release, whatever its events are called meanwhile; every
// hold ends when the window loses the focus or is hidden, and a key cut off so,
// or down when the window gets the focus, does nothing anywhere until it has
// come up.

#include "key_hold.h"
#include "key_wait.h"
#include "state_button.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The scan codes (X key codes of a US keyboard) that the mapped keys come
// from unless a test says otherwise.
constexpr quint32 kScanLeft = 113;
constexpr quint32 kScanUp = 111;
constexpr quint32 kScanFour = 13;
constexpr quint32 kScanFive = 14;
// Keypad 8 and 4: Up and Left with NumLock off, 8 and 4 with it on.
constexpr quint32 kScanKeypad8 = 80;
constexpr quint32 kScanKeypad4 = 83;

quint32 scanCodeOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return kScanLeft;
    case Qt::Key_Up:
        return kScanUp;
    case Qt::Key_4:
        return kScanFour;
    case Qt::Key_5:
        return kScanFive;
    default:
        return 0;
    }
}

// Records the key events that reach it: another window of the program.
class Key_Log_Widget : public QWidget
{
public:
    QStringList log;

protected:
    void keyPressEvent(QKeyEvent *event) override { log << "press " + QString::number(event->key()); }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        log << "release " + QString::number(event->key());
    }
};

// Hands its key events to the key hold as the panel does: the keys the key
// hold takes, and the rest to QWidget's handlers.
class Keyed_Window : public QWidget
{
public:
    Key_Hold *keys = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (keys && keys->takes(*event))
            keys->press(*event);
        else
            QWidget::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (keys && keys->takes(*event))
            keys->release(*event);
        else
            QWidget::keyReleaseEvent(event);
    }
};

// A window with buttons that run something while held (Left, Up) and ones
// that act when clicked (4, 5), as the panel's arrows and presets do. Every
// signal of theirs goes into one log, in order. The window system's word on
// the keys that are down is `keysDown`.
class Key_Window
{
public:
    explicit Key_Window(bool detectableRepeat)
    {
        m_window.resize(260, 80);
        left = add("left", 0);
        up = add("up", 1);
        four = add("four", 2);
        five = add("five", 3);
        keys = std::make_unique<Key_Hold>(&m_window, detectableRepeat, [this](QVector<quint32> *down) {
            *down = keysDown;
            return true;
        });
        m_window.keys = keys.get();
        keys->map(Qt::Key_Left, left, Key_Hold::Cut_Off::Release);
        keys->map(Qt::Key_Up, up, Key_Hold::Cut_Off::Release);
        keys->map(Qt::Key_4, four, Key_Hold::Cut_Off::Cancel);
        keys->map(Qt::Key_5, five, Key_Hold::Cut_Off::Cancel);
        m_window.show();
        focus();
    }
    // The key hold goes first: its end reaches the buttons.
    ~Key_Window() { endKeyHold(); }

    void endKeyHold()
    {
        m_window.keys = nullptr;
        keys.reset();
    }
    // Gives the window the focus and waits until it has it.
    bool focus()
    {
        m_window.activateWindow();
        // Also where the window system thinks the window has it still.
        QApplication::setActiveWindow(&m_window);
        m_window.setFocus(Qt::OtherFocusReason);
        return QTest::qWaitForWindowActive(&m_window) && m_window.hasFocus();
    }
    QWidget &window() { return m_window; }

    void press(int key, bool autoRepeat = false) { send(QEvent::KeyPress, key, tick(), autoRepeat); }
    void release(int key) { send(QEvent::KeyRelease, key, tick()); }
    // What the window system sends while a key is held: a press, where it
    // tells repeats itself, else a release and a press of one instant.
    void repeat(int key, bool detectable, bool marked = false)
    {
        const ulong at = tick();
        if (!detectable)
            send(QEvent::KeyRelease, key, at, marked);
        send(QEvent::KeyPress, key, at, marked);
    }
    // A key event to the window, as the window system delivers it: through
    // the application's event filters to the window's handlers. scanCode -1
    // for the key's own.
    void send(QEvent::Type type, int key, ulong timestamp, bool autoRepeat = false,
              qint64 scanCode = -1)
    {
        deliver(&m_window, type, key, timestamp, autoRepeat, scanCode);
    }
    // The same to any widget of the program.
    static void deliver(QWidget *to, QEvent::Type type, int key, ulong timestamp,
                        bool autoRepeat = false, qint64 scanCode = -1)
    {
        const quint32 code = scanCode < 0 ? scanCodeOf(key) : quint32(scanCode);
        QKeyEvent event(type, key, Qt::NoModifier, code, 0, 0, QString(), autoRepeat);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(to, &event);
    }
    ulong tick() { return ++m_time; }
    ulong now() const { return m_time; }

    State_Button *left;
    State_Button *up;
    State_Button *four;
    State_Button *five;
    std::unique_ptr<Key_Hold> keys;
    QStringList log;
    QVector<quint32> keysDown;

private:
    State_Button *add(const char *name, int column)
    {
        auto *button = new State_Button(&m_window);
        button->setGeometry(10 + 60 * column, 10, 50, 50);
        const QString n = QLatin1String(name);
        QObject::connect(button, &QAbstractButton::pressed, [this, n] { log << "pressed " + n; });
        QObject::connect(button, &QAbstractButton::clicked, [this, n] { log << "clicked " + n; });
        QObject::connect(button, &State_Button::long_clicked, [this, n] { log << "long " + n; });
        return button;
    }

    Keyed_Window m_window;
    ulong m_time = 1000;
};

// The two ways a window system sends a held key, as the "detectable" column.
void addRepeatModes()
{
    QTest::addColumn<bool>("detectable");
    QTest::newRow("detectable") << true;
    QTest::newRow("waiting") << false;
}

bool noTimers(QObject *object)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty();
}

enum class Focus_Loss { AnotherWindow, Dialog, FocusCleared, Desktop };

// Takes the focus from the window the way a user's desktop does, and waits
// until the window has heard of it.
void loseFocus(Key_Window &w, Focus_Loss how, QWidget &other, QDialog &dialog)
{
    switch (how) {
    case Focus_Loss::AnotherWindow:
        other.show();
        other.activateWindow();
        break;
    case Focus_Loss::Dialog:
        dialog.open();
        break;
    case Focus_Loss::FocusCleared:
        w.window().clearFocus();
        break;
    case Focus_Loss::Desktop:
        // What Qt does when the window system says none of ours is active.
        QApplication::setActiveWindow(nullptr);
        break;
    }
    QTRY_VERIFY(!w.window().hasFocus());
}

// Gives the focus back to the window from wherever loseFocus() put it.
bool regainFocus(Key_Window &w, QWidget &other, QDialog &dialog)
{
    dialog.close();
    other.hide();
    return w.focus();
}

// One key event of a scripted sequence.
struct Key_Step
{
    QEvent::Type type;
    int key;
    quint32 scanCode;
    bool sameInstant; // as the step before: half of a repeat
};

} // namespace

Q_DECLARE_METATYPE(Focus_Loss)
Q_DECLARE_METATYPE(QVector<Key_Step>)

class tst_KeyHold : public QObject
{
    Q_OBJECT

private slots:
    // A test closes its window; that must not end the application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void releaseStops_data();
    void releaseStops();
    void detectableRepeatPressesOnce();
    void fastRepeatsWaitForTheirOwnRelease();
    void latePressIsARepeat_data();
    void latePressIsARepeat();
    void markedFirstPressHolds_data();
    void markedFirstPressHolds();
    void holdBelongsToThePhysicalKey_data();
    void holdBelongsToThePhysicalKey();
    void focusLossEndsTheHold_data();
    void focusLossEndsTheHold();
    void focusLossCarriesOutWaitingRelease_data();
    void focusLossCarriesOutWaitingRelease();
    void focusLossEndsKeysInTheirOrder();
    void cutOffKeyDoesNothingAnywhere_data();
    void cutOffKeyDoesNothingAnywhere();
    void keyDownAtFocusInHoldsNothing_data();
    void keyDownAtFocusInHoldsNothing();
    void cutOffKeyUpElsewhereIsAliveAgain_data();
    void cutOffKeyUpElsewhereIsAliveAgain();
    void secondKeyOfOneName();
    void endOfTheWindowEndsEveryHold_data();
    void endOfTheWindowEndsEveryHold();
    void inactiveWindowStartsNoHold();
};

void tst_KeyHold::releaseStops_data()
{
    QTest::addColumn<bool>("detectable");
    QTest::addColumn<QStringList>("atRelease");

    // The window system's word: the release is real, and acts at once.
    QTest::newRow("detectable repeat") << true << QStringList{"pressed left", "clicked left"};
    // Without it the release waits for a press that would make it a repeat.
    QTest::newRow("waiting for a repeat") << false << QStringList{"pressed left"};
}

void tst_KeyHold::releaseStops()
{
    QFETCH(bool, detectable);
    QFETCH(QStringList, atRelease);

    Key_Window w(detectable);
    w.press(Qt::Key_Left);
    QVERIFY(w.left->isDown());
    w.release(Qt::Key_Left);
    QCOMPARE(w.log, atRelease);
    QTRY_COMPARE(w.log, QStringList({"pressed left", "clicked left"}));
    QVERIFY(!w.left->isDown());
    QVERIFY(noTimers(w.keys.get()));
}

void tst_KeyHold::detectableRepeatPressesOnce()
{
    // A held key comes as its press, repeated presses, some marked and some
    // not, and one release.
    Key_Window w(true);
    w.press(Qt::Key_Up);
    for (int i = 0; i < 4; ++i) {
        w.press(Qt::Key_Up);
        w.press(Qt::Key_Up, true);
    }
    QCOMPARE(w.log, QStringList({"pressed up"}));
    w.release(Qt::Key_Up);
    QCOMPARE(w.log, QStringList({"pressed up", "clicked up"}));
    settleKeyWaits();
    QCOMPARE(w.log, QStringList({"pressed up", "clicked up"}));
}

// The window system repeats faster than the wait, and the press of a repeat
// can come late, well into its release's wait. Each wait must end only the
// release it was started for. Two timers of the wait's length and kind,
// started after the release, stand for the moments: timers fire in the order
// of their deadlines, so `half` comes before the first wait ends and `full`
// after it but before the second's end, on any machine.
void tst_KeyHold::fastRepeatsWaitForTheirOwnRelease()
{
    Key_Window w(false);
    w.press(Qt::Key_Left);
    w.release(Qt::Key_Left);
    const ulong firstRelease = w.now();
    QEventLoop loop;
    QTimer::singleShot(kKeyRepeatWaitMs / 2, Qt::PreciseTimer, [&] {
        // The late press of the first repeat, then the release of the next.
        w.send(QEvent::KeyPress, Qt::Key_Left, firstRelease);
        w.release(Qt::Key_Left);
    });
    QTimer::singleShot(kKeyRepeatWaitMs, Qt::PreciseTimer, [&] {
        w.send(QEvent::KeyPress, Qt::Key_Left, w.now());
        loop.quit();
    });
    loop.exec();
    QCOMPARE(w.log, QStringList({"pressed left"}));
    QVERIFY(w.left->isDown());

    w.release(Qt::Key_Left);
    QTRY_COMPARE(w.log, QStringList({"pressed left", "clicked left"}));
}

void tst_KeyHold::latePressIsARepeat_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("key");
    QTest::newRow("Left, 10 ms") << 10 << int(Qt::Key_Left);
    QTest::newRow("Left, 20 ms") << 20 << int(Qt::Key_Left);
    QTest::newRow("5, 20 ms") << 20 << int(Qt::Key_5);
}

// The press of a repeat reaches the event loop some milliseconds after its
// release, with the release's timestamp: the hold goes on, and once the waits
// are settled no timer of the key hold is left running.
void tst_KeyHold::latePressIsARepeat()
{
    QFETCH(int, lateMs);
    QFETCH(int, key);

    Key_Window w(false);
    w.press(key);
    for (int i = 0; i < 3; ++i) {
        w.release(key);
        const ulong releasedAt = w.now();
        QTimer late;
        late.setSingleShot(true);
        late.setTimerType(Qt::PreciseTimer);
        QEventLoop loop;
        QObject::connect(&late, &QTimer::timeout, [&] {
            w.send(QEvent::KeyPress, key, releasedAt);
            loop.quit();
        });
        late.start(lateMs);
        loop.exec();
        settleKeyWaits();
        QCOMPARE(w.log.size(), 1);
        QVERIFY(noTimers(w.keys.get()));
    }
    w.release(key);
    settleKeyWaits();
    QCOMPARE(w.log.size(), 2);
    QVERIFY(w.log.last().startsWith("clicked"));
    QVERIFY(noTimers(w.keys.get()));
}

void tst_KeyHold::markedFirstPressHolds_data()
{
    addRepeatModes();
}

// Qt's X11 plugin keeps its repeat mark from the last repeat it saw, across a
// focus loss: the first press of a key that holds nothing may come marked.
void tst_KeyHold::markedFirstPressHolds()
{
    QFETCH(bool, detectable);

    Key_Window w(detectable);
    w.press(Qt::Key_Left, true);
    QCOMPARE(w.log, QStringList({"pressed left"}));
    w.press(Qt::Key_Left, true);
    w.release(Qt::Key_Left);
    settleKeyWaits();
    QCOMPARE(w.log, QStringList({"pressed left", "clicked left"}));

    // And after a focus loss that cut the key off, once it is known to be up.
    w.press(Qt::Key_Up);
    QWidget other;
    other.resize(50, 50);
    QDialog dialog(&w.window());
    loseFocus(w, Focus_Loss::AnotherWindow, other, dialog);
    QVERIFY(regainFocus(w, other, dialog));
    w.press(Qt::Key_Up, true);
    QVERIFY(w.up->isDown());
    QCOMPARE(w.log.filter("pressed up").size(), 2);
}

void tst_KeyHold::holdBelongsToThePhysicalKey_data()
{
    QTest::addColumn<bool>("detectable");
    QTest::addColumn<QVector<Key_Step>>("steps");
    QTest::addColumn<QStringList>("log");
    // A plain tap of the same key afterwards, under this name, must work in full.
    QTest::addColumn<int>("tapKey");

    const auto P = QEvent::KeyPress;
    const auto R = QEvent::KeyRelease;
    const QStringList leftClick{"pressed left", "clicked left"};
    const QStringList upClick{"pressed up", "clicked up"};
    const QStringList fiveClick{"pressed five", "clicked five"};
    for (bool detectable : {false, true}) {
        const char *mode = detectable ? "detectable" : "waiting";
        // US layout: 1 down, Shift down, 1 up comes as the symbol.
        QTest::addRow("Shift before the release, %s", mode)
            << detectable
            << QVector<Key_Step>{{P, Qt::Key_5, kScanFive, false},
                                 {R, Qt::Key_Percent, kScanFive, false}}
            << fiveClick << int(Qt::Key_5);
        // A layout whose digits need Shift: Shift up before the digit.
        QTest::addRow("Shift up before the release, %s", mode)
            << detectable
            << QVector<Key_Step>{{P, Qt::Key_5, kScanFive, false},
                                 {P, Qt::Key_ParenLeft, kScanFive, false},
                                 {R, Qt::Key_ParenLeft, kScanFive, false}}
            << fiveClick << int(Qt::Key_5);
        // NumLock tapped while keypad 8 holds Up.
        QTest::addRow("NumLock on under keypad Up, %s", mode)
            << detectable
            << QVector<Key_Step>{{P, Qt::Key_Up, kScanKeypad8, false},
                                 {P, Qt::Key_8, kScanKeypad8, false},
                                 {R, Qt::Key_8, kScanKeypad8, false}}
            << upClick << int(Qt::Key_Up);
        // Both names of keypad 4 are mapped: its repeats under the other one
        // are no new hold, and its release ends the one it has.
        QTest::addRow("NumLock on under keypad Left, %s", mode)
            << detectable
            << QVector<Key_Step>{{P, Qt::Key_Left, kScanKeypad4, false},
                                 {P, Qt::Key_4, kScanKeypad4, false},
                                 {P, Qt::Key_4, kScanKeypad4, false},
                                 {R, Qt::Key_4, kScanKeypad4, false}}
            << leftClick << int(Qt::Key_Left);
        QTest::addRow("NumLock off under keypad 4, %s", mode)
            << detectable
            << QVector<Key_Step>{{P, Qt::Key_4, kScanKeypad4, false},
                                 {P, Qt::Key_Left, kScanKeypad4, false},
                                 {R, Qt::Key_Left, kScanKeypad4, false}}
            << QStringList{"pressed four", "clicked four"} << int(Qt::Key_4);
        // Down under a name that holds nothing: its repeats under a mapped name
        // hold nothing either, nor does its release.
        QTest::addRow("Shift up while !, %s", mode)
            << detectable
            << (detectable ? QVector<Key_Step>{{P, Qt::Key_Percent, kScanFive, false},
                                               {P, Qt::Key_5, kScanFive, false},
                                               {P, Qt::Key_5, kScanFive, false},
                                               {R, Qt::Key_5, kScanFive, false}}
                           : QVector<Key_Step>{{P, Qt::Key_Percent, kScanFive, false},
                                               {R, Qt::Key_Percent, kScanFive, false},
                                               {P, Qt::Key_5, kScanFive, true},
                                               {R, Qt::Key_5, kScanFive, false},
                                               {P, Qt::Key_5, kScanFive, true},
                                               {R, Qt::Key_5, kScanFive, false}})
            << QStringList{} << int(Qt::Key_5);
        QTest::addRow("NumLock off while keypad 8, %s", mode)
            << detectable
            << (detectable ? QVector<Key_Step>{{P, Qt::Key_8, kScanKeypad8, false},
                                               {P, Qt::Key_Up, kScanKeypad8, false},
                                               {R, Qt::Key_Up, kScanKeypad8, false}}
                           : QVector<Key_Step>{{P, Qt::Key_8, kScanKeypad8, false},
                                               {R, Qt::Key_Up, kScanKeypad8, false},
                                               {P, Qt::Key_Up, kScanKeypad8, true},
                                               {R, Qt::Key_Up, kScanKeypad8, false}})
            << QStringList{} << int(Qt::Key_Up);
        // Where the platform gives no scan code, the key code stands for it.
        QTest::addRow("no scan code, %s", mode)
            << detectable
            << QVector<Key_Step>{{P, Qt::Key_Left, 0, false}, {R, Qt::Key_Left, 0, false}}
            << leftClick << int(Qt::Key_Left);
    }
    // Repeats under the other name, as a release and a press of one instant.
    QTest::newRow("Shift while repeating, waiting")
        << false
        << QVector<Key_Step>{{P, Qt::Key_5, kScanFive, false},
                             {R, Qt::Key_5, kScanFive, false},
                             {P, Qt::Key_5, kScanFive, true},
                             {R, Qt::Key_Percent, kScanFive, false},
                             {P, Qt::Key_Percent, kScanFive, true},
                             {R, Qt::Key_Percent, kScanFive, false}}
        << fiveClick << int(Qt::Key_5);
}

void tst_KeyHold::holdBelongsToThePhysicalKey()
{
    QFETCH(bool, detectable);
    QFETCH(QVector<Key_Step>, steps);
    QFETCH(QStringList, log);
    QFETCH(int, tapKey);

    Key_Window w(detectable);
    for (const Key_Step &step : qAsConst(steps)) {
        const ulong at = step.sameInstant ? w.now() : w.tick();
        w.send(step.type, step.key, at, false, step.scanCode);
        // The event loop runs between one event and the next.
        QCoreApplication::processEvents();
    }
    settleKeyWaits();
    QCOMPARE(w.log, log);
    QVERIFY(!w.five->isDown());
    QVERIFY(!w.four->isDown());
    QVERIFY(!w.up->isDown());

    // Nothing is left held: the key's next tap works.
    w.log.clear();
    const quint32 scanCode = steps.first().scanCode;
    w.send(QEvent::KeyPress, tapKey, w.tick(), false, scanCode);
    w.send(QEvent::KeyRelease, tapKey, w.tick(), false, scanCode);
    settleKeyWaits();
    QCOMPARE(w.log.size(), 2);
}

void tst_KeyHold::focusLossEndsTheHold_data()
{
    QTest::addColumn<bool>("detectable");
    QTest::addColumn<int>("key");
    QTest::addColumn<Focus_Loss>("how");
    QTest::addColumn<QStringList>("afterLoss");

    const QStringList motion{"pressed left", "clicked left"};
    // A hold cut off is no click: the preset button acts on nothing.
    const QStringList preset{"pressed five"};
    const struct
    {
        const char *name;
        Focus_Loss how;
    } losses[] = {{"another window", Focus_Loss::AnotherWindow},
                  {"a dialog of its own", Focus_Loss::Dialog},
                  {"focus cleared", Focus_Loss::FocusCleared},
                  {"the desktop", Focus_Loss::Desktop}};
    for (const auto &loss : losses) {
        for (bool detectable : {false, true}) {
            const char *mode = detectable ? "detectable" : "waiting";
            QTest::addRow("Left, %s, %s", loss.name, mode)
                << detectable << int(Qt::Key_Left) << loss.how << motion;
            QTest::addRow("5, %s, %s", loss.name, mode)
                << detectable << int(Qt::Key_5) << loss.how << preset;
        }
    }
}

void tst_KeyHold::focusLossEndsTheHold()
{
    QFETCH(bool, detectable);
    QFETCH(int, key);
    QFETCH(Focus_Loss, how);
    QFETCH(QStringList, afterLoss);

    Key_Window w(detectable);
    State_Button *button = key == Qt::Key_5 ? w.five : w.left;
    QWidget other;
    other.resize(50, 50);
    QDialog dialog(&w.window());
    w.press(key);
    w.press(key, true);
    loseFocus(w, how, other, dialog);
    QCOMPARE(w.log, afterLoss);
    QVERIFY(!button->isDown());

    // The key comes up while the focus is elsewhere: nothing is left to
    // release, and once the focus is back the key holds again.
    w.release(key);
    w.keysDown.clear();
    QVERIFY(regainFocus(w, other, dialog));
    settleKeyWaits();
    QCOMPARE(w.log, afterLoss);
    w.press(key);
    QCOMPARE(w.log.size(), afterLoss.size() + 1);
    QVERIFY(button->isDown());
}

void tst_KeyHold::focusLossCarriesOutWaitingRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("Left") << int(Qt::Key_Left) << QStringList{"pressed left", "clicked left"};
    // The key did come up in the window: that is a click.
    QTest::newRow("5") << int(Qt::Key_5) << QStringList{"pressed five", "clicked five"};
}

void tst_KeyHold::focusLossCarriesOutWaitingRelease()
{
    QFETCH(int, key);
    QFETCH(QStringList, log);

    Key_Window w(false);
    w.press(key);
    w.release(key);
    QCOMPARE(w.log.size(), 1);
    // The focus leaves before the wait is over: the release is not lost, nor
    // left to a wait that no press can cancel any more.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&w.window(), &focusOut);
    QCOMPARE(w.log, log);
    QVERIFY(noTimers(w.keys.get()));
    settleKeyWaits();
    QCOMPARE(w.log, log);
}

// A cancelled hold emits nothing, so only the buttons themselves show that
// none is left down.
void tst_KeyHold::focusLossEndsKeysInTheirOrder()
{
    Key_Window w(true);
    w.press(Qt::Key_Up);
    w.press(Qt::Key_5);
    w.press(Qt::Key_Left);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w.window(), &deactivate);
    QCOMPARE(w.log, QStringList({"pressed up", "pressed five", "pressed left", "clicked up",
                                 "clicked left"}));
    for (const State_Button *button : {w.up, w.five, w.left})
        QVERIFY(!button->isDown());
}

void tst_KeyHold::cutOffKeyDoesNothingAnywhere_data()
{
    QTest::addColumn<bool>("detectable");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("inTheWindow"); // or in another window of the program

    for (bool detectable : {false, true}) {
        for (int key : {int(Qt::Key_Left), int(Qt::Key_5)}) {
            const char *mode = detectable ? "detectable" : "waiting";
            const char *name = key == Qt::Key_5 ? "5" : "Left";
            QTest::addRow("%s, back in the window, %s", name, mode) << detectable << key << true;
            QTest::addRow("%s, in another window, %s", name, mode) << detectable << key << false;
        }
    }
}

// A key held while the focus leaves: its repeats and its release do nothing,
// in the window when the focus comes back as in another window of the
// program, until the key has come up; its next press works as any other.
void tst_KeyHold::cutOffKeyDoesNothingAnywhere()
{
    QFETCH(bool, detectable);
    QFETCH(int, key);
    QFETCH(bool, inTheWindow);

    Key_Window w(detectable);
    Key_Log_Widget other;
    other.resize(50, 50);
    w.press(key);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!w.window().hasFocus());
    const QStringList afterLoss = w.log;

    QWidget *to = &other;
    if (inTheWindow) {
        // The window system still has the key down.
        w.keysDown = {scanCodeOf(key)};
        other.hide();
        QVERIFY(w.focus());
        to = &w.window();
    }
    for (int i = 0; i < 3; ++i) {
        const ulong at = w.tick();
        if (!detectable)
            w.deliver(to, QEvent::KeyRelease, key, at, i % 2);
        w.deliver(to, QEvent::KeyPress, key, at, i % 2);
        QCoreApplication::processEvents();
    }
    w.deliver(to, QEvent::KeyRelease, key, w.tick());
    settleKeyWaits();
    QCOMPARE(w.log, afterLoss);
    QCOMPARE(other.log, QStringList());

    // Up and down again: a key like any other.
    w.deliver(to, QEvent::KeyPress, key, w.tick());
    if (inTheWindow)
        QCOMPARE(w.log.size(), afterLoss.size() + 1);
    else
        QCOMPARE(other.log, QStringList({"press " + QString::number(key)}));
}

void tst_KeyHold::keyDownAtFocusInHoldsNothing_data()
{
    addRepeatModes();
}

// The key went down while another window had the focus, and repeats into the
// window once it has it: nothing, until the key has come up.
void tst_KeyHold::keyDownAtFocusInHoldsNothing()
{
    QFETCH(bool, detectable);

    Key_Window w(detectable);
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!w.window().hasFocus());
    w.keysDown = {kScanLeft, kScanUp};
    other.hide();
    QVERIFY(w.focus());
    for (int i = 0; i < 3; ++i)
        w.repeat(Qt::Key_Left, detectable, i % 2);
    w.release(Qt::Key_Left);
    settleKeyWaits();
    QCOMPARE(w.log, QStringList());

    // Left has come up and holds again; Up, still down, does not.
    w.press(Qt::Key_Left);
    w.repeat(Qt::Key_Up, detectable);
    QCOMPARE(w.log, QStringList({"pressed left"}));
}

// The key came up in another program: the window system says so when the
// focus comes back, and the key's first press holds at once.
void tst_KeyHold::cutOffKeyUpElsewhereIsAliveAgain_data()
{
    addRepeatModes();
}

void tst_KeyHold::cutOffKeyUpElsewhereIsAliveAgain()
{
    QFETCH(bool, detectable);

    Key_Window w(detectable);
    QWidget other;
    other.resize(50, 50);
    w.press(Qt::Key_Left);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!w.window().hasFocus());
    w.keysDown.clear();
    other.hide();
    QVERIFY(w.focus());
    w.press(Qt::Key_Left, true);
    QCOMPARE(w.log, QStringList({"pressed left", "clicked left", "pressed left"}));
}

// The arrow and keypad 4 are two keys of one name: the second adds nothing to
// the button the first holds, and its release ends nothing.
void tst_KeyHold::secondKeyOfOneName()
{
    Key_Window w(true);
    w.send(QEvent::KeyPress, Qt::Key_Left, w.tick(), false, kScanLeft);
    w.send(QEvent::KeyPress, Qt::Key_Left, w.tick(), false, kScanKeypad4);
    w.send(QEvent::KeyRelease, Qt::Key_Left, w.tick(), false, kScanKeypad4);
    QCOMPARE(w.log, QStringList({"pressed left"}));
    QVERIFY(w.left->isDown());
    w.send(QEvent::KeyRelease, Qt::Key_Left, w.tick(), false, kScanLeft);
    QCOMPARE(w.log, QStringList({"pressed left", "clicked left"}));
}

enum class Window_End { Hide, Close, KeyHoldGone };

void tst_KeyHold::endOfTheWindowEndsEveryHold_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("releaseWaits");
    QTest::addColumn<QStringList>("log");

    const struct
    {
        const char *name;
        Window_End end;
    } ends[] = {{"hidden", Window_End::Hide},
                {"closed", Window_End::Close},
                {"destroyed", Window_End::KeyHoldGone}};
    for (const auto &e : ends) {
        // The motion stops; the preset, cut off, recalls nothing.
        QTest::addRow("held, %s", e.name)
            << int(e.end) << false
            << QStringList{"pressed left", "pressed five", "clicked left"};
        // A release that waits is carried out.
        QTest::addRow("release waiting, %s", e.name)
            << int(e.end) << true
            << QStringList{"pressed left", "pressed five", "clicked left", "clicked five"};
    }
}

void tst_KeyHold::endOfTheWindowEndsEveryHold()
{
    QFETCH(int, end);
    QFETCH(bool, releaseWaits);
    QFETCH(QStringList, log);

    Key_Window w(false);
    w.press(Qt::Key_Left);
    w.press(Qt::Key_5);
    if (releaseWaits) {
        w.release(Qt::Key_Left);
        w.release(Qt::Key_5);
    }
    switch (Window_End(end)) {
    case Window_End::Hide:
        w.window().hide();
        break;
    case Window_End::Close:
        w.window().close();
        break;
    case Window_End::KeyHoldGone:
        w.endKeyHold();
        QCOMPARE(w.log, log);
        return;
    }
    QCOMPARE(w.log, log);
    QVERIFY(!w.left->isDown());
    QVERIFY(!w.five->isDown());
    QVERIFY(noTimers(w.keys.get()));

    // A repeat still on its way starts nothing in the hidden window.
    w.press(Qt::Key_Left);
    w.press(Qt::Key_Up);
    settleKeyWaits();
    QCOMPARE(w.log, log);
}

// A key event that reaches the window while another window is active (one of
// those queued before the focus left) starts no hold.
void tst_KeyHold::inactiveWindowStartsNoHold()
{
    Key_Window w(true);
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!w.window().isActiveWindow());
    w.press(Qt::Key_Up);
    w.release(Qt::Key_Up);
    QCOMPARE(w.log, QStringList());
    QVERIFY(!w.up->isDown());
}

QTEST_MAIN(tst_KeyHold)
#include "tst_key_hold.moc"
