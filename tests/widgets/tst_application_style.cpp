// The program's style, on the settings dialog: the look comes from the
// images and sheets alone. A focus that came from the mouse draws no frame
// over the white-balance Auto box, the keyboard's focus still does, also
// when it comes back from another window or a popup, and the shortcut
// underlines of "&Default" and "&OK" show only while Alt is held.

#include "application_style.h"
#include "camera_state_guard.h"
#include "fake_platform.h"
#include "setting.h"
#include "settings_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

namespace {

const QString kTickNormal = ":/CheckButton/checkbox_tick_normal.png";
const QString kTickHover = ":/CheckButton/checkbox_tick_highlight.png";
const QString kUnchecked = ":/CheckButton/checkbox_normal.png";

// The shown, active dialog with its white-balance Auto box.
struct Fixture
{
    Fixture() : box(dialog.findChild<QCheckBox *>("chk_white_balance")) {}

    // Pixels of the box's indicator that differ from `path`.
    int differing(const QString &path) const
    {
        return pixels_differing(drawn(box), indicator_rect(box), resource_image(path));
    }
    // A point of the dialog on no control: the bottom left of the button row.
    QPoint nowhere() const { return QPoint(20, dialog.height() - 20); }

    // No slot writes while the dialog is not live; should one, it finds no
    // camera rather than the machine's.
    FakePlatform fake;
    CameraStateGuard cameraState;
    Setting dialog{nullptr};
    QCheckBox *box;
};

} // namespace

class tst_ApplicationStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transparentButtonStaysTransparent();
    void mouseFocusDrawsNoFrame_data();
    void mouseFocusDrawsNoFrame();
    void keyboardFocusDrawsFrameUntilTheMouseTakesIt();
    void keyboardFocusKeepsItsFrameWhenItComesBack_data();
    void keyboardFocusKeepsItsFrameWhenItComesBack();
    void underlinesOnlyWhileAltIsHeld_data();
    void underlinesOnlyWhileAltIsHeld();
};

void tst_ApplicationStyle::initTestCase()
{
    QApplication::setStyle(new Application_Style);
}

// The reason for the base style: a push button whose sheet says only
// "background:transparent" lets its parent show through (the pad under the
// panel's arrows).
void tst_ApplicationStyle::transparentButtonStaysTransparent()
{
    QWidget parent;
    parent.resize(60, 40);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::red);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    QPushButton button(&parent);
    button.setStyleSheet("QPushButton{background:transparent;}");
    button.setGeometry(10, 10, 40, 20);
    const QImage shot = parent.grab().toImage();
    QCOMPARE(shot.pixelColor(30, 20), QColor(Qt::red));
}

void tst_ApplicationStyle::mouseFocusDrawsNoFrame_data()
{
    QTest::addColumn<bool>("mouseStays");
    QTest::addColumn<QString>("image");
    QTest::newRow("under the mouse") << true << kTickHover;
    QTest::newRow("mouse gone") << false << kTickNormal;
}

// The box keeps the focus that the click gave it, and shows its image and
// nothing else.
void tst_ApplicationStyle::mouseFocusDrawsNoFrame()
{
    QFETCH(bool, mouseStays);
    QFETCH(QString, image);

    Fixture f;
    QVERIFY(show_active(&f.dialog));
    click_mouse(f.box, indicator_rect(f.box).center());
    if (!mouseStays)
        move_mouse(&f.dialog, f.nowhere());
    QVERIFY(f.box->isChecked());
    QVERIFY(f.box->hasFocus());
    QCOMPARE(f.box->underMouse(), mouseStays);
    QCOMPARE(f.differing(image), 0);
}

