/*
 * Drives the camera from a frameless Qt panel. A motion button starts its motion on press and
 * stops it on release or on a long click after kLongClickMs. The number buttons store, clear or
 * recall a preset according to a mode that Set and Clear arm, while mirror, flip, focus mode and
 * privacy go out as roll commands. Three process-wide globals carry state between clicks:
 * gPresetMode, which most clicks put back to recall, the alternating gMirrorFlipCode and the
 * toggled gPrivacyOn. No button takes the focus, so keys reach the window, and Key_Hold turns a
 * held key into a held button.
 */
#include "main_widget.h"

#include "camera_control.h"
#include "detectable_key_repeat.h"
#include "key_hold.h"
#include "keys_down.h"
#include "nc_frameless_helper.h"
#include "panel_state.h"
#include "roll_command.h"
#include "settings_opener.h"
#include "state_button.h"
#include "ui_main.h"

#include <QDateTime>
#include <QDebug>
#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QPushButton>
#include <QString>

// These are globals shared by the whole process, so a second Main_Widget would see the same preset
// mode, mirror/flip code and privacy flag.
uint8_t gPresetMode = kPresetModeAtStart;
uint8_t gMirrorFlipCode = kMirrorFlipCodeAtStart;
uint8_t gPrivacyOn = kPrivacyOnAtStart;

namespace {

// Motion buttons: a hold this long ends in long_clicked() instead of clicked().
constexpr int kLongClickMs = 2000;

} // namespace

// The camera icon starts as on and focus starts as automatic, matching the "AF" caption that
// btn_amf_clicked tests.
Main_Widget::Main_Widget(QWidget *parent)
    : QWidget(parent), m_ui(nullptr), m_frameless(nullptr), m_fullView(false), m_cameraOn(true),
      m_manualFocus(false)
{
    // Freed in the destructor after the key hold, which maps keys to these buttons.
    m_ui = new Ui_Main();
    m_ui->setupUi(this);

    // The wiring reads the buttons from m_ui, so it must follow setupUi.
    connect_clicked();
    init_long_click();
    connect_pressed();
    connect_holding();

    // The window has no frame of its own; the helper lets the user drag it.
    m_frameless = new NcFramelessHelper(nullptr);
    m_frameless->attach(this);
    // The window's size is set by its background image, so resizing by dragging is turned off.
    m_frameless->setResizeEnabled(false);

    // The background image's alpha gives the window its rounded shape.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // With a translucent background, the pixels that paintEvent leaves transparent stay
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground, true);

    // The icon matches m_cameraOn's starting value, and the top-only background sets the starting
    // window size.
    set_camera_icon(true);
    set_background(false);

    // Called after setupUi because each key is bound to one of m_ui's buttons.
    init_key_map();

    // No button may take the focus, so the keys always reach the window.
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        button->setFocusPolicy(Qt::NoFocus);
    // The window itself takes the focus so the first key press reaches keyPressEvent.
    setFocus(Qt::OtherFocusReason);
}

Main_Widget::~Main_Widget()
{
    // A held key's stop goes out while the panel is whole.
    m_keyHold.reset();
    // The widgets that setupUi made are children of the window and go with it. This frees only the
    // Ui_Main object.
    delete m_ui;
    // The helper takes its attributes off the window, so it goes while the window is whole.
    delete m_frameless;
}

void Main_Widget::set_background(bool full)
{
    m_fullView = full;
    // The window is resized to the image, so toggling switches between the top-only size and the
    // full size.
    m_background.load(full ? QStringLiteral(":/img/bg_all.png")
                           : QStringLiteral(":/img/bg_top.png"));
    resize(m_background.width(), m_background.height());
}

void Main_Widget::set_camera_icon(bool on)
{
    m_cameraOn = on;
    // The camera sprite has one frame, unlike the three-frame arrows.
    m_ui->btn_camera->set_sprite(
        on ? QStringLiteral(":/img/camera1.png") : QStringLiteral(":/img/camera2.png"), 1);
    m_ui->btn_camera->update();
}

