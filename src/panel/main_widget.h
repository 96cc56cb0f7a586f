/*
 * Declares the control panel window, which holds the generated form through m_ui, a
 * frameless-window helper, a background pixmap, three bool flags and the key table in m_keyHold.
 * Most button slots come in four groups that list the buttons in the same order. The clicked,
 * pressed and holding groups have twenty-two slots each, and the long-click group has eight. Key
 * presses and releases arrive through the overridden key handlers, so the keyboard can reach the
 * same buttons the mouse does.
 */
#ifndef PANEL_MAIN_WIDGET_H
#define PANEL_MAIN_WIDGET_H

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <memory>

class Key_Hold;
class NcFramelessHelper;
class QKeyEvent;
class QObject;
class QPaintEvent;
class QPushButton;
class State_Button;
class Ui_Main;

// The control panel: a frameless, translucent window whose shape and size come
// from its background image. Its buttons drive the camera while held; fifteen
// keys act as the matching buttons.
class Main_Widget : public QWidget
{
    Q_OBJECT

public:
    explicit Main_Widget(QWidget *parent = nullptr);
    // The destructor is declared here and defined out of line because std::unique_ptr<Key_Hold>
    // needs Key_Hold to be a complete type wherever it is destroyed, and this header only
    // forward-declares it.
    ~Main_Widget() override;

    // full: the tall image, with the bottom row of buttons inside the window.
    void set_background(bool full);
    // on: the privacy button shows the camera as on.
    void set_camera_icon(bool on);

protected:
    // Both press and release are overridden because a key stands for a button that acts while
    // held, so the release ends the action just as the press starts it.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    // The declaration order fixes the meta-object indices 0 to 76.
    void btn_left_clicked();
    void btn_right_clicked();
    void btn_top_clicked();
    void btn_bottom_clicked();
    void btn_camera_clicked();
    void btn_tele_clicked();
    void btn_wide_clicked();
    void btn_set_clicked();
    void btn_clear_clicked();
    void btn_1_clicked();
    void btn_2_clicked();
    void btn_3_clicked();
    void btn_4_clicked();
    void btn_5_clicked();
    void btn_6_clicked();
    void btn_7_clicked();
    void btn_mirror_clicked();
    void btn_flip_clicked();
    void btn_amf_clicked();
    void btn_near_clicked();
    void btn_far_clicked();
    void btn_setting_clicked();

    // Long-press slots exist only for the four arrows and the Tele, Wide, Near and Far buttons,
    // eight in all. They sit between the clicked and pressed groups in the index order.
    void btn_left_long_cliked();
    void btn_right_long_clicked();
    void btn_top_long_clicked();
    void btn_bottom_long_clicked();
    void btn_t_long_cliked();
    void btn_w_long_cliked();
    void btn_n_long_clicked();
    void btn_f_long_clicked();

    // These pressed slots mirror the clicked group one for one, in the same button order, so that
    // index offsets between the groups stay fixed.
    void btn_left_pressed();
    void btn_right_pressed();
    void btn_top_pressed();
    void btn_bottom_pressed();
    void btn_camera_pressed();
    void btn_tele_pressed();
    void btn_wide_pressed();
    void btn_set_pressed();
    void btn_clear_pressed();
    void btn_1_pressed();
    void btn_2_pressed();
    void btn_3_pressed();
    void btn_4_pressed();
    void btn_5_pressed();
    void btn_6_pressed();
    void btn_7_pressed();
    void btn_mirror_pressed();
    void btn_flip_pressed();
    void btn_amf_pressed();
    void btn_near_pressed();
    void btn_far_pressed();
    void btn_setting_pressed();

    void btn_left_holding();
    void btn_right_holding();
    void btn_top_holding();
    void btn_bottom_holding();
    void btn_camera_holding();
    void btn_tele_holding();
    void btn_wide_holding();
    void btn_set_holding();
    void btn_clear_holding();
    void btn_1_holding();
    void btn_2_holding();
    void btn_3_holding();
    void btn_4_holding();
    void btn_5_holding();
    void btn_6_holding();
    void btn_7_holding();
    void btn_mirror_holding();
    void btn_flip_holding();
    void btn_amf_holding();
    void btn_near_holding();
    void btn_far_holding();
    void btn_setting_holding();

    // The three window-chrome slots come last, so they hold indices 74, 75 and 76.
    void btn_close_clicked();
    void btn_min_clicked();
    void btn_logo_clicked();

private:
    void connect_clicked();
    void init_long_click();
    void connect_pressed();
    void connect_holding();
    void init_key_map();

    void btn_released(QPushButton *button);
    void btn_longpress_released(QPushButton *button);
    void test_pressed(QObject *sender);
    void test_holding(QObject *sender);

    // The number buttons share one helper that is given the button and its preset number.
    // gPresetMode in panel_state.h says what the next number button does with it.
    void preset_clicked(QPushButton *button, uint8_t preset);
    // Mirror and Flip share one helper that is given the button and two codes. gMirrorFlipCode is
    // one byte shared by both buttons.
    void mirror_flip_clicked(QPushButton *button, uint8_t first, uint8_t second);

    Ui_Main *m_ui;
    NcFramelessHelper *m_frameless;
    QPixmap m_background;
    bool m_fullView;
    bool m_cameraOn;
    bool m_manualFocus;
    // The keys and the buttons they hold.
    std::unique_ptr<Key_Hold> m_keyHold;
};

#endif // PANEL_MAIN_WIDGET_H
