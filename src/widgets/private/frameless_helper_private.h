#ifndef WIDGETS_FRAMELESS_HELPER_PRIVATE_H
#define WIDGETS_FRAMELESS_HELPER_PRIVATE_H

#include <QHash>

class FramelessTarget;
class QWidget;

// The helper's table of attached windows and the flags that every record
// reads. Only resizeEnabled has a setter; the others keep their defaults.
class FramelessHelperPrivate
{
public:
    QHash<QWidget *, FramelessTarget *> targets;
    bool moveEnabled = true;
    bool resizeEnabled = true;
    bool outlineResize = false;
    bool outlineMove = false;
};

#endif // WIDGETS_FRAMELESS_HELPER_PRIVATE_H
