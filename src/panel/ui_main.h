/*
 * Builds the panel's widget tree on a widget the caller supplies, then sets its texts. setupUi
 * names the window if it has no name yet, sizes it to 322 by 522 and gives it a background style
 * sheet. It then creates four containers at fixed geometries (the bottom row, the logo, the zoom
 * and preset grid, and the direction pad), each centring its content between two expanding
 * spacers. Last, it places the minimise and close buttons directly on the window, sets the tab
 * chain, calls retranslateUi and auto-connects slots by name. Every widget is parented to the
 * window, directly or through a container, so Qt deletes them with it; Ui_Main only holds
 * pointers.
 */
#ifndef PANEL_UI_MAIN_H
#define PANEL_UI_MAIN_H

// The control panel's form, kept in the shape the form compiler gives its
// output: one record of pointers in creation order, setupUi() and
// retranslateUi(). Creation order is also stacking order, so the pad picture
// lies under the pad buttons and the title-bar buttons above every container.

#include "common_button.h"
#include "state_button.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSizePolicy>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

// This expands to nothing unless Qt was built inside a namespace, and it pairs with
// QT_END_NAMESPACE at the end of the file.
QT_BEGIN_NAMESPACE

class Ui_Main
{
public:
    // Only setupUi assigns these pointers, and until then their values are indeterminate, so
    // retranslateUi and any other reader must run after setupUi.
    QWidget *layoutWidget1;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *bottomRowSpacerLeft;
    Common_Button_2 *btn_mirror;
    Common_Button_2 *btn_flip;
    Common_Button_2 *btn_amf;
    Common_Button_2 *btn_near;
    Common_Button_2 *btn_far;
    Common_Button_2 *btn_setting;
    QSpacerItem *bottomRowSpacerRight;
    QWidget *layoutWidget2;
    QHBoxLayout *horizontalLayout_2;
    QSpacerItem *logoSpacerLeft;
    State_Button *btn_logo;
    QSpacerItem *logoSpacerRight;
    QWidget *layoutWidget3;
    QHBoxLayout *horizontalLayout_3;
    QSpacerItem *gridSpacerLeft;
    QGridLayout *gridLayout;
    Common_Button *btn_tele;
    Common_Button *btn_wide;
    Common_Button *btn_set;
    Common_Button *btn_1;
    Common_Button *btn_clear;
    Common_Button *btn_2;
    Common_Button *btn_3;
    Common_Button *btn_4;
    Common_Button *btn_5;
    Common_Button *btn_6;
    Common_Button *btn_7;
    QSpacerItem *gridSpacerRight;
    QWidget *layoutWidget4;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *padSpacerLeft;
    QWidget *widget;
    QLabel *label;
    State_Button *btn_left;
    State_Button *btn_right;
    State_Button *btn_camera;
    State_Button *btn_top;
    State_Button *btn_bottom;
    QSpacerItem *padSpacerRight;
    State_Button *btn_min;
    State_Button *btn_close;

