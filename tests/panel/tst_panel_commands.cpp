// What the panel's buttons send to a simulated camera: one working fake
// camera (kernel-streaming proxy class, extension unit at node 1) is behind
// every test, and each test compares the exact requests and trace lines that a
// user action produces, in the order they happen.

#include "application_style.h"
#include "main_widget.h"
#include "panel_fixture.h"
#include "panel_state.h"
#include "state_button.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The two reads expected, in this order, from every privacy click before its write: first len=0,
// then len=4, both at node 1.
const QStringList kPrivacyRead = {"xu get 22 len=0 node=1", "xu get 22 len=4 node=1"};

} // namespace

class tst_PanelCommands : public QObject
{
    Q_OBJECT

private slots:
    // Drawn as the program draws, with its own style.
    void initTestCase() { QApplication::setStyle(new Application_Style); }
    // A new fixture for every test function and data row, so globals and the fake's logs start
    // fresh.
    void init();
    void cleanup();

    void traceLineForm_data();
    void traceLineForm();
    void pressHoldRelease_data();
    void pressHoldRelease();
    void longPress_data();
    void longPress();
    void dragOutSendsNoStop();
    void focusInAutoFocusSendsNothing_data();
    void focusInAutoFocusSendsNothing();
    void focusModeToggle();
    void focusModeWithoutCamera();
    void presets_data();
    void presets();
    void unknownPresetModeSendsNothing();
    void presetModeAfterEachSlot_data();
    void presetModeAfterEachSlot();
    void settingsButton();
    void mirrorFlip_data();
    void mirrorFlip();
    void mirrorWithoutCamera();
    void privacy_data();
    void privacy();
    void privacyWithoutCamera();
    void windowButtons();

private:
    void act(const QString &action);

    std::unique_ptr<PanelFixture> f;
};

void tst_PanelCommands::init()
{
    f = std::make_unique<PanelFixture>();
    // The bottom row is inside the window, as a user would have it.
    f->panel().set_background(true);
}

void tst_PanelCommands::cleanup()
{
    // Nothing the panel did may leave a camera object or reference behind.
    f->end();
    // end() runs first so that the panel has given its camera back before the fake is asked what
    // was misused or left alive.
    QCOMPARE(f->fake().misuse(), QStringList());
    QCOMPARE(f->fake().liveObjects(), 0);
    QCOMPARE(f->fake().outstandingReferences(), 0L);
    f.reset();
}

void tst_PanelCommands::act(const QString &action)
{
    // An action is a button name without its "btn_" prefix, with an optional ":how" suffix: "3"
    // clicks btn_3, and "tele:dragout" presses btn_tele and drags off before releasing; any other
    // suffix ends the run.
    const QByteArray name = ("btn_" + action.section(QLatin1Char(':'), 0, 0)).toLatin1();
    const QString how = action.section(QLatin1Char(':'), 1);
    if (how.isEmpty())
        f->click(name.constData());
    else if (how == QLatin1String("dragout")) {
        // dragOutAndRelease only moves and releases, so the press has to come first.
        f->press(name.constData());
        f->dragOutAndRelease(name.constData());
    } else
        qFatal("unknown action %s", qPrintable(action));
}

void tst_PanelCommands::traceLineForm_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("tail");

    // Each row gives an action, the slot function the trace comes from, and the exact end of the
    // message after the date-time.
    QTest::newRow("click") << "set"
                           << "btn_released"
                           << " button released ---> \"Set\"";
    QTest::newRow("press") << "tele:dragout"
                           << "test_pressed"
                           << " pressed event ---> \"Tele\"";
    QTest::newRow("arrow has no text") << "top"
                                       << "btn_released"
                                       << " button released ---> \"\"";
    // "MF" because the released trace shows the caption after the click has switched it away from
    // "AF".
    QTest::newRow("focus mode shows its new text") << "amf"
                                                   << "btn_released"
                                                   << " button released ---> \"MF\"";
}

