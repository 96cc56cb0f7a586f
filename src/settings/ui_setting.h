/*
 * Builds the image settings dialog as a title bar, a nine-row property grid and a button row,
 * stacked in one vertical layout, and sets every text. setupUi must run once on a dialog before
 * any pointer member is read, since it is the only place they are set. Each widget is created with
 * the dialog or the title widget as its parent, so Qt deletes them all with the dialog and this
 * class frees nothing. retranslateUi runs at the end of setupUi and can run again later; doing so
 * resets each value box to "0" and refills the frequency box.
 */
#ifndef SETTINGS_UI_SETTING_H
#define SETTINGS_UI_SETTING_H

// The image settings form, kept in the form compiler's layout so that it reads
// like the generated code it stands in for: one record of pointers in creation
// order, setupUi() to build it and retranslateUi() for every visible text.

#include "common_button.h"
#include "state_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSizePolicy>
#include <QSlider>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

// Holds only raw pointers into the dialog's widget tree, with no state of its own. The members are
// listed in creation order, not grid order: a widget's place comes only from its addWidget row and
// column. Row 0 holds the Auto header, rows 1 to 7 hold brightness, contrast, saturation,
// sharpness, gamma, white balance and zoom, and row 8 holds the power line frequency.
class Ui_Setting
{
public:
    QVBoxLayout *verticalLayout;
    // Title bar container, 34 pixels high, holding the caption and the close button.
    QWidget *widget;
    QHBoxLayout *horizontalLayout_2;
    // Bold caption, which retranslateUi sets to the same "Properties" text as the window title.
    QLabel *label_10;
    QSpacerItem *horizontalSpacer_2;
    State_Button *btn_close;
    // Columns are 0 for the name, 1 for the slider, 2 for the value box and 3 for the Auto check
    // box.
    QGridLayout *gridLayout;
    QCheckBox *chk_sharpness;
    QSlider *slider_sharpness;
    QLineEdit *edt_sharpness;
    QCheckBox *chk_saturation;
    // The "Sharpness" name for row 4, although it is declared among the saturation members.
    QLabel *label_5;
    QLineEdit *edt_saturation;
    QSlider *slider_saturation;
    // label_3 names row 2 "Contrast" and label_4 names row 3 "Saturation".
    QLabel *label_3;
    QLabel *label_4;
    QLineEdit *edt_contrast;
    QCheckBox *chk_brightness;
    QSlider *slider_contrast;
    QCheckBox *chk_contrast;
    QLineEdit *edt_brightness;
    QSlider *slider_brightness;
    // The "Brightness" name for row 1.
    QLabel *label;
    QLabel *label_6;
    QSlider *slider_gamma;
    QLineEdit *edt_gamma;
    QCheckBox *chk_gamma;
    QLabel *label_7;
    QSlider *slider_white_balance;
    QLineEdit *edt_white_balance;
    QCheckBox *chk_white_balance;
    // label_9 is the "Zoom" name for row 7.
    QLabel *label_9;
    QSlider *slider_zoom;
    QLineEdit *edt_zoom;
    QCheckBox *chk_zoom;
    // Two-line power line caption in row 8, column 1, right-aligned so that it sits beside the
    // combo box in column 2.
    QLabel *label_8;
    // The "Auto" column header over the check boxes in column 3.
    QLabel *label_2;
    // Items at index 0, 1 and 2 are "OFF", "50" and "60", in that order.
    QComboBox *cbo_frequency;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    Common_Button_2 *btn_default;
    Common_Button_2 *btn_ok;
    QSpacerItem *horizontalSpacer_3;

