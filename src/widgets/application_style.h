#ifndef WIDGETS_APPLICATION_STYLE_H
#define WIDGETS_APPLICATION_STYLE_H

#include <QPointer>
#include <QProxyStyle>

class QApplication;
class QEvent;
class QObject;
class QPainter;
class QStyleHintReturn;
class QStyleOption;
class QWidget;

// The program's style: the plain "Windows" style, which leaves a button whose
// sheet says only "background:transparent" transparent, with its keyboard
// cues shown the way the windows were drawn for. A focus frame is drawn only
// for focus that came from the keyboard, and shortcut underlines only while
// Alt is held in the window; everything else the style draws is the base's.
// The tests install the same style, so what they see is what the user sees.
class Application_Style : public QProxyStyle
{
    Q_OBJECT

public:
    Application_Style();
    ~Application_Style() override;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QApplication *app) override;
    void unpolish(QApplication *app) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void note_focus_in(QWidget *widget, Qt::FocusReason reason);
    void set_alt_window(QWidget *window);

    // The widget whose focus came from Tab, Backtab or a shortcut, if it
    // still has it; the window in which Alt is held down, if any.
    QPointer<const QWidget> m_keyboardFocus;
    QPointer<QWidget> m_altWindow;
};

#endif // WIDGETS_APPLICATION_STYLE_H
