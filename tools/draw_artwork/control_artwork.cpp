/*
 * Draws the widget images for buttons, title-bar controls, combo boxes, sliders, line edits and
 * check boxes, each on a new transparent canvas of a fixed size. Smooth shapes are drawn by a
 * QPainter set up by prepare(), while one-pixel frames are set directly by the local hLine, vLine
 * and frameRect helpers so they land on whole pixels. Where a function uses both, the painter is
 * ended before the direct writes, so the pixel-set frames sit on top of the painted fills.
 */
#include "control_artwork.h"

#include "artwork_common.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Shared by the close and minimise buttons: a 13-pixel dark disc with a grey rim, then one or two
// round-capped strokes in ink. A null second line, as QLineF() gives, draws only the first stroke.
QImage drawTitleDisc(const QColor &ink, qreal penWidth, const QLineF &first, const QLineF &second)
{
    QImage image = transparentCanvas(14, 14);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(rgba(90, 90, 90), 1.0));
    p.setBrush(rgba(34, 34, 36));
    p.drawEllipse(QRectF(0.5, 0.5, 13.0, 13.0));
    p.setPen(QPen(ink, penWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(first);
    if (!second.isNull())
        p.drawLine(second);
    return image;
}

// One-pixel lines set directly, so thin frames stay crisp.
void hLine(QImage &image, int x0, int x1, int y, const QColor &c)
{
    // Both ends are inclusive, so hLine(image, 1, 78, 0, c) sets 78 pixels.
    for (int x = x0; x <= x1; ++x)
        image.setPixelColor(x, y, c);
}

void vLine(QImage &image, int x, int y0, int y1, const QColor &c)
{
    for (int y = y0; y <= y1; ++y)
        image.setPixelColor(x, y, c);
}

// Draws the four edges of an inclusive rectangle; each corner pixel is set twice with the same
// colour.
void frameRect(QImage &image, int x0, int y0, int x1, int y1, const QColor &c)
{
    hLine(image, x0, x1, y0, c);
    hLine(image, x0, x1, y1, c);
    vLine(image, x0, y0, y1, c);
    vLine(image, x1, y0, y1, c);
}

} // namespace

QImage drawButtonFace(const QColor &fill, const QColor &rim)
{
    QImage image = transparentCanvas(66, 28);
    QPainter p(&image);
    prepare(p);
    // The gradient runs top to bottom over the full 28-pixel height, from 12% lighter to 12%
    // darker than fill.
    QLinearGradient face(0, 0, 0, 28);
    face.setColorAt(0.0, fill.lighter(112));
    face.setColorAt(1.0, fill.darker(112));
    p.setPen(QPen(rim, 1.0));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, 65.0, 27.0), 3.5, 3.5);
    return image;
}

QImage drawCloseButton(const QColor &ink)
{
    return drawTitleDisc(ink, 1.6, QLineF(4.5, 4.5, 9.5, 9.5), QLineF(9.5, 4.5, 4.5, 9.5));
}

QImage drawMinimiseButton(const QColor &ink)
{
    // Two full rows, so the dash stays crisp.
    return drawTitleDisc(ink, 2.0, QLineF(4.0, 7.0, 10.0, 7.0), QLineF());
}

QImage drawDialogBackground()
{
    QImage image = transparentCanvas(406, 400);
    QPainter p(&image);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(22, 22, 23));
    p.drawRoundedRect(QRectF(0.0, 0.0, 406.0, 400.0), 19.0, 19.0);
    return image;
}

QImage drawComboFrame(const QColor &frame, bool glow)
{
    QImage image = transparentCanvas(129, 28);
    QPainter p(&image);
    prepare(p);
    p.setBrush(Qt::NoBrush);
    // The glow stacks three outlines: an outer halo at alpha 70, an inner halo at alpha 50, and
    // the solid frame between them, drawn last so it stays on top.
    if (glow) {
        QColor halo = frame;
        halo.setAlpha(70);
        p.setPen(QPen(halo, 1.0));
        p.drawRoundedRect(QRectF(0.5, 0.5, 128.0, 27.0), 3.0, 3.0);
        halo.setAlpha(50);
        p.setPen(QPen(halo, 1.0));
        p.drawRoundedRect(QRectF(2.5, 2.5, 124.0, 23.0), 2.0, 2.0);
        p.setPen(QPen(frame, 1.0));
        p.drawRoundedRect(QRectF(1.5, 1.5, 126.0, 25.0), 2.5, 2.5);
    } else {
        p.setPen(QPen(frame, 1.0));
        p.drawRoundedRect(QRectF(1.5, 1.5, 126.0, 25.0), 2.5, 2.5);
    }
    return image;
}

