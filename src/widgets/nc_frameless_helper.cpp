/*
 * Lets the user drag and resize frameless windows: attach gives each window its own
 * FramelessTarget record and installs this object as its event filter. The filter passes five
 * mouse and hover event types to the watched window's record and consumes none.
 */
#include "nc_frameless_helper.h"

#include "frameless_helper_private.h"
#include "frameless_target.h"

#include <QEvent>
#include <QWidget>

NcFramelessHelper::NcFramelessHelper(QObject *parent)
    : QObject(parent), d(new FramelessHelperPrivate)
{}

// Every attached window must still exist here: each one's tracking and hover
// attributes are taken back, whoever had set them.
NcFramelessHelper::~NcFramelessHelper()
{
    // A copy of the keys, since take changes the table inside the loop.
    const QList<QWidget *> windows = d->targets.keys();
    for (QWidget *window : windows) {
        FramelessTarget *record = d->targets.take(window);
        window->setAttribute(Qt::WA_MouseTracking, false);
        window->setAttribute(Qt::WA_Hover, false);
        delete record;
    }
    delete d;
}

void NcFramelessHelper::attach(QWidget *window)
{
    // A second attach of the same window is ignored, so it never gets two records.
    if (d->targets.contains(window))
        return;
    d->targets.insert(window, new FramelessTarget(d, window));
    window->installEventFilter(this);
}

void NcFramelessHelper::setResizeEnabled(bool enabled)
{
    d->resizeEnabled = enabled;
}

bool NcFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove:
        break;
    default:
        return false;
    }
    // Only widgets can be keys of the table; the check precedes the cast.
    if (!watched->isWidgetType())
        return false;
    FramelessTarget *record = d->targets.value(static_cast<QWidget *>(watched));
    if (record)
        record->dispatch(event);
    return false;
}