    void setupUi(QWidget *Main)
    {
        // The background rule below selects by the ID #Ui_Main, so it applies only when the window
        // keeps this name. If the caller gave the window a different name before this call, that
        // name is kept and the background rule matches nothing.
        if (Main->objectName().isEmpty())
            Main->setObjectName(QString::fromUtf8("Ui_Main"));
        // This is only the starting size; nothing in setupUi fixes the window's size.
        Main->resize(322, 522);
        Main->setStyleSheet(QString::fromUtf8("#Ui_Main{\n"
                                              "background:url(:/img/bg_all.png);\n"
                                              "}\n"
                                              ""));

        // Bottom row: Mirror, Flip, AF, Near, Far, Settings.
        layoutWidget1 = new QWidget(Main);
        layoutWidget1->setObjectName(QString::fromUtf8("layoutWidget1"));
        // The row runs from x -30 to 357, so it overhangs the 322-wide window by 30 px on the left
        // and 35 px on the right. Its centre at 163.5 therefore sits 2.5 px right of the window
        // centre, and its 30 px height covers y 470 to 500.
        layoutWidget1->setGeometry(QRect(-30, 470, 387, 30));
        horizontalLayout = new QHBoxLayout(layoutWidget1);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        // The two spacers have the same hint and policy, so they split the leftover width equally
        // and centre the six buttons in the row.
        bottomRowSpacerLeft = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(bottomRowSpacerLeft);

        btn_mirror = new Common_Button_2(layoutWidget1);
        btn_mirror->setObjectName(QString::fromUtf8("btn_mirror"));
        // Equal minimum and maximum sizes pin each bottom-row button at 41 by 28, so the layout
        // cannot stretch it.
        btn_mirror->setMinimumSize(QSize(41, 28));
        btn_mirror->setMaximumSize(QSize(41, 28));

        horizontalLayout->addWidget(btn_mirror);

        btn_flip = new Common_Button_2(layoutWidget1);
        btn_flip->setObjectName(QString::fromUtf8("btn_flip"));
        btn_flip->setMinimumSize(QSize(41, 28));
        btn_flip->setMaximumSize(QSize(41, 28));

        horizontalLayout->addWidget(btn_flip);

        btn_amf = new Common_Button_2(layoutWidget1);
        btn_amf->setObjectName(QString::fromUtf8("btn_amf"));
        btn_amf->setMinimumSize(QSize(41, 28));
        btn_amf->setMaximumSize(QSize(41, 28));

        horizontalLayout->addWidget(btn_amf);

        btn_near = new Common_Button_2(layoutWidget1);
        btn_near->setObjectName(QString::fromUtf8("btn_near"));
        btn_near->setMinimumSize(QSize(41, 28));
        btn_near->setMaximumSize(QSize(41, 28));

        horizontalLayout->addWidget(btn_near);

        btn_far = new Common_Button_2(layoutWidget1);
        btn_far->setObjectName(QString::fromUtf8("btn_far"));
        btn_far->setMinimumSize(QSize(41, 28));
        btn_far->setMaximumSize(QSize(41, 28));

        horizontalLayout->addWidget(btn_far);

        btn_setting = new Common_Button_2(layoutWidget1);
        btn_setting->setObjectName(QString::fromUtf8("btn_setting"));
        // Settings is the only wider button in the row, at 58 px, because its label is the
        // longest.
        btn_setting->setMinimumSize(QSize(58, 28));
        btn_setting->setMaximumSize(QSize(58, 28));

        horizontalLayout->addWidget(btn_setting);

        bottomRowSpacerRight =
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(bottomRowSpacerRight);

        // Logo row.
        layoutWidget2 = new QWidget(Main);
        layoutWidget2->setObjectName(QString::fromUtf8("layoutWidget2"));
        // The container is 107 px tall and the logo needs at least 105, which leaves 2 px of slack
        // in the row that spans y 327 to 434.
        layoutWidget2->setGeometry(QRect(0, 327, 321, 107));
        horizontalLayout_2 = new QHBoxLayout(layoutWidget2);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        logoSpacerLeft = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_2->addItem(logoSpacerLeft);

        btn_logo = new State_Button(layoutWidget2);
        btn_logo->setObjectName(QString::fromUtf8("btn_logo"));
        btn_logo->setMinimumSize(QSize(150, 105));
        // With two values, border-image slices 10 px from the top and bottom edges and 4 px from
        // the left and right edges of each picture. The border widths draw those edges at the same
        // size and stretch the middle. The hover and pressed rules swap only the picture.
        btn_logo->setStyleSheet(QString::fromUtf8(
            "QPushButton { background:transparent; border-image:url(:/img/logo_normal.png) 10 4; "
            "border-width: 10 4;}\n"
            "QPushButton:hover{border-image:url(:/img/logo_hover.png) 10 4; border-width: 10 4; "
            "}QPushButton:pressed{ border-image:url(:/img/logo_pressed.png) 10 4; "
            "border-width:10 4;}"));

        horizontalLayout_2->addWidget(btn_logo);

        logoSpacerRight = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_2->addItem(logoSpacerRight);

        // Zoom and preset grid.
        layoutWidget3 = new QWidget(Main);
        layoutWidget3->setObjectName(QString::fromUtf8("layoutWidget3"));
        // The grid spans y 188 to 310, and the pad container spans y 36 to 192, so the two overlap
        // by 4 px. The pad is created later, so it lies on top in that strip.
        layoutWidget3->setGeometry(QRect(-1, 188, 321, 122));
        horizontalLayout_3 = new QHBoxLayout(layoutWidget3);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        gridSpacerLeft = new QSpacerItem(20, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_3->addItem(gridSpacerLeft);

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        // Four rows of 28 px with 2 px between them need 4×28 + 3×2 = 118 px, which fits the 122
        // px container.
        gridLayout->setHorizontalSpacing(15);
        gridLayout->setVerticalSpacing(2);
        btn_tele = new Common_Button(layoutWidget3);
        btn_tele->setObjectName(QString::fromUtf8("btn_tele"));
        btn_tele->setMinimumSize(QSize(105, 28));
        btn_tele->setMaximumSize(QSize(105, 28));

        // The grid has four columns. Tele spans columns 0 to 1 and is pushed left, while Wide
        // spans columns 2 to 3 and is pushed right. Each middle number button spans columns 1 to
        // 2, so the rows read Set, 1, Clear, then 2, 3, 4, then 5, 6, 7.
        gridLayout->addWidget(btn_tele, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);

        btn_wide = new Common_Button(layoutWidget3);
        btn_wide->setObjectName(QString::fromUtf8("btn_wide"));
        btn_wide->setMinimumSize(QSize(105, 28));
        btn_wide->setMaximumSize(QSize(105, 28));

        gridLayout->addWidget(btn_wide, 0, 2, 1, 2, Qt::AlignRight | Qt::AlignVCenter);

        btn_set = new Common_Button(layoutWidget3);
        btn_set->setObjectName(QString::fromUtf8("btn_set"));
        btn_set->setMinimumSize(QSize(66, 28));
        btn_set->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_set, 1, 0, 1, 1, Qt::AlignCenter);

        btn_1 = new Common_Button(layoutWidget3);
        btn_1->setObjectName(QString::fromUtf8("btn_1"));
        btn_1->setMinimumSize(QSize(66, 28));
        btn_1->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_1, 1, 1, 1, 2, Qt::AlignCenter);

