// State_Button: the frame it draws, the click it decides at the release, its
// hold ticks, and how it shares the press with the toolkit's own button logic.

#include "button_test_support.h"
#include "state_button.h"

#include <QMetaMethod>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Five colours, so writeSheet and the frame readers handle sheets of at most five frames; frame i
// is painted in colour i.
const QColor kFrameColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
// Marks rows that keep the button's default long-click time, 3000 ms according to defaults().
constexpr int kUnset = INT_MIN;
// kCentre is the middle of the 40×30 buttons used throughout, and kOutside lies 20 pixels past the
// right edge.
const QPoint kCentre(20, 15);
const QPoint kOutside(60, 15);

// Frame i of the sheet is a solid kFrameColours[i], so a grabbed pixel names
// the frame on show.
QString writeSheet(const QTemporaryDir &dir, int frames, const QSize &frame)
{
    // Frames sit side by side, so a sheet of n frames of size w×h is n·w wide and h high. The file
    // name carries only the frame count, so sheets with the same count overwrite each other in the
    // one temporary directory.
    QImage sheet(frame.width() * frames, frame.height(), QImage::Format_ARGB32);
    QPainter p(&sheet);
    for (int i = 0; i < frames; ++i)
        p.fillRect(QRect(QPoint(i * frame.width(), 0), frame), kFrameColours[i]);
    p.end();
    const QString path = dir.filePath(QStringLiteral("sheet%1.png").arg(frames));
    sheet.save(path);
    return path;
}

// grab() renders the button on demand and the centre pixel is matched against the frame colours.
// The result is -1 when nothing matches, for example when no sprite is drawn.
int shownFrame(State_Button &button)
{
    const QRgb pixel = button.grab().toImage().pixel(button.width() / 2, button.height() / 2);
    for (int i = 0; i < 5; ++i)
        if (pixel == kFrameColours[i].rgb())
            return i;
    return -1;
}

// The frame that the screen shows now, read from the window's backing store:
// unlike grab(), this paints nothing, so it shows whether the button
// repainted by itself.
int frameOnScreen(State_Button &button)
{
    // The centre is mapped into window coordinates because grabWindow() takes a rectangle of the
    // top-level window, and it reads a single pixel.
    const QPoint centre(button.width() / 2, button.height() / 2);
    const QPoint at = button.mapTo(button.window(), centre);
    const QPixmap shot =
        button.screen()->grabWindow(button.window()->winId(), at.x(), at.y(), 1, 1);
    // A platform that cannot grab a window returns a null pixmap. This gives -1, so QTRY_COMPARE
    // keeps waiting and then fails instead of crashing.
    if (shot.isNull())
        return -1;
    const QRgb pixel = shot.toImage().pixel(0, 0);
    for (int i = 0; i < 5; ++i)
        if (pixel == kFrameColours[i].rgb())
            return i;
    return -1;
}

