// The text buttons: their style sheets, how the meta-object system sees them,
// and the face image each state shows, compared with the image files.

#include "application_style.h"
#include "button_test_support.h"
#include "common_button.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const char kStyle14[] =
    "QPushButton { background:transparent; color:white; font: 75 14pt \"Arial\"; "
    "border-image:url(:/img/btn_normal.png) 4 4; border-width: 4 4;} "
    "QPushButton:hover{border-image:url(:/img/btn_hover.png) 4 4; border-width: 4 4; } "
    "QPushButton:pressed{ border-image:url(:/img/btn_pressed.png) 4 4; border-width:4 4;} ";

const QPoint kFaceCentre(33, 14);
const QSize kFaceSize(66, 28);

// The button is as large as the images, so the border image draws a file
// pixel for pixel and the whole face can be compared with it.
QImage fileImage(const char *path)
{
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
}

QImage shown(QWidget &b)
{
    return b.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

std::unique_ptr<State_Button> makeTextButton(int size)
{
    return makeButton(size == 14 ? QStringLiteral("Common_Button")
                                 : QStringLiteral("Common_Button_2"),
                      kFaceSize);
}

// One row per text-button class, by its font size.
void addTextButtonRows()
{
    QTest::addColumn<int>("size");
    QTest::newRow("Common_Button, 14 pt") << 14;
    QTest::newRow("Common_Button_2, 10 pt") << 10;
}

} // namespace

class tst_CommonButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void styleSheetsCharacterForCharacter();
    void buttonsCarryTheirSheet_data();
    void buttonsCarryTheirSheet();
    void faceFollowsTheDownState_data();
    void faceFollowsTheDownState();
    void faceFollowsThePointer_data();
    void faceFollowsThePointer();
    void spriteIsDrawnOverTheFace();
};

// The faces are compared as the program draws them, with its own style.
void tst_CommonButton::initTestCase()
{
    QApplication::setStyle(new Application_Style);
}

void tst_CommonButton::styleSheetsCharacterForCharacter()
{
    QCOMPARE(gCommonButtonStyle.size(), 305);
    QCOMPARE(gCommonButton2Style.size(), 305);
    QCOMPARE(gCommonButtonStyle, QString::fromLatin1(kStyle14));
    QString tenPoint = QString::fromLatin1(kStyle14);
    tenPoint.replace(QLatin1String("14pt"), QLatin1String("10pt"));
    QCOMPARE(gCommonButton2Style, tenPoint);
}

void tst_CommonButton::buttonsCarryTheirSheet_data()
{
    addTextButtonRows();
}

void tst_CommonButton::buttonsCarryTheirSheet()
{
    QFETCH(int, size);
    std::unique_ptr<State_Button> b = makeTextButton(size);
    QCOMPARE(b->styleSheet(), size == 14 ? gCommonButtonStyle : gCommonButton2Style);

    // No meta-object of their own: the system sees State_Buttons.
    QCOMPARE(b->metaObject(), &State_Button::staticMetaObject);
    QCOMPARE(b->metaObject()->className(), "State_Button");
    QObject *object = b.get();
    QCOMPARE(qobject_cast<State_Button *>(object), b.get());
}

void tst_CommonButton::faceFollowsTheDownState_data()
{
    addTextButtonRows();
}

// Events sent straight to the button: no pointer is over it, so no hover.
void tst_CommonButton::faceFollowsTheDownState()
{
    QFETCH(int, size);
    const QImage normal = fileImage(":/img/btn_normal.png");
    const QImage pressed = fileImage(":/img/btn_pressed.png");
    QVERIFY(normal != pressed);

    std::unique_ptr<State_Button> b = makeTextButton(size);
    QCOMPARE(shown(*b), normal);

    sendMouse(*b, QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(shown(*b), pressed);
    // Held but dragged outside: the toolkit takes its down state back.
    sendMouse(*b, QEvent::MouseMove, QPointF(100, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(shown(*b), normal);
    sendMouse(*b, QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(shown(*b), pressed);
    sendMouse(*b, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(shown(*b), normal);

    // Held from the keyboard: pressed until the key comes up.
    pressByKey(*b);
    QCOMPARE(shown(*b), pressed);
    releaseByKey(*b);
    QCOMPARE(shown(*b), normal);
}

void tst_CommonButton::faceFollowsThePointer_data()
{
    addTextButtonRows();
}

// The pointer is moved as the user moves it: the offscreen platform's cursor
// makes the enter and leave events that decide hover. A press under it is
// hover and pressed at once, where the pressed image must win.
void tst_CommonButton::faceFollowsThePointer()
{
    QFETCH(int, size);
    const QImage normal = fileImage(":/img/btn_normal.png");
    const QImage hover = fileImage(":/img/btn_hover.png");
    const QImage pressed = fileImage(":/img/btn_pressed.png");
    // Three different pictures, or a swap of two could not show.
    QVERIFY(normal != hover && hover != pressed && normal != pressed);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(200, 60);
    std::unique_ptr<State_Button> b = makeTextButton(size);
    b->setParent(&window);
    b->move(10, 10);
    // From outside the window, so that it sees the pointer come in.
    QCursor::setPos(window.geometry().bottomRight() + QPoint(100, 100));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint onButton = b->geometry().center();
    const QPoint offButton(150, 40);

    QTest::mouseMove(&window, offButton);
    QCOMPARE(shown(*b), normal);
    QTest::mouseMove(&window, onButton);
    QVERIFY(b->underMouse());
    QCOMPARE(shown(*b), hover);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
    QVERIFY(b->isDown());
    QCOMPARE(shown(*b), pressed);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
    QCOMPARE(shown(*b), hover);
    QTest::mouseMove(&window, offButton);
    QVERIFY(!b->underMouse());
    QCOMPARE(shown(*b), normal);
}

void tst_CommonButton::spriteIsDrawnOverTheFace()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage sheet(10, 10, QImage::Format_ARGB32);
    sheet.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("dot.png"));
    QVERIFY(sheet.save(path));

    Common_Button b;
    b.resize(kFaceSize);
    b.set_sprite(path, 1);
    const QImage shot = shown(b);
    QCOMPARE(shot.pixel(kFaceCentre), QColor(Qt::red).rgb());
    const QImage face = fileImage(":/img/btn_normal.png");
    QCOMPARE(shot.pixel(10, 14), face.pixel(10, 14));
}

QTEST_MAIN(tst_CommonButton)
#include "tst_common_button.moc"
