#ifndef WIDGETS_KEYS_DOWN_H
#define WIDGETS_KEYS_DOWN_H

#include <QVector>

// Asks the X server, on the program's own connection, which keys are down
// now, and fills in their key codes, which Qt gives key events as their
// native scan codes. False where the windows are not on X11.
bool keys_down(QVector<quint32> *scanCodes);

#endif // WIDGETS_KEYS_DOWN_H
