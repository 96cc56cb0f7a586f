/*
 * Gives the two text-button kinds their look. Each constructor applies one shared sheet with the
 * same normal, hover and pressed border images. The sheets differ only in font size: 14pt for
 * Common_Button and 10pt for Common_Button_2.
 */
#include "common_button.h"

#include <QLatin1String>

// Both sheets are built here, in this order, during static initialisation:
// forms only create text buttons once main runs.
const QString gCommonButtonStyle = QLatin1String(
    "QPushButton { background:transparent; color:white; font: 75 14pt \"Arial\"; "
    "border-image:url(:/img/btn_normal.png) 4 4; border-width: 4 4;} "
    "QPushButton:hover{border-image:url(:/img/btn_hover.png) 4 4; border-width: 4 4; } "
    "QPushButton:pressed{ border-image:url(:/img/btn_pressed.png) 4 4; border-width:4 4;} ");

const QString gCommonButton2Style = QLatin1String(
    "QPushButton { background:transparent; color:white; font: 75 10pt \"Arial\"; "
    "border-image:url(:/img/btn_normal.png) 4 4; border-width: 4 4;} "
    "QPushButton:hover{border-image:url(:/img/btn_hover.png) 4 4; border-width: 4 4; } "
    "QPushButton:pressed{ border-image:url(:/img/btn_pressed.png) 4 4; border-width:4 4;} ");

Common_Button::Common_Button(QWidget *parent) : State_Button(parent)
{
    setStyleSheet(gCommonButtonStyle);
}

Common_Button::~Common_Button() = default;

// This smaller-font kind is the one the settings form uses for Default and OK.
Common_Button_2::Common_Button_2(QWidget *parent) : State_Button(parent)
{
    setStyleSheet(gCommonButton2Style);
}

Common_Button_2::~Common_Button_2() = default;
