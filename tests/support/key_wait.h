#ifndef TESTS_SUPPORT_KEY_WAIT_H
#define TESTS_SUPPORT_KEY_WAIT_H

#include "key_hold.h"

#include <QEventLoop>
#include <QTimer>

// Runs the event loop until a timer of the key hold's wait for a repeat,
// started now, has fired. Timers fire in the order of their deadlines, so
// every key release waiting now has then been decided, however late a loaded
// machine runs them.
inline void settleKeyWaits()
{
    QEventLoop loop;
    QTimer::singleShot(kKeyRepeatWaitMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

#endif // TESTS_SUPPORT_KEY_WAIT_H
