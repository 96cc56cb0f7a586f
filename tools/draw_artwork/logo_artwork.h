#ifndef LOGO_ARTWORK_H
#define LOGO_ARTWORK_H

#include <QColor>
#include <QImage>

// The product logo, an emblem above the lettering "PTZ PANEL", in one colour
// on black.
QImage drawLogo(const QColor &ink);

#endif // LOGO_ARTWORK_H
