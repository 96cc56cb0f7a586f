// The panel's widget tree and window state right after start-up, checked
// against the layout the panel is drawn for: what a user sees before touching
// anything, and what the other parts of the panel rely on finding.

#include "main_widget.h"

#include "application_style.h"
#include "common_button.h"
#include "recording_translator.h"
#include "state_button.h"
#include "ui_main.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTest>
#include <QTranslator>

#include <memory>

// Registering QMargins as a metatype lets containerLayouts_data use it as a column type, because
// QTest::addColumn and QFETCH work only with registered types.
Q_DECLARE_METATYPE(QMargins)

class tst_PanelForm : public QObject
{
    Q_OBJECT

private slots:
    // Drawn as the program draws, with its own style.
    void initTestCase() { QApplication::setStyle(new Application_Style); }
    // Builds a fresh panel before every test function. State that one test changes, such as
    // background height, camera icon, position or removed connections, therefore never reaches the
    // next test.
    void init();
    // Destroys the panel after each test. When a test has already reset the pointer itself, as
    // helperEndsBeforeTheWidgets does, resetting it again does nothing.
    void cleanup();

    void formOnItsOwn();
    void windowAfterStart();
    void everyButtonRefusesFocus();
    void focusStaysOnWindowAfterClick();
    // Each _data function fills the rows for the test of the same name. QTest then runs that test
    // once per row, and the test reads the row's values with QFETCH.
    void widgetTable_data();
    void widgetTable();
    void creationOrder();
    void containerLayouts_data();
    void containerLayouts();
    void gridCells_data();
    void gridCells();
    void padPicture();
    void styleSheets_data();
    void styleSheets();
    void textButtonsKeepSharedSheet();
    void captions_data();
    void captions();
    void everyTextUsesTheFormContext();
    void titleAndTabChain();
    void slotTable();
    void wiringTable_data();
    void wiringTable();
    void backgroundSwitch_data();
    void backgroundSwitch();
    void cameraIcon();
    void arrowSprites_data();
    void arrowSprites();
    void sheetImageByState_data();
    void sheetImageByState();
    void longClickThresholds_data();
    void longClickThresholds();
    void helperEndsBeforeTheWidgets();
    void dragByBackground_data();
    void dragByBackground();

private:
    // Finds a descendant widget of the current panel by object name. When there is no match it
    // aborts the whole run with qFatal instead of returning null, so callers use the result
    // without checking it.
    QWidget *child(const char *name) const;

    // The panel under test, owned here. It is valid only inside a test function, between init and
    // cleanup.
    std::unique_ptr<Main_Widget> m_panel;
};

QWidget *tst_PanelForm::child(const char *name) const
{
    // findChild searches recursively. Names nested inside containers, such as the pad buttons
    // under "widget", are therefore found. When a name repeats, only one match comes back, so
    // widgetTable checks that each name is unique.
    QWidget *w = m_panel->findChild<QWidget *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

void tst_PanelForm::init()
{
    m_panel = std::make_unique<Main_Widget>();
}

void tst_PanelForm::cleanup()
{
    m_panel.reset();
}

// Exercises the generated form apart from Main_Widget. setupUi runs on a bare QWidget, then the
// form record is destroyed while its widgets live on under the window.
void tst_PanelForm::formOnItsOwn()
{
    // A plain record of pointers: nothing else in it, and it owns nothing.
    static_assert(sizeof(Ui_Main) == 44 * sizeof(void *), "44 pointers");

    QWidget window;
    // The record is held in a unique_ptr so it can be destroyed before the window. That shows
    // whether the widgets depend on the record.
    auto ui = std::make_unique<Ui_Main>();
    // Before setupUi runs, the record's pointers are still null; setupUi is what fills them.
    QCOMPARE(ui->btn_close, nullptr);
    ui->setupUi(&window);
    // The bare window had no object name, so setupUi gives it the form's name. The named window
    // below covers the opposite case.
    QCOMPARE(window.objectName(), QStringLiteral("Ui_Main"));
    // 322x522 is the size the form sets. Main_Widget later settles on 321 wide and either 456 or
    // 522 tall, as the window tests check.
    QCOMPARE(window.size(), QSize(322, 522));
    QCOMPARE(ui->btn_logo, window.findChild<State_Button *>(QStringLiteral("btn_logo")));
    QCOMPARE(ui->gridLayout, window.findChild<QGridLayout *>(QStringLiteral("gridLayout")));
    QCOMPARE(ui->label->parentWidget(), ui->widget);
    // The spacers stored in the record are the same objects that sit in the layouts. The bottom
    // row's left spacer is item 0, and the pad row's right spacer is item 2 of spacer, widget,
    // spacer.
    QCOMPARE(ui->bottomRowSpacerLeft, ui->horizontalLayout->itemAt(0)->spacerItem());
    QCOMPARE(ui->padSpacerRight, ui->horizontalLayout_4->itemAt(2)->spacerItem());
    // Counting widgets before and after destroying the record proves that deleting the record
    // frees none of them.
    const int widgets = window.findChildren<QWidget *>().size();
    ui.reset();
    QCOMPARE(window.findChildren<QWidget *>().size(), widgets);

    // A window that has a name already keeps it.
    QWidget named;
    named.setObjectName(QStringLiteral("panel"));
    // Brace initialisation starts every pointer of the record at null before setupUi.
    Ui_Main other{};
    other.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("panel"));
}