    // The dialog is named "Ui_Setting" only if it has no name yet. The sheet's "#Ui_Setting" rule,
    // which draws the background image, matches by object name, so a dialog given any other name
    // beforehand loses that background.
    void setupUi(QDialog *Setting)
    {
        if (Setting->objectName().isEmpty())
            Setting->setObjectName(QString::fromUtf8("Ui_Setting"));
        // Initial size only. The layouts below still govern how the dialog resizes.
        Setting->resize(406, 400);
        // A sheet set on the dialog cascades to every descendant, so these rules style all labels,
        // value boxes, the combo box, the check boxes and the sliders. The background's top border
        // band is 34 pixels, the same height as the title bar below. The close button and the text
        // buttons override this with sheets of their own.
        Setting->setStyleSheet(QString::fromUtf8(
            "#Ui_Setting{\n"
            "border-image: url(:/img/setting_bg.png) 34 3 4 3;\n"
            "border-width: 34 3 4 3;\n"
            "}\n"
            "QLabel{\n"
            "color:white;\n"
            "font: 75 10pt \"Arial\";\n"
            "}\n"
            "QLineEdit{\n"
            "color:white;\n"
            "font: 75 10pt \"Arial\";\n"
            "border-image:url(:/FrameBorder/frameBorderEffect_normalDraw.png) 3 3;\n"
            "border-width: 3 3;\n"
            "}\n"
            "QLineEdit:hover, QLineEdit:focus{\n"
            "border-image:url(:/FrameBorder/frameBorderEffect_mouseDownDraw.png) 3 3;\n"
            "border-width: 3 3;\n"
            "}\n"
            "QComboBox{\n"
            "color:white;\n"
            "font: 75 10pt \"Arial\";\n"
            "border-image:url(:/cmb/combobox_normal.png) 4 4;\n"
            "border-width: 4 4;\n"
            "padding:1 3;\n"
            "}\n"
            "QComboBox:hover, QComboBox:focus{\n"
            "border-image:url(:/cmb/combobox_hover.png) 4 4;\n"
            "border-width: 4 4;\n"
            "}\n"
            "QComboBox:on{\n"
            "border-image:url(:/cmb/combobox_push.png) 4 4;\n"
            "border-width: 4 4;\n"
            "}\n"
            "QComboBox::drop-down{\n"
            "subcontrol-origin: padding;\n"
            "subcontrol-position: top right;\n"
            "width: 22px;\n"
            "border: none;\n"
            "}\n"
            "QComboBox::down-arrow{\n"
            "image:url(:/cmb/inputbtn_normal.png);\n"
            "}\n"
            "QComboBox::drop-down:hover{\n"
            "image:url(:/cmb/inputbtn_highlight.png);\n"
            "}\n"
            "QComboBox::down-arrow:on{\n"
            "image:url(:/cmb/inputbtn_down.png);\n"
            "}\n"
            "QComboBox QAbstractItemView{\n"
            "border-image:url(:/cmb/comboboxlist_bkg.png) 3 3;\n"
            "border-width: 3 3;\n"
            "}\n"
            "QComboBox QAbstractItemView QHeaderView{\n"
            "border-image:transparent;\n"
            "background:transparent;\n"
            "}\n"
            "QComboBox QAbstractItemView::item{\n"
            "min-height:22px;\n"
            "}\n"
            "QCheckBox{\n"
            "spacing: 5px;\n"
            "}\n"
            "QCheckBox::indicator{\n"
            "width: 15px;\n"
            "height: 15px;\n"
            "}\n"
            "QCheckBox::indicator:unchecked{\n"
            "image: url(:/CheckButton/checkbox_normal.png);\n"
            "}\n"
            "QCheckBox::indicator:unchecked:hover{\n"
            "image: url(:/CheckButton/checkbox_hightlight.png);\n"
            "}\n"
            "QCheckBox::indicator:unchecked:pressed{\n"
            "image: url(:/CheckButton/checkbox_pushed.png);\n"
            "}\n"
            "QCheckBox::indicator:checked{\n"
            "image: url(:/CheckButton/checkbox_tick_normal.png);\n"
            "}\n"
            "QCheckBox::indicator:checked:hover{\n"
            "image: url(:/CheckButton/checkbox_tick_highlight.png);\n"
            "}\n"
            "QCheckBox::indicator:checked:pressed{\n"
            "image: url(:/CheckButton/checkbox_tick_pushed.png);\n"
            "}\n"
            "QSlider::groove:horizontal{\n"
            "border-image: url(:/Slider/slider_bg.png) 4 4;\n"
            "border-width: 4 4;\n"
            "height:7px;\n"
            "}\n"
            "QSlider::handle:horizontal{\n"
            "border-image: url(:/Slider/slider_butten.png) 4 4;\n"
            "border-width: 4 4;\n"
            "width:7px;\n"
            "height:14px;\n"
            "margin: -4px -5px;\n"
            "}\n"
            "QSlider::sub-page:horizontal{\n"
            "border-image: url(:/Slider/slider_now.png) 0 3 0 3;\n"
            "border-width: 0 3 0 3;\n"
            "height:7px;\n"
            "}\n"));

        // Title bar: bold caption on the left, close button on the right.
        verticalLayout = new QVBoxLayout(Setting);
        verticalLayout->setSpacing(3);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        // A margin of -1 makes the layout take that side's margin from the style. Here that
        // applies only to the bottom; the right margin is 0.
        verticalLayout->setContentsMargins(3, 0, 0, -1);
        widget = new QWidget(Setting);
        widget->setObjectName(QString::fromUtf8("widget"));
        // Fixed vertical policy, together with equal minimum and maximum heights of 34, keeps the
        // title bar exactly as tall as the background image's top band, whatever size the dialog
        // takes.
        QSizePolicy sizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        sizePolicy.setHorizontalStretch(0);
        sizePolicy.setVerticalStretch(0);
        // Copies the widget's own height-for-width flag, so only the grow rules change.
        sizePolicy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
        widget->setSizePolicy(sizePolicy);
        widget->setMinimumSize(QSize(0, 34));
        // 16777215 is Qt's largest widget size, so the width is left unbounded.
        widget->setMaximumSize(QSize(16777215, 34));
        horizontalLayout_2 = new QHBoxLayout(widget);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        // Insets the caption 13 pixels from the left and the close button 12 pixels from the
        // right, with no vertical padding.
        horizontalLayout_2->setContentsMargins(13, 0, 12, 0);
        label_10 = new QLabel(widget);
        label_10->setObjectName(QString::fromUtf8("label_10"));
        label_10->setStyleSheet(QString::fromUtf8("font-weight:bold;"));

        horizontalLayout_2->addWidget(label_10, 0, Qt::AlignLeft | Qt::AlignVCenter);

        // A 40 by 34 spacer between the caption and the close button. The caption is aligned left
        // and the button right, so the spacer takes the rest of the width.
        horizontalSpacer_2 = new QSpacerItem(40, 34, QSizePolicy::Preferred, QSizePolicy::Minimum);

        horizontalLayout_2->addItem(horizontalSpacer_2);

        btn_close = new State_Button(widget);
        btn_close->setObjectName(QString::fromUtf8("btn_close"));
        // sizePolicy1 (Fixed by Fixed) is reused below for each value box and for the combo box,
        // so none of them stretch with the grid.
        QSizePolicy sizePolicy1(QSizePolicy::Fixed, QSizePolicy::Fixed);
        sizePolicy1.setHorizontalStretch(0);
        sizePolicy1.setVerticalStretch(0);
        sizePolicy1.setHeightForWidth(btn_close->sizePolicy().hasHeightForWidth());
        btn_close->setSizePolicy(sizePolicy1);
        // Minimum, maximum and icon size are all 14 by 14, matching the close images, so the
        // button never resizes.
        btn_close->setMinimumSize(QSize(14, 14));
        btn_close->setMaximumSize(QSize(14, 14));
        // The button's own sheet swaps the close image for normal, hover and pressed. Each border
        // is zero width, so the image fills the whole button.
        btn_close->setStyleSheet(QString::fromUtf8(
            "QPushButton { background:transparent;border-image:url(:/img/close_n.png) 0 0; "
            "border-width: 0 0;} \n"
            "QPushButton:hover{border-image:url(:/img/close_h.png) 0 0; border-width: 0 0; } \n"
            "QPushButton:pressed{ border-image:url(:/img/close_p.png) 0 0; border-width:0 0;} "));
        btn_close->setIconSize(QSize(14, 14));

        horizontalLayout_2->addWidget(btn_close, 0, Qt::AlignRight);

        verticalLayout->addWidget(widget);

        // Property grid: name, slider, value box and Auto box per row.
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        // 16 pixels between columns, 9 between rows, a 12-pixel inset at each side and the style's
        // bottom margin.
        gridLayout->setHorizontalSpacing(16);
        gridLayout->setVerticalSpacing(9);
        gridLayout->setContentsMargins(12, 3, 12, -1);
        chk_sharpness = new QCheckBox(Setting);
        chk_sharpness->setObjectName(QString::fromUtf8("chk_sharpness"));

        gridLayout->addWidget(chk_sharpness, 4, 3, 1, 1);

        slider_sharpness = new QSlider(Setting);
        slider_sharpness->setObjectName(QString::fromUtf8("slider_sharpness"));
        slider_sharpness->setOrientation(Qt::Horizontal);

        gridLayout->addWidget(slider_sharpness, 4, 1, 1, 1);

        edt_sharpness = new QLineEdit(Setting);
        edt_sharpness->setObjectName(QString::fromUtf8("edt_sharpness"));
        sizePolicy1.setHeightForWidth(edt_sharpness->sizePolicy().hasHeightForWidth());
        edt_sharpness->setSizePolicy(sizePolicy1);
        // Value boxes are at least 24 pixels high and at most 60 wide. The same four lines repeat
        // for each row's box.
        edt_sharpness->setMinimumSize(QSize(0, 24));
        edt_sharpness->setMaximumSize(QSize(60, 16777215));

        gridLayout->addWidget(edt_sharpness, 4, 2, 1, 1);

        chk_saturation = new QCheckBox(Setting);
        chk_saturation->setObjectName(QString::fromUtf8("chk_saturation"));

        gridLayout->addWidget(chk_saturation, 3, 3, 1, 1);

        label_5 = new QLabel(Setting);
        label_5->setObjectName(QString::fromUtf8("label_5"));

        // Qt::AlignRight pushes each row name against its slider. The same alignment is used for
        // every name label.
        gridLayout->addWidget(label_5, 4, 0, 1, 1, Qt::AlignRight);

        edt_saturation = new QLineEdit(Setting);
        edt_saturation->setObjectName(QString::fromUtf8("edt_saturation"));
        sizePolicy1.setHeightForWidth(edt_saturation->sizePolicy().hasHeightForWidth());
        edt_saturation->setSizePolicy(sizePolicy1);
        edt_saturation->setMinimumSize(QSize(0, 24));
        edt_saturation->setMaximumSize(QSize(60, 16777215));

        gridLayout->addWidget(edt_saturation, 3, 2, 1, 1);

        slider_saturation = new QSlider(Setting);
        slider_saturation->setObjectName(QString::fromUtf8("slider_saturation"));
        slider_saturation->setOrientation(Qt::Horizontal);

        gridLayout->addWidget(slider_saturation, 3, 1, 1, 1);

        label_3 = new QLabel(Setting);
        label_3->setObjectName(QString::fromUtf8("label_3"));

        gridLayout->addWidget(label_3, 2, 0, 1, 1, Qt::AlignRight);

        label_4 = new QLabel(Setting);
        label_4->setObjectName(QString::fromUtf8("label_4"));

        gridLayout->addWidget(label_4, 3, 0, 1, 1, Qt::AlignRight);

        edt_contrast = new QLineEdit(Setting);
        edt_contrast->setObjectName(QString::fromUtf8("edt_contrast"));
        sizePolicy1.setHeightForWidth(edt_contrast->sizePolicy().hasHeightForWidth());
        edt_contrast->setSizePolicy(sizePolicy1);
        edt_contrast->setMinimumSize(QSize(0, 24));
        edt_contrast->setMaximumSize(QSize(60, 16777215));

        gridLayout->addWidget(edt_contrast, 2, 2, 1, 1);

        chk_brightness = new QCheckBox(Setting);
        chk_brightness->setObjectName(QString::fromUtf8("chk_brightness"));

        gridLayout->addWidget(chk_brightness, 1, 3, 1, 1);

        slider_contrast = new QSlider(Setting);
        slider_contrast->setObjectName(QString::fromUtf8("slider_contrast"));
        slider_contrast->setOrientation(Qt::Horizontal);

        gridLayout->addWidget(slider_contrast, 2, 1, 1, 1);

        chk_contrast = new QCheckBox(Setting);
        chk_contrast->setObjectName(QString::fromUtf8("chk_contrast"));

        gridLayout->addWidget(chk_contrast, 2, 3, 1, 1);

        edt_brightness = new QLineEdit(Setting);
        edt_brightness->setObjectName(QString::fromUtf8("edt_brightness"));
        sizePolicy1.setHeightForWidth(edt_brightness->sizePolicy().hasHeightForWidth());
        edt_brightness->setSizePolicy(sizePolicy1);
        edt_brightness->setMinimumSize(QSize(0, 24));
        edt_brightness->setMaximumSize(QSize(60, 16777215));
        edt_brightness->setReadOnly(false);

        gridLayout->addWidget(edt_brightness, 1, 2, 1, 1);

        slider_brightness = new QSlider(Setting);
        slider_brightness->setObjectName(QString::fromUtf8("slider_brightness"));
        slider_brightness->setOrientation(Qt::Horizontal);

        gridLayout->addWidget(slider_brightness, 1, 1, 1, 1);

        label = new QLabel(Setting);
        label->setObjectName(QString::fromUtf8("label"));

        gridLayout->addWidget(label, 1, 0, 1, 1, Qt::AlignRight);

        label_6 = new QLabel(Setting);
        label_6->setObjectName(QString::fromUtf8("label_6"));

        gridLayout->addWidget(label_6, 5, 0, 1, 1, Qt::AlignRight);

        slider_gamma = new QSlider(Setting);
        slider_gamma->setObjectName(QString::fromUtf8("slider_gamma"));
        slider_gamma->setOrientation(Qt::Horizontal);

        gridLayout->addWidget(slider_gamma, 5, 1, 1, 1);

        edt_gamma = new QLineEdit(Setting);
        edt_gamma->setObjectName(QString::fromUtf8("edt_gamma"));
        sizePolicy1.setHeightForWidth(edt_gamma->sizePolicy().hasHeightForWidth());
        edt_gamma->setSizePolicy(sizePolicy1);
        edt_gamma->setMinimumSize(QSize(0, 24));
        edt_gamma->setMaximumSize(QSize(60, 16777215));

        gridLayout->addWidget(edt_gamma, 5, 2, 1, 1);

        chk_gamma = new QCheckBox(Setting);
        chk_gamma->setObjectName(QString::fromUtf8("chk_gamma"));

        gridLayout->addWidget(chk_gamma, 5, 3, 1, 1);

        label_7 = new QLabel(Setting);
        label_7->setObjectName(QString::fromUtf8("label_7"));

        gridLayout->addWidget(label_7, 6, 0, 1, 1, Qt::AlignRight);

        slider_white_balance = new QSlider(Setting);
        slider_white_balance->setObjectName(QString::fromUtf8("slider_white_balance"));
        slider_white_balance->setOrientation(Qt::Horizontal);

        gridLayout->addWidget(slider_white_balance, 6, 1, 1, 1);

        edt_white_balance = new QLineEdit(Setting);
        edt_white_balance->setObjectName(QString::fromUtf8("edt_white_balance"));
        sizePolicy1.setHeightForWidth(edt_white_balance->sizePolicy().hasHeightForWidth());
        edt_white_balance->setSizePolicy(sizePolicy1);
        edt_white_balance->setMinimumSize(QSize(0, 24));
        edt_white_balance->setMaximumSize(QSize(60, 16777215));

        gridLayout->addWidget(edt_white_balance, 6, 2, 1, 1);

        chk_white_balance = new QCheckBox(Setting);
        chk_white_balance->setObjectName(QString::fromUtf8("chk_white_balance"));

        gridLayout->addWidget(chk_white_balance, 6, 3, 1, 1);

        label_9 = new QLabel(Setting);
        label_9->setObjectName(QString::fromUtf8("label_9"));

        gridLayout->addWidget(label_9, 7, 0, 1, 1, Qt::AlignRight);

        slider_zoom = new QSlider(Setting);
        slider_zoom->setObjectName(QString::fromUtf8("slider_zoom"));
        slider_zoom->setOrientation(Qt::Horizontal);

        gridLayout->addWidget(slider_zoom, 7, 1, 1, 1);

        edt_zoom = new QLineEdit(Setting);
        edt_zoom->setObjectName(QString::fromUtf8("edt_zoom"));
        sizePolicy1.setHeightForWidth(edt_zoom->sizePolicy().hasHeightForWidth());
        edt_zoom->setSizePolicy(sizePolicy1);
        edt_zoom->setMinimumSize(QSize(0, 24));
        edt_zoom->setMaximumSize(QSize(60, 16777215));

        gridLayout->addWidget(edt_zoom, 7, 2, 1, 1);

        chk_zoom = new QCheckBox(Setting);
        chk_zoom->setObjectName(QString::fromUtf8("chk_zoom"));

        gridLayout->addWidget(chk_zoom, 7, 3, 1, 1);

        label_8 = new QLabel(Setting);
        label_8->setObjectName(QString::fromUtf8("label_8"));
        // The text is right-aligned inside the label, because the label fills its grid cell rather
        // than being aligned within it.
        label_8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        gridLayout->addWidget(label_8, 8, 1, 1, 1);

        label_2 = new QLabel(Setting);
        label_2->setObjectName(QString::fromUtf8("label_2"));

        gridLayout->addWidget(label_2, 0, 3, 1, 1, Qt::AlignCenter);

        cbo_frequency = new QComboBox(Setting);
        cbo_frequency->setObjectName(QString::fromUtf8("cbo_frequency"));
        sizePolicy1.setHeightForWidth(cbo_frequency->sizePolicy().hasHeightForWidth());
        cbo_frequency->setSizePolicy(sizePolicy1);
        // Minimum and maximum widths are both 70, so the combo box is a fixed 70 pixels wide.
        cbo_frequency->setMinimumSize(QSize(70, 26));
        cbo_frequency->setMaximumSize(QSize(70, 16777215));

        // Row 8 has nothing in columns 0 and 3.
        gridLayout->addWidget(cbo_frequency, 8, 2, 1, 1);

        verticalLayout->addLayout(gridLayout);

        // Button row, which takes whatever height the grid leaves.
        horizontalLayout = new QHBoxLayout();
        // Buttons sit 12 pixels apart, with 15 pixels above and below the row.
        horizontalLayout->setSpacing(12);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(-1, 15, -1, 15);
        // The expanding spacer takes all spare width on the left, pushing Default and OK to the
        // right.
        horizontalSpacer = new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        btn_default = new Common_Button_2(Setting);
        btn_default->setObjectName(QString::fromUtf8("btn_default"));
        // Each text button is at least 75 by 28.
        btn_default->setMinimumSize(QSize(75, 28));

        horizontalLayout->addWidget(btn_default);

        btn_ok = new Common_Button_2(Setting);
        btn_ok->setObjectName(QString::fromUtf8("btn_ok"));
        btn_ok->setMinimumSize(QSize(75, 28));

        horizontalLayout->addWidget(btn_ok);

        // A fixed 35-pixel spacer keeps OK that far from the right edge, in addition to the
        // 12-pixel spacing.
        horizontalSpacer_3 = new QSpacerItem(35, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer_3);

        verticalLayout->addLayout(horizontalLayout);

        // Stretch index 2 is the button row: the title widget is item 0 and the grid is item 1. A
        // layout item added before these would shift the indices.
        verticalLayout->setStretch(2, 1);
        // Tab runs row by row (slider, value box, then Auto box) and then to the combo box,
        // Default and OK. btn_close is not part of this chain.
        QWidget::setTabOrder(slider_brightness, edt_brightness);
        QWidget::setTabOrder(edt_brightness, chk_brightness);
        QWidget::setTabOrder(chk_brightness, slider_contrast);
        QWidget::setTabOrder(slider_contrast, edt_contrast);
        QWidget::setTabOrder(edt_contrast, chk_contrast);
        QWidget::setTabOrder(chk_contrast, slider_saturation);
        QWidget::setTabOrder(slider_saturation, edt_saturation);
        QWidget::setTabOrder(edt_saturation, chk_saturation);
        QWidget::setTabOrder(chk_saturation, slider_sharpness);
        QWidget::setTabOrder(slider_sharpness, edt_sharpness);
        QWidget::setTabOrder(edt_sharpness, chk_sharpness);
        QWidget::setTabOrder(chk_sharpness, slider_gamma);
        QWidget::setTabOrder(slider_gamma, edt_gamma);
        QWidget::setTabOrder(edt_gamma, chk_gamma);
        QWidget::setTabOrder(chk_gamma, slider_white_balance);
        QWidget::setTabOrder(slider_white_balance, edt_white_balance);
        QWidget::setTabOrder(edt_white_balance, chk_white_balance);
        QWidget::setTabOrder(chk_white_balance, slider_zoom);
        QWidget::setTabOrder(slider_zoom, edt_zoom);
        QWidget::setTabOrder(edt_zoom, chk_zoom);
        QWidget::setTabOrder(chk_zoom, cbo_frequency);
        QWidget::setTabOrder(cbo_frequency, btn_default);
        QWidget::setTabOrder(btn_default, btn_ok);

        // Texts are set after every widget exists, because retranslateUi uses every pointer except
        // the layouts and spacers.
        retranslateUi(Setting);

        // Connects any slot of the dialog named in the on_<objectName>_<signal> form to the
        // matching child. Renaming a widget's object name silently drops such a connection.
        QMetaObject::connectSlotsByName(Setting);
    } // setupUi