// sendMouse takes the button that changed followed by the buttons still held: a press carries
// LeftButton in both, a release carries NoButton as the held set, and a move carries NoButton as
// the changed button with LeftButton held.
void press(State_Button &b, const QPointF &pos = kCentre)
{
    sendMouse(b, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

void release(State_Button &b, const QPointF &pos = kCentre)
{
    sendMouse(b, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void dragTo(State_Button &b, const QPointF &pos)
{
    sendMouse(b, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

// Delivers a bare event such as Enter synchronously, which the tests use to put the button under
// the mouse without a real pointer.
void sendPlain(State_Button &b, QEvent::Type type)
{
    QEvent e(type);
    QCoreApplication::sendEvent(&b, &e);
}

// The five spies attach when this is built, so only signals after that point are counted.
struct Spies
{
    explicit Spies(State_Button *b)
        : pressed(b, &QAbstractButton::pressed), released(b, &QAbstractButton::released),
          clicked(b, &QAbstractButton::clicked), longClicked(b, &State_Button::long_clicked),
          holding(b, &State_Button::holding)
    {}
    QSignalSpy pressed;
    QSignalSpy released;
    QSignalSpy clicked;
    QSignalSpy longClicked;
    QSignalSpy holding;
};

// Notes the QTimer that each timer event goes to. holding() is emitted from
// inside that delivery, so a slot of it can tell which timer ticked.
class TimerWatch : public QObject
{
public:
    // The filter sits on the application object and so sees every event sent to every object while
    // the watch is alive; the destructor takes it off again.
    TimerWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // A QPointer becomes null when the timer it names is deleted, which is how the tests see a
    // hold timer destroyed at once.
    QPointer<QTimer> ticking;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Timer)
            ticking = qobject_cast<QTimer *>(watched);
        // Returning false lets the timer event reach the QTimer, so the ticks being observed are
        // not swallowed.
        return false;
    }
};

} // namespace

class tst_StateButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void metaObjectAndDefaults();
    void defaults_data();
    void defaults();
    void frameForSheetAndState_data();
    void frameForSheetAndState();
    void frameIsCentred_data();
    void frameIsCentred();
    void unloadableSheetDrawsNothing();
    void frameCountBelowOneIsOneFrame();

    void clickOrLongClick_data();
    void clickOrLongClick();
    void realTwoSecondHold();
    void longClickSwitchedOnDuringHold();
    void releasePositionIsRoundedAndInclusive_data();
    void releasePositionIsRoundedAndInclusive();
    void dragOutAndBack_data();
    void dragOutAndBack();
    void syntheticPressAndRelease_data();
    void syntheticPressAndRelease();
    void releaseRepaintsTheNormalFrame_data();
    void releaseRepaintsTheNormalFrame();
    void strayReleaseEmitsNothing();
    void otherButtonDuringLeftHold_data();
    void otherButtonDuringLeftHold();
    void keyAndMouseOnTheSameButton();
    void spaceKeyBypassesTheHandlers();
    void noFocusFrame_data();
    void noFocusFrame();

    void holdTicksComeFromTheHoldTimer();
    void holdingStartsAfterPressedSlotsReturn();
    void pressDuringHoldRestartsTheTicks();
    void holdingStopsAtRelease();
    void destroyedWhileHeld();

private:
    // One temporary directory shared by all tests for the sprite sheets; initTestCase fails the
    // whole run if it could not be created.
    QTemporaryDir m_dir;
};

void tst_StateButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_StateButton::metaObjectAndDefaults()
{
    State_Button b;
    const QMetaObject *mo = b.metaObject();
    QCOMPARE(mo->className(), "State_Button");
    // State_Button adds exactly two methods of its own, the signals long_clicked() and holding()
    // in that order, and no properties.
    QCOMPARE(mo->methodCount() - mo->methodOffset(), 2);
    QCOMPARE(mo->method(mo->methodOffset()).methodSignature(), QByteArray("long_clicked()"));
    QCOMPARE(mo->method(mo->methodOffset() + 1).methodSignature(), QByteArray("holding()"));
    QCOMPARE(mo->propertyCount(), mo->propertyOffset());
    QCOMPARE(b.styleSheet(), QStringLiteral("QPushButton{background:transparent;}"));
}

void tst_StateButton::defaults_data()
{
    addButtonKindRows();
}

// Long click is off by default with a 3000 ms threshold, and hold ticks are 100 ms apart,
// whichever way the button is made.
void tst_StateButton::defaults()
{
    QFETCH(QString, kind);
    std::unique_ptr<State_Button> b = makeButton(kind, QSize(40, 30));
    QCOMPARE(b->long_click_enabled(), false);
    QCOMPARE(b->long_click_time(), 3000);
    QCOMPARE(b->hold_interval(), 100);
}

// The table is read by column: for a 3-frame sheet, normal is 0, hover 1, pressed 2, disabled
// falls back to 0 and checked uses 1. With 4 frames disabled gets frame 3, and with 5 frames
// checked gets frame 4 while disabled-and-checked shows 3.
void tst_StateButton::frameForSheetAndState_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("expected");

    const QStringList states = {
        "normal",           "hover",         "pressed",          "disabled",     "checked",
        "disabled+checked", "checked+hover", "released over it", "right-pressed"};
    // Expected frame per state for sheets of 1, 3, 4 and 5 frames.
    const QMap<int, QVector<int>> expected = {
        {1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, {0, 1, 2, 0, 1, 0, 1, 0, 0}},
        {4, {0, 1, 2, 3, 1, 3, 1, 0, 0}},
        {5, {0, 1, 2, 3, 4, 3, 4, 0, 0}},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        for (int i = 0; i < states.size(); ++i)
            QTest::addRow("%d frames, %s", it.key(), qPrintable(states[i]))
                << it.key() << states[i] << it.value()[i];
}

// The state string is built up by substring, so "disabled+checked" applies both settings, and
// "checked+hover" applies both checked and Enter.
void tst_StateButton::frameForSheetAndState()
{
    QFETCH(int, frames);
    QFETCH(QString, state);
    QFETCH(int, expected);

    State_Button b;
    b.resize(40, 30);
    // Frames are 10×10 on a 40×30 button, so the button's centre lands inside the frame drawn
    // there.
    b.set_sprite(writeSheet(m_dir, frames, QSize(10, 10)), frames);

    if (state.contains(QLatin1String("checked"))) {
        b.setCheckable(true);
        b.setChecked(true);
    }
    if (state.contains(QLatin1String("disabled")))
        b.setEnabled(false);
    if (state.contains(QLatin1String("hover")))
        sendPlain(b, QEvent::Enter);
    if (state == QLatin1String("pressed"))
        press(b);
    if (state == QLatin1String("released over it")) {
        sendPlain(b, QEvent::Enter);
        press(b);
        release(b);
    }
    // Only the left button presses the sprite.
    if (state == QLatin1String("right-pressed"))
        sendMouse(b, QEvent::MouseButtonPress, kCentre, Qt::RightButton, Qt::RightButton);

    QCOMPARE(shownFrame(b), expected);
    // A left press left standing would keep the button down and its hold timer running, so it is
    // ended before the button goes out of scope.
    if (state == QLatin1String("pressed"))
        release(b);
}

void tst_StateButton::frameIsCentred_data()
{
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("smaller") << QSize(30, 30) << QSize(10, 10) << QPoint(10, 10);
    // The leftover space is halved with integer division: (21 − 10) / 2 = 5 and (22 − 10) / 2 = 6.
    QTest::newRow("odd difference truncates") << QSize(21, 22) << QSize(10, 10) << QPoint(5, 6);
    // (20 − 23) / 2 truncates toward zero to −1, so a frame wider than the button starts one pixel
    // left of it.
    QTest::newRow("wider by three starts at -1") << QSize(20, 20) << QSize(23, 10) << QPoint(-1, 5);
}

// The red marker at (1, 1) inside the frame must appear at topLeft + (1, 1), and the blue pixel
// beside it confirms the frame is not scaled.
void tst_StateButton::frameIsCentred()
{
    QFETCH(QSize, button);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);

    // Blue frame with one red pixel at (1, 1) to locate it.
    QImage sheet(frame, QImage::Format_ARGB32);
    sheet.fill(Qt::blue);
    sheet.setPixel(1, 1, QColor(Qt::red).rgb());
    const QString path = m_dir.filePath(QStringLiteral("marker.png"));
    QVERIFY(sheet.save(path));

    State_Button b;
    b.resize(button);
    b.set_sprite(path, 1);
    const QImage shot = b.grab().toImage();
    QCOMPARE(shot.pixel(topLeft + QPoint(1, 1)), QColor(Qt::red).rgb());
    QCOMPARE(shot.pixel(topLeft + QPoint(2, 2)), QColor(Qt::blue).rgb());
}

void tst_StateButton::unloadableSheetDrawsNothing()
{
    State_Button plain;
    plain.resize(40, 30);
    State_Button broken;
    broken.resize(40, 30);
    broken.set_sprite(QStringLiteral(":/no/such/sheet.png"), 3);
    // A sheet that fails to load must leave the button looking exactly like one with no sprite at
    // all.
    QCOMPARE(broken.grab().toImage(), plain.grab().toImage());
}

// The 3-frame sheet is 30×10. Centred on a 40×30 button it starts at (5, 10), so the button's
// centre (20, 15) falls at (15, 5) of the sheet, inside the second 10-pixel band.
void tst_StateButton::frameCountBelowOneIsOneFrame()
{
    const QString path = writeSheet(m_dir, 3, QSize(10, 10));
    for (int count : {0, -2}) {
        State_Button b;
        b.resize(40, 30);
        b.set_sprite(path, count);
        // The whole 30-pixel sheet is the frame: its middle is frame 1's colour.
        QCOMPARE(shownFrame(b), 1);
    }
}

// threshold is the long-click time set before the press and holdMs the wait between press and
// release. A threshold of 0 or below makes even an immediate release a long click.
void tst_StateButton::clickOrLongClick_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("expectLong");

    QTest::newRow("disabled, quick") << false << kUnset << 0 << false;
    QTest::newRow("disabled, held past threshold") << false << 50 << 120 << false;
    QTest::newRow("below threshold") << true << 1000 << 0 << false;
    QTest::newRow("past threshold") << true << 60 << 120 << true;
    QTest::newRow("threshold 0") << true << 0 << 0 << true;
    QTest::newRow("negative threshold") << true << -5 << 0 << true;
    QTest::newRow("default threshold, short hold") << true << kUnset << 120 << false;
}