void Main_Widget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the background is drawn here. The buttons draw themselves on top.
    painter.drawPixmap(QPointF(0.0, 0.0), m_background);
}

// ---------------------------------------------------------------------------
// Wiring

void Main_Widget::connect_clicked()
{
    // For the eight motion buttons, clicked() is the release that stops what pressed() started.
    // Close, minimize and logo have only this connection.
    connect(m_ui->btn_left, SIGNAL(clicked()), this, SLOT(btn_left_clicked()));
    connect(m_ui->btn_right, SIGNAL(clicked()), this, SLOT(btn_right_clicked()));
    connect(m_ui->btn_top, SIGNAL(clicked()), this, SLOT(btn_top_clicked()));
    connect(m_ui->btn_bottom, SIGNAL(clicked()), this, SLOT(btn_bottom_clicked()));
    connect(m_ui->btn_tele, SIGNAL(clicked()), this, SLOT(btn_tele_clicked()));
    connect(m_ui->btn_wide, SIGNAL(clicked()), this, SLOT(btn_wide_clicked()));
    connect(m_ui->btn_near, SIGNAL(clicked()), this, SLOT(btn_near_clicked()));
    connect(m_ui->btn_far, SIGNAL(clicked()), this, SLOT(btn_far_clicked()));
    connect(m_ui->btn_camera, SIGNAL(clicked()), this, SLOT(btn_camera_clicked()));
    connect(m_ui->btn_set, SIGNAL(clicked()), this, SLOT(btn_set_clicked()));
    connect(m_ui->btn_clear, SIGNAL(clicked()), this, SLOT(btn_clear_clicked()));
    connect(m_ui->btn_1, SIGNAL(clicked()), this, SLOT(btn_1_clicked()));
    connect(m_ui->btn_2, SIGNAL(clicked()), this, SLOT(btn_2_clicked()));
    connect(m_ui->btn_3, SIGNAL(clicked()), this, SLOT(btn_3_clicked()));
    connect(m_ui->btn_4, SIGNAL(clicked()), this, SLOT(btn_4_clicked()));
    connect(m_ui->btn_5, SIGNAL(clicked()), this, SLOT(btn_5_clicked()));
    connect(m_ui->btn_6, SIGNAL(clicked()), this, SLOT(btn_6_clicked()));
    connect(m_ui->btn_7, SIGNAL(clicked()), this, SLOT(btn_7_clicked()));
    connect(m_ui->btn_mirror, SIGNAL(clicked()), this, SLOT(btn_mirror_clicked()));
    connect(m_ui->btn_flip, SIGNAL(clicked()), this, SLOT(btn_flip_clicked()));
    connect(m_ui->btn_amf, SIGNAL(clicked()), this, SLOT(btn_amf_clicked()));
    connect(m_ui->btn_setting, SIGNAL(clicked()), this, SLOT(btn_setting_clicked()));
    connect(m_ui->btn_min, SIGNAL(clicked()), this, SLOT(btn_min_clicked()));
    connect(m_ui->btn_close, SIGNAL(clicked()), this, SLOT(btn_close_clicked()));
    connect(m_ui->btn_logo, SIGNAL(clicked()), this, SLOT(btn_logo_clicked()));
}