    // Every visible string goes through QCoreApplication::translate with the context "Ui_Setting",
    // so translations must be filed under that context. The check boxes get empty text, since the
    // Auto header labels the whole column.
    void retranslateUi(QDialog *Setting)
    {
        // The window title and the bold caption both read "Properties".
        Setting->setWindowTitle(QCoreApplication::translate("Ui_Setting", "Properties", nullptr));
        label_10->setText(QCoreApplication::translate("Ui_Setting", "Properties", nullptr));
        chk_sharpness->setText(QString());
        // Each value box is reset to "0", whatever it showed before this call.
        edt_sharpness->setText(QCoreApplication::translate("Ui_Setting", "0", nullptr));
        chk_saturation->setText(QString());
        label_5->setText(QCoreApplication::translate("Ui_Setting", "Sharpness", nullptr));
        edt_saturation->setText(QCoreApplication::translate("Ui_Setting", "0", nullptr));
        label_3->setText(QCoreApplication::translate("Ui_Setting", "Contrast", nullptr));
        label_4->setText(QCoreApplication::translate("Ui_Setting", "Saturation", nullptr));
        edt_contrast->setText(QCoreApplication::translate("Ui_Setting", "0", nullptr));
        chk_brightness->setText(QString());
        chk_contrast->setText(QString());
        edt_brightness->setText(QCoreApplication::translate("Ui_Setting", "0", nullptr));
        label->setText(QCoreApplication::translate("Ui_Setting", "Brightness", nullptr));
        label_6->setText(QCoreApplication::translate("Ui_Setting", "Gamma", nullptr));
        edt_gamma->setText(QCoreApplication::translate("Ui_Setting", "0", nullptr));
        chk_gamma->setText(QString());
        label_7->setText(QCoreApplication::translate("Ui_Setting", "White Balance", nullptr));
        edt_white_balance->setText(QCoreApplication::translate("Ui_Setting", "0", nullptr));
        chk_white_balance->setText(QString());
        label_9->setText(QCoreApplication::translate("Ui_Setting", "Zoom", nullptr));
        edt_zoom->setText(QCoreApplication::translate("Ui_Setting", "0", nullptr));
        chk_zoom->setText(QString());
        label_8->setText(QCoreApplication::translate(
            "Ui_Setting", "PowerLine Frequency\n(Anti Flicker)", nullptr));
        label_2->setText(QCoreApplication::translate("Ui_Setting", "Auto", nullptr));
        // Clearing first prevents a second call from duplicating the three items. After insertion
        // into the now empty box, the current index is 0, which is "OFF".
        cbo_frequency->clear();
        cbo_frequency->insertItems(
            0, QStringList() << QCoreApplication::translate("Ui_Setting", "OFF", nullptr)
                             << QCoreApplication::translate("Ui_Setting", "50", nullptr)
                             << QCoreApplication::translate("Ui_Setting", "60", nullptr));
        // The ampersand marks the mnemonic letter, making Alt+D press Default and Alt+O press OK,
        // with that letter underlined.
        btn_default->setText(QCoreApplication::translate("Ui_Setting", "&Default", nullptr));
        btn_ok->setText(QCoreApplication::translate("Ui_Setting", "&OK", nullptr));
    } // retranslateUi
};

#endif // SETTINGS_UI_SETTING_H