QImage drawComboList()
{
    QImage image = transparentCanvas(69, 56);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // There is no prepare() here because a fill on an integer rectangle needs no antialiasing; the
    // one-pixel border around it is left for frameRect.
    p.fillRect(QRect(1, 1, 67, 54), rgba(255, 255, 255, 230));
    p.end();
    frameRect(image, 0, 0, 68, 55, rgba(58, 142, 230));
    return image;
}

QImage drawComboArrow(bool pointingUp)
{
    QImage image = transparentCanvas(19, 22);
    QPainter p(&image);
    prepare(p);
    QPainterPath triangle;
    triangle.moveTo(4.5, 8.5);
    triangle.lineTo(14.5, 8.5);
    triangle.lineTo(9.5, 14.5);
    triangle.closeSubpath();
    // A 3-pixel translucent grey stroke is drawn first, then the blue fill over the same path
    // hides the stroke's inner half and leaves a soft outline.
    p.setPen(QPen(rgba(150, 150, 150, 120), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(47, 134, 224));
    p.drawPath(triangle);
    p.end();
    // The apex at y 14.5 lies below the base at y 8.5, so the triangle points down; a vertical
    // flip gives the up-pointing variant.
    return pointingUp ? image.mirrored(false, true) : image;
}

QImage drawSliderGroove()
{
    QImage image = transparentCanvas(24, 16);
    QPainter p(&image);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(60, 60, 62));
    p.drawRoundedRect(QRectF(0.0, 6.0, 24.0, 7.0), 3.0, 3.0);
    return image;
}

QImage drawSliderHandle()
{
    QImage image = transparentCanvas(14, 16);
    QPainter p(&image);
    prepare(p);
    QRadialGradient knob(QPointF(5.5, 6.0), 7.0);
    knob.setColorAt(0.0, rgba(240, 240, 240));
    knob.setColorAt(1.0, rgba(170, 170, 170));
    p.setPen(QPen(rgba(120, 120, 120), 1.0));
    p.setBrush(knob);
    p.drawEllipse(QRectF(0.5, 1.5, 13.0, 13.0));
    return image;
}

QImage drawSliderFill()
{
    QImage image = transparentCanvas(11, 16);
    QPainter p(&image);
    // Rows 6 to 11 are filled orange, then row 6 is overwritten with a lighter highlight line.
    p.fillRect(QRect(0, 6, 11, 6), rgba(255, 140, 26));
    p.fillRect(QRect(0, 6, 11, 1), rgba(255, 176, 96));
    return image;
}

QImage drawLineEditFrame()
{
    QImage image = transparentCanvas(80, 26);
    const QColor grey(192, 192, 192);
    // The corner pixels stay empty: notched corners.
    hLine(image, 1, 78, 0, grey);
    hLine(image, 1, 78, 25, grey);
    vLine(image, 0, 1, 24, grey);
    vLine(image, 79, 1, 24, grey);
    return image;
}

QImage drawCheckBox(CheckLook look, bool ticked)
{
    QImage image = transparentCanvas(15, 15);
    QPainter p(&image);
    if (look == CheckLook::Highlight)
        p.fillRect(QRect(0, 0, 15, 15), rgba(156, 208, 255));
    else if (look == CheckLook::Pushed)
        p.fillRect(QRect(0, 0, 15, 15), rgba(79, 149, 224));
    // The margin is filled first so the box's own pixels replace it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(3, 3, 9, 9),
               look == CheckLook::Pushed ? rgba(200, 200, 200, 170) : rgba(128, 128, 128, 90));
    p.end();
    // The dark frame at 1..13 and the white frame at 2..12 enclose the 3..11 fill, while row and
    // column 0 and 14 keep the margin colour, which stays transparent for Normal.
    frameRect(image, 1, 1, 13, 13, rgba(59, 74, 92));
    frameRect(image, 2, 2, 12, 12, rgba(255, 255, 255));

    // The tick uses a new painter after the frames, so it crosses them, and its end at (14.5, 0.5)
    // reaches past the box into the top-right margin.
    if (ticked) {
        QPainter t(&image);
        prepare(t);
        t.setPen(QPen(rgba(34, 80, 186), 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QPainterPath tick;
        tick.moveTo(3.5, 7.0);
        tick.lineTo(6.5, 10.5);
        tick.lineTo(14.5, 0.5);
        t.drawPath(tick);
    }
    return image;
}
