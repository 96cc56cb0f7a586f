// NcFramelessHelper on a frameless window whose frame runs from (100,100) to
// (420,555): drag, border bands, resize, cursors, outline mode, attach and
// teardown. Events are sent straight to the (hidden) window, so geometry is
// exactly what the helper set.

#include "frameless_helper_private.h"
#include "frameless_target.h"
#include "nc_frameless_helper.h"

#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Spans 321 by 456 pixels, so its right edge is 100 + 321 - 1 = 420 and its bottom edge is 100 +
// 456 - 1 = 555, the inclusive corners every expected rectangle below is built from.
const QRect kWindow(100, 100, 321, 456);
// A top-level window whose cursor is unset reports the arrow.
constexpr int kNoCursor = Qt::ArrowCursor;

// Takes a global point and derives the local one by subtracting the window's position. For
// example, (102, 300) on a window at (100, 100) arrives at (2, 200). By default the event is a
// left-button event with the left button held.
void sendMouse(QWidget &w, QEvent::Type type, const QPoint &global,
               Qt::MouseButton which = Qt::LeftButton, Qt::MouseButtons held = Qt::LeftButton)
{
    // Both positions are passed, so a helper reading either the global or the local point sees
    // values that agree with the window's geometry at the moment of sending.
    QMouseEvent e(type, QPointF(global - w.pos()), QPointF(global), which, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

// A left press at a global point, with the left button held as the toolkit reports it during the
// press.
void pressAt(QWidget &w, const QPoint &global)
{
    sendMouse(w, QEvent::MouseButtonPress, global);
}

void dragTo(QWidget &w, const QPoint &global)
{
    // The button slot is NoButton while the held set has the left button, which marks this as a
    // drag.
    sendMouse(w, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
}

void releaseAt(QWidget &w, const QPoint &global)
{
    // The held set is empty because the button has just come up.
    sendMouse(w, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
}

void hoverTo(QWidget &w, const QPoint &global)
{
    // With nothing held, this move can only update the cursor and never the geometry.
    sendMouse(w, QEvent::MouseMove, global, Qt::NoButton, Qt::NoButton);
}

void sendLeave(QWidget &w)
{
    // A bare Leave event, as the window receives when the pointer goes out of it.
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &e);
}

int cursorShape(const QWidget &w)
{
    // Returned as an int so it compares directly with kNoCursor and with the int shapes stored in
    // the data columns.
    return int(w.cursor().shape());
}

// A frameless window as the panel and the dialog make them.
struct Fixture
{
    // Geometry is set before attach, so the helper first sees the window at kWindow. The resize
    // flag picks between drag-only and drag-plus-resize behaviour.
    explicit Fixture(bool resize)
        : window(nullptr, Qt::FramelessWindowHint), helper(std::make_unique<NcFramelessHelper>())
    {
        window.setGeometry(kWindow);
        helper->attach(&window);
        helper->setResizeEnabled(resize);
    }
    // Declared before the helper, so the helper is destroyed first and detaches while the window
    // still exists.
    QWidget window;
    // Held by pointer so a test can call attach again or change settings on the same helper.
    std::unique_ptr<NcFramelessHelper> helper;
};

// Counts what reaches the window's own event handling after the filter.
class CountingWindow : public QWidget
{
public:
    CountingWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {}
    // Counts each event type that reaches event(). A type the filter swallowed would stay at zero
    // here.
    QMap<int, int> seen;

protected:
    bool event(QEvent *e) override
    {
        ++seen[e->type()];
        // The base still handles every event, so counting changes nothing about the window's
        // behaviour.
        return QWidget::event(e);
    }
};

// The outline flags keep their defaults in every helper, so the outline modes
// are driven through one record with flags of the test's own.
struct OutlineFixture
{
    // Both flags are set before the target is built. The target decides at construction whether to
    // create its band, as the band-existence test checks.
    OutlineFixture(bool move, bool resize) : window(nullptr, Qt::FramelessWindowHint)
    {
        window.setGeometry(kWindow);
        flags.outlineMove = move;
        flags.outlineResize = resize;
        // Receives the address of flags, which is declared earlier and so outlives the target
        // during destruction.
        target = std::make_unique<FramelessTarget>(&flags, &window);
    }

    // Hands the event straight to the target's dispatch, without any event filter or sendEvent.
    // The button is always left; only the held set changes between press, drag and release.
    void send(QEvent::Type type, const QPoint &global, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(global - window.pos()), QPointF(global), Qt::LeftButton, held,
                      Qt::NoModifier);
        target->dispatch(&e);
    }

    QWidget window;
    // The test's own record, holding the only flags these tests change.
    FramelessHelperPrivate flags;
    std::unique_ptr<FramelessTarget> target;
};

// The outline has no parent, so it is a top-level window of its own: it is
// looked for there, not among the window's children.
QList<QRubberBand *> rubberBands()
{
    // Scans the top-level widgets, not the window's children, because the band has no parent.
    QList<QRubberBand *> bands;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *w : topLevels)
        if (auto *band = qobject_cast<QRubberBand *>(w))
            bands << band;
    return bands;
}

QList<QRubberBand *> shownBands()
{
    // The subset of bands that are currently visible, which is how an outline in progress shows.
    QList<QRubberBand *> shown;
    const QList<QRubberBand *> bands = rubberBands();
    for (QRubberBand *band : bands)
        if (band->isVisible())
            shown << band;
    return shown;
}

} // namespace