// The frame is what shows a keyboard user where Tab went; once the mouse
// has moved the focus, the box comes back to it without one.
void tst_ApplicationStyle::keyboardFocusDrawsFrameUntilTheMouseTakesIt()
{
    Fixture f;
    QVERIFY(show_active(&f.dialog));
    auto *before = f.dialog.findChild<QLineEdit *>("edt_white_balance");
    click_mouse(before, before->rect().center());
    QVERIFY(before->hasFocus());
    QTest::keyClick(f.dialog.windowHandle(), Qt::Key_Tab);
    QVERIFY(f.box->hasFocus());
    QVERIFY(f.differing(kUnchecked) > 0);

    click_mouse(before, before->rect().center());
    QVERIFY(before->hasFocus());
    click_mouse(f.box, indicator_rect(f.box).center());
    QVERIFY(f.box->isChecked());
    QVERIFY(f.box->hasFocus());
    QCOMPARE(f.differing(kTickHover), 0);
}

void tst_ApplicationStyle::keyboardFocusKeepsItsFrameWhenItComesBack_data()
{
    QTest::addColumn<bool>("popup");
    QTest::newRow("another window activated and left") << false;
    QTest::newRow("a popup opened and closed") << true;
}

// The focus leaves the window and comes back to the box that Tab gave it
// to: the box still shows where the keyboard is.
void tst_ApplicationStyle::keyboardFocusKeepsItsFrameWhenItComesBack()
{
    QFETCH(bool, popup);

    Fixture f;
    QVERIFY(show_active(&f.dialog));
    auto *before = f.dialog.findChild<QLineEdit *>("edt_white_balance");
    click_mouse(before, before->rect().center());
    QTest::keyClick(f.dialog.windowHandle(), Qt::Key_Tab);
    QVERIFY(f.box->hasFocus());
    const QImage framed = drawn(f.box);
    QVERIFY(f.differing(kUnchecked) > 0);

    if (popup) {
        QMenu menu;
        menu.addAction(QStringLiteral("Item"));
        menu.popup(f.dialog.mapToGlobal(f.nowhere()));
        // The box stays the focus widget, told by a focus-out and a
        // focus-in, both for the popup.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.close();
    } else {
        QWidget other;
        QVERIFY(show_active(&other));
        QVERIFY(!f.box->hasFocus());
        QVERIFY(show_active(&f.dialog));
    }
    QTRY_VERIFY(f.box->hasFocus());
    QCOMPARE(drawn(f.box), framed);
}

void tst_ApplicationStyle::underlinesOnlyWhileAltIsHeld_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("leaveWindow");
    QTest::newRow("Default, Alt released") << "btn_default"
                                           << "Default" << false;
    QTest::newRow("OK, Alt released") << "btn_ok"
                                      << "OK" << false;
    QTest::newRow("Default, window left with Alt down") << "btn_default"
                                                        << "Default" << true;
}

// A button draws its text exactly as the same text without the mnemonic
// mark, except while Alt is down in its window. Leaving the window with Alt
// down (Alt+Tab) sends the release elsewhere, so leaving ends it too.
void tst_ApplicationStyle::underlinesOnlyWhileAltIsHeld()
{
    QFETCH(QString, button);
    QFETCH(QString, plain);
    QFETCH(bool, leaveWindow);

    Fixture f;
    QVERIFY(show_active(&f.dialog));
    auto *target = f.dialog.findChild<QPushButton *>(button);
    const QString text = target->text();
    QCOMPARE(text, "&" + plain);
    target->setText(plain);
    const QImage withoutMark = drawn(target);
    target->setText(text);
    QCOMPARE(drawn(target), withoutMark);

    QTest::keyPress(f.dialog.windowHandle(), Qt::Key_Alt);
    QVERIFY(drawn(target) != withoutMark);
    // The other windows keep theirs hidden.
    QPushButton elsewhere("&" + plain);
    QPushButton elsewherePlain(plain);
    elsewhere.resize(target->size());
    elsewherePlain.resize(target->size());
    QCOMPARE(drawn(&elsewhere), drawn(&elsewherePlain));

    if (leaveWindow) {
        QWidget other;
        QVERIFY(show_active(&other));
    } else {
        QTest::keyRelease(f.dialog.windowHandle(), Qt::Key_Alt);
    }
    QCOMPARE(drawn(target), withoutMark);
}

QTEST_MAIN(tst_ApplicationStyle)
#include "tst_application_style.moc"
