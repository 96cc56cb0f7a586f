// keys_down() on the platform the test is started on: under an X server it
// reports a key that another client holds down, and stops reporting it once
// the key is up; elsewhere it says it cannot tell.

#include "keys_down.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QX11Info>
#include <QtTest>

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

class tst_KeysDown : public QObject
{
    Q_OBJECT

private slots:
    void answerFollowsThePlatform();
};

namespace {

// The key goes down or up as the user's keyboard would put it, for the
// whole X server, from another client.
bool xdotool(const char *action, const char *key)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QLatin1String(action), QLatin1String(key)}) == 0;
}

bool isDown(quint32 code)
{
    QVector<quint32> down;
    return keys_down(&down) && down.contains(code);
}

} // namespace

void tst_KeysDown::answerFollowsThePlatform()
{
    QVector<quint32> down{1, 2, 3};
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QVERIFY(!keys_down(&down));
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed (make test installs it)");

    // Nothing held: what was in the list goes.
    QVERIFY(keys_down(&down));
    QCOMPARE(down, QVector<quint32>());

    const quint32 q = XKeysymToKeycode(QX11Info::display(), XK_q);
    const quint32 shift = XKeysymToKeycode(QX11Info::display(), XK_Shift_L);
    QVERIFY(xdotool("keydown", "q"));
    QVERIFY(xdotool("keydown", "Shift_L"));
    QTRY_VERIFY(isDown(q) && isDown(shift));
    QVERIFY(keys_down(&down));
    QCOMPARE(down.size(), 2);
    QVERIFY(xdotool("keyup", "q"));
    QTRY_VERIFY(!isDown(q));
    QVERIFY(isDown(shift));
    QVERIFY(xdotool("keyup", "Shift_L"));
    QTRY_VERIFY(!isDown(shift));
}

QTEST_MAIN(tst_KeysDown)
#include "tst_keys_down.moc"