class tst_FramelessHelper : public QObject
{
    Q_OBJECT

private slots:
    void borderBands_data();
    void borderBands();
    void dragWithResizingOff_data();
    void dragWithResizingOff();
    void resizeFromBorder_data();
    void resizeFromBorder();
    void cursorFollowsBands_data();
    void cursorFollowsBands();
    void maximisedWindowsGetNoResizeCursor_data();
    void maximisedWindowsGetNoResizeCursor();
    void leaveUnsetsCursorOnlyWhenIdle();
    void switchingResizeOffKeepsCursorUntilLeave();
    void otherButtonsNeitherDragNorResize();
    void eventsAreNeverConsumed();
    void attachTwiceKeepsOneRecord();
    void destructorClearsAttributes();
    void outlineBandExistsOnlyWithAnOutlineFlag_data();
    void outlineBandExistsOnlyWithAnOutlineFlag();
    void outlineMoveAppliesAtRelease();
    void outlineResizeAppliesAtRelease();
};

// Taken together, the rows show a left band from x = 100 to 105 and a top band up to y = 105. The
// right band runs from 416 to 421 and the bottom band from 551 to 556, each reaching one pixel
// past the frame's last pixel.
void tst_FramelessHelper::borderBands_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");

    QTest::newRow("x 99 outside left") << QPoint(99, 300) << false << false << false << false;
    QTest::newRow("x 100 left edge") << QPoint(100, 300) << true << false << false << false;
    QTest::newRow("x 105 left band") << QPoint(105, 300) << true << false << false << false;
    QTest::newRow("x 106 not") << QPoint(106, 300) << false << false << false << false;
    QTest::newRow("x 415 not") << QPoint(415, 300) << false << false << false << false;
    QTest::newRow("x 416 right band") << QPoint(416, 300) << false << true << false << false;
    QTest::newRow("x 421 just outside") << QPoint(421, 300) << false << true << false << false;
    QTest::newRow("x 422 outside") << QPoint(422, 300) << false << false << false << false;
    QTest::newRow("y 105 top band") << QPoint(200, 105) << false << false << true << false;
    QTest::newRow("y 106 not") << QPoint(200, 106) << false << false << false << false;
    QTest::newRow("y 550 not") << QPoint(200, 550) << false << false << false << false;
    QTest::newRow("y 551 bottom band") << QPoint(200, 551) << false << false << false << true;
    QTest::newRow("y 556 just outside") << QPoint(200, 556) << false << false << false << true;
    QTest::newRow("y 557 outside") << QPoint(200, 557) << false << false << false << false;
    QTest::newRow("top-left") << QPoint(100, 100) << true << false << true << false;
    QTest::newRow("top-right") << QPoint(420, 103) << false << true << true << false;
    QTest::newRow("bottom-left") << QPoint(104, 555) << true << false << false << true;
    QTest::newRow("bottom-right") << QPoint(421, 556) << false << true << false << true;
    // A point far above the frame still counts as left. Each side's test reads only its own
    // coordinate, and the top band does not reach up to y = 10.
    QTest::newRow("left band far above") << QPoint(102, 10) << true << false << false << false;
}

