// The image settings dialog. It lives for one press of the panel's Settings
// button: the opener builds it, fills it from the camera with writing
// switched off, switches writing on and runs it. From then on every slider
// step, the white-balance Auto box and every frequency choice reach the
// camera inside the slot that sees the change, and Default writes a fixed
// set of values. Nothing is rolled back when the dialog ends; the next
// opening builds a fresh dialog and reads the camera again.

#include "setting.h"

#include "camera_control.h"
#include "nc_frameless_helper.h"
#include "no_focus_delegate.h"
#include "ui_setting.h"

#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPaintEvent>
#include <QPointF>
#include <QResizeEvent>
#include <QSlider>
#include <QVariant>

#include <cstdint>

// One dialog exists at a time, so one switch serves: 0 while the opener fills
// the dialog (the controls follow, the camera is left alone), 1 once it runs.
// Nothing sets it back to 0 when a dialog ends; the next opening does.
static int initflag = 0;

namespace {

// On a slider: its value box. On an Auto box: the slider of its row. On a
// slider whose Auto box has been checked: the value it had at that moment.
const char kEditProperty[] = "edit";
const char kSliderProperty[] = "slider";
const char kOldValueProperty[] = "_old_";

// Rows are tied together by addresses kept in dynamic properties, so that one
// slot can serve all seven sliders and all seven Auto boxes. An address is an
// unsigned integer of pointer width, not an object variant; the widgets it
// names are the dialog's own and live exactly as long as it does.
QVariant address_of(QWidget *widget)
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(widget));
}

// A property that was never set names no widget at all.
template <typename T> T *widget_at(const QVariant &address)
{
    if (!address.isValid())
        return nullptr;
    return reinterpret_cast<T *>(address.value<quintptr>());
}

// Minimum first: setMinimum() pulls the maximum and the value of a fresh
// 0 to 99 slider up to it, so white balance's box shows 2800 at once.
void set_range(QSlider *slider, int minimum, int maximum)
{
    slider->setMinimum(minimum);
    slider->setMaximum(maximum);
}

// What Default puts back. Automatic white balance is switched on with the
// value 1 here, not with the 6500 that autowhitebalancechecked sends.
const int32_t kDefaultBrightness = 8;
const int32_t kDefaultContrast = 8;
const int32_t kDefaultSaturation = 9;
const int32_t kDefaultSharpness = 3;
const int32_t kDefaultGamma = 0;
const int32_t kDefaultAutoWhiteBalance = 1;
const int32_t kDefaultZoom = 0;
const int kDefaultFrequencyHz = 60;
const int32_t kDefaultPowerlineCode = 2; // the camera's code for 60 Hz

// The slider moves first, so its row's slots run as for the user's change.
void reset_row(QSlider *slider, int32_t value, int (*write)(int32_t))
{
    slider->setValue(value);
    write(value);
}

} // namespace

Setting::Setting(QWidget *parent)
    : QDialog(parent), m_frameless(nullptr), m_ui(new Ui_Setting()), m_background()
{
    m_frameless = new NcFramelessHelper(this);
    m_frameless->setResizeEnabled(false);
    init_dialog();
}

// The helper touches the dialog when it goes, so it must go while the
// dialog's widgets are all still there. The form record holds only pointers:
// the widgets are children of the dialog and go with it.
Setting::~Setting()
{
    delete m_frameless;
    delete m_ui;
}

// The ten steps of turning the generated form into the working dialog; the
// order of the connections is the order in which the slots run.
void Setting::init_dialog()
{
    m_ui->setupUi(this);
    // setupUi's connectSlotsByName finds nothing here: no slot of this dialog
    // follows its naming pattern, so every connection below is the only one.
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    m_frameless->attach(this);
    lock_value_boxes();
    init_frequency_list();
    wire_sliders();
    wire_auto_boxes();
    wire_buttons();
    disable_fixed_auto_boxes();
}

