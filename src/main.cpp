#include "application_style.h"
#include "main_widget.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The look is all images and style sheets, so it must not depend on the
    // desktop's style. The plain "Windows" style keeps a push button whose sheet
    // says only "background:transparent" transparent; others (Fusion, the
    // default here) fill it opaque and hide the pad under the arrow buttons.
    // Application_Style is that style with its focus frames and shortcut
    // underlines kept for the keyboard, as on the windows' home platform.
    app.setStyle(new Application_Style);
    Main_Widget panel;
    panel.show();
    const int result = app.exec();
    return result;
}
