#ifndef TOOLS_DRAW_ARTWORK_CONTROL_ARTWORK_H
#define TOOLS_DRAW_ARTWORK_CONTROL_ARTWORK_H

#include <QColor>
#include <QImage>

// Text-button face: a rounded rectangle with a lighter rim.
QImage drawButtonFace(const QColor &fill, const QColor &rim);
// Title-bar buttons: a dark disc with a cross or a dash.
QImage drawCloseButton(const QColor &ink);
QImage drawMinimiseButton(const QColor &ink);
QImage drawDialogBackground();

// The image dialog's controls.
QImage drawComboFrame(const QColor &frame, bool glow);
QImage drawComboList();
QImage drawComboArrow(bool pointingUp);
QImage drawSliderGroove();
QImage drawSliderHandle();
QImage drawSliderFill();
QImage drawLineEditFrame();

enum class CheckLook
{
    Normal,
    Highlight,
    Pushed
};
QImage drawCheckBox(CheckLook look, bool ticked);

#endif // TOOLS_DRAW_ARTWORK_CONTROL_ARTWORK_H
