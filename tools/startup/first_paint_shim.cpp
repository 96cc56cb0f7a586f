// Preloaded into a Qt program under X (LD_PRELOAD), notes when the program
// first sends pixels to one of its own windows, so that start-up can be timed
// from outside without adding anything to the program.
//
// The xcb backing store reaches a window in one of three ways: a shared-memory
// put straight into the window, a plain put, or a put into a server-side pixmap
// followed by a copy into the window. Only requests aimed at a window the
// program created count; puts into pixmaps (cursors, the copy's source) do not.
//
// FIRST_PAINT_FILE names the file that receives one line: the wall-clock time
// of that request in microseconds since the epoch, the processor time the
// process had used by then in microseconds (less swayed by a busy machine than
// the wall clock), and the request's name.
#include "preload_support.h"

#include <xcb/xcb.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>


extern "C" {
// From xcb/shm.h, which Qt's development packages do not pull in.
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset);
}

namespace {

// A Qt widgets program makes a handful of windows; later ones are not needed to
// see the first paint of the first.
constexpr int kMaxWindows = 64;
std::atomic<uint32_t> gWindows[kMaxWindows];
std::atomic<int> gWindowCount{0};
std::atomic<bool> gNoted{false};

void rememberWindow(xcb_window_t wid)
{
    const int slot = gWindowCount.fetch_add(1);
    if (slot < kMaxWindows)
        gWindows[slot].store(wid);
}

bool isWindow(xcb_drawable_t drawable)
{
    const int count = gWindowCount.load();
    for (int i = 0; i < count && i < kMaxWindows; ++i) {
        if (gWindows[i].load() == drawable)
            return true;
    }
    return false;
}

long long microseconds(const timespec &time)
{
    return static_cast<long long>(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
}

void notePaint(xcb_drawable_t drawable, const char *request)
{
    if (gNoted.load() || !isWindow(drawable) || gNoted.exchange(true))
        return;
    timespec now{};
    timespec used{};
    clock_gettime(CLOCK_REALTIME, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    const char *path = std::getenv("FIRST_PAINT_FILE");
    if (!path)
        return;
    char line[128];
    std::snprintf(line, sizeof(line), "%lld %lld %s\n", microseconds(now), microseconds(used),
                  request);
    write_note("first_paint_shim", path, line);
}

template <typename Function> Function next(const char *library, const char *name)
{
    return next_symbol<Function>("first_paint_shim", library, name);
}

} // namespace

extern "C" {

xcb_void_cookie_t xcb_create_window(xcb_connection_t *c, uint8_t depth, xcb_window_t wid,
                                    xcb_window_t parent, int16_t x, int16_t y, uint16_t width,
                                    uint16_t height, uint16_t border_width, uint16_t window_class,
                                    xcb_visualid_t visual, uint32_t value_mask,
                                    const void *value_list)
{
    static const auto real = next<decltype(&xcb_create_window)>("libxcb.so.1", "xcb_create_window");
    rememberWindow(wid);
    return real(c, depth, wid, parent, x, y, width, height, border_width, window_class, visual,
                value_mask, value_list);
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset)
{
    static const auto real =
        next<decltype(&xcb_shm_put_image)>("libxcb-shm.so.0", "xcb_shm_put_image");
    notePaint(drawable, "shm_put_image");
    return real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
                dst_x, dst_y, depth, format, send_event, shmseg, offset);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dst_x,
                                int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t *data)
{
    static const auto real = next<decltype(&xcb_put_image)>("libxcb.so.1", "xcb_put_image");
    notePaint(drawable, "put_image");
    return real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len,
                data);
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t *c, xcb_drawable_t src_drawable,
                                xcb_drawable_t dst_drawable, xcb_gcontext_t gc, int16_t src_x,
                                int16_t src_y, int16_t dst_x, int16_t dst_y, uint16_t width,
                                uint16_t height)
{
    static const auto real = next<decltype(&xcb_copy_area)>("libxcb.so.1", "xcb_copy_area");
    notePaint(dst_drawable, "copy_area");
    return real(c, src_drawable, dst_drawable, gc, src_x, src_y, dst_x, dst_y, width, height);
}

} // extern "C"
