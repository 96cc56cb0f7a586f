// The panel's keyboard shortcuts against a simulated camera: a held key holds
// its button, so each test compares the camera requests and trace lines that a
// key press and release produce, in the order they happen.

#include "application_style.h"
#include "main_widget.h"
#include "panel_fixture.h"
#include "panel_state.h"
#include "state_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

class tst_PanelKeys : public QObject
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
    void panelEndStopsTheKey_data();
    void panelEndStopsTheKey();
    void keyNameChangesMidHold_data();
    void keyNameChangesMidHold();
    void twoKeysAtOnce();
    void releaseWithoutPress();
    void keyAndMouseOnOneButton();
    void unmappedKeys_data();
    void unmappedKeys();
    void focusLossEndsTheKey_data();
    void focusLossEndsTheKey();
    void settingsDialogEndsAHeldKey_data();
    void settingsDialogEndsAHeldKey();
    void digitHeldAcrossFocusLossAndReturn();

private:
    // Sends the key event to the panel as the window system would, stamped
    // with the given instant, and tells whether the panel took it.
    bool send(QEvent::Type type, int key, ulong timestamp, bool autoRepeat = false,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scanCode = 0,
              QWidget *to = nullptr);
    // A key going down or up at an instant of its own.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Gives the panel the focus back, also where the platform thinks it has it.
    bool focusPanel()
    {
        f->panel().activateWindow();
        QApplication::setActiveWindow(&f->panel());
        return QTest::qWaitForWindowActive(&f->panel());
    }
    // The next instant of the key clock.
    ulong tick() { return ++m_time; }

    std::unique_ptr<PanelFixture> f;
    ulong m_time = 1000;
};

void tst_PanelKeys::init()
{
    f = std::make_unique<PanelFixture>();
}

void tst_PanelKeys::cleanup()
{
    f->end();
    QCOMPARE(f->fake().misuse(), QStringList());
    QCOMPARE(f->fake().liveObjects(), 0);
    f.reset();
}

bool tst_PanelKeys::send(QEvent::Type type, int key, ulong timestamp, bool autoRepeat,
                         Qt::KeyboardModifiers modifiers, quint32 scanCode, QWidget *to)
{
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    event.setAccepted(true);
    QApplication::sendEvent(to ? to : &f->panel(), &event);
    return event.isAccepted();
}

bool tst_PanelKeys::press(int key, Qt::KeyboardModifiers modifiers)
{
    return send(QEvent::KeyPress, key, tick(), false, modifiers);
}

// The panel decides a release only after a short wait for a repeated press,
// so the release is followed by that wait.
bool tst_PanelKeys::release(int key, Qt::KeyboardModifiers modifiers)
{
    const bool taken = send(QEvent::KeyRelease, key, tick(), false, modifiers);
    f->settle();
    return taken;
}

void tst_PanelKeys::keyHoldsItsButton_data()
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

void tst_PanelKeys::keyHoldsItsButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, text);

    const auto mods = Qt::KeyboardModifiers(modifiers);
    QVERIFY(press(key, mods));
    // The button ticks while the key is down, as it does under the mouse.
    QTRY_VERIFY(f->holds() >= 2);
    QVERIFY(release(key, mods));

    QCOMPARE(f->events(), QStringList({start, trace("pressed event", text), stop,
                                       trace("button released", text)}));
    // And stops ticking at the release.
    const int holds = f->holds();
    f->settle();
    QCOMPARE(f->holds(), holds);
}

void tst_PanelKeys::focusKeysInAutoFocus()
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

void tst_PanelKeys::focusKeysWithBottomRowHidden()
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

void tst_PanelKeys::digitKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("preset");
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << int(Qt::Key_0) + n << n;
}

void tst_PanelKeys::digitKeys()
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

void tst_PanelKeys::longHoldOfTele()
{
    // The panel's own threshold, held for real: the form test reads it from
    // every button, and a hold of just that long ends in a long click.
    const int threshold = f->button("btn_tele")->long_click_time();
    QCOMPARE(threshold, 2000);
    QElapsedTimer held;
    held.start();
    press(Qt::Key_T);
    // However late a loaded machine runs the ticks, the key is down long enough.
    QTRY_VERIFY_WITH_TIMEOUT(held.elapsed() > threshold && f->holds() >= 10, 4 * threshold);
    release(Qt::Key_T);
    QCOMPARE(f->events(), QStringList({relative(13, 1), trace("pressed event", "Tele"),
                                       trace("button long click", "Tele"), relative(13, 0)}));
}