void tst_PanelForm::windowAfterStart()
{
    // With no set_background call, the panel starts at the short 321x456 size. That is the same
    // size backgroundSwitch expects after set_background(false).
    QCOMPARE(m_panel->size(), QSize(321, 456));
    QCOMPARE(m_panel->objectName(), QStringLiteral("Ui_Main"));
    QVERIFY(m_panel->isWindow());
    // The window is frameless but keeps the plain top-level window type; the frameless hint is
    // only OR-ed into the flags.
    QVERIFY(m_panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_panel->windowType(), Qt::Window);
    // The background's transparent pixels show through the translucent window itself, so no mask
    // is set.
    QVERIFY(m_panel->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(m_panel->mask().isEmpty());
    // The class name confirms that Main_Widget has its own meta-object, which slotTable and
    // wiringTable rely on.
    QCOMPARE(m_panel->metaObject()->className(), "Main_Widget");
    // The drag helper is attached: it switches these on for the window.
    QVERIFY(m_panel->testAttribute(Qt::WA_MouseTracking));
    QVERIFY(m_panel->testAttribute(Qt::WA_Hover));
    // No resize limits: the window simply takes its background's size.
    QCOMPARE(m_panel->minimumSize(), QSize(0, 0));

    // After show, focus sits on the window itself because no button accepts focus. Showing the
    // window also leaves its size unchanged.
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
    QCOMPARE(QApplication::focusWidget(), m_panel.get());
    QCOMPARE(m_panel->size(), QSize(321, 456));
}

void tst_PanelForm::everyButtonRefusesFocus()
{
    // findChildren is recursive, so the total of 25 counts every level: 6 in the bottom row, 1
    // logo, 11 in the grid, 5 on the pad and 2 in the title bar.
    const QList<QPushButton *> buttons = m_panel->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 25);
    for (const QPushButton *b : buttons) {
        QVERIFY2(b->focusPolicy() == Qt::NoFocus, qPrintable(b->objectName()));
        // Every push button on the panel must be a State_Button or one of its subclasses. QVERIFY2
        // names the offending button when this fails.
        QVERIFY2(qobject_cast<const State_Button *>(b), qPrintable(b->objectName()));
    }
}

void tst_PanelForm::focusStaysOnWindowAfterClick()
{
    // The full 522-high background brings the bottom row (y 470 to 500) inside the window, so
    // btn_mirror and btn_amf can really be clicked.
    m_panel->set_background(true);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
    // One button from each region is clicked: the grid, the logo row and the bottom row. The point
    // (3, 3) is relative to each button.
    for (const char *name : {"btn_set", "btn_logo", "btn_mirror", "btn_amf"}) {
        QTest::mouseClick(child(name), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(QApplication::focusWidget(), m_panel.get());
    }
    // With no focusable child, Tab has nowhere to move, so focus stays on the window.
    QTest::keyClick(m_panel.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_panel.get());
}

void tst_PanelForm::widgetTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QByteArray>("inherits");
    QTest::addColumn<QRect>("geometry"); // null: placed by a layout
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    const QSize none(0, 0);
    // 16777215 is the toolkit's default maximum widget size, so this value means no maximum was
    // set.
    const QSize unlimited(16777215, 16777215);
    // Adds one data row named after the widget, so a failure names the widget it concerns.
    auto row = [&](const char *name, const char *parent, const char *cls, QRect geo, QSize min,
                   QSize max) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                            << QByteArray(cls) << geo << min << max;
    };
    // The bottom-row container starts at x -30 and is 387 wide, so it spans -30 to 357 and reaches
    // past both sides of the 321-wide window. Its top at 470 also lies below the short 456-high
    // window.
    row("layoutWidget1", "Ui_Main", "QWidget", QRect(-30, 470, 387, 30), none, unlimited);
    // A minimum equal to the maximum fixes each bottom-row button's size, so its layout cannot
    // stretch it.
    row("btn_mirror", "layoutWidget1", "Common_Button_2", QRect(), QSize(41, 28), QSize(41, 28));
    row("btn_flip", "layoutWidget1", "Common_Button_2", QRect(), QSize(41, 28), QSize(41, 28));
    row("btn_amf", "layoutWidget1", "Common_Button_2", QRect(), QSize(41, 28), QSize(41, 28));
    row("btn_near", "layoutWidget1", "Common_Button_2", QRect(), QSize(41, 28), QSize(41, 28));
    row("btn_far", "layoutWidget1", "Common_Button_2", QRect(), QSize(41, 28), QSize(41, 28));
    row("btn_setting", "layoutWidget1", "Common_Button_2", QRect(), QSize(58, 28), QSize(58, 28));
    row("layoutWidget2", "Ui_Main", "QWidget", QRect(0, 327, 321, 107), none, unlimited);
    // The logo has a minimum but no maximum, so its layout decides its final size.
    // sheetImageByState then needs that size to equal the logo images' size.
    row("btn_logo", "layoutWidget2", "State_Button", QRect(), QSize(150, 105), unlimited);
    row("layoutWidget3", "Ui_Main", "QWidget", QRect(-1, 188, 321, 122), none, unlimited);
    row("btn_tele", "layoutWidget3", "Common_Button", QRect(), QSize(105, 28), QSize(105, 28));
    row("btn_wide", "layoutWidget3", "Common_Button", QRect(), QSize(105, 28), QSize(105, 28));
    for (const char *n :
         {"btn_set", "btn_1", "btn_clear", "btn_2", "btn_3", "btn_4", "btn_5", "btn_6", "btn_7"})
        row(n, "layoutWidget3", "Common_Button", QRect(), QSize(66, 28), QSize(66, 28));
    // This container spans y 36 to 192 and the grid's container starts at 188. The four rows where
    // they overlap are what creationOrder probes.
    row("layoutWidget4", "Ui_Main", "QWidget", QRect(0, 36, 321, 156), none, unlimited);
    row("widget", "layoutWidget4", "QWidget", QRect(), QSize(150, 150), unlimited);
    // The label starts 6 pixels above its parent's top edge. Its 141x151 picture underlies the
    // five pad buttons placed on it by absolute geometry.
    row("label", "widget", "QLabel", QRect(7, -6, 141, 151), none, unlimited);
    row("btn_left", "widget", "State_Button", QRect(14, 39, 32, 60), none, unlimited);
    row("btn_right", "widget", "State_Button", QRect(108, 39, 32, 60), none, unlimited);
    row("btn_camera", "widget", "State_Button", QRect(53, 46, 48, 45), none, unlimited);
    row("btn_top", "widget", "State_Button", QRect(41, 7, 70, 31), none, unlimited);
    row("btn_bottom", "widget", "State_Button", QRect(41, 100, 70, 31), none, unlimited);
    // The title-bar buttons sit directly on the window with fixed positions, 21 pixels apart,
    // outside every layout.
    row("btn_min", "Ui_Main", "State_Button", QRect(253, 16, 14, 14), QSize(14, 14), unlimited);
    row("btn_close", "Ui_Main", "State_Button", QRect(274, 16, 14, 14), QSize(14, 14), unlimited);
}