// A release over the button ends with exactly one of clicked() or long_clicked(). released() is
// never emitted here, and the button is no longer down afterwards.
void tst_StateButton::clickOrLongClick()
{
    QFETCH(bool, enabled);
    QFETCH(int, threshold);
    QFETCH(int, holdMs);
    QFETCH(bool, expectLong);

    State_Button b;
    b.resize(40, 30);
    b.set_long_click_enabled(enabled);
    if (threshold != kUnset) {
        b.set_long_click_time(threshold);
        // Stored as given, zero and negative values too.
        QCOMPARE(b.long_click_time(), threshold);
    }
    Spies s(&b);

    press(b);
    if (holdMs > 0)
        QTest::qWait(holdMs);
    release(b);

    QCOMPARE(s.pressed.count(), 1);
    QCOMPARE(s.released.count(), 0);
    QCOMPARE(s.longClicked.count(), expectLong ? 1 : 0);
    QCOMPARE(s.clicked.count(), expectLong ? 0 : 1);
    // The button is not checkable, so clicked() carries false.
    if (!expectLong)
        QCOMPARE(s.clicked.first().value(0).toBool(), false);
    QVERIFY(!b.isDown());
}

void tst_StateButton::realTwoSecondHold()
{
    State_Button b;
    b.resize(40, 30);
    b.set_long_click_enabled(true);
    b.set_long_click_time(2000);
    Spies s(&b);

    press(b);
    QTest::qWait(100);
    release(b);
    QCOMPARE(s.clicked.count(), 1);
    QCOMPARE(s.longClicked.count(), 0);

    press(b);
    // A hold of 2000 ms against a 2000 ms threshold gives a long click and no ordinary click.
    QTest::qWait(2000);
    release(b);
    QCOMPARE(s.clicked.count(), 1);
    QCOMPARE(s.longClicked.count(), 1);
}

