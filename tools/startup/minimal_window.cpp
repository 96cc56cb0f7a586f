// The yardstick for the panel's start-up figures: the least a Qt widgets
// program does to put a window of the panel's size on the screen, started the
// way Qt starts by default.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(321, 456);
    window.show();
    return app.exec();
}
