#ifndef WIDGETS_COMMON_BUTTON_H
#define WIDGETS_COMMON_BUTTON_H

#include "state_button.h"

#include <QString>

// The two program-wide text-button style sheets: white Arial labels of 14 pt
// and 10 pt on the shared button images.
extern const QString gCommonButtonStyle;
extern const QString gCommonButton2Style;

// Text buttons: State_Buttons whose look is all style sheet. Deliberately
// without Q_OBJECT, so the meta-object system sees them as State_Buttons.
class Common_Button : public State_Button
{
public:
    explicit Common_Button(QWidget *parent = nullptr);
    ~Common_Button() override;
};

class Common_Button_2 : public State_Button
{
public:
    explicit Common_Button_2(QWidget *parent = nullptr);
    ~Common_Button_2() override;
};

#endif // WIDGETS_COMMON_BUTTON_H
