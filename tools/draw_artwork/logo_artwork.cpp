/*
 * Renders the logo as a 150 x 105 image on opaque black: a ring emblem with four outward tips
 * above lettering drawn from stroked paths on a grid, not from a font. drawLogo sets the pen and
 * brush that drawEmblem and drawLettering draw with, then calls them in that order.
 */
#include "logo_artwork.h"

#include "artwork_common.h"

#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace {

// Letters as strokes on a 4 x 6 grid, so no font on the drawing machine can
// change the result.
QPainterPath glyph(char c)
{
    QPainterPath g;
    switch (c) {
    case 'P':
        g.moveTo(0, 6);
        g.lineTo(0, 0);
        g.lineTo(3, 0);
        g.lineTo(4, 1);
        g.lineTo(4, 2);
        g.lineTo(3, 3);
        g.lineTo(0, 3);
        break;
    case 'T':
        g.moveTo(0, 0);
        g.lineTo(4, 0);
        g.moveTo(2, 0);
        g.lineTo(2, 6);
        break;
    case 'Z':
        g.moveTo(0, 0);
        g.lineTo(4, 0);
        g.lineTo(0, 6);
        g.lineTo(4, 6);
        break;
    case 'A':
        g.moveTo(0, 6);
        g.lineTo(2, 0);
        g.lineTo(4, 6);
        // At y = 4 the legs have x = 2/3 and 10/3, so the crossbar meets both of them exactly.
        g.moveTo(2.0 / 3.0, 4);
        g.lineTo(10.0 / 3.0, 4);
        break;
    case 'N':
        g.moveTo(0, 6);
        g.lineTo(0, 0);
        g.lineTo(4, 6);
        g.lineTo(4, 0);
        break;
    case 'E':
        g.moveTo(4, 0);
        g.lineTo(0, 0);
        g.lineTo(0, 6);
        g.lineTo(4, 6);
        g.moveTo(0, 3);
        g.lineTo(3, 3);
        break;
    case 'L':
        g.moveTo(0, 0);
        g.lineTo(0, 6);
        g.lineTo(4, 6);
        break;
    default:
        break;
    }
    return g;
}

void drawLettering(QPainter &p, const char *text, qreal centreX, qreal top, qreal unit)
{
    const qreal letterWidth = 4 * unit;
    const qreal gap = 2 * unit;
    const qreal wordGap = 3 * unit;
    qreal width = 0;
    const size_t n = std::strlen(text);
    // Each letter adds 4 units plus a 2-unit gap unless it is last, and a space adds 3; "PTZ
    // PANEL" gives 3 x 6 + 3 + 4 x 6 + 4 = 49 units, which is 107.8 px at unit 2.2.
    for (size_t i = 0; i < n; ++i)
        width += text[i] == ' ' ? wordGap : letterWidth + (i + 1 < n ? gap : 0);

    qreal x = centreX - width / 2;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == ' ') {
            x += wordGap;
            continue;
        }
        // Mapping the path instead of transforming the painter keeps the caller's pen width in
        // pixels, whatever unit is.
        const QTransform place = QTransform::fromTranslate(x, top).scale(unit, unit);
        p.drawPath(place.map(glyph(text[i])));
        x += letterWidth + gap;
    }
}

// A lens in a ring, with the four directions the head can turn.
void drawEmblem(QPainter &p, const QColor &ink, const QPointF &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 3.0));
    p.drawEllipse(c, 17.0, 17.0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, 8.0, 8.0);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(-2.5, -2.5), 2.5, 2.5);

    p.setBrush(ink);
    for (int turn = 0; turn < 4; ++turn) {
        QPainterPath tip;
        tip.moveTo(0, -31);
        tip.lineTo(6, -23);
        tip.lineTo(-6, -23);
        tip.closeSubpath();
        // Each tip is rotated about the origin, then moved to c; at (75, 39) the tips span y = 8
        // to 70, above the lettering at 78.
        const QTransform t = QTransform::fromTranslate(c.x(), c.y()).rotate(90.0 * turn);
        p.drawPath(t.map(tip));
    }
}

} // namespace

QImage drawLogo(const QColor &ink)
{
    QImage image = transparentCanvas(150, 105);
    image.fill(Qt::black);
    QPainter p(&image);
    prepare(p);
    drawEmblem(p, ink, QPointF(75.0, 39.0));
    // drawEmblem leaves the brush set to ink, and that brush would fill the open glyph paths.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    drawLettering(p, "PTZ PANEL", 75.0, 78.0, 2.2);
    return image;
}
