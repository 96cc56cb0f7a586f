/*
 * Shared helpers for the artwork routines: a premultiplied ARGB canvas cleared to transparent,
 * fixed render hints, and a flat-colour shorthand.
 */
#include "artwork_common.h"

#include <QPainter>

QImage transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QColor rgba(int r, int g, int b, int a)
{
    return QColor(r, g, b, a);
}
