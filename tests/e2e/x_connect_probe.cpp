// Preloaded into the panel (LD_PRELOAD) by gl_integration_e2e.sh: notes what
// QT_XCB_GL_INTEGRATION holds when the program connects to the X server.
//
// Qt reads the variable only when it makes its first window, so a program
// that set it a little later would still load what it says today. It must
// not: the X connection is made while the application object is built, and
// from then on the toolkit's event-reading thread runs beside the main one,
// where changing the environment is no longer safe; and anything that
// creates a native window or asks about OpenGL early makes Qt read it
// sooner. The panel therefore settles the variable before the connection.
//
// X_CONNECT_FILE names the file that receives one line at the first
// connection: "set VALUE" (VALUE may be empty) or "unset".
#include "preload_support.h"

#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>


namespace {

std::atomic<bool> gNoted{false};

void noteEnvironment()
{
    if (gNoted.exchange(true))
        return;
    const char *path = std::getenv("X_CONNECT_FILE");
    if (!path)
        return;
    const char *value = std::getenv("QT_XCB_GL_INTEGRATION");
    char line[256];
    if (value)
        std::snprintf(line, sizeof(line), "set %s\n", value);
    else
        std::snprintf(line, sizeof(line), "unset\n");
    write_note("x_connect_probe", path, line);
}

template <typename Function> Function next(const char *name)
{
    return next_symbol<Function>("x_connect_probe", "libxcb.so.1", name);
}

} // namespace

extern "C" {

// Xlib's XOpenDisplay, which Qt calls, connects through one of these two.
xcb_connection_t *xcb_connect(const char *displayname, int *screenp)
{
    static const auto real = next<decltype(&xcb_connect)>("xcb_connect");
    noteEnvironment();
    return real(displayname, screenp);
}

xcb_connection_t *xcb_connect_to_display_with_auth_info(const char *display, xcb_auth_info_t *auth,
                                                        int *screen)
{
    static const auto real = next<decltype(&xcb_connect_to_display_with_auth_info)>(
        "xcb_connect_to_display_with_auth_info");
    noteEnvironment();
    return real(display, auth, screen);
}

} // extern "C"