void tst_PanelCommands::traceLineForm()
{
    QFETCH(QString, action);
    QFETCH(QString, function);
    QFETCH(QString, tail);

    act(action);
    // A click writes both a pressed and a released line, so the last match for the function is the
    // one kept.
    PanelTrace last;
    for (const PanelTrace &t : f->traces())
        if (t.function.contains(function))
            last = t;
    QVERIFY2(!last.message.isEmpty(), "no trace line");
    // The debug stream's own form of a date-time, then its automatic blank
    // before the literal, which begins with a blank of its own.
    static const QRegularExpression form(QStringLiteral(
        "^QDateTime\\(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} [^)]*\\) "));
    QVERIFY2(form.match(last.message).hasMatch(), qPrintable(last.message));
    QVERIFY2(last.message.endsWith(QLatin1Char(' ') + tail), qPrintable(last.message));
    QCOMPARE(last.file, QStringLiteral("main_widget.cpp"));
    QVERIFY(last.line > 0);
    // function holds a full signature, so only the "Main_Widget::" prefix and the name are
    // checked, with contains().
    QVERIFY2(last.function.contains(QLatin1String("Main_Widget::") + function),
             qPrintable(last.function));
}

void tst_PanelCommands::pressHoldRelease_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("text");

    // Arrows have no caption, so their trace text is empty; up and down use id 11, left and right
    // 10, tele and wide 13, with +1 or -1 for direction and 0 for the stop.
    QTest::newRow("up") << "btn_top" << relative(11, 1) << relative(11, 0) << "";
    QTest::newRow("down") << "btn_bottom" << relative(11, -1) << relative(11, 0) << "";
    QTest::newRow("left") << "btn_left" << relative(10, -1) << relative(10, 0) << "";
    QTest::newRow("right") << "btn_right" << relative(10, 1) << relative(10, 0) << "";
    QTest::newRow("tele") << "btn_tele" << relative(13, 1) << relative(13, 0) << "Tele";
    QTest::newRow("wide") << "btn_wide" << relative(13, -1) << relative(13, 0) << "Wide";
}

void tst_PanelCommands::pressHoldRelease()
{
    QFETCH(QString, button);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, text);

    // 500 ms is held for real, with the button's own long-click time left as it is.
    f->hold(button.toLatin1().constData(), 500);

    // Well below the 2000 ms long-click threshold: a plain click ends it.
    const QString pressed = trace("pressed event", text.toLatin1().constData());
    const QString released = trace("button released", text.toLatin1().constData());
    // The start request comes before the pressed trace and the stop before the released trace; the
    // hold ticks are left out here and checked below.
    QCOMPARE(f->events(), QStringList({start, pressed, stop, released}));
    // One tick every 100 ms in between, and no camera request for any of them.
    QVERIFY2(f->holds() >= 2 && f->holds() <= 6, qPrintable(QString::number(f->holds())));
    const QStringList all = f->events(true);
    // Positions 0 and 1 hold the start and the pressed trace, so the ticks fill positions 2 to 1 +
    // holds(), just ahead of the stop.
    for (int i = 2; i < 2 + f->holds(); ++i)
        QCOMPARE(all.at(i), trace("holding", text.toLatin1().constData()));
}

void tst_PanelCommands::longPress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("text");

    QTest::newRow("up") << "btn_top" << false << relative(11, 1) << relative(11, 0) << "";
    QTest::newRow("down") << "btn_bottom" << false << relative(11, -1) << relative(11, 0) << "";
    QTest::newRow("left") << "btn_left" << false << relative(10, -1) << relative(10, 0) << "";
    QTest::newRow("right") << "btn_right" << false << relative(10, 1) << relative(10, 0) << "";
    QTest::newRow("tele") << "btn_tele" << false << relative(13, 1) << relative(13, 0) << "Tele";
    QTest::newRow("wide") << "btn_wide" << false << relative(13, -1) << relative(13, 0) << "Wide";
    QTest::newRow("near") << "btn_near" << true << relative(16, 1) << relative(16, 0) << "Near";
    QTest::newRow("far") << "btn_far" << true << relative(16, -1) << relative(16, 0) << "Far";
}