void tst_FramelessHelper::borderBands()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, top);
    QFETCH(bool, bottom);

    // A static function of a point and a rectangle alone, so it runs without any window or helper.
    const BorderHit hit = FramelessTarget::computeBorderHit(pos, kWindow);
    QCOMPARE(hit.left, left);
    QCOMPARE(hit.right, right);
    QCOMPARE(hit.top, top);
    QCOMPARE(hit.bottom, bottom);
    // Each corner flag is expected to be exactly the AND of its two side flags, and any to be the
    // OR of all four.
    QCOMPARE(hit.topLeft, top && left);
    QCOMPARE(hit.topRight, top && right);
    QCOMPARE(hit.bottomLeft, bottom && left);
    QCOMPARE(hit.bottomRight, bottom && right);
    QCOMPARE(hit.any, left || right || top || bottom);
}

void tst_FramelessHelper::dragWithResizingOff_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::newRow("inside") << QPoint(250, 300);
    QTest::newRow("left band") << QPoint(102, 300);
    // With resizing off, a press in a band or a corner drags the window just as a press inside it
    // does.
    QTest::newRow("bottom-right corner") << QPoint(419, 554);
}

// The local variable pressAt hides the helper function of the same name, so the press below has to
// call it with the scope prefix.
void tst_FramelessHelper::dragWithResizingOff()
{
    QFETCH(QPoint, pressAt);
    Fixture f(false);

    // Hovering first shows that no resize cursor appears with resizing off, even in a band.
    hoverTo(f.window, pressAt);
    ::pressAt(f.window, pressAt);
    dragTo(f.window, pressAt + QPoint(50, -40));
    // The window follows the pointer's offset from the press point, not a sum of the steps: the
    // second drag leaves the net offset at (-30, 20), whatever the first one did.
    dragTo(f.window, pressAt + QPoint(-30, 20));
    releaseAt(f.window, pressAt + QPoint(-30, 20));

    QCOMPARE(f.window.frameGeometry(), kWindow.translated(-30, 20));
    QCOMPARE(cursorShape(f.window), kNoCursor);

    // After the release, moves without the button only look at the cursor.
    hoverTo(f.window, pressAt + QPoint(100, 100));
    QCOMPARE(f.window.frameGeometry(), kWindow.translated(-30, 20));
}

