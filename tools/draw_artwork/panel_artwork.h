#ifndef TOOLS_DRAW_ARTWORK_PANEL_ARTWORK_H
#define TOOLS_DRAW_ARTWORK_PANEL_ARTWORK_H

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

#endif // TOOLS_DRAW_ARTWORK_PANEL_ARTWORK_H
