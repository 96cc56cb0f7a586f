#include "keys_down.h"

#include <QX11Info>

// Xlib's headers define KeyPress, FocusOut and the like as macros, which
// would break Qt's names of the same words: they come last, here alone.
#include <X11/Xlib.h>

bool keys_down(QVector<quint32> *scanCodes)
{
    if (!QX11Info::isPlatformX11())
        return false;
    Display *display = QX11Info::display();
    if (!display)
        return false;
    // One bit a key code, the lowest bit of the first byte for code 0.
    char keys[32] = {};
    XQueryKeymap(display, keys);
    scanCodes->clear();
    for (int code = 0; code < 256; ++code) {
        if (keys[code / 8] & (1 << (code % 8)))
            scanCodes->append(quint32(code));
    }
    return true;
}