void tst_FramelessHelper::resizeFromBorder_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QRect>("expected");

    // In each row, the dragged edge jumps to the pointer's coordinate itself, not to the press
    // offset. For example, the left band row presses at x = 102, drags to x = 80 and ends with
    // left = 80, while the other edges stay fixed.
    const QSize none(0, 0);
    // Corners win over the two side bands they lie in.
    QTest::newRow("top-left corner")
        << none << QPoint(101, 102) << QPoint(90, 95) << QRect(QPoint(90, 95), QPoint(420, 555));
    QTest::newRow("bottom-right corner") << none << QPoint(419, 553) << QPoint(430, 560)
                                         << QRect(QPoint(100, 100), QPoint(430, 560));
    QTest::newRow("top-right corner") << none << QPoint(418, 101) << QPoint(400, 120)
                                      << QRect(QPoint(100, 120), QPoint(400, 555));
    QTest::newRow("bottom-left corner") << none << QPoint(103, 552) << QPoint(150, 500)
                                        << QRect(QPoint(150, 100), QPoint(420, 500));
    QTest::newRow("left band") << none << QPoint(102, 300) << QPoint(80, 250)
                               << QRect(QPoint(80, 100), QPoint(420, 555));
    QTest::newRow("right band, one outside") << none << QPoint(421, 300) << QPoint(440, 350)
                                             << QRect(QPoint(100, 100), QPoint(440, 555));
    QTest::newRow("top band") << none << QPoint(300, 104) << QPoint(260, 130)
                              << QRect(QPoint(100, 130), QPoint(420, 555));
    QTest::newRow("bottom band") << none << QPoint(300, 556) << QPoint(310, 600)
                                 << QRect(QPoint(100, 100), QPoint(420, 600));
    // Dropped rows leave the frame at kWindow. Dragging the right edge to 50 would put it left of
    // 100, and dragging it to 99 gives width 0. Dragging the top to 556 gives height 555 - 556 + 1
    // = 0.
    QTest::newRow("inside out is dropped")
        << none << QPoint(418, 300) << QPoint(50, 300) << kWindow;
    QTest::newRow("empty width is dropped")
        << none << QPoint(418, 300) << QPoint(99, 300) << kWindow;
    QTest::newRow("empty height is dropped")
        << none << QPoint(300, 103) << QPoint(300, 556) << kWindow;
    // Dragging the right edge to 100 gives width 100 - 100 + 1 = 1, which is still accepted.
    QTest::newRow("width of one passes") << none << QPoint(418, 300) << QPoint(100, 300)
                                         << QRect(QPoint(100, 100), QPoint(100, 555));
    // The intended quirk: the edge that would undercut the minimum stays put
    // while the other coordinate still follows.
    QTest::newRow("minimum width keeps the left edge")
        << QSize(200, 0) << QPoint(100, 100) << QPoint(271, 90)
        << QRect(QPoint(100, 90), QPoint(420, 555));
    // With a minimum width of 200, dragging the right edge to 250 gives width 151, so the whole
    // rectangle stays unchanged.
    QTest::newRow("minimum width keeps the right edge")
        << QSize(200, 0) << QPoint(420, 300) << QPoint(250, 300) << kWindow;
    // Dragging the bottom to 150 gives height 150 - 100 + 1 = 51, which is below 100, so nothing
    // moves. The top row below does the same: a top at 500 leaves height 56.
    QTest::newRow("minimum height keeps the bottom edge")
        << QSize(0, 100) << QPoint(300, 555) << QPoint(300, 150) << kWindow;
    QTest::newRow("minimum height keeps the top edge")
        << QSize(0, 100) << QPoint(200, 101) << QPoint(150, 500)
        << QRect(QPoint(100, 100), QPoint(420, 555));
    // A left edge at 221 gives width 420 - 221 + 1 = 200, exactly the minimum, and that passes.
    QTest::newRow("exactly the minimum passes")
        << QSize(200, 0) << QPoint(101, 300) << QPoint(221, 300)
        << QRect(QPoint(221, 100), QPoint(420, 555));
}

void tst_FramelessHelper::resizeFromBorder()
{
    QFETCH(QSize, minimum);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, moveTo);
    QFETCH(QRect, expected);

    Fixture f(true);
    // Set before the press, so the minimum size is in force for the very first drag.
    f.window.setMinimumSize(minimum);
    ::pressAt(f.window, pressAt);
    dragTo(f.window, moveTo);
    // Checked before the release: without an outline, the resize is applied live, move by move.
    QCOMPARE(f.window.frameGeometry(), expected);
    releaseAt(f.window, moveTo);

    // Released: a further move only updates the cursor.
    hoverTo(f.window, moveTo + QPoint(7, 7));
    QCOMPARE(f.window.frameGeometry(), expected);
}

void tst_FramelessHelper::cursorFollowsBands_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("shape");
    // The falling-diagonal cursor goes on the top-left and bottom-right corners, and the rising
    // diagonal on the other two. Plain sides get the horizontal or vertical shape.
    QTest::newRow("top-left") << QPoint(102, 102) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(421, 556) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(417, 100) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(100, 553) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left") << QPoint(105, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("right") << QPoint(416, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("top") << QPoint(250, 105) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(250, 551) << int(Qt::SizeVerCursor);
    QTest::newRow("inside") << QPoint(250, 300) << kNoCursor;
}

