#include "settings_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <QWindow>
#include <QtTest>

const char *const kRows[7] = {"brightness", "contrast",      "saturation", "sharpness",
                              "gamma",      "white_balance", "zoom"};

ModalGuard::ModalGuard()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, []() {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    m_timer.start(10000);
}

bool show_active(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

namespace {

// The window-system overloads, so that the toolkit dispatches enter, leave
// and hover events and gives focus on a press, all with their real reasons.
QWindow *window_of(QWidget *widget, const QPoint &pos, QPoint *at)
{
    QWidget *top = widget->window();
    *at = widget->mapTo(top, pos);
    return top->windowHandle();
}

} // namespace

// A pointer moved within the window does not bring the window's own enter,
// which is what starts the toolkit's enter and leave bookkeeping for the
// widgets inside; the window system would send it first.
void move_mouse(QWidget *widget, const QPoint &pos)
{
    QPoint at;
    QWindow *window = window_of(widget, pos, &at);
    if (!widget->window()->underMouse()) {
        QEnterEvent enter(at, at, window->mapToGlobal(at));
        QCoreApplication::sendEvent(window, &enter);
    }
    QTest::mouseMove(window, at);
}

void press_mouse(QWidget *widget, const QPoint &pos)
{
    QPoint at;
    QWindow *window = window_of(widget, pos, &at);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
}

void release_mouse(QWidget *widget, const QPoint &pos)
{
    QPoint at;
    QWindow *window = window_of(widget, pos, &at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
}

void click_mouse(QWidget *widget, const QPoint &pos)
{
    move_mouse(widget, pos);
    press_mouse(widget, pos);
    release_mouse(widget, pos);
}

QImage resource_image(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Without the window's background, which grab() would put under a
// translucent image.
QImage drawn(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

int pixels_differing(const QImage &shot, const QRect &area, const QImage &image)
{
    if (image.isNull() || image.size() != area.size() || !shot.rect().contains(area))
        return -1;
    int differing = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            differing += shot.pixel(area.topLeft() + QPoint(x, y)) != image.pixel(x, y);
    }
    return differing;
}

QRect indicator_rect(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}
