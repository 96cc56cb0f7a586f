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

// One dialog exists at a time, so one switch serves: 0 while the opener fills
// the dialog (the controls follow, the camera is left alone), 1 once it runs.
static int initflag = 0;

namespace {

// Rows are tied together by addresses kept in dynamic properties, so that one
// slot can serve all seven sliders and all seven Auto boxes.
QVariant address_of(QWidget *widget)
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(widget));
}

template <typename T> T *widget_at(const QVariant &address)
{
    if (!address.isValid())
        return nullptr;
    return reinterpret_cast<T *>(address.value<quintptr>());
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
// dialog's widgets are all still there.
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

void Setting::wire_slider(QSlider *slider, QLineEdit *box, const char *valueSlot)
{
    slider->setProperty("edit", address_of(box));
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

void Setting::wire_auto_box(QCheckBox *box, QSlider *slider)
{
    box->setProperty("slider", address_of(slider));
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
void Setting::resizeEvent(QResizeEvent *event)
{
    if (event->size() == event->oldSize())
        return;
    const QPixmap background(":/img/setting_bg.png");
    m_background = background.scaled(event->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    clearMask();
    setMask(m_background.mask());
}

void Setting::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), m_background);
}

void Setting::set_brightness(int v)
{
    m_ui->slider_brightness->setValue(v);
}

// Minimum first: a fresh slider runs from 0 to 99, and setMinimum() pulls
// both the maximum and the value up to it when it has to.
void Setting::set_brightness_range(int minimum, int maximum)
{
    m_ui->slider_brightness->setMinimum(minimum);
    m_ui->slider_brightness->setMaximum(maximum);
}

void Setting::set_contrast(int v)
{
    m_ui->slider_contrast->setValue(v);
}

void Setting::set_contrast_range(int minimum, int maximum)
{
    m_ui->slider_contrast->setMinimum(minimum);
    m_ui->slider_contrast->setMaximum(maximum);
}

void Setting::set_saturation(int v)
{
    m_ui->slider_saturation->setValue(v);
}

void Setting::set_saturation_range(int minimum, int maximum)
{
    m_ui->slider_saturation->setMinimum(minimum);
    m_ui->slider_saturation->setMaximum(maximum);
}

void Setting::set_sharpness(int v)
{
    m_ui->slider_sharpness->setValue(v);
}

void Setting::set_sharpness_range(int minimum, int maximum)
{
    m_ui->slider_sharpness->setMinimum(minimum);
    m_ui->slider_sharpness->setMaximum(maximum);
}

void Setting::set_gamma(int v)
{
    m_ui->slider_gamma->setValue(v);
}

void Setting::set_gamma_range(int minimum, int maximum)
{
    m_ui->slider_gamma->setMinimum(minimum);
    m_ui->slider_gamma->setMaximum(maximum);
}

void Setting::set_white_balance(int v)
{
    m_ui->slider_white_balance->setValue(v);
}

void Setting::set_white_balance_range(int minimum, int maximum)
{
    m_ui->slider_white_balance->setMinimum(minimum);
    m_ui->slider_white_balance->setMaximum(maximum);
}

void Setting::set_zoom(int v)
{
    m_ui->slider_zoom->setValue(v);
}

void Setting::set_zoom_range(int minimum, int maximum)
{
    m_ui->slider_zoom->setMinimum(minimum);
    m_ui->slider_zoom->setMaximum(maximum);
}

void Setting::set_auto_white_balance(bool checked)
{
    m_ui->chk_white_balance->setChecked(checked);
}

void Setting::set_frequency_hz(int hz)
{
    const int index = m_ui->cbo_frequency->findData(hz);
    if (index != -1)
        m_ui->cbo_frequency->setCurrentIndex(index);
}

void Setting::slider_changed(int value)
{
    auto *slider = qobject_cast<QSlider *>(sender());
    if (slider == nullptr)
        return;
    QLineEdit *box = widget_at<QLineEdit>(slider->property("edit"));
    if (box == nullptr)
        return;
    box->setText(QString::number(value, 10));
}

// Checking an Auto box parks its slider at its minimum (setValue(0) is
// clamped) and keeps the old value; unchecking brings that value back.
void Setting::checkbox_changed(int)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (box == nullptr)
        return;
    QSlider *slider = widget_at<QSlider>(box->property("slider"));
    if (slider == nullptr)
        return;
    slider->setEnabled(!box->isChecked());
    if (box->isChecked()) {
        slider->setProperty("_old_", slider->value());
        slider->setValue(0);
    } else {
        slider->setValue(slider->property("_old_").toInt());
    }
}

// Each control is moved first, so its own slots run as for a user's change;
// the explicit writes then follow whatever initflag says.
void Setting::btn_default_clicked()
{
    m_ui->slider_brightness->setValue(8);
    SetBrightness(8);
    m_ui->slider_contrast->setValue(8);
    SetContrast(8);
    m_ui->slider_saturation->setValue(9);
    SetSaturation(9);
    m_ui->slider_sharpness->setValue(3);
    SetSharpness(3);
    m_ui->slider_gamma->setValue(0);
    SetGamma(0);
    m_ui->chk_white_balance->setChecked(true);
    SetAutoWhiteBalance(1);
    m_ui->slider_zoom->setValue(0);
    SetZoomAbsolute(0);
    set_frequency_hz(60);
    SetPowerline(2);
}

void Setting::btn_ok_clicked()
{
    accept();
}

// For the running dialog close() ends in a reject, so exec() says Rejected.
void Setting::btn_cancel_clicked()
{
    close();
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
    // Both ways end at 6500: unchecking overrides the value that
    // checkbox_changed has just brought back.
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

// The index is the camera's power-line code: 0 off, 1 50 Hz, 2 60 Hz. An
// empty list reports -1, which is no code at all.
void Setting::frequency_changed(int index)
{
    qDebug() << "frequency_changed(" << index << ")";
    if (initflag != 0 && index >= 0 && index <= 2)
        SetPowerline(index);
}
