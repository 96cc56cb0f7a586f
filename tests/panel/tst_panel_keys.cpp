// The panel's keyboard shortcuts against a simulated camera: a held key holds
// its button, so each test compares the camera requests and trace lines that a
// key press and release produce, in the order they happen.

#include "application_style.h"
#include "main_widget.h"
#include "panel_fixture.h"
#include "panel_state.h"
#include "state_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

class PanelKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // Drawn as the program draws, with its own style.
    void initTestCase() { QApplication::setStyle(new Application_Style); }
    void init();
    void cleanup();

    void keyHoldsItsButton_data();
    void keyHoldsItsButton();
    void focusKeysInAutoFocus();
    void focusKeysWithBottomRowHidden();
    void digitKeys_data();
    void digitKeys();
    void longHoldOfTele();
    void digitHeldLongStillClicks();
    void autoRepeatIgnored();
    void unmarkedRepeatsHoldTheButton_data();
    void unmarkedRepeatsHoldTheButton();
    void heldKeyDoesNotPressAgain();
    void repeatOfAnotherKeyReleasesThisOne();
    void releaseAndPressOfTwoInstants_data();
    void releaseAndPressOfTwoInstants();
    void releaseEndsByItself();
    void panelEndsWhileReleaseWaits();
    void twoKeysAtOnce();
    void releaseWithoutPress();
    void keyAndMouseOnOneButton();
    void unmappedKeys_data();
    void unmappedKeys();

private:
    // Sends the key event to the panel as the window system would, stamped
    // with the given instant, and tells whether the panel took it.
    bool send(QEvent::Type type, int key, ulong timestamp, bool autoRepeat = false,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key going down or up at an instant of its own.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The next instant of the key clock.
    ulong tick() { return ++m_time; }

    std::unique_ptr<PanelFixture> f;
    ulong m_time = 1000;
};

void PanelKeysTest::init()
{
    f = std::make_unique<PanelFixture>();
}

void PanelKeysTest::cleanup()
{
    f->end();
    QCOMPARE(f->fake().misuse(), QStringList());
    QCOMPARE(f->fake().liveObjects(), 0);
    f.reset();
}

bool PanelKeysTest::send(QEvent::Type type, int key, ulong timestamp, bool autoRepeat,
                         Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    event.setAccepted(true);
    QApplication::sendEvent(&f->panel(), &event);
    return event.isAccepted();
}

bool PanelKeysTest::press(int key, Qt::KeyboardModifiers modifiers)
{
    return send(QEvent::KeyPress, key, tick(), false, modifiers);
}

// The panel decides a release only after a short wait for a repeated press,
// so the release is followed by that wait.
bool PanelKeysTest::release(int key, Qt::KeyboardModifiers modifiers)
{
    const bool taken = send(QEvent::KeyRelease, key, tick(), false, modifiers);
    f->settle();
    return taken;
}

void PanelKeysTest::keyHoldsItsButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("text");

    QTest::newRow("T") << int(Qt::Key_T) << 0 << relative(13, 1) << relative(13, 0) << "Tele";
    // The modifiers are not looked at.
    QTest::newRow("Shift+T") << int(Qt::Key_T) << int(Qt::ShiftModifier) << relative(13, 1)
                             << relative(13, 0) << "Tele";
    QTest::newRow("Ctrl+Alt+T") << int(Qt::Key_T) << int(Qt::ControlModifier | Qt::AltModifier)
                                << relative(13, 1) << relative(13, 0) << "Tele";
    QTest::newRow("W") << int(Qt::Key_W) << 0 << relative(13, -1) << relative(13, 0) << "Wide";
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << relative(11, 1) << relative(11, 0) << "";
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << relative(11, -1) << relative(11, 0) << "";
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << relative(10, -1) << relative(10, 0) << "";
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << relative(10, 1) << relative(10, 0) << "";
}

void PanelKeysTest::keyHoldsItsButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, text);

    const auto mods = Qt::KeyboardModifiers(modifiers);
    QVERIFY(press(key, mods));
    QTest::qWait(250);
    QVERIFY(release(key, mods));

    QCOMPARE(f->events(), QStringList({start, trace("pressed event", text), stop,
                                       trace("button released", text)}));
    // The button ticks while the key is down, as it does under the mouse.
    QVERIFY2(f->holds() >= 1 && f->holds() <= 3, qPrintable(QString::number(f->holds())));
}

void PanelKeysTest::focusKeysInAutoFocus()
{
    // N and F press their buttons in auto focus too; the slots send nothing.
    for (int key : {int(Qt::Key_N), int(Qt::Key_F)}) {
        QVERIFY(press(key));
        QVERIFY(release(key));
    }
    QCOMPARE(f->events(),
             QStringList({trace("pressed event", "Near"), trace("button released", "Near"),
                          trace("pressed event", "Far"), trace("button released", "Far")}));
}