void tst_PanelForm::widgetTable()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QByteArray, inherits);
    QFETCH(QRect, geometry);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    // Looking the name up as a list, rather than with child(), lets the test require exactly one
    // widget of that name.
    const QList<QWidget *> found = m_panel->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *w = found.first();
    // The window's own object name is "Ui_Main", so rows whose parent is the window use that name.
    QCOMPARE(w->parentWidget()->objectName(), parentName);
    // The text buttons have no meta-object of their own: they are
    // State_Buttons to it, and only a C++ cast tells them apart.
    if (inherits == "Common_Button") {
        QVERIFY(dynamic_cast<Common_Button *>(w));
        QCOMPARE(w->metaObject()->className(), "State_Button");
    } else if (inherits == "Common_Button_2") {
        QVERIFY(dynamic_cast<Common_Button_2 *>(w));
        QCOMPARE(w->metaObject()->className(), "State_Button");
    } else {
        QCOMPARE(QByteArray(w->metaObject()->className()), inherits);
        // For every other class the meta-object name must match exactly, and the widget must not
        // secretly be one of the text-button classes.
        QVERIFY(!dynamic_cast<Common_Button *>(w) && !dynamic_cast<Common_Button_2 *>(w));
    }
    // Rows with a null rectangle are placed by a layout, whose result is not fixed by the form, so
    // their geometry is not compared.
    if (!geometry.isNull()) {
        // The window is 321 wide: widgets reaching beyond it keep their geometry.
        QCOMPARE(w->geometry(), geometry);
    }
    QCOMPARE(w->minimumSize(), minimum);
    QCOMPARE(w->maximumSize(), maximum);
}

void tst_PanelForm::creationOrder()
{
    // Siblings stack in creation order: the pad picture below the pad buttons,
    // the title-bar buttons above every container.
    auto names = [](const QObject *parent) {
        // children() also lists layouts, so only widgets are kept. Their order is the order in
        // which they were created.
        QStringList out;
        for (const QObject *o : parent->children())
            if (o->isWidgetType())
                out << o->objectName();
        return out;
    };
    // The title-bar buttons are created last, so they paint above all four containers.
    QCOMPARE(names(m_panel.get()), QStringList({"layoutWidget1", "layoutWidget2", "layoutWidget3",
                                                "layoutWidget4", "btn_min", "btn_close"}));
    QCOMPARE(names(child("widget")), QStringList({"label", "btn_left", "btn_right", "btn_camera",
                                                  "btn_top", "btn_bottom"}));
    QCOMPARE(names(child("layoutWidget1")), QStringList({"btn_mirror", "btn_flip", "btn_amf",
                                                         "btn_near", "btn_far", "btn_setting"}));
    QCOMPARE(names(child("layoutWidget3")),
             QStringList({"btn_tele", "btn_wide", "btn_set", "btn_1", "btn_clear", "btn_2", "btn_3",
                          "btn_4", "btn_5", "btn_6", "btn_7"}));

    // Where layoutWidget4 overlaps the grid (rows 188 to 191) it lies above.
    m_panel->set_background(true);
    // The point (160, 190) lies in both the grid's container (188 to 310) and the pad's container
    // (36 to 192). childAt returns the topmost widget, so the pad side must win.
    const QPoint overlap(160, 190);
    QWidget *top = m_panel->childAt(overlap);
    QVERIFY(top);
    // childAt returns the deepest widget under the point, which may be the pad widget or its
    // label, so any descendant of the pad container is accepted.
    QVERIFY(top == child("layoutWidget4") || child("layoutWidget4")->isAncestorOf(top));
}

void tst_PanelForm::containerLayouts_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("leftSpacer");
    QTest::addColumn<QSize>("rightSpacer");
    QTest::addColumn<QStringList>("contents");

    // The bottom row is centred by two 40x20 expanding spacers around its six buttons.
    QTest::newRow("bottom row") << "layoutWidget1"
                                << "horizontalLayout" << QMargins(0, 0, 0, 0) << QSize(40, 20)
                                << QSize(40, 20)
                                << QStringList({"btn_mirror", "btn_flip", "btn_amf", "btn_near",
                                                "btn_far", "btn_setting"});
    QTest::newRow("logo row") << "layoutWidget2"
                              << "horizontalLayout_2" << QMargins(0, 0, 0, 0) << QSize(40, 20)
                              << QSize(40, 20) << QStringList({"btn_logo"});
    QTest::newRow("grid row") << "layoutWidget3"
                              << "horizontalLayout_3" << QMargins(0, 0, 0, 0) << QSize(20, 17)
                              << QSize(20, 20) << QStringList({"gridLayout"});
    // The pad row has a top margin of 5 and unequal spacers of 28 and 37, which shifts the pad off
    // centre.
    QTest::newRow("pad row") << "layoutWidget4"
                             << "horizontalLayout_4" << QMargins(0, 5, 0, 0) << QSize(28, 17)
                             << QSize(37, 17) << QStringList({"widget"});
}

void tst_PanelForm::containerLayouts()
{
    QFETCH(QString, container);
    QFETCH(QString, layoutName);
    QFETCH(QMargins, margins);
    QFETCH(QSize, leftSpacer);
    QFETCH(QSize, rightSpacer);
    QFETCH(QStringList, contents);

    // qobject_cast yields null if the container's layout is not a horizontal box, and the QVERIFY
    // below then stops the row.
    auto *box = qobject_cast<QHBoxLayout *>(child(container.toLatin1().constData())->layout());
    QVERIFY(box);
    QCOMPARE(box->objectName(), layoutName);
    QCOMPARE(box->contentsMargins(), margins);
    // Each box holds its contents plus the two spacers at either end; for example, the bottom row
    // has 6 + 2 = 8 items.
    QCOMPARE(box->count(), contents.size() + 2);

    // Spacers are compared by size hint and policy. Expanding horizontally, they share the
    // leftover width and centre the contents between them.
    auto checkSpacer = [](QLayoutItem *item, QSize size) {
        QSpacerItem *spacer = item->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), size);
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    };
    checkSpacer(box->itemAt(0), leftSpacer);
    checkSpacer(box->itemAt(box->count() - 1), rightSpacer);
    // The items between the spacers are checked in order. An item can be a widget or a nested
    // layout, since the grid row holds the grid layout itself.
    for (int i = 0; i < contents.size(); ++i) {
        QLayoutItem *item = box->itemAt(i + 1);
        const QObject *o = item->widget() ? static_cast<QObject *>(item->widget())
                                          : static_cast<QObject *>(item->layout());
        QVERIFY(o);
        QCOMPARE(o->objectName(), contents.at(i));
        // Zero stretch and no alignment leave each middle item's size and position entirely to the
        // spacers and its own size limits.
        QCOMPARE(box->stretch(i + 1), 0);
        QCOMPARE(item->alignment(), Qt::Alignment());
    }
}

