#include "main_widget.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Main_Widget panel;
    panel.show();
    const int result = app.exec();
    return result;
}