// The buttons that run a motion while held, in the order they are set up; the
// arrows draw three-frame sprites (normal, hover, pressed) of their own.
void Main_Widget::init_long_click()
{
    const struct
    {
        State_Button *button;
        const char *sprite;
        const char *slot;
    } longClickButtons[] = {
        {m_ui->btn_top, ":/img/arrow_top.png", SLOT(btn_top_long_clicked())},
        {m_ui->btn_bottom, ":/img/arrow_bottom.png", SLOT(btn_bottom_long_clicked())},
        {m_ui->btn_left, ":/img/arrow_left.png", SLOT(btn_left_long_cliked())},
        {m_ui->btn_right, ":/img/arrow_right.png", SLOT(btn_right_long_clicked())},
        {m_ui->btn_tele, nullptr, SLOT(btn_t_long_cliked())},
        {m_ui->btn_wide, nullptr, SLOT(btn_w_long_cliked())},
        {m_ui->btn_near, nullptr, SLOT(btn_n_long_clicked())},
        {m_ui->btn_far, nullptr, SLOT(btn_f_long_clicked())},
    };
    // The arrows get their three-frame sprites, and every button in the table fires long_clicked()
    // after kLongClickMs.
    for (const auto &b : longClickButtons) {
        if (b.sprite)
            b.button->set_sprite(QLatin1String(b.sprite), 3);
        b.button->set_long_click_enabled(true);
        b.button->set_long_click_time(kLongClickMs);
        // SLOT strings are matched only at run time, so each must be spelled exactly as its slot
        // is declared, including the "cliked" names.
        connect(b.button, SIGNAL(long_clicked()), this, b.slot);
    }
}

void Main_Widget::connect_pressed()
{
    // Only the motion and focus slots send anything on press. The others only trace.
    connect(m_ui->btn_left, SIGNAL(pressed()), this, SLOT(btn_left_pressed()));
    connect(m_ui->btn_right, SIGNAL(pressed()), this, SLOT(btn_right_pressed()));
    connect(m_ui->btn_top, SIGNAL(pressed()), this, SLOT(btn_top_pressed()));
    connect(m_ui->btn_bottom, SIGNAL(pressed()), this, SLOT(btn_bottom_pressed()));
    connect(m_ui->btn_tele, SIGNAL(pressed()), this, SLOT(btn_tele_pressed()));
    connect(m_ui->btn_wide, SIGNAL(pressed()), this, SLOT(btn_wide_pressed()));
    connect(m_ui->btn_near, SIGNAL(pressed()), this, SLOT(btn_near_pressed()));
    connect(m_ui->btn_far, SIGNAL(pressed()), this, SLOT(btn_far_pressed()));
    connect(m_ui->btn_camera, SIGNAL(pressed()), this, SLOT(btn_camera_pressed()));
    connect(m_ui->btn_set, SIGNAL(pressed()), this, SLOT(btn_set_pressed()));
    connect(m_ui->btn_clear, SIGNAL(pressed()), this, SLOT(btn_clear_pressed()));
    connect(m_ui->btn_1, SIGNAL(pressed()), this, SLOT(btn_1_pressed()));
    connect(m_ui->btn_2, SIGNAL(pressed()), this, SLOT(btn_2_pressed()));
    connect(m_ui->btn_3, SIGNAL(pressed()), this, SLOT(btn_3_pressed()));
    connect(m_ui->btn_4, SIGNAL(pressed()), this, SLOT(btn_4_pressed()));
    connect(m_ui->btn_5, SIGNAL(pressed()), this, SLOT(btn_5_pressed()));
    connect(m_ui->btn_6, SIGNAL(pressed()), this, SLOT(btn_6_pressed()));
    connect(m_ui->btn_7, SIGNAL(pressed()), this, SLOT(btn_7_pressed()));
    connect(m_ui->btn_mirror, SIGNAL(pressed()), this, SLOT(btn_mirror_pressed()));
    connect(m_ui->btn_flip, SIGNAL(pressed()), this, SLOT(btn_flip_pressed()));
    connect(m_ui->btn_amf, SIGNAL(pressed()), this, SLOT(btn_amf_pressed()));
    connect(m_ui->btn_setting, SIGNAL(pressed()), this, SLOT(btn_setting_pressed()));
}

