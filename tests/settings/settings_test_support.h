#ifndef TESTS_SETTINGS_SETTINGS_TEST_SUPPORT_H
#define TESTS_SETTINGS_SETTINGS_TEST_SUPPORT_H

// What the settings tests share: the dialog's rows, the clean-up of the
// process-wide camera interfaces, a guard against a modal dialog that does
// not end, and the pixel comparisons against the images of the bundle.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

class QCheckBox;
class QWidget;

// The rows of the dialog, top to bottom, by the part of their widgets' names
// after "slider_", "edt_" and "chk_".
extern const char *const kRows[7];

// Ends whatever modal dialog still runs after ten seconds, so that a test
// whose click missed fails instead of hanging.
class ModalGuard
{
public:
    ModalGuard();
    ModalGuard(const ModalGuard &) = delete;
    ModalGuard &operator=(const ModalGuard &) = delete;

private:
    QTimer m_timer;
};

// Shows a window and waits until it is the active one, so that clicks give
// focus and the mouse gives hover as they do for the user.
bool show_active(QWidget *window);

// Real pointer events through the window system: entering, hovering,
// pressing and releasing as the user's mouse does. `pos` is in the widget.
void move_mouse(QWidget *widget, const QPoint &pos);
void press_mouse(QWidget *widget, const QPoint &pos);
void release_mouse(QWidget *widget, const QPoint &pos);
void click_mouse(QWidget *widget, const QPoint &pos);

// An image of the bundle, and a widget as it draws itself now over a
// transparent ground, both premultiplied as painting leaves them.
QImage resource_image(const QString &path);
QImage drawn(QWidget *widget);

// How many pixels of `area` in `shot` differ from `image`, which has the
// area's size; -1 when the sizes disagree or `image` is empty.
int pixels_differing(const QImage &shot, const QRect &area, const QImage &image);

// Where the style draws a check box's indicator.
QRect indicator_rect(QCheckBox *box);

#endif // TESTS_SETTINGS_SETTINGS_TEST_SUPPORT_H
