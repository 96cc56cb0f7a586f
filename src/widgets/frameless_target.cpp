/*
 * Turns the mouse events passed on by the helper into moving and resizing one window. dispatch
 * hands presses, releases, moves, leaves and hover moves to their handlers. A left press records
 * which border bands it hit and the offset from the frame's corner; later moves resize by those
 * bands or drag by that offset, and the release ends it. With no button held, moves and hovers
 * only set the resize cursor. Where the owner's outline flags are set, a rubber band moves
 * instead, and the window takes its geometry on release.
 */
#include "frameless_target.h"

#include "frameless_helper_private.h"

#include <QCursor>
#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QRect>
#include <QRubberBand>
#include <QWidget>

FramelessTarget::FramelessTarget(FramelessHelperPrivate *owner, QWidget *target)
    : owner(owner), target(target)
{
    // Moves without a button and hover moves drive the resize cursor.
    target->setAttribute(Qt::WA_MouseTracking, true);
    target->setAttribute(Qt::WA_Hover, true);
    // The band exists only while an outline flag is set; the handlers touch it only under those
    // same flags.
    syncOutline();
}

FramelessTarget::~FramelessTarget() = default;

void FramelessTarget::dispatch(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        onPress(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        onRelease(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove:
        onMove(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Leave:
        // Kept during a drag, so the resize cursor stays while the pointer runs outside the
        // window.
        if (!leftDown)
            target->unsetCursor();
        break;
    case QEvent::HoverMove:
        onHover(static_cast<QHoverEvent *>(event));
        break;
    default:
        break;
    }
}

BorderHit FramelessTarget::computeBorderHit(const QPoint &pos, const QRect &rect)
{
    const int b = frameBorderWidth;
    const int x = pos.x();
    const int y = pos.y();
    const int l = rect.x();
    const int t = rect.y();
    const int w = rect.width();
    const int h = rect.height();

    BorderHit hit;
    // Example with x 100 and width 400: the left band is 100 to 105 and the right 495 to 500,
    // where 500 lies one past the last column.
    hit.left = x >= l && x <= l + b;
    hit.right = x >= l + w - b && x <= l + w;
    hit.top = y >= t && y <= t + b;
    hit.bottom = y >= t + h - b && y <= t + h;
    hit.topLeft = hit.top && hit.left;
    hit.bottomLeft = hit.bottom && hit.left;
    hit.topRight = hit.top && hit.right;
    hit.bottomRight = hit.bottom && hit.right;
    hit.any = hit.left || hit.right || hit.top || hit.bottom;
    return hit;
}

void FramelessTarget::onPress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;

    leftDown = true;
    const QRect frame = target->frameGeometry();
    const QPoint pos = event->globalPos();
    // The bands hit here decide the whole drag: later moves resize by them even once the pointer
    // has left the border.
    pressHit = computeBorderHit(pos, frame);
    // Example: frame at (100, 50) and press at (130, 60) give (30, 10); the cursor at (400, 300)
    // then puts the frame at (370, 290).
    dragOffset = pos - frame.topLeft();

    if ((pressHit.any && owner->outlineResize) || (!pressHit.any && owner->outlineMove)) {
        rubberBand->setGeometry(frame);
        rubberBand->show();
    }
}

void FramelessTarget::onRelease(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;

    leftDown = false;
    pressHit = BorderHit();
    if (rubberBand && rubberBand->isVisible()) {
        rubberBand->hide();
        // The window takes the outline's last geometry in one step.
        target->setGeometry(rubberBand->geometry());
    }
}

void FramelessTarget::onMove(QMouseEvent *event)
{
    const QPoint pos = event->globalPos();
    if (leftDown) {
        // A press inside the border moves the window instead while resizing is off.
        if (owner->resizeEnabled && pressHit.any)
            resizeTo(pos);
        else if (owner->moveEnabled)
            dragTo(pos);
    } else if (owner->resizeEnabled) {
        updateCursor(pos);
    }
}

void FramelessTarget::onHover(QHoverEvent *event)
{
    if (owner->resizeEnabled)
        updateCursor(target->mapToGlobal(event->pos()));
}

void FramelessTarget::updateCursor(const QPoint &globalPos)
{
    // A maximised or full-screen window cannot be resized by its border.
    if (target->isFullScreen() || target->isMaximized()) {
        if (cursorChanged)
            target->unsetCursor();
        return;
    }

    hoverHit = computeBorderHit(globalPos, target->frameGeometry());
    Qt::CursorShape shape;
    // Corners are tested first, since a corner point also lies in both of its sides.
    if (hoverHit.topLeft || hoverHit.bottomRight) {
        shape = Qt::SizeFDiagCursor;
    } else if (hoverHit.topRight || hoverHit.bottomLeft) {
        shape = Qt::SizeBDiagCursor;
    } else if (hoverHit.left || hoverHit.right) {
        shape = Qt::SizeHorCursor;
    } else if (hoverHit.top || hoverHit.bottom) {
        shape = Qt::SizeVerCursor;
    } else {
        if (cursorChanged) {
            target->unsetCursor();
            cursorChanged = false;
        }
        return;
    }
    target->setCursor(QCursor(shape));
    cursorChanged = true;
}

void FramelessTarget::resizeTo(const QPoint &globalPos)
{
    // The band is read the way it is written, through its geometry: a band
    // that the window system gives a frame would otherwise grow by that frame
    // on every move.
    const QRect old = owner->outlineResize ? rubberBand->geometry() : target->frameGeometry();
    const QSize minimum = target->minimumSize();
    const int x = globalPos.x();
    const int y = globalPos.y();
    int left = old.left();
    int top = old.top();
    int right = old.right();
    int bottom = old.bottom();

    // Corners first, as in updateCursor: a corner hit has both its sides set too, and would
    // otherwise move only one edge.
    if (pressHit.topLeft) {
        left = x;
        top = y;
    } else if (pressHit.bottomLeft) {
        left = x;
        bottom = y;
    } else if (pressHit.topRight) {
        right = x;
        top = y;
    } else if (pressHit.bottomRight) {
        right = x;
        bottom = y;
    } else if (pressHit.left) {
        left = x;
    } else if (pressHit.right) {
        right = x;
    } else if (pressHit.top) {
        top = y;
    } else if (pressHit.bottom) {
        bottom = y;
    }

    // A pointer past the opposite edge would invert the rectangle; such a move is dropped and the
    // last geometry stays.
    if (left > right || top > bottom)
        return;

    // Undercutting the minimum keeps the moving edge where it was on the
    // previous move instead of clamping it to the minimum.
    if (right - left + 1 < minimum.width()) {
        // Example: old left 100, right 399, minimum width 200; a left edge dragged to 250 gives
        // width 150, and since left moved, it goes back to 100.
        if (left == old.left())
            right = old.right();
        else
            left = old.left();
    }
    if (bottom - top + 1 < minimum.height()) {
        if (top == old.top())
            bottom = old.bottom();
        else
            top = old.top();
    }

    // Built from two corners, so right and bottom stay inclusive, as they were read.
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    if (owner->outlineResize)
        rubberBand->setGeometry(rect);
    else
        target->setGeometry(rect);
}

void FramelessTarget::dragTo(const QPoint &globalPos)
{
    // The band keeps its size and only moves, by the offset taken at the press.
    if (owner->outlineMove)
        rubberBand->setGeometry(QRect(globalPos - dragOffset, rubberBand->size()));
    else
        target->move(globalPos - dragOffset);
}

void FramelessTarget::syncOutline()
{
    // Runs only from the constructor here, so the band follows the flags as they are then.
    if (!owner->outlineResize && !owner->outlineMove)
        rubberBand.reset();
    else if (!rubberBand)
        rubberBand = std::make_unique<QRubberBand>(QRubberBand::Line);
}