void Main_Widget::connect_holding()
{
    // Every holding slot only traces.
    connect(m_ui->btn_left, SIGNAL(holding()), this, SLOT(btn_left_holding()));
    connect(m_ui->btn_right, SIGNAL(holding()), this, SLOT(btn_right_holding()));
    connect(m_ui->btn_top, SIGNAL(holding()), this, SLOT(btn_top_holding()));
    connect(m_ui->btn_bottom, SIGNAL(holding()), this, SLOT(btn_bottom_holding()));
    connect(m_ui->btn_tele, SIGNAL(holding()), this, SLOT(btn_tele_holding()));
    connect(m_ui->btn_wide, SIGNAL(holding()), this, SLOT(btn_wide_holding()));
    connect(m_ui->btn_near, SIGNAL(holding()), this, SLOT(btn_near_holding()));
    connect(m_ui->btn_far, SIGNAL(holding()), this, SLOT(btn_far_holding()));
    connect(m_ui->btn_camera, SIGNAL(holding()), this, SLOT(btn_camera_holding()));
    connect(m_ui->btn_set, SIGNAL(holding()), this, SLOT(btn_set_holding()));
    connect(m_ui->btn_clear, SIGNAL(holding()), this, SLOT(btn_clear_holding()));
    connect(m_ui->btn_1, SIGNAL(holding()), this, SLOT(btn_1_holding()));
    connect(m_ui->btn_2, SIGNAL(holding()), this, SLOT(btn_2_holding()));
    connect(m_ui->btn_3, SIGNAL(holding()), this, SLOT(btn_3_holding()));
    connect(m_ui->btn_4, SIGNAL(holding()), this, SLOT(btn_4_holding()));
    connect(m_ui->btn_5, SIGNAL(holding()), this, SLOT(btn_5_holding()));
    connect(m_ui->btn_6, SIGNAL(holding()), this, SLOT(btn_6_holding()));
    connect(m_ui->btn_7, SIGNAL(holding()), this, SLOT(btn_7_holding()));
    connect(m_ui->btn_mirror, SIGNAL(holding()), this, SLOT(btn_mirror_holding()));
    connect(m_ui->btn_flip, SIGNAL(holding()), this, SLOT(btn_flip_holding()));
    connect(m_ui->btn_amf, SIGNAL(holding()), this, SLOT(btn_amf_holding()));
    connect(m_ui->btn_setting, SIGNAL(holding()), this, SLOT(btn_setting_holding()));
}

// ---------------------------------------------------------------------------
// Trace lines

void Main_Widget::btn_released(QPushButton *button)
{
    // Traces the time and the button's caption to the Qt debug output.
    qDebug() << QDateTime::currentDateTime() << " button released --->" << button->text();
}

void Main_Widget::btn_longpress_released(QPushButton *button)
{
    qDebug() << QDateTime::currentDateTime() << " button long click --->" << button->text();
}

void Main_Widget::test_pressed(QObject *sender)
{
    // A slot invoked other than through a signal has no sender; trace it without a text.
    const QPushButton *button = qobject_cast<QPushButton *>(sender);
    // sender() is the button only when a signal invoked the slot. qobject_cast gives null
    // otherwise, and the caption is left empty.
    qDebug() << QDateTime::currentDateTime() << " pressed event --->"
             << (button ? button->text() : QString());
}

void Main_Widget::test_holding(QObject *sender)
{
    const QPushButton *button = qobject_cast<QPushButton *>(sender);
    qDebug() << QDateTime::currentDateTime() << " holding --->"
             << (button ? button->text() : QString());
}

// ---------------------------------------------------------------------------
// Releases: every motion has one stop, whichever of its two buttons sends it.

