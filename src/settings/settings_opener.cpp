#include "settings_opener.h"

#include "camera_control.h"
#include "setting.h"

#include <cstdint>

namespace {

// Fills the dialog from the camera. A read that fails leaves its control as
// the ranges left it; the camera is only read here, never written.
void fill_from_camera(Setting &dialog)
{
    int32_t value = 0;
    if (GetBrightness(&value))
        dialog.set_brightness(value);
    if (GetContrast(&value))
        dialog.set_contrast(value);
    if (GetSaturation(&value))
        dialog.set_saturation(value);
    if (GetSharpness(&value))
        dialog.set_sharpness(value);
    if (GetGamma(&value))
        dialog.set_gamma(value);
    // The dialog always opens in automatic white balance, whatever mode the
    // camera is in; the value read next only shows in the disabled slider.
    dialog.set_auto_white_balance(true);
    if (GetWhiteBalance(&value))
        dialog.set_white_balance(value);
    // Code 2 is 60 Hz; 1 (50 Hz) and anything else open on "50HZ ".
    if (GetPowerline(&value))
        dialog.set_frequency_hz(value == 2 ? 60 : 50);
    // GetZoomStep reports no result and leaves its variable alone when the
    // camera cannot be opened, so it starts from what the slider shows.
    int32_t step = dialog.zoom();
    GetZoomStep(&step);
    dialog.set_zoom(step);
}

} // namespace

void set_opening_ranges(Setting &dialog)
{
    dialog.set_brightness_range(1, 15);
    dialog.set_contrast_range(0, 15);
    dialog.set_saturation_range(0, 14);
    dialog.set_sharpness_range(0, 14);
    dialog.set_gamma_range(0, 4);
    dialog.set_white_balance_range(2800, 6500);
    dialog.set_zoom_range(0, 16384);
}

void run_settings_dialog(QWidget *panel)
{
    Setting dialog(panel);
    dialog.setinitflag(0);
    set_opening_ranges(dialog);
    fill_from_camera(dialog);
    dialog.setinitflag(1);
    dialog.exec();
}
