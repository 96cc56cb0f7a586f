// detectable_key_repeat() on the platform the test is started on: under an X
// server it asks the server to report held keys without the release of every
// repeat, on the program's own connection, and says so; elsewhere it says no
// and the key hold keeps its wait for a repeat.

#include "detectable_key_repeat.h"

#include <QGuiApplication>
#include <QX11Info>
#include <QtTest>

// Last: Xlib's macros would clash with Qt's names.
#include <X11/XKBlib.h>

class tst_DetectableKeyRepeat : public QObject
{
    Q_OBJECT

private slots:
    void answerFollowsThePlatform();
};

void tst_DetectableKeyRepeat::answerFollowsThePlatform()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QVERIFY(!detectable_key_repeat());
        return;
    }
    QVERIFY(detectable_key_repeat());
    // The server's own word, for this client.
    Bool supported = False;
    QVERIFY(XkbGetDetectableAutoRepeat(QX11Info::display(), &supported));
    QVERIFY(supported);
    // Asked once; the answer stays.
    QVERIFY(detectable_key_repeat());
}

QTEST_MAIN(tst_DetectableKeyRepeat)
#include "tst_detectable_key_repeat.moc"