void Main_Widget::btn_left_clicked()
{
    // The stop goes out first, then the trace. Resetting the mode to recall means a Set or Clear
    // armed before a motion no longer applies.
    MoveLeftStop();
    btn_released(m_ui->btn_left);
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_right_clicked()
{
    MoveRightStop();
    btn_released(m_ui->btn_right);
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_top_clicked()
{
    MoveUpStop();
    btn_released(m_ui->btn_top);
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_bottom_clicked()
{
    MoveDownStop();
    btn_released(m_ui->btn_bottom);
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_camera_clicked()
{
    set_camera_icon(!m_cameraOn);
    // After the first toggle the flag holds only 0 or 1.
    gPrivacyOn = !gPrivacyOn;

    // A camera that cannot be read counts as reporting 0.
    uint8_t reported = 0;
    GetPrivacyStatus(&reported);
    // Worked example: the flag goes from 0 to 1. A camera reporting 0 is written 1 and sent code
    // 5, while one reporting 1 is written 0 and sent code 6. A reported 2 always differs, so it
    // takes the first branch.
    if (gPrivacyOn != reported) {
        SetPrivacyStatus(gPrivacyOn);
        // SendRollCommand opens the camera again by itself, after SetPrivacyStatus's own open.
        SendRollCommand(ROLL_PRIVACY_AGREE);
    } else {
        SetPrivacyStatus(!gPrivacyOn);
        SendRollCommand(ROLL_PRIVACY_DISAGREE);
    }
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_tele_clicked()
{
    // Tele and wide share one stop.
    ZoomStop();
    btn_released(m_ui->btn_tele);
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_wide_clicked()
{
    ZoomStop();
    btn_released(m_ui->btn_wide);
    gPresetMode = kPresetRecall;
}

// Set and Clear only arm the mode for the next number button.
void Main_Widget::btn_set_clicked()
{
    gPresetMode = kPresetStore;
    btn_released(m_ui->btn_set);
}

void Main_Widget::btn_clear_clicked()
{
    gPresetMode = kPresetClear;
    btn_released(m_ui->btn_clear);
}

// The armed mode picks the request. Any mode value other than the three sends nothing, but still
// traces and returns to recall.
void Main_Widget::preset_clicked(QPushButton *button, uint8_t preset)
{
    switch (gPresetMode) {
    case kPresetClear:
        ClearPreset(preset);
        break;
    case kPresetStore:
        SetPreset(preset);
        break;
    case kPresetRecall:
        RecallPreset(preset);
        break;
    default:
        break;
    }
    btn_released(button);
    // Set or Clear applies to one number only. For example, Set then 3 sends code 23, and a second
    // 3 recalls it with 103.
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_1_clicked()
{
    // Buttons 1 to 7 pass fixed preset numbers, so codes stay between 21 and 107.
    preset_clicked(m_ui->btn_1, 1);
}

void Main_Widget::btn_2_clicked()
{
    preset_clicked(m_ui->btn_2, 2);
}

void Main_Widget::btn_3_clicked()
{
    preset_clicked(m_ui->btn_3, 3);
}

void Main_Widget::btn_4_clicked()
{
    preset_clicked(m_ui->btn_4, 4);
}

void Main_Widget::btn_5_clicked()
{
    preset_clicked(m_ui->btn_5, 5);
}

void Main_Widget::btn_6_clicked()
{
    preset_clicked(m_ui->btn_6, 6);
}

void Main_Widget::btn_7_clicked()
{
    preset_clicked(m_ui->btn_7, 7);
}

// Mirror and flip share one code byte, so pressing the other button in
// between makes the next press start again at its first code.
void Main_Widget::mirror_flip_clicked(QPushButton *button, uint8_t first, uint8_t second)
{
    // Worked example: with the code at 2, flip gives 3, and mirror then gives 1, because 3 is not
    // its first code.
    gMirrorFlipCode = gMirrorFlipCode == first ? second : first;
    // If the open fails, nothing is sent, traced or reset, but the code byte has already moved, so
    // the next press toggles from the new value.
    if (!OpenVideoDevice())
        return;
    SendRollCommand(gMirrorFlipCode);
    btn_released(button);
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_mirror_clicked()
{
    mirror_flip_clicked(m_ui->btn_mirror, ROLL_MIRROR_A, ROLL_MIRROR_B);
}

void Main_Widget::btn_flip_clicked()
{
    mirror_flip_clicked(m_ui->btn_flip, ROLL_FLIP_A, ROLL_FLIP_B);
}

// The caption, not m_manualFocus, decides the direction of the switch.
void Main_Widget::btn_amf_clicked()
{
    if (m_ui->btn_amf->text() == QLatin1String("AF")) {
        m_ui->btn_amf->setText(QStringLiteral("MF"));
        m_manualFocus = true;
        // The caption changes before the request is sent, so the next click switches back whatever
        // the request returned.
        SendRollCommand(ROLL_MANUAL_FOCUS);
    } else {
        m_ui->btn_amf->setText(QStringLiteral("AF"));
        SendRollCommand(ROLL_AUTO_FOCUS);
        m_manualFocus = false;
    }
    m_ui->btn_amf->update();
    btn_released(m_ui->btn_amf);
    gPresetMode = kPresetRecall;
}

// Focus moves only in manual focus; in auto focus the camera would ignore it.
void Main_Widget::btn_near_clicked()
{
    if (m_manualFocus)
        FocusStop();
    btn_released(m_ui->btn_near);
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_far_clicked()
{
    // Without manual focus the release neither sends a stop nor needs one, since the press sent no
    // start.
    if (m_manualFocus)
        FocusStop();
    btn_released(m_ui->btn_far);
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_setting_clicked()
{
    btn_released(m_ui->btn_setting);
    gPresetMode = kPresetRecall;
    // The trace and the mode reset come before the dialog runs.
    run_settings_dialog(this);
}

// ---------------------------------------------------------------------------
// Long clicks: the same stops, traced before the request.

void Main_Widget::btn_left_long_cliked()
{
    // Long clicks send the same stop as a release, with the trace first.
    btn_longpress_released(m_ui->btn_left);
    MoveLeftStop();
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_right_long_clicked()
{
    btn_longpress_released(m_ui->btn_right);
    MoveRightStop();
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_top_long_clicked()
{
    btn_longpress_released(m_ui->btn_top);
    MoveUpStop();
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_bottom_long_clicked()
{
    btn_longpress_released(m_ui->btn_bottom);
    MoveDownStop();
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_t_long_cliked()
{
    btn_longpress_released(m_ui->btn_tele);
    ZoomStop();
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_w_long_cliked()
{
    btn_longpress_released(m_ui->btn_wide);
    ZoomStop();
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_n_long_clicked()
{
    btn_longpress_released(m_ui->btn_near);
    // Focus is guarded by the same manual-focus test as the press, so a stop follows only a start.
    if (m_manualFocus)
        FocusStop();
    gPresetMode = kPresetRecall;
}

void Main_Widget::btn_f_long_clicked()
{
    btn_longpress_released(m_ui->btn_far);
    if (m_manualFocus)
        FocusStop();
    gPresetMode = kPresetRecall;
}

// ---------------------------------------------------------------------------
// Presses: start the motion; the hold ticks in between only trace.

void Main_Widget::btn_left_pressed()
{
    // The start goes out before the trace. Stopping is left to the clicked or long-click slot.
    MoveLeftStart();
    test_pressed(sender());
}

void Main_Widget::btn_right_pressed()
{
    MoveRightStart();
    test_pressed(sender());
}

void Main_Widget::btn_top_pressed()
{
    MoveUpStart();
    test_pressed(sender());
}

void Main_Widget::btn_bottom_pressed()
{
    MoveDownStart();
    test_pressed(sender());
}

void Main_Widget::btn_camera_pressed()
{
    // The camera button acts only on click, so the press only traces.
    test_pressed(sender());
}

void Main_Widget::btn_tele_pressed()
{
    ZoomTeleStart();
    test_pressed(sender());
}

void Main_Widget::btn_wide_pressed()
{
    ZoomWideStart();
    test_pressed(sender());
}

void Main_Widget::btn_set_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_clear_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_1_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_2_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_3_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_4_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_5_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_6_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_7_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_mirror_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_flip_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_amf_pressed()
{
    test_pressed(sender());
}

void Main_Widget::btn_near_pressed()
{
    // A focus start goes out only in manual focus, matching the guarded stop.
    if (m_manualFocus)
        FocusNearStart();
    test_pressed(sender());
}

void Main_Widget::btn_far_pressed()
{
    if (m_manualFocus)
        FocusFarStart();
    test_pressed(sender());
}

void Main_Widget::btn_setting_pressed()
{
    test_pressed(sender());
}

// ---------------------------------------------------------------------------
// Hold ticks

void Main_Widget::btn_left_holding()
{
    // Hold ticks only trace. The motion keeps running from the press until the stop.
    test_holding(sender());
}

void Main_Widget::btn_right_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_top_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_bottom_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_camera_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_tele_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_wide_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_set_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_clear_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_1_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_2_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_3_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_4_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_5_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_6_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_7_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_mirror_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_flip_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_amf_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_near_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_far_holding()
{
    test_holding(sender());
}

void Main_Widget::btn_setting_holding()
{
    test_holding(sender());
}

// ---------------------------------------------------------------------------
// Window buttons

void Main_Widget::btn_close_clicked()
{
    // Closing the panel, the last window, ends app.exec() in main. The destructor then stops any
    // held key.
    close();
}

void Main_Widget::btn_min_clicked()
{
    showMinimized();
}

void Main_Widget::btn_logo_clicked()
{
    // The logo toggles between the top-only and the full background and resizes the window to
    // match.
    set_background(!m_fullView);
    gPresetMode = kPresetRecall;
}

// ---------------------------------------------------------------------------
// Keyboard: a held key holds its button.

void Main_Widget::init_key_map()
{
    // The window system's own word on repeats, where it gives one, lets a
    // released key stop the camera at once; its word on the keys that are
    // down when the window gets the focus keeps them from holding anything.
    m_keyHold = std::make_unique<Key_Hold>(this, detectable_key_repeat(), keys_down);
    // A motion key cut off by a focus change stops its motion; a digit key
    // cut off so is no click, and recalls nothing.
    const auto motion = Key_Hold::Cut_Off::Release;
    const auto preset = Key_Hold::Cut_Off::Cancel;
    // The letter keys stand for zoom and focus, and the arrow keys for pan and tilt. All of them
    // stop on a focus cut-off.
    m_keyHold->map(Qt::Key_T, m_ui->btn_tele, motion);
    m_keyHold->map(Qt::Key_W, m_ui->btn_wide, motion);
    m_keyHold->map(Qt::Key_N, m_ui->btn_near, motion);
    m_keyHold->map(Qt::Key_F, m_ui->btn_far, motion);
    m_keyHold->map(Qt::Key_Up, m_ui->btn_top, motion);
    m_keyHold->map(Qt::Key_Down, m_ui->btn_bottom, motion);
    m_keyHold->map(Qt::Key_Left, m_ui->btn_left, motion);
    m_keyHold->map(Qt::Key_Right, m_ui->btn_right, motion);
    // The number-row digits 1 to 7 press the preset buttons. A cut-off cancels them without a
    // click.
    m_keyHold->map(Qt::Key_1, m_ui->btn_1, preset);
    m_keyHold->map(Qt::Key_2, m_ui->btn_2, preset);
    m_keyHold->map(Qt::Key_3, m_ui->btn_3, preset);
    m_keyHold->map(Qt::Key_4, m_ui->btn_4, preset);
    m_keyHold->map(Qt::Key_5, m_ui->btn_5, preset);
    m_keyHold->map(Qt::Key_6, m_ui->btn_6, preset);
    m_keyHold->map(Qt::Key_7, m_ui->btn_7, preset);
}

void Main_Widget::keyPressEvent(QKeyEvent *event)
{
    // Keys that Key_Hold does not take, and events of another type, get Qt's default handling.
    if (event->type() != QEvent::KeyPress || !m_keyHold->takes(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Key_Hold turns the key into a press of its mapped button, which runs the same slots as a
    // mouse press.
    m_keyHold->press(*event);
}

void Main_Widget::keyReleaseEvent(QKeyEvent *event)
{
    if (event->type() != QEvent::KeyRelease || !m_keyHold->takes(*event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // The release ends the hold on the mapped button, which sends the motion's stop or the digit's
    // click.
    m_keyHold->release(*event);
}