void tst_PanelForm::gridCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnSpan");
    QTest::addColumn<int>("alignment");

    // Alignments are stored as plain ints, because the flag type is compared by value here. left
    // is AlignLeft | AlignVCenter, and right is the mirror of it.
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int centre = Qt::AlignCenter;
    // Row 0 splits four columns between tele (columns 0 to 1) and wide (2 to 3). Rows 1 to 3 each
    // hold a one-column button centred in column 0, a two-column button in columns 1 to 2, and a
    // right-aligned one in column 3.
    QTest::newRow("tele") << "btn_tele" << 0 << 0 << 2 << left;
    QTest::newRow("wide") << "btn_wide" << 0 << 2 << 2 << right;
    QTest::newRow("set") << "btn_set" << 1 << 0 << 1 << centre;
    QTest::newRow("1") << "btn_1" << 1 << 1 << 2 << centre;
    QTest::newRow("clear") << "btn_clear" << 1 << 3 << 1 << right;
    QTest::newRow("2") << "btn_2" << 2 << 0 << 1 << centre;
    QTest::newRow("3") << "btn_3" << 2 << 1 << 2 << centre;
    QTest::newRow("4") << "btn_4" << 2 << 3 << 1 << right;
    QTest::newRow("5") << "btn_5" << 3 << 0 << 1 << centre;
    QTest::newRow("6") << "btn_6" << 3 << 1 << 2 << centre;
    QTest::newRow("7") << "btn_7" << 3 << 3 << 1 << right;
}

void tst_PanelForm::gridCells()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columnSpan);
    QFETCH(int, alignment);

    // The grid is nested inside the grid container's horizontal box, so its QObject parent is that
    // box and not a widget.
    auto *grid = m_panel->findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    QCOMPARE(grid->parent(), child("layoutWidget3")->layout());
    QCOMPARE(grid->horizontalSpacing(), 15);
    QCOMPARE(grid->verticalSpacing(), 2);
    // The 11 items are tele, wide, set, clear and the digits 1 to 7.
    QCOMPARE(grid->count(), 11);

    // indexOf returns -1 for a widget that is not in the grid, which the next check rejects.
    const int index = grid->indexOf(child(name.toLatin1().constData()));
    QVERIFY(index >= 0);
    int r, c, rs, cs;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    QCOMPARE(rs, 1);
    QCOMPARE(cs, columnSpan);
    QCOMPARE(int(grid->itemAt(index)->alignment()), alignment);
}

void tst_PanelForm::padPicture()
{
    auto *label = qobject_cast<QLabel *>(child("label"));
    QVERIFY(label);
    // This overload of pixmap returns the label's pixmap by value, not as a pointer.
    const QPixmap picture = label->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    // Both images are converted to the same format first, so only their pixels are compared, not
    // how each one is stored.
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/img/circle.png")).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(label->text().isEmpty());
    // The picture is drawn at its own size, not scaled to the label.
    QVERIFY(!label->hasScaledContents());
}

void tst_PanelForm::styleSheets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("sheet");

    // The length is checked apart from the text, so a failure shows at once whether characters
    // were added or lost.
    QTest::newRow("window") << "Ui_Main" << 46
                            << QStringLiteral("#Ui_Main{\nbackground:url(:/img/bg_all.png);\n}\n");
    // The logo's border image uses slices of 10 and 4 with matching border widths, in the normal,
    // hover and pressed states alike.
    QTest::newRow("logo")
        << "btn_logo" << 276
        << QStringLiteral("QPushButton { background:transparent; "
                          "border-image:url(:/img/logo_normal.png) 10 4; border-width: 10 4;}\n"
                          "QPushButton:hover{border-image:url(:/img/logo_hover.png) 10 4; "
                          "border-width: 10 4; }QPushButton:pressed{ "
                          "border-image:url(:/img/logo_pressed.png) 10 4; border-width:10 4;}");
    QTest::newRow("minimise")
        << "btn_min" << 255
        << QStringLiteral("QPushButton { background:transparent;border-image:url(:/img/min_n.png) "
                          "0 0; border-width: 0 0;} \nQPushButton:hover{border-image:url(:/img/"
                          "min_h.png) 0 0; border-width: 0 0; } \nQPushButton:pressed{ "
                          "border-image:url(:/img/min_p.png) 0 0; border-width:0 0;} ");
    QTest::newRow("close")
        << "btn_close" << 261
        << QStringLiteral("QPushButton { background:transparent;border-image:url(:/img/"
                          "close_n.png) 0 0; border-width: 0 0;} \nQPushButton:hover{border-"
                          "image:url(:/img/close_h.png) 0 0; border-width: 0 0; } \nQPushButton:"
                          "pressed{ border-image:url(:/img/close_p.png) 0 0; border-width:0 0;} ");
    // The pad buttons keep the sheet the button sets for itself.
    for (const char *n : {"btn_left", "btn_right", "btn_camera", "btn_top", "btn_bottom"})
        QTest::newRow(n) << n << 36 << QStringLiteral("QPushButton{background:transparent;}");
}

void tst_PanelForm::styleSheets()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(QString, sheet);

    // The "Ui_Main" row means the window itself, because child() searches only its descendants.
    const QWidget *w = name == QLatin1String("Ui_Main")
                           ? m_panel.get()
                           : static_cast<const QWidget *>(child(name.toLatin1().constData()));
    QCOMPARE(w->styleSheet().size(), length);
    QCOMPARE(w->styleSheet(), sheet);
}