void tst_FramelessHelper::cursorFollowsBands()
{
    QFETCH(QPoint, pos);
    QFETCH(int, shape);

    // Once by a move without button, once by a hover move.
    for (bool hover : {false, true}) {
        // A fresh window for each pass, so the first pass leaves no cursor behind for the second.
        Fixture f(true);
        if (hover) {
            // The hover event is given only local positions, computed here from the frame's
            // position.
            const QPoint local = pos - f.window.pos();
            QHoverEvent e(QEvent::HoverMove, local, local);
            QCoreApplication::sendEvent(&f.window, &e);
        } else {
            hoverTo(f.window, pos);
        }
        QCOMPARE(cursorShape(f.window), shape);

        // Back inside takes the resize cursor away again.
        hoverTo(f.window, QPoint(250, 300));
        QCOMPARE(cursorShape(f.window), kNoCursor);

        // Only once: a cursor the window sets for itself afterwards stays
        // while the pointer moves on inside.
        f.window.setCursor(Qt::PointingHandCursor);
        hoverTo(f.window, QPoint(251, 301));
        // The inside move after an earlier reset does not clear the cursor the window set itself,
        // so the reset happens only on the way out of a band.
        QCOMPARE(cursorShape(f.window), int(Qt::PointingHandCursor));
    }
}

void tst_FramelessHelper::maximisedWindowsGetNoResizeCursor_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
}

void tst_FramelessHelper::maximisedWindowsGetNoResizeCursor()
{
    QFETCH(int, state);
    // Before the state change, the same left-band point still gives the horizontal cursor, which
    // confirms the band itself is live.
    Fixture f(true);
    hoverTo(f.window, QPoint(102, 300));
    QCOMPARE(cursorShape(f.window), int(Qt::SizeHorCursor));

    f.window.setWindowState(Qt::WindowState(state));
    // Read after the state change, because maximising or going full screen can move the frame. The
    // probes then sit in the new left band and the new corner.
    const QRect frame = f.window.frameGeometry();
    hoverTo(f.window, frame.topLeft() + QPoint(2, 200));
    QCOMPARE(cursorShape(f.window), kNoCursor);
    hoverTo(f.window, frame.topLeft() + QPoint(1, 1));
    QCOMPARE(cursorShape(f.window), kNoCursor);
}

void tst_FramelessHelper::leaveUnsetsCursorOnlyWhenIdle()
{
    Fixture f(true);
    hoverTo(f.window, QPoint(102, 300));
    // The press starts a resize. A Leave during that resize keeps the cursor, so the pointer can
    // leave the frame while it is being dragged.
    pressAt(f.window, QPoint(102, 300));
    sendLeave(f.window);
    QCOMPARE(cursorShape(f.window), int(Qt::SizeHorCursor));

    releaseAt(f.window, QPoint(102, 300));
    sendLeave(f.window);
    QCOMPARE(cursorShape(f.window), kNoCursor);

    // The window's own cursor goes too: the helper cannot tell them apart.
    f.window.setCursor(Qt::PointingHandCursor);
    // Once the helper is idle, a Leave resets any cursor on the window, not only the ones it set
    // itself.
    sendLeave(f.window);
    QCOMPARE(cursorShape(f.window), kNoCursor);
}

void tst_FramelessHelper::switchingResizeOffKeepsCursorUntilLeave()
{
    Fixture f(true);
    hoverTo(f.window, QPoint(250, 104));
    QCOMPARE(cursorShape(f.window), int(Qt::SizeVerCursor));
    // Once resizing is switched off, moves no longer update the cursor. The vertical cursor stays
    // through a move inside, and only a Leave clears it.
    f.helper->setResizeEnabled(false);
    hoverTo(f.window, QPoint(250, 300));
    QCOMPARE(cursorShape(f.window), int(Qt::SizeVerCursor));
    sendLeave(f.window);
    QCOMPARE(cursorShape(f.window), kNoCursor);
}

