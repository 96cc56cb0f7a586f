#include "application_style.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QList>
#include <QStyleFactory>
#include <QWidget>

Application_Style::Application_Style()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{}

Application_Style::~Application_Style() = default;

// Off this style's home platform the base always underlines, as if the user
// had asked for keyboard cues all the time.
int Application_Style::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                 QStyleHintReturn *returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return widget != nullptr && !m_altWindow.isNull() && widget->window() == m_altWindow;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// A click that focuses a check box must not leave a dotted frame over its
// image; Tab still shows where the focus went.
void Application_Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                      QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect && (widget == nullptr || widget != m_keyboardFocus))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Focus and the Alt key are seen application-wide, before any widget.
void Application_Style::polish(QApplication *app)
{
    QProxyStyle::polish(app);
    app->installEventFilter(this);
}

void Application_Style::unpolish(QApplication *app)
{
    app->removeEventFilter(this);
    QProxyStyle::unpolish(app);
}

bool Application_Style::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return QProxyStyle::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        note_focus_in(widget, static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            set_alt_window(widget->window());
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            set_alt_window(nullptr);
        break;
    case QEvent::WindowDeactivate:
        // The release of an Alt that took the user to another window never
        // comes here.
        if (widget == m_altWindow)
            set_alt_window(nullptr);
        break;
    default:
        break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

// A window that comes back, or a popup that closes, hands the focus back
// to the widget that had it, which keeps its frame or its lack of one.
void Application_Style::note_focus_in(QWidget *widget, Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        m_keyboardFocus = widget;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        if (widget != m_keyboardFocus)
            m_keyboardFocus = nullptr;
        break;
    default:
        m_keyboardFocus = nullptr;
        break;
    }
}

// Every label of the window changes its look at once, so the whole window
// is repainted, both the one that loses its underlines and the one that
// gains them.
void Application_Style::set_alt_window(QWidget *window)
{
    if (window == m_altWindow)
        return;
    QList<QWidget *> windows;
    if (!m_altWindow.isNull())
        windows << m_altWindow.data();
    if (window != nullptr)
        windows << window;
    m_altWindow = window;
    for (QWidget *each : windows) {
        each->update();
        const QList<QWidget *> children = each->findChildren<QWidget *>();
        for (QWidget *child : children)
            child->update();
    }
}