void tst_PanelForm::textButtonsKeepSharedSheet()
{
    // The form sets no sheet of its own on a text button: the class's sheet stays.
    const QString big = child("btn_tele")->styleSheet();
    const QString small = child("btn_mirror")->styleSheet();
    QCOMPARE(big.size(), 305);
    QCOMPARE(small.size(), 305);
    QVERIFY(big.contains(QLatin1String("14pt")));
    QVERIFY(small.contains(QLatin1String("10pt")));
    // Every other text button must carry exactly the sheet of its size class, checked against one
    // sample of each size.
    for (const char *n : {"btn_wide", "btn_set", "btn_clear", "btn_1", "btn_7"})
        QCOMPARE(child(n)->styleSheet(), big);
    for (const char *n : {"btn_flip", "btn_amf", "btn_near", "btn_far", "btn_setting"})
        QCOMPARE(child(n)->styleSheet(), small);
}

void tst_PanelForm::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Text buttons have captions, while the image-drawn, pad and title buttons have empty ones.
    const char *table[][2] = {
        {"btn_mirror", "Mirror"}, {"btn_flip", "Flip"},   {"btn_amf", "AF"},
        {"btn_near", "Near"},     {"btn_far", "Far"},     {"btn_setting", "Settings"},
        {"btn_tele", "Tele"},     {"btn_wide", "Wide"},   {"btn_set", "Set"},
        {"btn_1", "1"},           {"btn_clear", "Clear"}, {"btn_2", "2"},
        {"btn_3", "3"},           {"btn_4", "4"},         {"btn_5", "5"},
        {"btn_6", "6"},           {"btn_7", "7"},         {"btn_logo", ""},
        {"btn_left", ""},         {"btn_right", ""},      {"btn_camera", ""},
        {"btn_top", ""},          {"btn_bottom", ""},     {"btn_min", ""},
        {"btn_close", ""},
    };
    for (const auto &r : table)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
}

void tst_PanelForm::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Every listed button is a State_Button, so the cast to QPushButton succeeds and the caption
    // comes from text().
    auto *b = qobject_cast<QPushButton *>(child(name.toLatin1().constData()));
    QVERIFY(b);
    QCOMPARE(b->text(), text);
}

// Every visible text is looked up under the form's name, so that an installed
// translation would reach all of them.
void tst_PanelForm::everyTextUsesTheFormContext()
{
    // The recording translator is installed only while setupUi runs, so only the form's own
    // lookups are recorded. The test expects each lookup as "context|source|-" and the returned
    // text wrapped in angle brackets.
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QWidget window;
    Ui_Main ui{};
    ui.setupUi(&window);
    QCoreApplication::removeTranslator(&translator);

    // These are the same UTF-8 bytes that titleAndTabChain checks as the window title.
    const QString title =
        QString::fromUtf8("\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba\xe4\xba\x91\xe5\x8f\xb0");
    QCOMPARE(window.windowTitle(), "<" + title + ">");
    QCOMPARE(ui.btn_setting->text(), QStringLiteral("<Settings>"));
    QCOMPARE(ui.btn_7->text(), QStringLiteral("<7>"));

    // 18 lookups are expected in this exact order: the title first, then the 17 non-empty captions
    // from the bottom row through the grid. Empty captions are never looked up.
    QStringList expected = {title,      "Mirror", "Flip", "AF",  "Near", "Far",
                            "Settings", "Tele",   "Wide", "Set", "1",    "Clear",
                            "2",        "3",      "4",    "5",   "6",    "7"};
    for (QString &text : expected)
        text = "Ui_Main|" + text + "|-";
    QStringList ours;
    // Lookups in any other context are ignored, so only the form's own lookups are compared, in
    // order.
    for (const QString &lookup : qAsConst(translator.lookups))
        if (lookup.startsWith(QLatin1String("Ui_Main|")))
            ours << lookup;
    QCOMPARE(ours, expected);
}

void tst_PanelForm::titleAndTabChain()
{
    // Five characters, stored as UTF-8 in the program.
    const QString title = m_panel->windowTitle();
    // The title is 5 characters, which is 15 bytes once encoded as UTF-8.
    QCOMPARE(title.size(), 5);
    QCOMPARE(title.toUtf8(),
             QByteArray("\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba\xe4\xba\x91\xe5\x8f\xb0"));

    // The tab-order calls link each pair of the chain; the toolkit keeps every
    // link but the one from the window's last widget back to the bottom row.
    const char *chain[] = {"btn_mirror", "btn_flip", "btn_near",  "btn_far",    "btn_setting",
                           "btn_logo",   "btn_left", "btn_right", "btn_camera", "btn_top",
                           "btn_bottom", "btn_tele", "btn_wide",  "btn_set",    "btn_1",
                           "btn_clear",  "btn_2",    "btn_3",     "btn_4",      "btn_5",
                           "btn_6",      "btn_7"};
    // 22 names give 21 links, each checked from one button to the next.
    for (size_t i = 0; i + 1 < sizeof(chain) / sizeof(chain[0]); ++i)
        QCOMPARE(child(chain[i])->nextInFocusChain()->objectName(),
                 QString::fromLatin1(chain[i + 1]));
    // The title-bar pair is checked as a separate link, apart from the main chain.
    QCOMPARE(child("btn_min")->nextInFocusChain(), child("btn_close"));
}