// The value boxes only show what the sliders hold: no typing, no menu.
void Setting::lock_value_boxes()
{
    const QList<QLineEdit *> boxes = findChildren<QLineEdit *>();
    for (QLineEdit *box : boxes) {
        box->setReadOnly(true);
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

// The form's three plain items are replaced by ones that carry frequencies
// for lookup; the index is what the camera gets. Connected last, so that
// filling the list calls no slot.
void Setting::init_frequency_list()
{
    QComboBox *list = m_ui->cbo_frequency;
    list->clear();
    list->addItem("OFF ", QVariant(0));
    list->addItem("50HZ ", QVariant(50));
    list->addItem("60HZ ", QVariant(60));
    list->setItemDelegate(new NoFocusDelegate(this));
    connect(list, SIGNAL(currentIndexChanged(int)), this, SLOT(frequency_changed(int)));
}

// slider_changed is connected before each row's value slot: slots run in
// the order of connection, so a value box already shows a value when the
// row's slot writes it to the camera.
void Setting::wire_sliders()
{
    wire_slider(m_ui->slider_brightness, m_ui->edt_brightness, SLOT(brightness_changed(int)));
    wire_slider(m_ui->slider_contrast, m_ui->edt_contrast, SLOT(contrast_changed(int)));
    wire_slider(m_ui->slider_saturation, m_ui->edt_saturation, SLOT(saturation_changed(int)));
    wire_slider(m_ui->slider_sharpness, m_ui->edt_sharpness, SLOT(sharpness_changed(int)));
    wire_slider(m_ui->slider_gamma, m_ui->edt_gamma, SLOT(gamma_changed(int)));
    wire_slider(m_ui->slider_white_balance, m_ui->edt_white_balance,
                SLOT(white_balance_changed(int)));
    wire_slider(m_ui->slider_zoom, m_ui->edt_zoom, SLOT(zoom_changed(int)));
}

// The box is named on the slider, so that slider_changed can find it.
void Setting::wire_slider(QSlider *slider, QLineEdit *box, const char *valueSlot)
{
    slider->setProperty(kEditProperty, address_of(box));
    connect(slider, SIGNAL(valueChanged(int)), this, SLOT(slider_changed(int)));
    connect(slider, SIGNAL(valueChanged(int)), this, valueSlot);
}

// autowhitebalancechecked comes after checkbox_changed, so it always sees
// the slider as checkbox_changed has left it.
void Setting::wire_auto_boxes()
{
    wire_auto_box(m_ui->chk_brightness, m_ui->slider_brightness);
    wire_auto_box(m_ui->chk_contrast, m_ui->slider_contrast);
    wire_auto_box(m_ui->chk_saturation, m_ui->slider_saturation);
    wire_auto_box(m_ui->chk_sharpness, m_ui->slider_sharpness);
    wire_auto_box(m_ui->chk_gamma, m_ui->slider_gamma);
    wire_auto_box(m_ui->chk_zoom, m_ui->slider_zoom);
    wire_auto_box(m_ui->chk_white_balance, m_ui->slider_white_balance);
    connect(m_ui->chk_white_balance, SIGNAL(stateChanged(int)), this,
            SLOT(autowhitebalancechecked(int)));
}

// The slider is named on the box, so that checkbox_changed can find it.
void Setting::wire_auto_box(QCheckBox *box, QSlider *slider)
{
    box->setProperty(kSliderProperty, address_of(slider));
    connect(box, SIGNAL(stateChanged(int)), this, SLOT(checkbox_changed(int)));
}

// The form has no Cancel button: the title bar's close button stands in.
void Setting::wire_buttons()
{
    connect(m_ui->btn_default, SIGNAL(clicked()), this, SLOT(btn_default_clicked()));
    connect(m_ui->btn_ok, SIGNAL(clicked()), this, SLOT(btn_ok_clicked()));
    connect(m_ui->btn_close, SIGNAL(clicked()), this, SLOT(btn_cancel_clicked()));
}

// Only white balance has an automatic mode that the dialog switches.
void Setting::disable_fixed_auto_boxes()
{
    m_ui->chk_brightness->setEnabled(false);
    m_ui->chk_contrast->setEnabled(false);
    m_ui->chk_saturation->setEnabled(false);
    m_ui->chk_sharpness->setEnabled(false);
    m_ui->chk_gamma->setEnabled(false);
    m_ui->chk_zoom->setEnabled(false);
}

// The window's shape follows the alpha of the background at the new size.
// The image is loaded afresh on every change of size; the base handler is
// left out, since the dialog has no size grip to place.
void Setting::resizeEvent(QResizeEvent *event)
{
    if (event->size() == event->oldSize())
        return;
    const QPixmap background(":/img/setting_bg.png");
    m_background = background.scaled(event->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    clearMask();
    setMask(m_background.mask());
}

// The scaled background that the mask was cut from; the children draw over it.
void Setting::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), m_background);
}

void Setting::set_brightness(int v)
{
    m_ui->slider_brightness->setValue(v);
}

void Setting::set_brightness_range(int minimum, int maximum)
{
    set_range(m_ui->slider_brightness, minimum, maximum);
}

void Setting::set_contrast(int v)
{
    m_ui->slider_contrast->setValue(v);
}

void Setting::set_contrast_range(int minimum, int maximum)
{
    set_range(m_ui->slider_contrast, minimum, maximum);
}

void Setting::set_saturation(int v)
{
    m_ui->slider_saturation->setValue(v);
}

void Setting::set_saturation_range(int minimum, int maximum)
{
    set_range(m_ui->slider_saturation, minimum, maximum);
}

void Setting::set_sharpness(int v)
{
    m_ui->slider_sharpness->setValue(v);
}

void Setting::set_sharpness_range(int minimum, int maximum)
{
    set_range(m_ui->slider_sharpness, minimum, maximum);
}

void Setting::set_gamma(int v)
{
    m_ui->slider_gamma->setValue(v);
}

void Setting::set_gamma_range(int minimum, int maximum)
{
    set_range(m_ui->slider_gamma, minimum, maximum);
}

void Setting::set_white_balance(int v)
{
    m_ui->slider_white_balance->setValue(v);
}

void Setting::set_white_balance_range(int minimum, int maximum)
{
    set_range(m_ui->slider_white_balance, minimum, maximum);
}