void tst_PanelKeys::digitHeldLongStillClicks()
{
    // The preset buttons have no long click, whatever their threshold says.
    f->button("btn_3")->set_long_click_time(1);
    press(Qt::Key_3);
    QTest::qWait(150);
    release(Qt::Key_3);
    QCOMPARE(f->events(),
             QStringList({trace("pressed event", "3"), roll(103), trace("button released", "3")}));
}

void tst_PanelKeys::autoRepeatIgnored()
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
void tst_PanelKeys::unmarkedRepeatsHoldTheButton_data()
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

void tst_PanelKeys::unmarkedRepeatsHoldTheButton()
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

void tst_PanelKeys::heldKeyDoesNotPressAgain()
{
    // A platform may repeat a held key as presses alone.
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(release(Qt::Key_Down));
    QCOMPARE(f->events(), QStringList({relative(11, -1), trace("pressed event", ""),
                                       relative(11, 0), trace("button released", "")}));
}

void tst_PanelKeys::repeatOfAnotherKeyReleasesThisOne()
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

void tst_PanelKeys::releaseAndPressOfTwoInstants_data()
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
void tst_PanelKeys::releaseAndPressOfTwoInstants()
{
    QFETCH(int, key);
    QFETCH(QStringList, requests);

    press(key);
    send(QEvent::KeyRelease, key, tick());
    send(QEvent::KeyPress, key, tick());
    release(key);
    QCOMPARE(f->fake().requests(), requests);
}

void tst_PanelKeys::releaseEndsByItself()
{
    // The stop waits for a repeat that never comes, and then comes by itself,
    // with no further event to set it off.
    press(Qt::Key_Right);
    send(QEvent::KeyRelease, Qt::Key_Right, tick());
    QTRY_COMPARE(f->fake().requests(), QStringList({relative(10, 1), relative(10, 0)}));
}

void tst_PanelKeys::panelEndStopsTheKey_data()
{
    QTest::addColumn<bool>("closed"); // with its close button, or destroyed
    QTest::addColumn<bool>("releaseWaits");
    QTest::newRow("closed, key held") << true << false;
    QTest::newRow("closed, release waiting") << true << true;
    QTest::newRow("destroyed, key held") << false << false;
    QTest::newRow("destroyed, release waiting") << false << true;
}

// The program ends with the panel: a held key's stop goes out before it goes,
// and a repeat still on its way starts nothing in the closed window.
void tst_PanelKeys::panelEndStopsTheKey()
{
    QFETCH(bool, closed);
    QFETCH(bool, releaseWaits);

    press(Qt::Key_W);
    if (releaseWaits)
        send(QEvent::KeyRelease, Qt::Key_W, tick());
    if (closed) {
        f->click("btn_close");
        QVERIFY(!f->panel().isVisible());
        press(Qt::Key_W);
        press(Qt::Key_Left);
    } else {
        f->end();
    }
    f->settle();
    QCOMPARE(f->fake().requests(), QStringList({relative(13, -1), relative(13, 0)}));
}