void tst_FramelessHelper::otherButtonsNeitherDragNorResize()
{
    for (bool resize : {false, true}) {
        Fixture f(resize);
        // A right-button press in the left band followed by a drag moves nothing in either mode.
        sendMouse(f.window, QEvent::MouseButtonPress, QPoint(102, 300), Qt::RightButton,
                  Qt::RightButton);
        sendMouse(f.window, QEvent::MouseMove, QPoint(60, 250), Qt::NoButton, Qt::RightButton);
        QCOMPARE(f.window.frameGeometry(), kWindow);
        // The held right button does not stop cursor updates: the bottom band still shows the
        // vertical cursor when resizing is on.
        sendMouse(f.window, QEvent::MouseMove, QPoint(250, 554), Qt::NoButton, Qt::RightButton);
        QCOMPARE(cursorShape(f.window), resize ? int(Qt::SizeVerCursor) : kNoCursor);
        sendMouse(f.window, QEvent::MouseButtonRelease, QPoint(250, 554), Qt::RightButton,
                  Qt::NoButton);
        QCOMPARE(f.window.frameGeometry(), kWindow);
    }
}

void tst_FramelessHelper::eventsAreNeverConsumed()
{
    CountingWindow window;
    window.setGeometry(kWindow);
    // Built after the window, so it is destroyed first, while the window still exists.
    NcFramelessHelper helper;
    helper.attach(&window);

    pressAt(window, QPoint(200, 200));
    dragTo(window, QPoint(210, 210));
    releaseAt(window, QPoint(210, 210));
    sendLeave(window);
    // Hover positions sent directly, to check that hover moves also reach the window's own
    // handling.
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4));
    QCoreApplication::sendEvent(&window, &hover);

    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove,
                              QEvent::MouseButtonRelease, QEvent::Leave, QEvent::HoverMove})
        QVERIFY2(window.seen.value(type) >= 1, qPrintable(QString::number(type)));
}

void tst_FramelessHelper::attachTwiceKeepsOneRecord()
{
    Fixture f(false);
    // Attaching turns on both mouse tracking and hover, which the cursor updates depend on.
    QVERIFY(f.window.testAttribute(Qt::WA_MouseTracking));
    QVERIFY(f.window.testAttribute(Qt::WA_Hover));

    // A second record would set the attributes again.
    f.window.setAttribute(Qt::WA_MouseTracking, false);
    f.helper->attach(&f.window);
    QVERIFY(!f.window.testAttribute(Qt::WA_MouseTracking));

    pressAt(f.window, QPoint(200, 200));
    dragTo(f.window, QPoint(230, 220));
    // A single drag of (30, 20) from (200, 200) leaves the window at 100 + 30, 100 + 20, moved
    // once and not twice.
    QCOMPARE(f.window.pos(), QPoint(130, 120));
}

void tst_FramelessHelper::destructorClearsAttributes()
{
    QWidget first(nullptr, Qt::FramelessWindowHint);
    QWidget second(nullptr, Qt::FramelessWindowHint);
    first.setGeometry(kWindow);
    second.setGeometry(kWindow);
    // The helper clears this attribute at destruction even though the window set it before
    // attaching.
    second.setAttribute(Qt::WA_Hover, true); // set by the window itself

    auto helper = std::make_unique<NcFramelessHelper>();
    helper->attach(&first);
    helper->attach(&second);
    // Destroys the helper while both windows live on, so the effects of its destructor can be
    // checked on each.
    helper.reset();

    for (QWidget *w : {&first, &second}) {
        QVERIFY(!w->testAttribute(Qt::WA_MouseTracking));
        QVERIFY(!w->testAttribute(Qt::WA_Hover));
    }
    // The filter is gone with the helper: the window no longer follows drags.
    pressAt(first, QPoint(200, 200));
    dragTo(first, QPoint(230, 220));
    QCOMPARE(first.frameGeometry(), kWindow);
}

