/*
 * A fixed table of the V4L2 controls the simulated cameras know, looked up by id. Each row gives
 * the id, the log key, the reported name, the type, whether the control can only be written, and
 * the automatic control that locks it.
 */
#include "uvc_control.h"

#include <linux/videodev2.h>

namespace {

// Keeps the integer rows short.
constexpr uint32_t kInteger = V4L2_CTRL_TYPE_INTEGER;

// Rows marked true are the relative motions, which have no current value to read. Only the white
// balance temperature names a master: the automatic white balance row above it.
const UvcControl kControls[] = {
    // The processing unit.
    {V4L2_CID_BRIGHTNESS, "brightness", "Brightness", kInteger, false, 0},
    {V4L2_CID_CONTRAST, "contrast", "Contrast", kInteger, false, 0},
    {V4L2_CID_HUE, "hue", "Hue", kInteger, false, 0},
    {V4L2_CID_SATURATION, "saturation", "Saturation", kInteger, false, 0},
    {V4L2_CID_SHARPNESS, "sharpness", "Sharpness", kInteger, false, 0},
    {V4L2_CID_GAMMA, "gamma", "Gamma", kInteger, false, 0},
    {V4L2_CID_AUTO_WHITE_BALANCE, "auto_white_balance", "White Balance, Automatic",
     V4L2_CTRL_TYPE_BOOLEAN, false, 0},
    {V4L2_CID_WHITE_BALANCE_TEMPERATURE, "white_balance_temperature", "White Balance Temperature",
     kInteger, false, V4L2_CID_AUTO_WHITE_BALANCE},
    {V4L2_CID_POWER_LINE_FREQUENCY, "power_line_frequency", "Power Line Frequency",
     V4L2_CTRL_TYPE_MENU, false, 0},
    {V4L2_CID_BACKLIGHT_COMPENSATION, "backlight_compensation", "Backlight Compensation", kInteger,
     false, 0},
    {V4L2_CID_GAIN, "gain", "Gain", kInteger, false, 0},
    // The camera terminal: absolute zoom and the relative motions.
    {V4L2_CID_ZOOM_ABSOLUTE, "zoom_absolute", "Zoom, Absolute", kInteger, false, 0},
    {V4L2_CID_ZOOM_CONTINUOUS, "zoom_continuous", "Zoom, Continuous", kInteger, true, 0},
    {V4L2_CID_PAN_SPEED, "pan_speed", "Pan, Speed", kInteger, true, 0},
    {V4L2_CID_TILT_SPEED, "tilt_speed", "Tilt, Speed", kInteger, true, 0},
    {V4L2_CID_FOCUS_RELATIVE, "focus_relative", "Focus, Relative", kInteger, true, 0},
};

} // namespace

// A linear scan. The pointer is into this static table, so it stays valid for the whole run; an
// unknown id gives null.
const UvcControl *UvcControl::find(uint32_t id)
{
    for (const UvcControl &control : kControls)
        if (control.id == id)
            return &control;
    return nullptr;
}
