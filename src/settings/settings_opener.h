#ifndef SETTINGS_SETTINGS_OPENER_H
#define SETTINGS_SETTINGS_OPENER_H

class QWidget;
class Setting;

// The Settings button's dialog: builds the image settings dialog with the
// panel as parent, fills it from the camera with writes switched off, then
// runs it modally. Returns when the dialog has ended and is gone.
void run_settings_dialog(QWidget *panel);

// The sliders' ranges the dialog opens with, minimum first, row by row.
void set_opening_ranges(Setting &dialog);

#endif // SETTINGS_SETTINGS_OPENER_H
