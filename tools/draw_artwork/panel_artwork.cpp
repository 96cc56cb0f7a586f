/*
 * Renders the main window's bitmaps: the panel background with an optional bottom bar, the
 * direction pad, three-frame arrow sheets and the camera on and off icons. Each public function
 * makes its own canvas and paints layered shapes back to front, so later fills cover earlier ones.
 * The only state the functions share is the size constants and kPadDisc.
 */
#include "panel_artwork.h"

#include "artwork_common.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

constexpr int kPanelWidth = 321;
constexpr int kTopHeight = 456;
constexpr int kFullHeight = 522;

// Shared with the inner disc of the pad, so the camera icon sits on its own
// colour.
const QColor kPadDisc(70, 70, 70);

// Rows 3 to 454, columns 2 to 318: the margin that the window's outline
// follows is transparent.
void drawTopPanel(QPainter &p)
{
    const QRectF outer(2.0, 3.0, 317.0, 452.0);
    QLinearGradient rim(outer.topLeft(), outer.bottomLeft());
    rim.setColorAt(0.0, rgba(170, 170, 170));
    rim.setColorAt(0.5, rgba(110, 110, 110));
    rim.setColorAt(1.0, rgba(70, 70, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(outer, 40.0, 40.0);

    // An inset of 6 with radius 40 - 6 = 34 keeps the rim an even 6 px wide around the corners.
    const QRectF inner = outer.adjusted(6.0, 6.0, -6.0, -6.0);
    QLinearGradient face(inner.topLeft(), inner.bottomLeft());
    face.setColorAt(0.0, rgba(30, 30, 32));
    face.setColorAt(1.0, rgba(16, 16, 17));
    p.setBrush(face);
    p.drawRoundedRect(inner, 34.0, 34.0);
}

// Rows 456 to 518, with a thin rim.
void drawBottomBar(QPainter &p)
{
    const QRectF outer(2.0, 456.0, 317.0, 63.0);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(96, 96, 96));
    p.drawRoundedRect(outer, 14.0, 14.0);
    p.setBrush(rgba(20, 20, 21));
    // The same rule applies here: an inset of 2 with radius 14 - 2 = 12 gives an even 2 px rim.
    p.drawRoundedRect(outer.adjusted(2.0, 2.0, -2.0, -2.0), 12.0, 12.0);
}

QPainterPath cameraOutline(qreal top)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(4.5, top, 23.0, 11.0), 2.0, 2.0);
    const qreal mid = top + 5.5;
    QPainterPath lens;
    lens.moveTo(27.5, mid - 2.0);
    lens.lineTo(38.5, mid - 5.5);
    lens.lineTo(38.5, mid + 5.5);
    lens.lineTo(27.5, mid + 2.0);
    lens.closeSubpath();
    // Uniting body and lens gives one outline, so the stroke does not draw their shared edge at x
    // = 27.5.
    return path.united(lens);
}

} // namespace

QImage drawPanelBackground(bool withBottomBar)
{
    // Without the bar the image is 321 x 456. With it, the image is 321 x 522, and the bar ends at
    // row 518.
    QImage image = transparentCanvas(kPanelWidth, withBottomBar ? kFullHeight : kTopHeight);
    QPainter p(&image);
    prepare(p);
    drawTopPanel(p);
    if (withBottomBar) {
        // The gap between panel and bar is barely there, but not a hole.
        p.fillRect(QRect(0, 455, kPanelWidth, 1), rgba(0, 0, 0, 6));
        drawBottomBar(p);
    }
    return image;
}

QImage drawDirectionPad()
{
    QImage image = transparentCanvas(140, 140);
    // Near-black corners close to the panel face behind the pad.
    image.fill(rgba(27, 27, 28));
    QPainter p(&image);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(190, 190, 190));
    // The discs are centred at (70, 70), and each covers the last: a 3 px light rim, a 2 px grey
    // band, the dark face, then a 4 px raised ring around the inner disc of radius 30.
    p.drawEllipse(QRectF(1.0, 1.0, 138.0, 138.0));
    p.setBrush(rgba(120, 120, 120));
    p.drawEllipse(QRectF(4.0, 4.0, 132.0, 132.0));
    p.setBrush(rgba(44, 44, 45));
    p.drawEllipse(QRectF(6.0, 6.0, 128.0, 128.0));
    p.setBrush(rgba(56, 56, 57));
    p.drawEllipse(QRectF(36.0, 36.0, 68.0, 68.0));
    p.setBrush(kPadDisc);
    p.drawEllipse(QRectF(40.0, 40.0, 60.0, 60.0));
    return image;
}

QImage drawArrowSheet(int quarterTurns)
{
    const QColor colours[] = {rgba(255, 255, 255), rgba(80, 80, 80), rgba(180, 180, 180)};
    QImage up = transparentCanvas(63, 10);
    QPainter p(&up);
    prepare(p);
    p.setPen(Qt::NoPen);
    for (int frame = 0; frame < 3; ++frame) {
        const qreal x = frame * 21.0;
        QPainterPath triangle;
        triangle.moveTo(x + 1.0, 10.0);
        triangle.lineTo(x + 10.5, 0.5);
        triangle.lineTo(x + 20.0, 10.0);
        triangle.closeSubpath();
        p.setBrush(colours[frame]);
        p.drawPath(triangle);
    }
    p.end();

    // Turn every frame on its own; a quarter turn is exact on pixels.
    if (quarterTurns % 4 == 0)
        return up;
    // Each triangle is symmetric within its 21 px frame, so a vertical flip equals a half turn and
    // keeps the frames in order.
    if (quarterTurns % 4 == 2)
        return up.mirrored(false, true);
    // With y pointing down, +90 degrees turns the up arrow clockwise to point right. Each 21 x 10
    // frame becomes 10 x 21 and is placed at x = frame * 10, so the frames stay side by side
    // rather than stacking as they would in a turned strip.
    const QTransform turn = QTransform().rotate(quarterTurns % 4 == 1 ? 90 : -90);
    QImage sheet = transparentCanvas(30, 21);
    QPainter s(&sheet);
    for (int frame = 0; frame < 3; ++frame)
        s.drawImage(frame * 10, 0, up.copy(frame * 21, 0, 21, 10).transformed(turn));
    return sheet;
}

QImage drawCameraOn()
{
    QImage image = transparentCanvas(43, 17);
    image.fill(kPadDisc);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(rgba(70, 210, 90), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // With top 3, the body spans y 3 to 14, centred in the 17 px height.
    p.drawPath(cameraOutline(3.0));
    return image;
}

QImage drawCameraOff()
{
    QImage image = transparentCanvas(43, 33);
    image.fill(kPadDisc);
    QPainter p(&image);
    prepare(p);
    const QColor red(225, 55, 60);
    p.setPen(QPen(red, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(rgba(225, 55, 60, 70));
    p.drawPath(cameraOutline(11.0));
    // The bar runs past the camera's top and bottom.
    p.setPen(QPen(red, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The body spans y 11 to 22. The bar ends at 2 and 31, and its round caps still fall inside
    // the 33 px height.
    p.drawLine(QPointF(9.0, 2.0), QPointF(34.0, 31.0));
    return image;
}