void PanelKeysTest::focusKeysWithBottomRowHidden()
{
    // The bottom row lies outside the 456-pixel window, yet its buttons take the keys.
    QCOMPARE(f->panel().size(), QSize(321, 456));
    f->panel().set_background(true);
    f->click("btn_amf");
    f->panel().set_background(false);
    f->clear();

    press(Qt::Key_N);
    release(Qt::Key_N);
    press(Qt::Key_F);
    release(Qt::Key_F);
    QCOMPARE(f->fake().requests(),
             QStringList({relative(16, 1), relative(16, 0), relative(16, -1), relative(16, 0)}));
}

void PanelKeysTest::digitKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("preset");
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << int(Qt::Key_0) + n << n;
}

void PanelKeysTest::digitKeys()
{
    QFETCH(int, key);
    QFETCH(int, preset);

    press(key);
    release(key);
    f->click("btn_set");
    press(key);
    release(key);
    f->click("btn_clear");
    press(key);
    release(key);
    QCOMPARE(f->fake().requests(),
             QStringList({roll(100 + preset), roll(20 + preset), roll(60 + preset)}));
}

void PanelKeysTest::longHoldOfTele()
{
    // The panel's own threshold, held for real: the form test reads it from
    // every button, and a hold of just that long ends in a long click.
    const int threshold = f->button("btn_tele")->long_click_time();
    QCOMPARE(threshold, 2000);
    press(Qt::Key_T);
    QTest::qWait(threshold);
    release(Qt::Key_T);
    QCOMPARE(f->events(), QStringList({relative(13, 1), trace("pressed event", "Tele"),
                                       trace("button long click", "Tele"), relative(13, 0)}));
    QVERIFY(f->holds() >= 10);
}

void PanelKeysTest::digitHeldLongStillClicks()
{
    // The preset buttons have no long click, whatever their threshold says.
    f->button("btn_3")->set_long_click_time(1);
    press(Qt::Key_3);
    QTest::qWait(150);
    release(Qt::Key_3);
    QCOMPARE(f->events(),
             QStringList({trace("pressed event", "3"), roll(103), trace("button released", "3")}));
}

void PanelKeysTest::autoRepeatIgnored()
{
    QVERIFY(press(Qt::Key_Up));
    for (int i = 0; i < 3; ++i) {
        const ulong at = tick();
        QVERIFY(send(QEvent::KeyRelease, Qt::Key_Up, at, true));
        QVERIFY(send(QEvent::KeyPress, Qt::Key_Up, at, true));
        f->settle();
    }
    QCOMPARE(f->fake().requests(), QStringList({relative(11, 1)}));
    QVERIFY(release(Qt::Key_Up));
    QCOMPARE(f->events(), QStringList({relative(11, 1), trace("pressed event", ""), relative(11, 0),
                                       trace("button released", "")}));
}

// Qt marks a repeated release and press as auto-repeat only when the press
// has arrived by the time it handles the release; on a busy machine some
// pairs come unmarked, with nothing but their common timestamp to tell them.
void PanelKeysTest::unmarkedRepeatsHoldTheButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("markedPress");
    QTest::addColumn<QStringList>("whileHeld");
    QTest::addColumn<QStringList>("afterRelease");

    QTest::newRow("Up") << int(Qt::Key_Up) << false << QStringList{relative(11, 1)}
                        << QStringList{relative(11, 1), relative(11, 0)};
    QTest::newRow("T") << int(Qt::Key_T) << false << QStringList{relative(13, 1)}
                       << QStringList{relative(13, 1), relative(13, 0)};
    // A preset recalls at the release, once.
    QTest::newRow("5") << int(Qt::Key_5) << false << QStringList{} << QStringList{roll(105)};
    // Only the press half of the pair is marked.
    QTest::newRow("Left, press marked") << int(Qt::Key_Left) << true
                                        << QStringList{relative(10, -1)}
                                        << QStringList{relative(10, -1), relative(10, 0)};
}

void PanelKeysTest::unmarkedRepeatsHoldTheButton()
{
    QFETCH(int, key);
    QFETCH(bool, markedPress);
    QFETCH(QStringList, whileHeld);
    QFETCH(QStringList, afterRelease);

    QVERIFY(press(key));
    for (int i = 0; i < 5; ++i) {
        const ulong at = tick();
        QVERIFY(send(QEvent::KeyRelease, key, at));
        QVERIFY(send(QEvent::KeyPress, key, at, markedPress));
        // The event loop runs between one repeat and the next.
        f->settle();
    }
    QCOMPARE(f->fake().requests(), whileHeld);
    QVERIFY(release(key));
    QCOMPARE(f->fake().requests(), afterRelease);
    QCOMPARE(f->events().filter(QStringLiteral("pressed event")).size(), 1);
    QCOMPARE(f->events().filter(QStringLiteral("button ")).size(), 1);
}

