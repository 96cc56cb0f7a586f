#include "detectable_key_repeat.h"

#include <QX11Info>

// Xlib's headers define KeyPress, FocusOut and the like as macros, which
// would break Qt's names of the same words: they come last, here alone.
#include <X11/XKBlib.h>

bool detectable_key_repeat()
{
    // The flag belongs to the connection, which Qt's X11 plugin shares with
    // Xlib's display; it lasts as long as the program.
    static const bool detectable = [] {
        if (!QX11Info::isPlatformX11())
            return false;
        Display *display = QX11Info::display();
        if (!display)
            return false;
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
        return supported == True;
    }();
    return detectable;
}