void tst_PanelForm::slotTable()
{
    // The 77 expected names are listed in declaration order, which is the order the meta-object
    // gives them.
    const QStringList expected = {
        "btn_left_clicked",     "btn_right_clicked",       "btn_top_clicked",
        "btn_bottom_clicked",   "btn_camera_clicked",      "btn_tele_clicked",
        "btn_wide_clicked",     "btn_set_clicked",         "btn_clear_clicked",
        "btn_1_clicked",        "btn_2_clicked",           "btn_3_clicked",
        "btn_4_clicked",        "btn_5_clicked",           "btn_6_clicked",
        "btn_7_clicked",        "btn_mirror_clicked",      "btn_flip_clicked",
        "btn_amf_clicked",      "btn_near_clicked",        "btn_far_clicked",
        "btn_setting_clicked",  "btn_left_long_cliked",    "btn_right_long_clicked",
        "btn_top_long_clicked", "btn_bottom_long_clicked", "btn_t_long_cliked",
        "btn_w_long_cliked",    "btn_n_long_clicked",      "btn_f_long_clicked",
        "btn_left_pressed",     "btn_right_pressed",       "btn_top_pressed",
        "btn_bottom_pressed",   "btn_camera_pressed",      "btn_tele_pressed",
        "btn_wide_pressed",     "btn_set_pressed",         "btn_clear_pressed",
        "btn_1_pressed",        "btn_2_pressed",           "btn_3_pressed",
        "btn_4_pressed",        "btn_5_pressed",           "btn_6_pressed",
        "btn_7_pressed",        "btn_mirror_pressed",      "btn_flip_pressed",
        "btn_amf_pressed",      "btn_near_pressed",        "btn_far_pressed",
        "btn_setting_pressed",  "btn_left_holding",        "btn_right_holding",
        "btn_top_holding",      "btn_bottom_holding",      "btn_camera_holding",
        "btn_tele_holding",     "btn_wide_holding",        "btn_set_holding",
        "btn_clear_holding",    "btn_1_holding",           "btn_2_holding",
        "btn_3_holding",        "btn_4_holding",           "btn_5_holding",
        "btn_6_holding",        "btn_7_holding",           "btn_mirror_holding",
        "btn_flip_holding",     "btn_amf_holding",         "btn_near_holding",
        "btn_far_holding",      "btn_setting_holding",     "btn_close_clicked",
        "btn_min_clicked",      "btn_logo_clicked",
    };
    QCOMPARE(expected.size(), 77);

    const QMetaObject *mo = m_panel->metaObject();
    // Main_Widget derives directly from QWidget, so methodOffset marks where its own methods
    // begin.
    QCOMPARE(mo->superClass(), &QWidget::staticMetaObject);
    // The class declares exactly 77 methods of its own: all of them slots, with no signals or
    // invokable methods.
    QCOMPARE(mo->methodCount() - mo->methodOffset(), 77);
    // The class adds no properties, enumerators or class infos of its own.
    QCOMPARE(mo->propertyCount(), mo->propertyOffset());
    QCOMPARE(mo->enumeratorCount(), mo->enumeratorOffset());
    QCOMPARE(mo->classInfoCount(), mo->classInfoOffset());
    for (int i = 0; i < 77; ++i) {
        const QMetaMethod m = mo->method(mo->methodOffset() + i);
        QCOMPARE(QString::fromLatin1(m.name()), expected.at(i));
        QCOMPARE(m.methodType(), QMetaMethod::Slot);
        // Each slot must be private, take no arguments and return void, so only connections made
        // from this class can reach it.
        QCOMPARE(m.access(), QMetaMethod::Private);
        QCOMPARE(m.parameterCount(), 0);
        QCOMPARE(m.returnType(), int(QMetaType::Void));
    }
}

void tst_PanelForm::wiringTable_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("holding");
    QTest::addColumn<QString>("longClicked");

    // Tele, wide, near and far have short long-click slot names; three are spelled "cliked".
    const QMap<QString, QString> longSlots = {
        {"left", "btn_left_long_cliked"}, {"right", "btn_right_long_clicked"},
        {"top", "btn_top_long_clicked"},  {"bottom", "btn_bottom_long_clicked"},
        {"tele", "btn_t_long_cliked"},    {"wide", "btn_w_long_cliked"},
        {"near", "btn_n_long_clicked"},   {"far", "btn_f_long_clicked"},
    };
    // These 22 buttons connect clicked, pressed and holding. Only the eight with a map entry also
    // connect long_clicked.
    const QStringList held = {"left",   "right", "top",    "bottom", "tele",  "wide",
                              "near",   "far",   "camera", "set",    "clear", "1",
                              "2",      "3",     "4",      "5",      "6",     "7",
                              "mirror", "flip",  "amf",    "setting"};
    for (const QString &role : held) {
        const QString name = "btn_" + role;
        QTest::newRow(qPrintable(name)) << name << name + "_clicked" << name + "_pressed"
                                        << name + "_holding" << longSlots.value(role);
    }
    // The title and logo buttons connect only clicked.
    for (const char *role : {"min", "close", "logo"}) {
        const QString name = QStringLiteral("btn_") + role;
        QTest::newRow(qPrintable(name))
            << name << name + "_clicked" << QString() << QString() << QString();
    }
}

// Each signal of a button reaches exactly the slot of the table, and no
// other connection runs from the button to the panel.
void tst_PanelForm::wiringTable()
{
    QFETCH(QString, button);
    QFETCH(QString, clicked);
    QFETCH(QString, pressed);
    QFETCH(QString, holding);
    QFETCH(QString, longClicked);

    QObject *sender = child(qPrintable(button));
    const QList<QPair<const char *, QString>> wiring = {
        {"clicked()", clicked},
        {"pressed()", pressed},
        {"holding()", holding},
        {"long_clicked()", longClicked},
    };
    for (const auto &w : wiring) {
        if (w.second.isEmpty())
            continue;
        // SIGNAL() and SLOT() in their text form: a code digit, then the signature.
        const QByteArray signal = QByteArray("2") + w.first;
        const QByteArray slot = "1" + w.second.toLatin1() + "()";
        // disconnect returns true only when at least one such connection existed, and it removes
        // it. The final check below then sees only what the table does not cover.
        QVERIFY2(QObject::disconnect(sender, signal.constData(), m_panel.get(), slot.constData()),
                 qPrintable(QString("%1 -> %2").arg(QLatin1String(w.first), w.second)));
    }
    // A null signal and a null slot remove every remaining connection from the button to the
    // panel. The call returns false when none remained.
    QVERIFY2(!QObject::disconnect(sender, nullptr, m_panel.get(), nullptr),
             "a connection outside the table");
}