// Switching long click on, with a 0 ms threshold, between press and release still ends in an
// ordinary click.
void tst_StateButton::longClickSwitchedOnDuringHold()
{
    State_Button b;
    b.resize(40, 30);
    Spies s(&b);
    press(b);
    b.set_long_click_enabled(true);
    b.set_long_click_time(0);
    release(b);
    QCOMPARE(s.clicked.count(), 1);
    QCOMPARE(s.longClicked.count(), 0);
}

// Release positions are rounded to whole pixels and tested against 0 to width − 1 and 0 to height
// − 1 inclusive: 39.4 rounds to 39 and is inside, 39.6 rounds to 40 and is outside, −0.4 rounds to
// 0 and is inside, −0.6 rounds to −1 and is outside.
void tst_StateButton::releasePositionIsRoundedAndInclusive_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("inside");
    QTest::newRow("x = width - 1") << QPointF(39, 15) << true;
    QTest::newRow("x = width") << QPointF(40, 15) << false;
    QTest::newRow("y = height - 1") << QPointF(20, 29) << true;
    QTest::newRow("y = height") << QPointF(20, 30) << false;
    QTest::newRow("origin") << QPointF(0, 0) << true;
    QTest::newRow("x = -1") << QPointF(-1, 15) << false;
    QTest::newRow("39.4 rounds in") << QPointF(39.4, 15) << true;
    QTest::newRow("39.6 rounds out") << QPointF(39.6, 15) << false;
    QTest::newRow("-0.4 rounds in") << QPointF(-0.4, 15) << true;
    QTest::newRow("-0.6 rounds out") << QPointF(-0.6, 15) << false;
}