void tst_FramelessHelper::outlineBandExistsOnlyWithAnOutlineFlag_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("resize");
    QTest::newRow("no outline") << false << false;
    QTest::newRow("outline move") << true << false;
    QTest::newRow("outline resize") << false << true;
    QTest::newRow("both") << true << true;
}

void tst_FramelessHelper::outlineBandExistsOnlyWithAnOutlineFlag()
{
    QFETCH(bool, move);
    QFETCH(bool, resize);
    // No band left over from an earlier row: the final emptiness check depends on starting from
    // none.
    QVERIFY(rubberBands().isEmpty());
    {
        OutlineFixture f(move, resize);
        const QList<QRubberBand *> bands = rubberBands();
        // One band when either outline flag is set, none otherwise. It starts hidden, parentless
        // and in line shape.
        QCOMPARE(bands.size(), move || resize ? 1 : 0);
        for (QRubberBand *band : bands) {
            QCOMPARE(band->parent(), nullptr);
            QCOMPARE(band->shape(), QRubberBand::Line);
            QVERIFY(!band->isVisible());
        }
    }
    // The record takes its band with it.
    QVERIFY(rubberBands().isEmpty());
}

void tst_FramelessHelper::outlineMoveAppliesAtRelease()
{
    OutlineFixture f(true, false);
    // A press inside shows the band over the window's frame before anything has moved.
    f.send(QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton);
    QList<QRubberBand *> shown = shownBands();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->geometry(), kWindow);

    f.send(QEvent::MouseMove, QPoint(260, 230), Qt::LeftButton);
    // The band moves by the pointer's offset from the press, (260 - 200, 230 - 200) = (60, 30),
    // while the window stays at kWindow.
    QCOMPARE(shown.first()->geometry(), kWindow.translated(60, 30));
    QCOMPARE(f.window.frameGeometry(), kWindow);

    f.send(QEvent::MouseButtonRelease, QPoint(260, 230), Qt::NoButton);
    // The release applies the band's last geometry to the window and hides the band.
    QCOMPARE(f.window.frameGeometry(), kWindow.translated(60, 30));
    QVERIFY(shownBands().isEmpty());
}

void tst_FramelessHelper::outlineResizeAppliesAtRelease()
{
    OutlineFixture f(false, true);
    // A press in the bottom-right corner starts an outline resize with the band at the current
    // frame.
    f.send(QEvent::MouseButtonPress, QPoint(419, 554), Qt::LeftButton);
    QList<QRubberBand *> shown = shownBands();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->geometry(), kWindow);

    // The corner jumps to the pointer, so the band runs from the fixed top-left (100, 100) to
    // (450, 580).
    const QRect resized(QPoint(100, 100), QPoint(450, 580));
    f.send(QEvent::MouseMove, QPoint(450, 580), Qt::LeftButton);
    QCOMPARE(shown.first()->geometry(), resized);
    QCOMPARE(f.window.frameGeometry(), kWindow);

    f.send(QEvent::MouseButtonRelease, QPoint(450, 580), Qt::NoButton);
    QCOMPARE(f.window.frameGeometry(), resized);
    QVERIFY(shownBands().isEmpty());

    // Outside the border an outline-resize helper moves the window directly,
    // and shows no band.
    f.send(QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton);
    QVERIFY(shownBands().isEmpty());
    f.send(QEvent::MouseMove, QPoint(210, 205), Qt::LeftButton);
    // Moved live by (10, 5) from (100, 100), and the release adds nothing further.
    QCOMPARE(f.window.pos(), QPoint(110, 105));
    f.send(QEvent::MouseButtonRelease, QPoint(210, 205), Qt::NoButton);
    QCOMPARE(f.window.pos(), QPoint(110, 105));
}

// Supplies main with an application object, which the widgets and the rubber bands need.
QTEST_MAIN(tst_FramelessHelper)
#include "tst_frameless_helper.moc"
