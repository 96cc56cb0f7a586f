#include "application_style.h"
#include "main_widget.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The camera's failure messages go to standard output. Sent to a file or a
    // pipe (a launcher, the journal) it would be fully buffered, and a message
    // would arrive long after its press, after the traces of standard error,
    // or never when the program is ended; line by line, each arrives at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // The windows are drawn in software only, yet Qt's X11 plugin probes for
    // OpenGL at start, and that maps the whole GPU stack: more memory than the
    // rest of the program and a good part of its start-up time. A value the
    // user has set, even an empty one, is left alone.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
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