void tst_StateButton::releasePositionIsRoundedAndInclusive()
{
    QFETCH(QPointF, pos);
    QFETCH(bool, inside);

    // Each position is tried with long click off and on, with a 0 ms threshold, so the same hit
    // test decides both kinds of click.
    for (bool longClick : {false, true}) {
        State_Button b;
        b.resize(40, 30);
        b.set_long_click_enabled(longClick);
        b.set_long_click_time(0);
        Spies s(&b);
        press(b);
        release(b, pos);
        QCOMPARE(s.clicked.count(), inside && !longClick ? 1 : 0);
        QCOMPARE(s.longClicked.count(), inside && longClick ? 1 : 0);
        QCOMPARE(s.released.count(), 0);
        QVERIFY(!b.isDown());
    }
}

// Dragging out while pressed counts a released() for each exit, and coming back counts another
// pressed(). A final release outside gives no click, and one inside gives one.
void tst_StateButton::dragOutAndBack_data()
{
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released");
    QTest::addColumn<int>("clicked");

    QTest::newRow("out, released outside") << QList<QPoint>{kOutside} << kOutside << 1 << 1 << 0;
    QTest::newRow("out and back, released inside")
        << QList<QPoint>{kOutside, kCentre} << kCentre << 2 << 1 << 1;
    QTest::newRow("out, back, out again")
        << QList<QPoint>{kOutside, kCentre, kOutside} << kOutside << 2 << 2 << 0;
}

void tst_StateButton::dragOutAndBack()
{
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, pressed);
    QFETCH(int, released);
    QFETCH(int, clicked);

    State_Button b;
    b.resize(40, 30);
    Spies s(&b);
    press(b);
    for (const QPoint &p : moves)
        dragTo(b, p);
    release(b, releaseAt);

    QCOMPARE(s.pressed.count(), pressed);
    QCOMPARE(s.released.count(), released);
    QCOMPARE(s.clicked.count(), clicked);
    QCOMPARE(s.longClicked.count(), 0);
}

void tst_StateButton::syntheticPressAndRelease_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("longClick");
    for (const char *kind : kButtonKinds) {
        QTest::addRow("%s, click", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s, long click", kind) << QString::fromLatin1(kind) << true;
    }
}

// The panel's keys press and release buttons by calling the handlers with
// events of their own at (1, 1).
void tst_StateButton::syntheticPressAndRelease()
{
    QFETCH(QString, kind);
    QFETCH(bool, longClick);

    // Each button kind from the support header gets the same hold and release checks.
    std::unique_ptr<State_Button> b = makeButton(kind, QSize(40, 30));
    b->set_long_click_enabled(longClick);
    b->set_long_click_time(0);
    Spies s(b.get());

    pressByKey(*b);
    QCOMPARE(s.pressed.count(), 1);
    QVERIFY(b->isDown());
    // Synthetic presses start hold ticks just like mouse presses.
    QVERIFY(s.holding.wait(1000));

    QVERIFY(releaseByKey(*b));
    QVERIFY(!b->isDown());
    QCOMPARE(s.clicked.count(), longClick ? 0 : 1);
    QCOMPARE(s.longClicked.count(), longClick ? 1 : 0);
    QCOMPARE(s.released.count(), 0);
}