void tst_PanelCommands::longPress()
{
    QFETCH(QString, button);
    QFETCH(bool, manual);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, text);

    // Only the manual rows click btn_amf first, switching focus to MF, since near and far send
    // requests only in manual focus.
    if (manual)
        f->click("btn_amf");
    // The panel's own 2000 ms threshold is held for real in the key tests.
    const QByteArray name = button.toLatin1();
    // 40 ms lets a 120 ms hold pass the long-click point quickly.
    f->button(name.constData())->set_long_click_time(40);
    // The mode is armed at 1 so the check at the end shows that the long click resets it to 2.
    gPresetMode = 1;
    // Drops what the focus-mode click logged, so only the hold is compared.
    f->clear();

    f->hold(name.constData(), 120);

    // The long-click trace comes before the stop, and clicked() does not come.
    QCOMPARE(f->events(),
             QStringList({start, trace("pressed event", text.toLatin1().constData()),
                          trace("button long click", text.toLatin1().constData()), stop}));
    QCOMPARE(int(gPresetMode), 2);
}

void tst_PanelCommands::dragOutSendsNoStop()
{
    f->press("btn_left");
    f->dragOutAndRelease("btn_left");
    // Dragging off before the release gives no released trace and no stop for axis 10.
    QCOMPARE(f->events(), QStringList({relative(10, -1), trace("pressed event", "")}));

    // The pan goes on until a stop for the same axis, here from the other button.
    f->click("btn_right");
    // Nothing was cleared, so the earlier two lines stay and the btn_right click adds its own
    // start, pressed trace, stop and released trace.
    QCOMPARE(f->events(), QStringList({relative(10, -1), trace("pressed event", ""),
                                       relative(10, 1), trace("pressed event", ""), relative(10, 0),
                                       trace("button released", "")}));
}

void tst_PanelCommands::focusInAutoFocusSendsNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("near") << "btn_near"
                          << "Near";
    QTest::newRow("far") << "btn_far"
                         << "Far";
}

void tst_PanelCommands::focusInAutoFocusSendsNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    const QByteArray name = button.toLatin1();
    const QByteArray t = text.toLatin1();

    // In auto focus, a plain click on near or far still moves the mode from 1 to 2.
    gPresetMode = 1;
    f->click(name.constData());
    QCOMPARE(int(gPresetMode), 2);

    // Starting from 0, a long click also leaves 2, so the long-click path resets the mode as well.
    gPresetMode = 0;
    f->button(name.constData())->set_long_click_time(20);
    f->hold(name.constData(), 60);
    QCOMPARE(int(gPresetMode), 2);

    // Only trace lines: in auto focus neither the click nor the long click sends a focus request.
    QCOMPARE(f->events(), QStringList({trace("pressed event", t), trace("button released", t),
                                       trace("pressed event", t), trace("button long click", t)}));
}

void tst_PanelCommands::focusModeToggle()
{
    f->click("btn_amf");
    QCOMPARE(f->button("btn_amf")->text(), QStringLiteral("MF"));
    f->click("btn_near");
    f->click("btn_far");
    f->click("btn_amf");
    QCOMPARE(f->button("btn_amf")->text(), QStringLiteral("AF"));
    f->click("btn_near");

    // Going to MF sends roll(8) and going back to AF sends roll(7), each between a pressed trace
    // with the old caption and a released trace with the new one; near and far send requests only
    // while MF is on.
    QCOMPARE(f->events(),
             QStringList({trace("pressed event", "AF"), roll(8), trace("button released", "MF"),
                          relative(16, 1), trace("pressed event", "Near"), relative(16, 0),
                          trace("button released", "Near"), relative(16, -1),
                          trace("pressed event", "Far"), relative(16, 0),
                          trace("button released", "Far"), trace("pressed event", "MF"), roll(7),
                          trace("button released", "AF"), trace("pressed event", "Near"),
                          trace("button released", "Near")}));
}