void tst_PanelForm::backgroundSwitch_data()
{
    // The calls are applied to set_background in order, and the last one decides the result.
    QTest::addColumn<QList<bool>>("calls");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("image");

    // true gives 321x522 with bg_all.png and false gives 321x456 with bg_top.png. Repeating a call
    // changes nothing, and a later call overrides an earlier one.
    QTest::newRow("full") << QList<bool>{true} << QSize(321, 522) << ":/img/bg_all.png";
    QTest::newRow("full then short")
        << QList<bool>{true, false} << QSize(321, 456) << ":/img/bg_top.png";
    QTest::newRow("full twice") << QList<bool>{true, true} << QSize(321, 522) << ":/img/bg_all.png";
    QTest::newRow("short twice") << QList<bool>{false, false} << QSize(321, 456)
                                 << ":/img/bg_top.png";
}

void tst_PanelForm::backgroundSwitch()
{
    QFETCH(QList<bool>, calls);
    QFETCH(QSize, size);
    QFETCH(QString, image);

    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    for (bool full : calls)
        m_panel->set_background(full);
    QCOMPARE(m_panel->size(), size);

    // The bottom row is seen and hit only while it lies inside the window.
    const bool rowInside = size.height() == 522;
    const QPoint mirrorCentre =
        child("btn_mirror")->mapTo(m_panel.get(), child("btn_mirror")->rect().center());
    QCOMPARE(mirrorCentre.y() < m_panel->height(), rowInside);
    // The mirror button is 28 high inside a 30-high row starting at 470, so its centre falls
    // inside the band of 470 to 500.
    QVERIFY(mirrorCentre.y() >= 470 && mirrorCentre.y() < 500);

    // The window draws exactly its background image, corner at (0, 0).
    QImage drawn(m_panel->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    // Only the window's own painting: its children are left out.
    m_panel->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    painter.end();
    const QImage expected = QImage(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The image file itself has the window's size, which is how the window's size follows its
    // background.
    QCOMPARE(expected.size(), size);
    QCOMPARE(drawn, expected);
}

void tst_PanelForm::cameraIcon()
{
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    QWidget *camera = child("btn_camera");
    // Both icons are opaque and drawn unscaled in the middle of the button,
    // so the button shows the very pixels of the image.
    const auto shows = [camera](const char *path) {
        // The icon's expected corner is the centred position, rounded down by integer division
        // when the sizes differ by an odd number.
        const QImage icon = QImage(QLatin1String(path)).convertToFormat(QImage::Format_ARGB32);
        const QPoint at((camera->width() - icon.width()) / 2,
                        (camera->height() - icon.height()) / 2);
        const QImage shot = camera->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // An icon that fails to load counts as not shown, so an empty image cannot match.
        return !icon.isNull() && shot.copy(QRect(at, icon.size())) == icon;
    };
    // The grab with the icon switched on is kept so that switching back later can be compared
    // against it pixel for pixel.
    const QImage on = camera->grab().toImage();
    QVERIFY(shows(":/img/camera1.png"));

    m_panel->set_camera_icon(false);
    const QImage off = camera->grab().toImage();
    QVERIFY(shows(":/img/camera2.png"));
    QVERIFY(off != on);

    // One frame: hover looks the same as normal.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(camera, &enter);
    // Sent straight to the button, the enter event must leave the picture identical to the normal
    // "off" grab.
    QCOMPARE(camera->grab().toImage(), off);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(camera, &leave);

    m_panel->set_camera_icon(true);
    // Turning the icon back on restores exactly the first picture.
    QCOMPARE(camera->grab().toImage(), on);
}

void tst_PanelForm::arrowSprites_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("top") << "btn_top"
                         << ":/img/arrow_top.png";
    QTest::newRow("bottom") << "btn_bottom"
                            << ":/img/arrow_bottom.png";
    QTest::newRow("left") << "btn_left"
                          << ":/img/arrow_left.png";
    QTest::newRow("right") << "btn_right"
                           << ":/img/arrow_right.png";
}

// Each arrow shows the first of the three frames of its own sheet, and the
// second under the mouse; every opaque pixel of the frame is on the button.
void tst_PanelForm::arrowSprites()
{
    QFETCH(QString, button);
    QFETCH(QString, sheet);

    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    QWidget *arrow = child(qPrintable(button));
    const QImage frames = QImage(sheet).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!frames.isNull());
    // The sheet holds three frames side by side, each a third of its width. For example, a 96-wide
    // sheet gives 32-wide frames, with frame 1 starting at x 32.
    const QSize size(frames.width() / 3, frames.height());
    // The frame is expected centred on the button, rounded down like the camera icon.
    const QPoint at((arrow->width() - size.width()) / 2, (arrow->height() - size.height()) / 2);
    const auto shows = [&](int frame) {
        const QImage shot = arrow->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage want = frames.copy(QRect(QPoint(frame * size.width(), 0), size));
        int opaque = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Only fully opaque pixels are compared, since partly transparent ones blend with
                // whatever lies behind the button.
                if (qAlpha(want.pixel(x, y)) != 255)
                    continue;
                ++opaque;
                if (shot.pixel(at + QPoint(x, y)) != want.pixel(x, y))
                    return false;
            }
        // A frame with no opaque pixel at all would match vacuously, so it counts as a failure.
        return opaque > 0;
    };

    QVERIFY(shows(0));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The enter and leave events are sent straight to the button, so the pointer itself never
    // moves.
    QApplication::sendEvent(arrow, &enter);
    QVERIFY(shows(1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(arrow, &leave);
    QVERIFY(shows(0));
}

void tst_PanelForm::sheetImageByState_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("slice"); // the border-image slices, for a button the image must fill

    const char *states[] = {"normal", "hover", "pressed"};
    const struct
    {
        const char *button;
        const char *images[3];
        int slice;
    } rows[] = {
        {"btn_logo", {":/img/logo_normal.png", ":/img/logo_hover.png", ":/img/logo_pressed.png"}, 0},
        {"btn_min", {":/img/min_n.png", ":/img/min_h.png", ":/img/min_p.png"}, 0},
        {"btn_close", {":/img/close_n.png", ":/img/close_h.png", ":/img/close_p.png"}, 0},
        // The text buttons of both sizes, their captions taken off.
        {"btn_set", {":/img/btn_normal.png", ":/img/btn_hover.png", ":/img/btn_pressed.png"}, 0},
        {"btn_tele", {":/img/btn_normal.png", ":/img/btn_hover.png", ":/img/btn_pressed.png"}, 4},
        {"btn_mirror", {":/img/btn_normal.png", ":/img/btn_hover.png", ":/img/btn_pressed.png"}, 4},
    };
    // 6 buttons times 3 states gives 18 rows, each named "button state".
    for (const auto &r : rows)
        for (int s = 0; s < 3; ++s)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.button),
                                                                 QLatin1String(states[s]))))
                << QString::fromLatin1(r.button) << QString::fromLatin1(states[s])
                << QString::fromLatin1(r.images[s]) << r.slice;
}

