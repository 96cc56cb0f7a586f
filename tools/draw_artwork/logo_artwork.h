#ifndef TOOLS_DRAW_ARTWORK_LOGO_ARTWORK_H
#define TOOLS_DRAW_ARTWORK_LOGO_ARTWORK_H

#include <QColor>
#include <QImage>

// The product logo, an emblem above the lettering "PTZ PANEL", in one colour
// on black.
QImage drawLogo(const QColor &ink);

#endif // TOOLS_DRAW_ARTWORK_LOGO_ARTWORK_H