void tst_PanelCommands::focusModeWithoutCamera()
{
    // The caption and the mode switch whether or not the camera answers.
    f->camera().setPresent(false);
    f->click("btn_amf");
    QCOMPARE(f->button("btn_amf")->text(), QStringLiteral("MF"));
    // No request reaches the fake while the camera is absent.
    QCOMPARE(f->fake().requests(), QStringList());

    f->camera().setPresent(true);
    f->click("btn_near");
    // With the camera back, near sends focus requests, so the mode did switch even though no
    // command reached the camera.
    QCOMPARE(f->fake().requests(), QStringList({relative(16, 1), relative(16, 0)}));
}

void tst_PanelCommands::presets_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("requests");

    // The rows expect 20 + n after set, 60 + n after clear and 100 + n otherwise: set then 3 gives
    // 23, and the second 3 gives 103 because the store already disarmed the mode.
    QTest::newRow("a number recalls by default") << QStringList{"3"} << QStringList{roll(103)};
    QTest::newRow("set stores once, then recall")
        << QStringList{"set", "3", "3"} << QStringList{roll(23), roll(103)};
    QTest::newRow("clear") << QStringList{"clear", "1"} << QStringList{roll(61)};
    QTest::newRow("store 7, clear 7, recall 1")
        << QStringList{"set", "7", "clear", "7", "1"} << QStringList{roll(27), roll(67), roll(101)};
    QTest::newRow("last arming wins: clear, set")
        << QStringList{"clear", "set", "5"} << QStringList{roll(25)};
    QTest::newRow("last arming wins: set, clear")
        << QStringList{"set", "clear", "5"} << QStringList{roll(65)};
    // tele sends its zoom start and stop and resets the mode, so the 3 that follows recalls.
    QTest::newRow("tele resets the mode")
        << QStringList{"set", "tele", "3"}
        << QStringList{relative(13, 1), relative(13, 0), roll(103)};
    // A dragged-out press sends only the zoom start and leaves the mode armed, so 3 still stores.
    QTest::newRow("a dragged-out press keeps it")
        << QStringList{"set", "tele:dragout", "3"} << QStringList{relative(13, 1), roll(23)};
    QTest::newRow("minimise keeps it") << QStringList{"set", "min", "3"} << QStringList{roll(23)};
    QTest::newRow("close keeps it") << QStringList{"set", "close", "3"} << QStringList{roll(23)};
    QTest::newRow("logo resets it") << QStringList{"set", "logo", "3"} << QStringList{roll(103)};
    // amf sends roll(8) and disarms the clear, so 6 recalls with 106.
    QTest::newRow("focus mode resets it")
        << QStringList{"clear", "amf", "6"} << QStringList{roll(8), roll(106)};
    QTest::newRow("mirror resets it")
        << QStringList{"set", "mirror", "2"} << QStringList{roll(1), roll(102)};
}

void tst_PanelCommands::presets()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, requests);

    for (const QString &a : actions)
        act(a);
    QCOMPARE(f->fake().requests(), requests);
    // Every row ends with a number click, which always leaves the mode at 2.
    QCOMPARE(int(gPresetMode), 2);
}

void tst_PanelCommands::unknownPresetModeSendsNothing()
{
    // The click at this mode sends nothing and writes no camera trace, yet still returns the mode
    // to 2.
    gPresetMode = 7;
    f->click("btn_4");
    QCOMPARE(f->events(),
             QStringList({trace("pressed event", "4"), trace("button released", "4")}));
    QCOMPARE(int(gPresetMode), 2);
}

