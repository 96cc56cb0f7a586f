#include "main_widget.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The look is all images and style sheets, so it must not depend on the
    // desktop's style. The plain "Windows" style keeps a push button whose sheet
    // says only "background:transparent" transparent; others (Fusion, the
    // default here) fill it opaque and hide the pad under the arrow buttons.
    app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    Main_Widget panel;
    panel.show();
    const int result = app.exec();
    return result;
}