void PanelKeysTest::heldKeyDoesNotPressAgain()
{
    // A platform may repeat a held key as presses alone.
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(release(Qt::Key_Down));
    QCOMPARE(f->events(), QStringList({relative(11, -1), trace("pressed event", ""),
                                       relative(11, 0), trace("button released", "")}));
}

void PanelKeysTest::repeatOfAnotherKeyReleasesThisOne()
{
    // T goes up at the instant Left repeats: only a press of T itself would
    // make T's release a repeat.
    press(Qt::Key_T);
    press(Qt::Key_Left);
    const ulong at = tick();
    send(QEvent::KeyRelease, Qt::Key_T, at);
    send(QEvent::KeyPress, Qt::Key_Left, at);
    f->settle();
    QCOMPARE(f->fake().requests(),
             QStringList({relative(13, 1), relative(10, -1), relative(13, 0)}));
    release(Qt::Key_Left);
    QCOMPARE(f->fake().requests(),
             QStringList({relative(13, 1), relative(10, -1), relative(13, 0), relative(10, 0)}));
}

void PanelKeysTest::releaseAndPressOfTwoInstants_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("Up") << int(Qt::Key_Up)
                        << QStringList{relative(11, 1), relative(11, 0), relative(11, 1),
                                       relative(11, 0)};
    QTest::newRow("5") << int(Qt::Key_5) << QStringList{roll(105), roll(105)};
}

// A quick second tap: the release and the next press arrive together, before
// the event loop comes round, but at two instants. Both taps count, in order.
void PanelKeysTest::releaseAndPressOfTwoInstants()
{
    QFETCH(int, key);
    QFETCH(QStringList, requests);

    press(key);
    send(QEvent::KeyRelease, key, tick());
    send(QEvent::KeyPress, key, tick());
    release(key);
    QCOMPARE(f->fake().requests(), requests);
}

void PanelKeysTest::releaseEndsByItself()
{
    // The stop waits for a repeat that never comes, and then comes by itself,
    // with no further event to set it off.
    press(Qt::Key_Right);
    send(QEvent::KeyRelease, Qt::Key_Right, tick());
    QTRY_COMPARE(f->fake().requests(), QStringList({relative(10, 1), relative(10, 0)}));
}

void PanelKeysTest::panelEndsWhileReleaseWaits()
{
    press(Qt::Key_W);
    send(QEvent::KeyRelease, Qt::Key_W, tick());
    f->end();
    // The waiting release must not reach the panel that is gone.
    f->settle();
    QCOMPARE(f->fake().requests(), QStringList({relative(13, -1)}));
}

void PanelKeysTest::twoKeysAtOnce()
{
    press(Qt::Key_T);
    press(Qt::Key_Left);
    release(Qt::Key_T);
    QCOMPARE(f->fake().requests(),
             QStringList({relative(13, 1), relative(10, -1), relative(13, 0)}));
    release(Qt::Key_Left);
    QCOMPARE(f->events(), QStringList({relative(13, 1), trace("pressed event", "Tele"),
                                       relative(10, -1), trace("pressed event", ""),
                                       relative(13, 0), trace("button released", "Tele"),
                                       relative(10, 0), trace("button released", "")}));
}

void PanelKeysTest::releaseWithoutPress()
{
    // The key went down while another window had the focus.
    for (int key : {int(Qt::Key_T), int(Qt::Key_Up), int(Qt::Key_5)})
        release(key);
    QCOMPARE(f->events(true), QStringList());
}

void PanelKeysTest::keyAndMouseOnOneButton()
{
    press(Qt::Key_T);
    f->press("btn_tele");
    release(Qt::Key_T);
    f->release("btn_tele");
    // Pressed twice, one click at the first release, nothing at the second.
    QCOMPARE(f->events(), QStringList({relative(13, 1), trace("pressed event", "Tele"),
                                       relative(13, 1), trace("pressed event", "Tele"),
                                       relative(13, 0), trace("button released", "Tele")}));
}

void PanelKeysTest::unmappedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("0") << int(Qt::Key_0);
    QTest::newRow("8") << int(Qt::Key_8);
    QTest::newRow("A") << int(Qt::Key_A);
    QTest::newRow("Z") << int(Qt::Key_Z);
    QTest::newRow("PageUp") << int(Qt::Key_PageUp);
    QTest::newRow("F1") << int(Qt::Key_F1);
}

void PanelKeysTest::unmappedKeys()
{
    QFETCH(int, key);
    gPresetMode = 1;
    QVERIFY(!press(key));
    QVERIFY(!release(key));
    QCOMPARE(f->events(true), QStringList());
    QCOMPARE(int(gPresetMode), 1);
}

QTEST_MAIN(PanelKeysTest)
#include "tst_panel_keys.moc"