void tst_PanelCommands::presetModeAfterEachSlot_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("mode"); // after starting from 1 (armed to store)

    // From an armed 1, each of these slots ends with 2, set keeps 1, clear sets 0, and the window
    // buttons min and close leave the mode alone.
    for (const char *b :
         {"left", "right", "top", "bottom", "camera", "tele", "wide", "1",    "2",   "3",
          "4",    "5",     "6",   "7",      "mirror", "flip", "amf",  "near", "far", "logo"})
        QTest::newRow(b) << QString::fromLatin1(b) << 2;
    QTest::newRow("set") << "set" << 1;
    QTest::newRow("clear") << "clear" << 0;
    QTest::newRow("min") << "min" << 1;
    QTest::newRow("close") << "close" << 1;
    // Pressed and dragged off, each of these rows expects the armed 1 to stay, because no release
    // lands on the button.
    for (const char *b : {"top", "tele", "camera", "set", "clear", "3", "mirror", "amf", "near"})
        QTest::newRow(qPrintable(QStringLiteral("%1 pressed only").arg(QLatin1String(b))))
            << QStringLiteral("%1:dragout").arg(QLatin1String(b)) << 1;
}

void tst_PanelCommands::presetModeAfterEachSlot()
{
    QFETCH(QString, action);
    QFETCH(int, mode);
    gPresetMode = 1;
    act(action);
    QCOMPARE(int(gPresetMode), mode);
}

void tst_PanelCommands::settingsButton()
{
    // The dialog runs modally inside the click and is gone when the click
    // returns; end it from the event loop and note what it was.
    bool opened = false;
    QWidget *parent = nullptr;
    // The single shot fires inside the modal dialog's own event loop, while click() has not yet
    // returned.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        opened = dialog != nullptr;
        if (dialog) {
            parent = dialog->parentWidget();
            dialog->close();
        }
    });
    // Arms the mode first, so the later check shows that the settings click resets it to 2.
    f->click("btn_set");
    f->click("btn_setting");
    QVERIFY(opened);
    QCOMPARE(parent, &f->panel());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(int(gPresetMode), 2);
    QVERIFY(f->events().contains(trace("button released", "Settings")));

    f->clear();
    // After the dialog is closed, a plain number click recalls, confirming the mode is no longer
    // armed.
    f->click("btn_3");
    QCOMPARE(f->fake().requests(), QStringList({roll(103)}));
}

void tst_PanelCommands::mirrorFlip_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<int>>("codes");

    // Mirror alternates codes 1 and 2 and flip alternates 3 and 4; moving from one button to the
    // other restarts at that button's first code, as in 3, 1, 3, 4.
    QTest::newRow("mirror three times")
        << QStringList{"mirror", "mirror", "mirror"} << QList<int>{1, 2, 1};
    QTest::newRow("mirror, flip, mirror")
        << QStringList{"mirror", "flip", "mirror"} << QList<int>{1, 3, 1};
    QTest::newRow("flip twice") << QStringList{"flip", "flip"} << QList<int>{3, 4};
    QTest::newRow("flip, mirror, flip, flip")
        << QStringList{"flip", "mirror", "flip", "flip"} << QList<int>{3, 1, 3, 4};
}

void tst_PanelCommands::mirrorFlip()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<int>, codes);

    QStringList expected;
    for (int i = 0; i < actions.size(); ++i) {
        // The caption each button shows in its trace lines.
        const QByteArray text = actions.at(i) == QLatin1String("mirror") ? "Mirror" : "Flip";
        expected << trace("pressed event", text) << roll(codes.at(i))
                 << trace("button released", text);
        act(actions.at(i));
    }
    QCOMPARE(f->events(), expected);
    // gMirrorFlipCode keeps the last code the panel chose.
    QCOMPARE(int(gMirrorFlipCode), codes.last());
}

void tst_PanelCommands::mirrorWithoutCamera()
{
    f->camera().setPresent(false);
    gPresetMode = 1;
    f->click("btn_mirror");
    // No request, no trace and the mode stays armed; only the code byte moves on.
    QCOMPARE(f->events(), QStringList({trace("pressed event", "Mirror")}));
    QCOMPARE(int(gPresetMode), 1);
    // The code is 1 after the click the camera never got, so the next mirror click sends roll(2).
    QCOMPARE(int(gMirrorFlipCode), 1);

    f->camera().setPresent(true);
    f->click("btn_mirror");
    QCOMPARE(f->fake().requests(), QStringList({roll(2)}));
    QCOMPARE(int(gPresetMode), 2);
}

