// Key_Hold on a plain window: a held key holds its button, a release stops it
// at once where the window system tells repeats itself and after a short wait
// where it does not, and every hold ends when the window loses the focus.

#include "key_hold.h"
#include "key_wait.h"
#include "state_button.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A window with two buttons that run something while held (Left, Up) and one
// that acts when clicked (5), as the panel's arrows and presets do. Every
// signal of theirs goes into one log, in order.
class Key_Window
{
public:
    explicit Key_Window(bool detectableRepeat)
    {
        m_window.resize(200, 80);
        left = add("left", 0);
        up = add("up", 1);
        five = add("five", 2);
        keys = std::make_unique<Key_Hold>(&m_window, detectableRepeat);
        keys->map(Qt::Key_Left, left, Key_Hold::Cut_Off::Release);
        keys->map(Qt::Key_Up, up, Key_Hold::Cut_Off::Release);
        keys->map(Qt::Key_5, five, Key_Hold::Cut_Off::Cancel);
        m_window.show();
        m_window.activateWindow();
        m_window.setFocus(Qt::OtherFocusReason);
    }

    bool active() { return QTest::qWaitForWindowActive(&m_window) && m_window.hasFocus(); }
    QWidget &window() { return m_window; }

    void press(int key, bool autoRepeat = false) { send(QEvent::KeyPress, key, ++m_time, autoRepeat); }
    void release(int key) { send(QEvent::KeyRelease, key, ++m_time); }
    // A release and a press of one instant: a repeat, when the press is of the same key.
    void repeat(int releasedKey, int pressedKey)
    {
        ++m_time;
        send(QEvent::KeyRelease, releasedKey, m_time);
        send(QEvent::KeyPress, pressedKey, m_time);
    }
    void send(QEvent::Type type, int key, ulong timestamp, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        event.setTimestamp(timestamp);
        if (type == QEvent::KeyPress)
            keys->press(event);
        else
            keys->release(event);
    }
    ulong now() const { return m_time; }

    State_Button *left;
    State_Button *up;
    State_Button *five;
    std::unique_ptr<Key_Hold> keys;
    QStringList log;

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

    QWidget m_window;
    ulong m_time = 1000;
};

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

} // namespace

Q_DECLARE_METATYPE(Focus_Loss)

class tst_KeyHold : public QObject
{
    Q_OBJECT

private slots:
    void releaseStops_data();
    void releaseStops();
    void detectableRepeatPressesOnce();
    void fastRepeatsWaitForTheirOwnRelease();
    void focusLossEndsTheHold_data();
    void focusLossEndsTheHold();
    void focusLossCarriesOutWaitingRelease_data();
    void focusLossCarriesOutWaitingRelease();
    void focusLossEndsKeysInTheirOrder();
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
    QVERIFY(w.active());
    State_Button *button = key == Qt::Key_5 ? w.five : w.left;
    QWidget other;
    other.resize(50, 50);
    QDialog dialog(&w.window());
    w.press(key);
    w.press(key, true);
    loseFocus(w, how, other, dialog);
    QCOMPARE(w.log, afterLoss);
    QVERIFY(!button->isDown());

    // The key comes up in the other window, or in this one when the focus
    // has come back; either way nothing is left to release.
    w.release(key);
    settleKeyWaits();
    QCOMPARE(w.log, afterLoss);

    // And the key is not left down: the next press holds the button again.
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
    settleKeyWaits();
    QCOMPARE(w.log, log);
}

void tst_KeyHold::focusLossEndsKeysInTheirOrder()
{
    Key_Window w(true);
    QVERIFY(w.active());
    w.press(Qt::Key_Up);
    w.press(Qt::Key_5);
    w.press(Qt::Key_Left);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w.window(), &deactivate);
    QCOMPARE(w.log, QStringList({"pressed up", "pressed five", "pressed left", "clicked up",
                                 "clicked left"}));
}

QTEST_MAIN(tst_KeyHold)
#include "tst_key_hold.moc"