// Each state of a sheet-drawn button shows its own file, so that swapping two
// of a sheet's images shows. A button of the image's size shows the file's
// very pixels; a wider one shows the file stretched around its slices, drawn
// here by a button that knows only that file.
void tst_PanelForm::sheetImageByState()
{
    QFETCH(QString, button);
    QFETCH(QString, state);
    QFETCH(QString, image);
    QFETCH(int, slice);

    m_panel->set_background(true);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    auto *b = qobject_cast<QPushButton *>(child(qPrintable(button)));
    QVERIFY(b);
    b->setText(QString());
    // Away from every button first: a pointer left over the spot by an
    // earlier test would show the hover image.
    QTest::mouseMove(m_panel.get(), QPoint(1, 1));
    // QTRY_VERIFY keeps processing events until the condition holds, failing after QTest's default
    // timeout.
    QTRY_VERIFY(!b->underMouse());
    // The sheet's :hover follows the toolkit's under-mouse flag and :pressed
    // its down state, as the pointer would set them.
    if (state == QLatin1String("hover")) {
        QTest::mouseMove(b, b->rect().center());
        QTRY_VERIFY(b->underMouse());
    }
    else if (state == QLatin1String("pressed"))
        b->setDown(true);
    const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QImage want;
    if (slice == 0) {
        want = QImage(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The button's size must equal the file's size, so that the sheet draws the file
        // unstretched.
        QCOMPARE(b->size(), want.size());
    } else {
        // A separate button carries a sheet naming only this file with the same slices and is
        // resized to match. The expected stretching therefore comes from the toolkit's own
        // drawing, under the same application style.
        QPushButton reference;
        reference.setStyleSheet(
            QStringLiteral("QPushButton{background:transparent; border-image:url(%1) %2 %2; "
                           "border-width: %2 %2;}")
                .arg(image)
                .arg(slice));
        reference.resize(b->size());
        want = reference.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QVERIFY(!want.isNull());
    QCOMPARE(shot, want);
}

void tst_PanelForm::longClickThresholds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("threshold");

    // The buttons that run a motion while held end a hold of 2000 ms or more
    // in a long click; every other button keeps the button's own default.
    for (const char *b : {"btn_top", "btn_bottom", "btn_left", "btn_right", "btn_tele", "btn_wide",
                          "btn_near", "btn_far"})
        QTest::newRow(b) << QString::fromLatin1(b) << true << 2000;
    for (const char *b : {"btn_camera", "btn_set", "btn_clear", "btn_1", "btn_2", "btn_3", "btn_4",
                          "btn_5", "btn_6", "btn_7", "btn_mirror", "btn_flip", "btn_amf",
                          "btn_setting", "btn_min", "btn_close", "btn_logo"})
        QTest::newRow(b) << QString::fromLatin1(b) << false << 3000;
}

void tst_PanelForm::longClickThresholds()
{
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    QFETCH(int, threshold);

    // Const access is enough, because only the two getters are read.
    const auto *b = qobject_cast<const State_Button *>(child(qPrintable(button)));
    QVERIFY(b);
    QCOMPARE(b->long_click_enabled(), enabled);
    QCOMPARE(b->long_click_time(), threshold);
}

void tst_PanelForm::helperEndsBeforeTheWidgets()
{
    // The drag helper takes hover and mouse tracking off the window when it
    // ends; it must end while the window and its widgets are still whole.
    QWidget *window = m_panel.get();
    // Both flags start true, so a handler that never runs leaves the test failing.
    bool hover = true;
    bool tracking = true;
    // With no context object, the lambda runs synchronously during the reset below, while window
    // still points into the object being destroyed.
    connect(child("btn_top"), &QObject::destroyed, [&] {
        hover = window->testAttribute(Qt::WA_Hover);
        tracking = window->testAttribute(Qt::WA_MouseTracking);
    });
    m_panel.reset();
    QVERIFY(!hover);
    QVERIFY(!tracking);
}

void tst_PanelForm::dragByBackground_data()
{
    QTest::addColumn<QPoint>("grip");
    QTest::newRow("background") << QPoint(100, 10);
    // Inside the 5-pixel border the window still moves: resizing is off.
    QTest::newRow("left border") << QPoint(2, 20);
    // This point lies 2 pixels inside both the right edge (321) and the bottom edge (456) of the
    // short window.
    QTest::newRow("bottom-right corner") << QPoint(319, 454);
}

void tst_PanelForm::dragByBackground()
{
    QFETCH(QPoint, grip);
    m_panel->move(200, 100);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    // The starting position is read after show, since the window may not end up exactly where
    // move() put it.
    const QPoint start = m_panel->pos();
    // The grip must lie over bare background; over a child widget, the press would go to that
    // child instead of the window.
    QCOMPARE(m_panel->childAt(grip), nullptr);

    QTest::mousePress(m_panel.get(), Qt::LeftButton, Qt::NoModifier, grip);
    const QPoint to = grip + QPoint(30, 40);
    // The move event is built by hand so that it carries the left button as held, along with a
    // matching global position.
    QMouseEvent move(QEvent::MouseMove, to, m_panel->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_panel.get(), &move);
    QTest::mouseRelease(m_panel.get(), Qt::LeftButton, Qt::NoModifier, to);

    // The window must move by exactly the 30, 40 offset while keeping its short 456-high size.
    QCOMPARE(m_panel->pos(), start + QPoint(30, 40));
    QCOMPARE(m_panel->size(), QSize(321, 456));
    // The cursor stays an arrow, with no resize shape, even at the border and corner grips.
    QCOMPARE(m_panel->cursor().shape(), Qt::ArrowCursor);
}

// QTEST_MAIN creates the QApplication the widgets need. The .moc include is required because the
// Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(tst_PanelForm)
#include "tst_panel_form.moc"