void tst_PanelCommands::privacy_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<QStringList>("writes"); // one per click
    QTest::addColumn<QList<int>>("codes");

    // The camera keeps what was last written, so each click writes the opposite.
    QTest::newRow("camera reports 0") << 0 << QStringList{"01", "00", "01"} << QList<int>{5, 5, 5};
    QTest::newRow("camera reports 1") << 1 << QStringList{"00", "01", "00"} << QList<int>{6, 6, 6};
}

void tst_PanelCommands::privacy()
{
    QFETCH(int, reported);
    QFETCH(QStringList, writes);
    QFETCH(QList<int>, codes);

    // The reported value decides the first write: a report of 0 makes the first click write 01, a
    // report of 1 makes it write 00.
    f->camera().setPrivacy(uint8_t(reported));
    QWidget *icon = f->button("btn_camera");
    // The reference image; the loop expects it again whenever gPrivacyOn is 0.
    const QImage on = icon->grab().toImage();

    for (int i = 0; i < writes.size(); ++i) {
        f->clear();
        gPresetMode = 1;
        f->click("btn_camera");
        // Each click gives the pressed trace, the two reads, the 4-byte write and then the roll
        // code, with no released trace after them.
        const QStringList expected =
            QStringList{trace("pressed event", "")} + kPrivacyRead +
            QStringList{QStringLiteral("xu set 22 [%1 00 00 00] node=1").arg(writes.at(i)),
                        roll(codes.at(i))};
        QCOMPARE(f->events(), expected);
        QCOMPARE(int(gPresetMode), 2);
        // The icon follows the panel's own toggle, never the camera's report.
        QCOMPARE(int(gPrivacyOn), (i + 1) % 2);
        QCOMPARE(icon->grab().toImage() == on, gPrivacyOn == 0);
    }
}

void tst_PanelCommands::privacyWithoutCamera()
{
    f->camera().setPresent(false);
    QWidget *icon = f->button("btn_camera");
    const QImage on = icon->grab().toImage();
    f->click("btn_camera");
    // Without a camera the toggle and the icon still change, and nothing is sent.
    QCOMPARE(int(gPrivacyOn), 1);
    QVERIFY(icon->grab().toImage() != on);
    QCOMPARE(f->fake().requests(), QStringList());
    f->click("btn_camera");
    QCOMPARE(int(gPrivacyOn), 0);
    // A second click brings back both the flag and the first image.
    QCOMPARE(icon->grab().toImage(), on);
}

void tst_PanelCommands::windowButtons()
{
    Main_Widget &panel = f->panel();
    // The bottom row is turned off again for this test; the sizes checked below are expected with
    // it off.
    panel.set_background(false);

    // Each logo click toggles the height between 522 and 456, with the width staying at 321.
    f->click("btn_logo");
    QCOMPARE(panel.size(), QSize(321, 522));
    f->click("btn_logo");
    QCOMPARE(panel.size(), QSize(321, 456));

    f->click("btn_min");
    // Minimising can land after the click returns, so QTRY_VERIFY keeps polling until it does.
    QTRY_VERIFY(panel.isMinimized());
    // Restored so that the close button is clicked on a normal window.
    panel.showNormal();

    f->click("btn_close");
    QVERIFY(!panel.isVisible());
    // The window buttons send no camera request and write no trace line.
    QCOMPARE(f->fake().requests(), QStringList());
    QCOMPARE(f->events(), QStringList());
}

// QTEST_MAIN creates the QApplication that the fixture and the style need before any test runs.
QTEST_MAIN(tst_PanelCommands)
#include "tst_panel_commands.moc"