void tst_PanelKeys::keyNameChangesMidHold_data()
{
    QTest::addColumn<int>("pressKey");
    QTest::addColumn<int>("releaseKey");
    QTest::addColumn<int>("releaseModifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QStringList>("events");

    // 1 down, Shift down, 1 up: US layout calls it !.
    QTest::newRow("Shift+1") << int(Qt::Key_1) << int(Qt::Key_Exclam)
                             << int(Qt::ShiftModifier) << 10u
                             << QStringList{trace("pressed event", "1"), roll(101),
                                            trace("button released", "1")};
    // Keypad 8 with NumLock off is Up; NumLock tapped, it comes up as 8.
    QTest::newRow("NumLock, keypad Up") << int(Qt::Key_Up) << int(Qt::Key_8)
                                        << int(Qt::KeypadModifier) << 80u
                                        << QStringList{relative(11, 1), trace("pressed event", ""),
                                                       relative(11, 0),
                                                       trace("button released", "")};
    // Keypad 4: Left, then 4, which is a preset key too.
    QTest::newRow("NumLock, keypad Left") << int(Qt::Key_Left) << int(Qt::Key_4)
                                          << int(Qt::KeypadModifier) << 83u
                                          << QStringList{relative(10, -1),
                                                         trace("pressed event", ""),
                                                         relative(10, 0),
                                                         trace("button released", "")};
}

// A hold belongs to the physical key: its repeats under the new name are no
// new hold, and its release under the new name ends it.
void tst_PanelKeys::keyNameChangesMidHold()
{
    QFETCH(int, pressKey);
    QFETCH(int, releaseKey);
    QFETCH(int, releaseModifiers);
    QFETCH(quint32, scanCode);
    QFETCH(QStringList, events);

    const auto mods = Qt::KeyboardModifiers(releaseModifiers);
    QVERIFY(send(QEvent::KeyPress, pressKey, tick(), false, Qt::NoModifier, scanCode));
    for (int i = 0; i < 3; ++i) {
        const ulong at = tick();
        send(QEvent::KeyRelease, releaseKey, at, false, mods, scanCode);
        send(QEvent::KeyPress, releaseKey, at, false, mods, scanCode);
        f->settle();
    }
    QVERIFY(send(QEvent::KeyRelease, releaseKey, tick(), false, mods, scanCode));
    f->settle();
    QCOMPARE(f->events(), events);
    for (const State_Button *button : f->panel().findChildren<State_Button *>())
        QVERIFY2(!button->isDown(), qPrintable(button->objectName()));

    // Nothing is left held: the next tap works in full.
    f->clear();
    send(QEvent::KeyPress, pressKey, tick(), false, Qt::NoModifier, scanCode);
    send(QEvent::KeyRelease, pressKey, tick(), false, Qt::NoModifier, scanCode);
    f->settle();
    QCOMPARE(f->events(), events);
}

void tst_PanelKeys::twoKeysAtOnce()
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

void tst_PanelKeys::releaseWithoutPress()
{
    // The key went down while another window had the focus.
    for (int key : {int(Qt::Key_T), int(Qt::Key_Up), int(Qt::Key_5)})
        release(key);
    QCOMPARE(f->events(true), QStringList());
}

void tst_PanelKeys::keyAndMouseOnOneButton()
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

void tst_PanelKeys::unmappedKeys_data()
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

void tst_PanelKeys::unmappedKeys()
{
    QFETCH(int, key);
    gPresetMode = 1;
    QVERIFY(!press(key));
    QVERIFY(!release(key));
    QCOMPARE(f->events(true), QStringList());
    QCOMPARE(int(gPresetMode), 1);
}

void tst_PanelKeys::focusLossEndsTheKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("events");

    const auto motion = [](const QString &start, const QString &stop, const QString &text) {
        return QStringList{start, trace("pressed event", text), stop,
                           trace("button released", text)};
    };
    // A motion stops as at the key's release.
    QTest::newRow("T") << int(Qt::Key_T) << motion(relative(13, 1), relative(13, 0), "Tele");
    QTest::newRow("W") << int(Qt::Key_W) << motion(relative(13, -1), relative(13, 0), "Wide");
    QTest::newRow("Up") << int(Qt::Key_Up) << motion(relative(11, 1), relative(11, 0), "");
    QTest::newRow("Down") << int(Qt::Key_Down) << motion(relative(11, -1), relative(11, 0), "");
    QTest::newRow("Left") << int(Qt::Key_Left) << motion(relative(10, -1), relative(10, 0), "");
    QTest::newRow("Right") << int(Qt::Key_Right) << motion(relative(10, 1), relative(10, 0), "");
    // In auto focus N and F move nothing, but still end as a release.
    QTest::newRow("N") << int(Qt::Key_N)
                       << QStringList{trace("pressed event", "Near"),
                                      trace("button released", "Near")};
    QTest::newRow("F") << int(Qt::Key_F)
                       << QStringList{trace("pressed event", "Far"),
                                      trace("button released", "Far")};
    // A preset key cut off is no click: nothing is recalled.
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("%d", n) << int(Qt::Key_0) + n
                               << QStringList{trace("pressed event", QString::number(n))};
}