void tst_StateButton::releaseRepaintsTheNormalFrame_data()
{
    QTest::addColumn<QString>("release");
    QTest::newRow("left, inside") << "left, inside";
    QTest::newRow("left, outside") << "left, outside";
    QTest::newRow("by key") << "by key";
    QTest::newRow("right, while the left holds") << "right, while the left holds";
}

// A shown button goes back to its normal frame on the screen after the
// release that ends a hold, without anything else asking it to repaint.
// The toolkit's release repaints only for the left button: a hold that a
// right release ends relies on the button's own repaint.
void tst_StateButton::releaseRepaintsTheNormalFrame()
{
    QFETCH(QString, release);

    // The button is shown on screen here, unlike most tests, because frameOnScreen reads the real
    // window and needs it exposed.
    State_Button b;
    b.resize(40, 30);
    b.set_sprite(writeSheet(m_dir, 3, QSize(10, 10)), 3);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QTRY_COMPARE(frameOnScreen(b), 0);

    if (release == QLatin1String("by key"))
        pressByKey(b);
    else
        press(b);
    // Waits until the pressed frame, 2, is actually on screen, so that the later switch back to 0
    // can only come from the release's own repaint.
    QTRY_COMPARE(frameOnScreen(b), 2);

    if (release == QLatin1String("left, inside")) {
        ::release(b);
    } else if (release == QLatin1String("left, outside")) {
        ::release(b, kOutside);
    } else if (release == QLatin1String("by key")) {
        releaseByKey(b);
    } else {
        // The right button goes down and comes up while the left stays held, so the release event
        // still reports LeftButton as held.
        sendMouse(b, QEvent::MouseButtonPress, kCentre, Qt::RightButton,
                  Qt::LeftButton | Qt::RightButton);
        sendMouse(b, QEvent::MouseButtonRelease, kCentre, Qt::RightButton, Qt::LeftButton);
    }
    QTRY_COMPARE(frameOnScreen(b), 0);
    // The right-release row can leave the left press standing; releasing it here leaves no press
    // pending when the test ends.
    if (b.isDown())
        ::release(b);
}

// A release with no press before it, left or right, must emit nothing and leave the hover frame
// showing.
void tst_StateButton::strayReleaseEmitsNothing()
{
    State_Button b;
    b.resize(40, 30);
    b.set_sprite(writeSheet(m_dir, 3, QSize(10, 10)), 3);
    sendPlain(b, QEvent::Enter);
    Spies s(&b);

    release(b);
    sendMouse(b, QEvent::MouseButtonRelease, kCentre, Qt::RightButton, Qt::NoButton);

    QCOMPARE(s.clicked.count(), 0);
    QCOMPARE(s.longClicked.count(), 0);
    QCOMPARE(s.released.count(), 0);
    QCOMPARE(shownFrame(b), 1); // still hovered
}

void tst_StateButton::otherButtonDuringLeftHold_data()
{
    QTest::addColumn<QPoint>("rightReleaseAt");
    QTest::addColumn<int>("clicked");
    QTest::newRow("right released inside") << kCentre << 1;
    QTest::newRow("right released outside") << kOutside << 0;
}

// A right press during a left hold adds no pressed() and the ticks carry on. Releasing the right
// button ends the hold: inside it clicks, outside it does not, and either way the ticks stop and
// the later left release adds no click or long click.
void tst_StateButton::otherButtonDuringLeftHold()
{
    QFETCH(QPoint, rightReleaseAt);
    QFETCH(int, clicked);

    State_Button b;
    b.resize(40, 30);
    Spies s(&b);
    press(b);
    sendMouse(b, QEvent::MouseButtonPress, kCentre, Qt::RightButton,
              Qt::LeftButton | Qt::RightButton);
    QCOMPARE(s.pressed.count(), 1);
    QVERIFY(s.holding.wait(1000));

    sendMouse(b, QEvent::MouseButtonRelease, rightReleaseAt, Qt::RightButton, Qt::LeftButton);
    QCOMPARE(s.clicked.count(), clicked);
    const int ticks = s.holding.count();
    QTest::qWait(250);
    // No tick in 250 ms, two and a half default intervals, shows the hold timer has stopped.
    QCOMPARE(s.holding.count(), ticks);

    release(b);
    QCOMPARE(s.clicked.count(), clicked);
    QCOMPARE(s.longClicked.count(), 0);
    QVERIFY(!b.isDown());
}

