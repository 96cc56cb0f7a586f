/*
 * Declares the frameless camera settings dialog, whose form is built and wired in the constructor.
 * Each row's range must be set before its value, since setValue clamps to the slider's current
 * range, which starts at 0 to 99. The setters only move widgets; the widgets' signals run the
 * slots, which reach the camera only while setinitflag has set the switch nonzero.
 */
#ifndef SETTINGS_SETTING_H
#define SETTINGS_SETTING_H

#include <QDialog>
#include <QPixmap>

class NcFramelessHelper;
class QCheckBox;
class QLineEdit;
class QPaintEvent;
class QResizeEvent;
class QSlider;
class QWidget;
class Ui_Setting;

// The frameless "Properties" dialog. While writing is enabled (see
// setinitflag) every slider step, the white-balance Auto box and every
// frequency choice go straight to the camera; nothing is ever rolled back.
class Setting : public QDialog
{
    Q_OBJECT

public:
    explicit Setting(QWidget *parent);
    ~Setting() override;

    // Used by the opener to fill the dialog from the camera.
    void set_brightness(int v);
    void set_brightness_range(int minimum, int maximum);
    void set_contrast(int v);
    void set_contrast_range(int minimum, int maximum);
    void set_saturation(int v);
    void set_saturation_range(int minimum, int maximum);
    void set_sharpness(int v);
    void set_sharpness_range(int minimum, int maximum);
    void set_gamma(int v);
    void set_gamma_range(int minimum, int maximum);
    void set_white_balance(int v);
    void set_white_balance_range(int minimum, int maximum);
    void set_zoom(int v);
    void set_zoom_range(int minimum, int maximum);
    int zoom() const;
    // Checking parks the white-balance slider at its minimum and disables it, even while writing
    // is off.
    void set_auto_white_balance(bool checked);
    // Takes 0, 50 or 60; any other value leaves the list as it is.
    void set_frequency_hz(int hz);

public slots:
    void brightness_changed(int v);
    void contrast_changed(int v);
    void saturation_changed(int v);
    void sharpness_changed(int v);
    void gamma_changed(int v);
    void white_balance_changed(int v);
    void zoom_changed(int v);
    void frequency_changed(int index);
    void autowhitebalancechecked(int v);
    // The switch is one static value, shared by every instance.
    void setinitflag(int v);

private slots:
    void slider_changed(int value);
    void checkbox_changed(int state);
    void btn_default_clicked();
    void btn_ok_clicked();
    void btn_cancel_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void init_dialog();
    void lock_value_boxes();
    void init_frequency_list();
    void wire_sliders();
    void wire_slider(QSlider *slider, QLineEdit *box, const char *valueSlot);
    void wire_auto_boxes();
    void wire_auto_box(QCheckBox *box, QSlider *slider);
    void wire_buttons();
    void disable_fixed_auto_boxes();

    // Deleted in the destructor before the form record.
    NcFramelessHelper *m_frameless;
    Ui_Setting *m_ui;
    QPixmap m_background;
};

#endif // SETTINGS_SETTING_H