        btn_clear = new Common_Button(layoutWidget3);
        btn_clear->setObjectName(QString::fromUtf8("btn_clear"));
        btn_clear->setMinimumSize(QSize(66, 28));
        btn_clear->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_clear, 1, 3, 1, 1, Qt::AlignRight | Qt::AlignVCenter);

        btn_2 = new Common_Button(layoutWidget3);
        btn_2->setObjectName(QString::fromUtf8("btn_2"));
        btn_2->setMinimumSize(QSize(66, 28));
        btn_2->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_2, 2, 0, 1, 1, Qt::AlignCenter);

        btn_3 = new Common_Button(layoutWidget3);
        btn_3->setObjectName(QString::fromUtf8("btn_3"));
        btn_3->setMinimumSize(QSize(66, 28));
        btn_3->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_3, 2, 1, 1, 2, Qt::AlignCenter);

        btn_4 = new Common_Button(layoutWidget3);
        btn_4->setObjectName(QString::fromUtf8("btn_4"));
        btn_4->setMinimumSize(QSize(66, 28));
        btn_4->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_4, 2, 3, 1, 1, Qt::AlignRight | Qt::AlignVCenter);

        btn_5 = new Common_Button(layoutWidget3);
        btn_5->setObjectName(QString::fromUtf8("btn_5"));
        btn_5->setMinimumSize(QSize(66, 28));
        btn_5->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_5, 3, 0, 1, 1, Qt::AlignCenter);

        btn_6 = new Common_Button(layoutWidget3);
        btn_6->setObjectName(QString::fromUtf8("btn_6"));
        btn_6->setMinimumSize(QSize(66, 28));
        btn_6->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_6, 3, 1, 1, 2, Qt::AlignCenter);

        btn_7 = new Common_Button(layoutWidget3);
        btn_7->setObjectName(QString::fromUtf8("btn_7"));
        btn_7->setMinimumSize(QSize(66, 28));
        btn_7->setMaximumSize(QSize(66, 28));

        gridLayout->addWidget(btn_7, 3, 3, 1, 1, Qt::AlignRight | Qt::AlignVCenter);

        // The grid was created without a parent, so this call is what places it inside the row; it
        // is not attached before this point.
        horizontalLayout_3->addLayout(gridLayout);

        gridSpacerRight = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_3->addItem(gridSpacerRight);

        // Direction pad: four arrows around the privacy button, over the pad picture.
        layoutWidget4 = new QWidget(Main);
        layoutWidget4->setObjectName(QString::fromUtf8("layoutWidget4"));
        layoutWidget4->setGeometry(QRect(0, 36, 321, 156));
        horizontalLayout_4 = new QHBoxLayout(layoutWidget4);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        // The 5 px top margin moves the pad down inside its container, so the pad's 150 px box
        // starts at y 41 in window coordinates.
        horizontalLayout_4->setContentsMargins(0, 5, 0, 0);
        padSpacerLeft = new QSpacerItem(28, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_4->addItem(padSpacerLeft);

        widget = new QWidget(layoutWidget4);
        widget->setObjectName(QString::fromUtf8("widget"));
        // The pad's children use absolute geometries with no layout, so only this minimum size
        // tells the row how much room to keep. The children never move when the box is resized.
        widget->setMinimumSize(QSize(150, 150));
        label = new QLabel(widget);
        label->setObjectName(QString::fromUtf8("label"));
        // The picture starts 6 px above the box and ends at y 145, so its top edge is clipped by
        // the box.
        label->setGeometry(QRect(7, -6, 141, 151));
        label->setPixmap(QPixmap(QString::fromUtf8(":/img/circle.png")));
        btn_left = new State_Button(widget);
        btn_left->setObjectName(QString::fromUtf8("btn_left"));
        // The arrows sit around the privacy button: left spans x 14 to 46, right spans 108 to 140,
        // and the camera button spans 53 to 101. Top spans y 7 to 38, and bottom spans y 100 to
        // 131. All five buttons centre near x 77.
        btn_left->setGeometry(QRect(14, 39, 32, 60));
        btn_right = new State_Button(widget);
        btn_right->setObjectName(QString::fromUtf8("btn_right"));
        btn_right->setGeometry(QRect(108, 39, 32, 60));
        btn_camera = new State_Button(widget);
        btn_camera->setObjectName(QString::fromUtf8("btn_camera"));
        btn_camera->setGeometry(QRect(53, 46, 48, 45));
        btn_top = new State_Button(widget);
        btn_top->setObjectName(QString::fromUtf8("btn_top"));
        btn_top->setGeometry(QRect(41, 7, 70, 31));
        btn_bottom = new State_Button(widget);
        btn_bottom->setObjectName(QString::fromUtf8("btn_bottom"));
        btn_bottom->setGeometry(QRect(41, 100, 70, 31));

        horizontalLayout_4->addWidget(widget);

        padSpacerRight = new QSpacerItem(37, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_4->addItem(padSpacerRight);

        // Title-bar buttons, on the window itself.
        btn_min = new State_Button(Main);
        btn_min->setObjectName(QString::fromUtf8("btn_min"));
        btn_min->setGeometry(QRect(253, 16, 14, 14));
        btn_min->setMinimumSize(QSize(14, 14));
        btn_min->setStyleSheet(QString::fromUtf8(
            "QPushButton { background:transparent;border-image:url(:/img/min_n.png) 0 0; "
            "border-width: 0 0;} \n"
            "QPushButton:hover{border-image:url(:/img/min_h.png) 0 0; border-width: 0 0; } \n"
            "QPushButton:pressed{ border-image:url(:/img/min_p.png) 0 0; border-width:0 0;} "));
        btn_close = new State_Button(Main);
        btn_close->setObjectName(QString::fromUtf8("btn_close"));
        btn_close->setGeometry(QRect(274, 16, 14, 14));
        btn_close->setMinimumSize(QSize(14, 14));
        btn_close->setStyleSheet(QString::fromUtf8(
            "QPushButton { background:transparent;border-image:url(:/img/close_n.png) 0 0; "
            "border-width: 0 0;} \n"
            "QPushButton:hover{border-image:url(:/img/close_h.png) 0 0; border-width: 0 0; } \n"
            "QPushButton:pressed{ border-image:url(:/img/close_p.png) 0 0; border-width:0 0;} "));

        // Focus moves from the title-bar buttons through the bottom-row buttons to the logo and
        // the pad, and then through the grid row by row.
        QWidget::setTabOrder(btn_min, btn_close);
        QWidget::setTabOrder(btn_close, btn_mirror);
        QWidget::setTabOrder(btn_mirror, btn_flip);
        QWidget::setTabOrder(btn_flip, btn_near);
        QWidget::setTabOrder(btn_near, btn_far);
        QWidget::setTabOrder(btn_far, btn_setting);
        QWidget::setTabOrder(btn_setting, btn_logo);
        QWidget::setTabOrder(btn_logo, btn_left);
        QWidget::setTabOrder(btn_left, btn_right);
        QWidget::setTabOrder(btn_right, btn_camera);
        QWidget::setTabOrder(btn_camera, btn_top);
        QWidget::setTabOrder(btn_top, btn_bottom);
        QWidget::setTabOrder(btn_bottom, btn_tele);
        QWidget::setTabOrder(btn_tele, btn_wide);
        QWidget::setTabOrder(btn_wide, btn_set);
        QWidget::setTabOrder(btn_set, btn_1);
        QWidget::setTabOrder(btn_1, btn_clear);
        QWidget::setTabOrder(btn_clear, btn_2);
        QWidget::setTabOrder(btn_2, btn_3);
        QWidget::setTabOrder(btn_3, btn_4);
        QWidget::setTabOrder(btn_4, btn_5);
        QWidget::setTabOrder(btn_5, btn_6);
        QWidget::setTabOrder(btn_6, btn_7);

        // This must come after every widget has been created because it dereferences the button
        // pointers.
        retranslateUi(Main);

        // connectSlotsByName matches only slots named on_<objectName>_<signal>. It therefore
        // depends on the object names set above, and it has to run after all of them.
        QMetaObject::connectSlotsByName(Main);
    } // setupUi

    void retranslateUi(QWidget *Main)
    {
        // Every lookup uses the context "Ui_Main", so a translation file must use that context to
        // replace these texts. The -1 means no plural form is chosen.
        Main->setWindowTitle(QCoreApplication::translate("Ui_Main", u8"摄像机云台", nullptr, -1));
        // Only the bottom row and the grid get text. The pad, logo and title-bar buttons get none
        // here, and the logo and title-bar buttons show only their style-sheet pictures.
        btn_mirror->setText(QCoreApplication::translate("Ui_Main", "Mirror", nullptr, -1));
        btn_flip->setText(QCoreApplication::translate("Ui_Main", "Flip", nullptr, -1));
        btn_amf->setText(QCoreApplication::translate("Ui_Main", "AF", nullptr, -1));
        btn_near->setText(QCoreApplication::translate("Ui_Main", "Near", nullptr, -1));
        btn_far->setText(QCoreApplication::translate("Ui_Main", "Far", nullptr, -1));
        btn_setting->setText(QCoreApplication::translate("Ui_Main", "Settings", nullptr, -1));
        // The zoom buttons are labelled Tele and Wide, and Set and Clear share the grid with the
        // seven preset numbers.
        btn_tele->setText(QCoreApplication::translate("Ui_Main", "Tele", nullptr, -1));
        btn_wide->setText(QCoreApplication::translate("Ui_Main", "Wide", nullptr, -1));
        btn_set->setText(QCoreApplication::translate("Ui_Main", "Set", nullptr, -1));
        btn_1->setText(QCoreApplication::translate("Ui_Main", "1", nullptr, -1));
        btn_clear->setText(QCoreApplication::translate("Ui_Main", "Clear", nullptr, -1));
        btn_2->setText(QCoreApplication::translate("Ui_Main", "2", nullptr, -1));
        btn_3->setText(QCoreApplication::translate("Ui_Main", "3", nullptr, -1));
        btn_4->setText(QCoreApplication::translate("Ui_Main", "4", nullptr, -1));
        btn_5->setText(QCoreApplication::translate("Ui_Main", "5", nullptr, -1));
        btn_6->setText(QCoreApplication::translate("Ui_Main", "6", nullptr, -1));
        btn_7->setText(QCoreApplication::translate("Ui_Main", "7", nullptr, -1));
    } // retranslateUi
};

// This closes the block opened by QT_BEGIN_NAMESPACE, so the two must stay paired around the
// class.
QT_END_NAMESPACE

#endif // PANEL_UI_MAIN_H