// A key press and then a mouse press give two pressed() signals, but the two releases together
// yield a single click.
void tst_StateButton::keyAndMouseOnTheSameButton()
{
    State_Button b;
    b.resize(40, 30);
    Spies s(&b);

    pressByKey(b);
    press(b);
    QCOMPARE(s.pressed.count(), 2);

    release(b);
    releaseByKey(b);
    QCOMPARE(s.clicked.count(), 1);
    QCOMPARE(s.longClicked.count(), 0);
}

// Space is handled by the toolkit's own key logic. It emits pressed, released and clicked once
// each, no long click even with a 0 ms threshold, and no hold ticks, and the face stays on the
// hover frame.
void tst_StateButton::spaceKeyBypassesTheHandlers()
{
    State_Button b;
    b.resize(40, 30);
    b.set_sprite(writeSheet(m_dir, 3, QSize(10, 10)), 3);
    b.set_long_click_enabled(true);
    b.set_long_click_time(0);
    sendPlain(b, QEvent::Enter);
    Spies s(&b);

    QTest::keyPress(&b, Qt::Key_Space);
    QCOMPARE(shownFrame(b), 1);
    QTest::qWait(250);
    QTest::keyRelease(&b, Qt::Key_Space);

    QCOMPARE(s.pressed.count(), 1);
    QCOMPARE(s.released.count(), 1);
    QCOMPARE(s.clicked.count(), 1);
    QCOMPARE(s.longClicked.count(), 0);
    QCOMPARE(s.holding.count(), 0);
    QCOMPARE(shownFrame(b), 1);
}

void tst_StateButton::noFocusFrame_data()
{
    addButtonKindRows();
}

// Keyboard focus changes nothing on the face, where the style would draw
// its focus frame for a plain push button.
void tst_StateButton::noFocusFrame()
{
    // A plain push button with the same text and geometry acts as a control showing that this
    // style draws a visible focus frame.
    QFETCH(QString, kind);

    QWidget window;
    window.resize(200, 60);
    QPushButton plain(QStringLiteral("Set"), &window);
    plain.setGeometry(10, 10, 66, 28);
    // makeButton sizes the button to 40×30, and setGeometry then gives it the plain button's
    // 66×28.
    std::unique_ptr<State_Button> b = makeButton(kind, QSize(40, 30));
    b->setParent(&window);
    b->setText(QStringLiteral("Set"));
    b->setGeometry(100, 10, 66, 28);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QImage plainUnfocused = plain.grab().toImage();
    // As after a Tab: styles draw focus frames only for keyboard focus.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    plain.setFocus(Qt::TabFocusReason);
    QVERIFY(plain.hasFocus());
    // Without this the comparison below could not see a focus frame at all.
    QVERIFY(plain.grab().toImage() != plainUnfocused);

    const QImage unfocused = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus());
    QCOMPARE(b->grab().toImage(), unfocused);
}

// The ticks' interval is read off the timer that delivers them, not counted:
// a loaded machine delays ticks, but the timer keeps its interval.
void tst_StateButton::holdTicksComeFromTheHoldTimer()
{
    TimerWatch watch;
    QList<QPointer<QTimer>> sources;
    State_Button b;
    b.resize(40, 30);
    // Each holding() records which timer delivered it, read from the watch at the moment of
    // emission.
    connect(&b, &State_Button::holding, [&] { sources << watch.ticking; });

    press(b);
    QTRY_VERIFY_WITH_TIMEOUT(sources.size() >= 2, 5000);
    const QPointer<QTimer> timer = sources.first();
    QVERIFY(timer);
    for (const QPointer<QTimer> &source : qAsConst(sources))
        QCOMPARE(source.data(), timer.data());
    // The timer repeats at hold_interval(), is coarse, and has no parent.
    QCOMPARE(timer->interval(), b.hold_interval());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->timerType(), Qt::CoarseTimer);
    // With no parent the timer is not freed together with the button, so the QPointer check after
    // release shows the button itself deletes it.
    QCOMPARE(timer->parent(), nullptr);

    release(b);
    // Deleted at the release itself, not later from the event loop.
    QVERIFY(timer.isNull());
}

