#ifndef PANEL_ARTWORK_H
#define PANEL_ARTWORK_H

#include <QColor>
#include <QImage>

// The main window's pictures: backgrounds, direction pad, arrows, camera icons.
QImage drawPanelBackground(bool withBottomBar);
QImage drawDirectionPad();
// Sprite sheet of three frames (normal, hover, pressed); `rotation` in
// quarter turns clockwise from an arrow pointing up.
QImage drawArrowSheet(int quarterTurns);
QImage drawCameraOn();
QImage drawCameraOff();

#endif // PANEL_ARTWORK_H
