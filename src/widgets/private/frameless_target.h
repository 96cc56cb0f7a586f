#ifndef WIDGETS_FRAMELESS_TARGET_H
#define WIDGETS_FRAMELESS_TARGET_H

#include "border_hit.h"

#include <QPoint>

#include <memory>

class QEvent;
class QHoverEvent;
class QMouseEvent;
class QRect;
class QRubberBand;
class QWidget;
class FramelessHelperPrivate;

// The drag and resize state of one window attached to an NcFramelessHelper.
// Positions are global; rectangles are frame geometries.
class FramelessTarget
{
public:
    static constexpr int frameBorderWidth = 5;

    FramelessTarget(FramelessHelperPrivate *owner, QWidget *target);
    ~FramelessTarget();
    FramelessTarget(const FramelessTarget &) = delete;
    FramelessTarget &operator=(const FramelessTarget &) = delete;

    void dispatch(QEvent *event);

    // Every bound is inclusive: the left and top bands hold six pixels of the
    // rectangle, the right and bottom bands five and one just outside it.
    static BorderHit computeBorderHit(const QPoint &pos, const QRect &rect);

private:
    void onPress(QMouseEvent *event);
    void onRelease(QMouseEvent *event);
    void onMove(QMouseEvent *event);
    void onHover(QHoverEvent *event);
    void updateCursor(const QPoint &globalPos);
    void resizeTo(const QPoint &globalPos);
    void dragTo(const QPoint &globalPos);
    void syncOutline();

    FramelessHelperPrivate *owner;
    std::unique_ptr<QRubberBand> rubberBand;
    bool leftDown = false;
    QWidget *target;
    QPoint dragOffset;
    BorderHit pressHit;
    BorderHit hoverHit;
    bool cursorChanged = false;
};

#endif // WIDGETS_FRAMELESS_TARGET_H