// The first tick must come a full interval after the pressed() slots return, not measured from the
// press itself.
void tst_StateButton::holdingStartsAfterPressedSlotsReturn()
{
    State_Button b;
    b.resize(40, 30);
    Spies s(&b);
    // A slow camera start: had the timer been started before this slot, its
    // first tick would be overdue by the time the slot returns.
    connect(&b, &QAbstractButton::pressed, [] { QThread::msleep(250); });

    press(b);
    QElapsedTimer sincePressReturned;
    sincePressReturned.start();
    QVERIFY(s.holding.wait(1000));
    // 80 ms sits below the 100 ms default interval, leaving room for timer slack while still
    // failing if the tick had been started before the 250 ms slot.
    QVERIFY2(sincePressReturned.elapsed() >= 80,
             qPrintable(QString::number(sincePressReturned.elapsed())));
    release(b);
}

// Any press while the left button holds starts the interval afresh: half an
// interval after a tick, a right press puts the next tick a whole interval
// away. (A busy machine can only make ticks late, never early.)
void tst_StateButton::pressDuringHoldRestartsTheTicks()
{
    // Waiting 50 ms after a tick puts the right press half an interval after it. A timer that was
    // merely kept running would tick about 50 ms later, but the test needs at least 80.
    TimerWatch watch;
    QPointer<QTimer> source;
    State_Button b;
    b.resize(40, 30);
    Spies s(&b);
    connect(&b, &State_Button::holding, [&] { source = watch.ticking; });
    press(b);
    QVERIFY(s.holding.wait(1000));
    const QPointer<QTimer> first = source;
    QVERIFY(first);
    QTest::qWait(50);
    const int ticks = s.holding.count();
    sendMouse(b, QEvent::MouseButtonPress, kCentre, Qt::RightButton,
              Qt::LeftButton | Qt::RightButton);
    // Replaced by a new timer, and the old one deleted at once.
    QVERIFY(first.isNull());
    QElapsedTimer sinceRightPress;
    sinceRightPress.start();
    QVERIFY(s.holding.wait(1000));
    // Exactly one new tick arrives, from the replacement timer, which still uses hold_interval().
    QCOMPARE(s.holding.count(), ticks + 1);
    QVERIFY(source);
    QCOMPARE(source->interval(), b.hold_interval());
    QVERIFY2(sinceRightPress.elapsed() >= 80,
             qPrintable(QString::number(sinceRightPress.elapsed())));
    release(b);
}

// At a 100 ms interval, 350 ms of holding must give at least one tick, and after the release 300
// ms pass without another.
void tst_StateButton::holdingStopsAtRelease()
{
    State_Button b;
    b.resize(40, 30);
    Spies s(&b);
    press(b);
    QTest::qWait(350);
    QVERIFY2(s.holding.count() >= 1, qPrintable(QString::number(s.holding.count())));
    release(b);
    const int ticks = s.holding.count();
    QTest::qWait(300);
    QCOMPARE(s.holding.count(), ticks);
}

// The button is deleted mid-hold. The spies outlive it, and no further ticks, clicks or long
// clicks follow the deletion.
void tst_StateButton::destroyedWhileHeld()
{
    auto *b = new State_Button;
    b->resize(40, 30);
    b->set_long_click_enabled(true);
    Spies s(b);
    press(*b);
    QVERIFY(s.holding.wait(1000));
    const int ticks = s.holding.count();
    delete b;
    QTest::qWait(300);
    QCOMPARE(s.holding.count(), ticks);
    QCOMPARE(s.clicked.count(), 0);
    QCOMPARE(s.longClicked.count(), 0);
}

QTEST_MAIN(tst_StateButton)
#include "tst_state_button.moc"