// The key is held when another window takes the focus, and comes up there.
void tst_PanelKeys::focusLossEndsTheKey()
{
    QFETCH(int, key);
    QFETCH(QStringList, events);

    QVERIFY(QTest::qWaitForWindowActive(&f->panel()));
    QVERIFY(press(key));
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!f->panel().isActiveWindow());
    QCOMPARE(f->events(), events);
    for (const State_Button *button : f->panel().findChildren<State_Button *>())
        QVERIFY2(!button->isDown(), qPrintable(button->objectName()));
    f->settle();
    QCOMPARE(f->events(), events);
}

void tst_PanelKeys::settingsDialogEndsAHeldKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("Left") << int(Qt::Key_Left) << QStringList{relative(10, -1), relative(10, 0)};
    QTest::newRow("Right") << int(Qt::Key_Right) << QStringList{relative(10, 1), relative(10, 0)};
    QTest::newRow("Up") << int(Qt::Key_Up) << QStringList{relative(11, 1), relative(11, 0)};
    QTest::newRow("Down") << int(Qt::Key_Down) << QStringList{relative(11, -1), relative(11, 0)};
}

// The mouse opens the image settings while a key is held: the motion stops
// as the dialog takes the focus, and the key's repeats and its release, which
// now reach the dialog, move none of its controls. Back in the panel the key
// holds nothing. Every write the camera got is compared.
void tst_PanelKeys::settingsDialogEndsAHeldKey()
{
    QFETCH(int, key);
    QFETCH(QStringList, writes);

    const auto camera_writes = [this] {
        QStringList out;
        for (const QString &request : f->fake().requests()) {
            if (request.startsWith(QLatin1String("set ")) || request.startsWith(QLatin1String("xu set")))
                out << request;
        }
        return out;
    };
    QVERIFY(QTest::qWaitForWindowActive(&f->panel()));
    QVERIFY(press(key));
    QStringList whileOpen;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        // To whichever control has the focus, as the window system sends them.
        QVERIFY(QApplication::focusWidget());
        for (int i = 0; i < 20; ++i) {
            const ulong at = tick();
            send(QEvent::KeyRelease, key, at, true, Qt::NoModifier, 0, QApplication::focusWidget());
            send(QEvent::KeyPress, key, at, true, Qt::NoModifier, 0, QApplication::focusWidget());
            QCoreApplication::processEvents();
        }
        send(QEvent::KeyRelease, key, tick(), false, Qt::NoModifier, 0, QApplication::focusWidget());
        f->settle();
        whileOpen = camera_writes();
        dialog->close();
    });
    f->click("btn_setting");
    QCOMPARE(whileOpen, writes);
    QCOMPARE(f->events().filter(trace("button released", "")).size(), 1);
    // Back in the panel the key went up long ago: a tap works again.
    QVERIFY(focusPanel());
    press(key);
    release(key);
    QCOMPARE(camera_writes(), writes + writes);
}

// A preset key held while the focus leaves and comes back: the hold was cut
// off, and its release, back in the panel, recalls nothing.
void tst_PanelKeys::digitHeldAcrossFocusLossAndReturn()
{
    QVERIFY(QTest::qWaitForWindowActive(&f->panel()));
    QVERIFY(press(Qt::Key_2));
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!f->panel().isActiveWindow());
    other.hide();
    QVERIFY(focusPanel());
    for (int i = 0; i < 3; ++i) {
        const ulong at = tick();
        send(QEvent::KeyRelease, Qt::Key_2, at);
        send(QEvent::KeyPress, Qt::Key_2, at);
        f->settle();
    }
    release(Qt::Key_2);
    QCOMPARE(f->events(), QStringList({trace("pressed event", "2")}));
    QCOMPARE(f->fake().requests(), QStringList());

    press(Qt::Key_2);
    release(Qt::Key_2);
    QCOMPARE(f->fake().requests(), QStringList({roll(102)}));
}

QTEST_MAIN(tst_PanelKeys)
#include "tst_panel_keys.moc"
