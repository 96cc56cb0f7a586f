#ifndef TOOLS_DRAW_ARTWORK_ARTWORK_COMMON_H
#define TOOLS_DRAW_ARTWORK_ARTWORK_COMMON_H

#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

// A fully transparent canvas; every image is drawn on one.
QImage transparentCanvas(int width, int height);

// A painter set up the same way for every image, so that regeneration gives
// the same pixels.
void prepare(QPainter &painter);

// Flat colour with an alpha of 0..255.
QColor rgba(int r, int g, int b, int a = 255);

#endif // TOOLS_DRAW_ARTWORK_ARTWORK_COMMON_H
