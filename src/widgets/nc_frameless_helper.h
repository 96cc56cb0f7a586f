#ifndef WIDGETS_NC_FRAMELESS_HELPER_H
#define WIDGETS_NC_FRAMELESS_HELPER_H

#include <QObject>

class FramelessHelperPrivate;
class QWidget;

// Event filter that lets the user drag a frameless top-level window and, when
// resizing is enabled, resize it from a 5-pixel border band. It never
// consumes an event.
class NcFramelessHelper : public QObject
{
public:
    explicit NcFramelessHelper(QObject *parent = nullptr);
    ~NcFramelessHelper() override;

    void attach(QWidget *window);
    void setResizeEnabled(bool enabled);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FramelessHelperPrivate *d;
};

#endif // WIDGETS_NC_FRAMELESS_HELPER_H