void Setting::set_zoom(int v)
{
    m_ui->slider_zoom->setValue(v);
}

void Setting::set_zoom_range(int minimum, int maximum)
{
    set_range(m_ui->slider_zoom, minimum, maximum);
}

int Setting::zoom() const
{
    return m_ui->slider_zoom->value();
}

// Checking runs the row's slots at once: checkbox_changed parks the slider
// at its minimum, and autowhitebalancechecked traces and, while the dialog
// is being filled, stops there.
void Setting::set_auto_white_balance(bool checked)
{
    m_ui->chk_white_balance->setChecked(checked);
}

// A frequency without an item leaves the list as it is, just as a failed read
// leaves any other control as it is.
void Setting::set_frequency_hz(int hz)
{
    QComboBox *list = m_ui->cbo_frequency;
    const int index = list->findData(hz);
    if (index != -1)
        list->setCurrentIndex(index);
}

// Runs for every slider before the row's own slot and whatever initflag
// says, so a value box always follows its slider. A sender that init_dialog
// did not wire is ignored.
void Setting::slider_changed(int value)
{
    auto *slider = qobject_cast<QSlider *>(sender());
    if (slider == nullptr)
        return;
    QLineEdit *box = widget_at<QLineEdit>(slider->property(kEditProperty));
    if (box == nullptr)
        return;
    box->setText(QString::number(value, 10));
}

// Checking an Auto box parks its slider at its minimum (setValue(0) is
// clamped) and keeps the old value; unchecking brings that value back. When
// that changes the value, the row's slots run as for any other change. A box
// unchecked without ever having been checked finds no "_old_" and reads 0,
// which the slider clamps the same way.
void Setting::checkbox_changed(int)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (box == nullptr)
        return;
    QSlider *slider = widget_at<QSlider>(box->property(kSliderProperty));
    if (slider == nullptr)
        return;
    const bool checked = box->isChecked();
    slider->setEnabled(!checked);
    if (checked) {
        slider->setProperty(kOldValueProperty, slider->value());
        slider->setValue(0);
    } else {
        slider->setValue(slider->property(kOldValueProperty).toInt());
    }
}

// A row whose value changes reaches the camera twice, first from its own
// slot, an unchanged row once. The explicit writes do not look at initflag:
// Default is only reachable while the dialog runs.
void Setting::btn_default_clicked()
{
    reset_row(m_ui->slider_brightness, kDefaultBrightness, SetBrightness);
    reset_row(m_ui->slider_contrast, kDefaultContrast, SetContrast);
    reset_row(m_ui->slider_saturation, kDefaultSaturation, SetSaturation);
    reset_row(m_ui->slider_sharpness, kDefaultSharpness, SetSharpness);
    reset_row(m_ui->slider_gamma, kDefaultGamma, SetGamma);

    m_ui->chk_white_balance->setChecked(true);
    SetAutoWhiteBalance(kDefaultAutoWhiteBalance);

    reset_row(m_ui->slider_zoom, kDefaultZoom, SetZoomAbsolute);

    set_frequency_hz(kDefaultFrequencyHz);
    SetPowerline(kDefaultPowerlineCode);
}

void Setting::brightness_changed(int v)
{
    qDebug() << "brightness_changed(" << v << ")";
    if (initflag != 0)
        SetBrightness(v);
}

void Setting::contrast_changed(int v)
{
    qDebug() << "contrast_changed(" << v << ")";
    if (initflag != 0)
        SetContrast(v);
}

void Setting::saturation_changed(int v)
{
    qDebug() << "saturation_changed(" << v << ")";
    if (initflag != 0)
        SetSaturation(v);
}
void Setting::autowhitebalancechecked(int v)
{
    qDebug() << "autowhitebalancechecked(" << v << ")";
    if (initflag == 0)
        return;
    // Both ways end at 6500, over the value that checkbox_changed restored.
    m_ui->slider_white_balance->setValue(6500);
    if (v != 0)
        SetAutoWhiteBalance(6500);
    else
        SetWhiteBalance(6500);
}

void Setting::sharpness_changed(int v)
{
    if (initflag != 0)
        SetSharpness(v);
}

void Setting::gamma_changed(int v)
{
    if (initflag != 0)
        SetGamma(v);
}

void Setting::white_balance_changed(int v)
{
    if (initflag != 0)
        SetWhiteBalance(v);
}

void Setting::zoom_changed(int v)
{
    if (initflag != 0)
        SetZoomAbsolute(v);
}

void Setting::setinitflag(int v)
{
    initflag = v;
}

void Setting::frequency_changed(int index)
{
    qDebug() << "frequency_changed(" << index << ")";
    // The index is the camera's power-line code: 0 off, 1 50 Hz, 2 60 Hz. An
    // empty list reports -1, which is no code at all.
    if (initflag != 0 && index >= 0 && index <= 2)
        SetPowerline(index);
}

// QDialog's own accept(), so exec() returns Accepted.
void Setting::btn_ok_clicked()
{
    accept();
}

// For the running dialog close() ends in a reject, so exec() says Rejected.
void Setting::btn_cancel_clicked()
{
    close();
}
