// The image settings form built on a plain dialog: what setupUi() creates,
// where it puts it, how it looks and what retranslateUi() says.

#include "ui_setting.h"
#include "application_style.h"
#include "settings_test_support.h"
#include "recording_translator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLayoutItem>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QtTest>

#include <cstddef>
#include <memory>

namespace {

// A plain QDialog filled by `setupUi` alone, so these tests see the form without anything
// Setting's constructor changes.
struct Form
{
    Form() { ui.setupUi(&dialog); }
    QDialog dialog;
    // Value-initialised, so every pointer field starts null until `setupUi` fills it.
    Ui_Setting ui{};

    // Lookup by object name among all descendants; nullptr when no child has that name.
    QWidget *w(const QString &name) const { return dialog.findChild<QWidget *>(name); }
};

// Position of a widget or layout in its box layout.
int indexIn(QLayout *layout, QObject *object)
{
    // Scans every item and matches either a widget or a nested layout; -1 when the object is not
    // in this layout.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == object || item->layout() == object)
            return i;
    }
    return -1;
}

// The close button's sheet must match this text exactly, spaces and line breaks included.
const QString kCloseSheet =
    "QPushButton { background:transparent;border-image:url(:/img/close_n.png) 0 0; "
    "border-width: 0 0;} \nQPushButton:hover{border-image:url(:/img/close_h.png) "
    "0 0; border-width: 0 0; } \nQPushButton:pressed{ border-image:url(:/img/"
    "close_p.png) 0 0; border-width:0 0;} ";

// What a control is doing when its picture is taken.
enum class Look
{
    Normal,
    Hover,
    Pressed,
    Focus,
    // Open means the drop-down list is shown, so it applies only to the combo box.
    Open
};

// Which part of the control shows the image: the check box's indicator, the
// whole control (an image of the control's own size), the unscaled corners
// of a border image, or the drop-down arrow.
enum class Part
{
    Indicator,
    Whole,
    Corners,
    Arrow
};

// The combo box sheet declares border widths of 4, so these corners are drawn from the image
// unscaled.
const int kCornerSize = 4; // the border width of the combo box and button images

// The drop-down's rectangle; the arrow image sits unscaled in its middle.
QRect arrowArea(QComboBox *list, const QSize &image)
{
    // The option is set up as the style sees a framed combo box with all sub-controls, so the
    // rectangle it returns matches the one used to draw.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.subControls = QStyle::SC_All;
    option.frame = true;
    const QRect dropDown =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    QRectF area(QPointF(0, 0), QSizeF(image));
    // Centring in floating point and rounding once puts an image of odd size where the style
    // centres it.
    area.moveCenter(QRectF(dropDown).center());
    return area.toRect();
}

// How many pixels of `path` the control, as drawn now, does not show: the
// whole image, its four corners, or (for the arrow, drawn over the frame)
// only its own non-transparent pixels. -1 when it cannot be compared.
int notShown(QWidget *widget, Part part, const QString &path)
{
    const QImage shot = drawn(widget);
    const QImage image = resource_image(path);
    switch (part) {
    case Part::Indicator:
        return pixels_differing(shot, indicator_rect(static_cast<QCheckBox *>(widget)), image);
    case Part::Whole:
        return pixels_differing(shot, shot.rect(), image);
    case Part::Corners: {
        const QSize corner(kCornerSize, kCornerSize);
        int differing = 0;
        for (const QPoint &at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            // Each `at` multiplies to the top-left of one corner square; for a 70×26 shot, the
            // bottom-right square starts at (66, 22), matched against the image's own bottom-right
            // 4×4.
            const QPoint inShot(at.x() * (shot.width() - kCornerSize),
                                at.y() * (shot.height() - kCornerSize));
            const QPoint inImage(at.x() * (image.width() - kCornerSize),
                                 at.y() * (image.height() - kCornerSize));
            const int d =
                pixels_differing(shot, QRect(inShot, corner), image.copy(QRect(inImage, corner)));
            // A corner that cannot be compared makes the whole result -1, never a partial count.
            if (d < 0)
                return -1;
            differing += d;
        }
        return differing;
    }
    case Part::Arrow: {
        const QRect area = arrowArea(static_cast<QComboBox *>(widget), image.size());
        int differing = 0;
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Transparent pixels are skipped because the arrow is drawn over the frame, which
                // shows through them.
                if (qAlpha(image.pixel(x, y)) == 0)
                    continue;
                const QPoint at = area.topLeft() + QPoint(x, y);
                // An opaque pixel falling outside the shot means the arrow cannot be compared at
                // all.
                if (!shot.rect().contains(at))
                    return -1;
                ++opaque;
                differing += shot.pixel(at) != image.pixel(x, y);
            }
        }
        // An image with no opaque pixel yields -1, so it can never count as shown.
        return opaque > 0 ? differing : -1;
    }
    }
    return -1;
}

// Where the mouse goes for hover and press: the indicator, the combo box's
// text (away from its drop-down), the middle of a button.
QPoint target(QWidget *widget)
{
    // Hovering or pressing elsewhere on a check box would not give its indicator the hover or
    // pressed look.
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return indicator_rect(box).center();
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return QPoint(10, list->height() / 2);
    return widget->rect().center();
}

} // namespace

// Registering both enums lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Part)

class tst_SettingForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordHoldsFieldsInCreationOrder();
    void dialogChildrenInCreationOrder();
    void gridCells_data();
    void gridCells();
    void boxItems_data();
    void boxItems();
    void sizeLimits_data();
    void sizeLimits();
    void layoutSpacingAndMargins();
    void spacers();
    void styleSheetRules_data();
    void styleSheetRules();
    void closeButtonSheet();
    void tabChain();
    void texts_data();
    void texts();
    void frequencyItems();
    void everyTextUsesTheFormContext();
    void stateRightAfterSetup();
    void nameAlreadySetIsKept();
    void limitsHoldWhenShown_data();
    void limitsHoldWhenShown();
    void sheetImagesPerState_data();
    void sheetImagesPerState();
};

// Drawn with the program's own style, so the pictures are the user's.
void tst_SettingForm::initTestCase()
{
    QApplication::setStyle(new Application_Style);
}

// Field order is the record's contract with code that walks it; a field out
// of place shows as an offset out of order.
void tst_SettingForm::recordHoldsFieldsInCreationOrder()
{
    // Listed in the order `setupUi` creates the objects; the nth entry must sit n pointer widths
    // into the record.
    const size_t offsets[] = {
        offsetof(Ui_Setting, verticalLayout),
        offsetof(Ui_Setting, widget),
        offsetof(Ui_Setting, horizontalLayout_2),
        offsetof(Ui_Setting, label_10),
        offsetof(Ui_Setting, horizontalSpacer_2),
        offsetof(Ui_Setting, btn_close),
        offsetof(Ui_Setting, gridLayout),
        offsetof(Ui_Setting, chk_sharpness),
        offsetof(Ui_Setting, slider_sharpness),
        offsetof(Ui_Setting, edt_sharpness),
        offsetof(Ui_Setting, chk_saturation),
        offsetof(Ui_Setting, label_5),
        offsetof(Ui_Setting, edt_saturation),
        offsetof(Ui_Setting, slider_saturation),
        offsetof(Ui_Setting, label_3),
        offsetof(Ui_Setting, label_4),
        offsetof(Ui_Setting, edt_contrast),
        offsetof(Ui_Setting, chk_brightness),
        offsetof(Ui_Setting, slider_contrast),
        offsetof(Ui_Setting, chk_contrast),
        offsetof(Ui_Setting, edt_brightness),
        offsetof(Ui_Setting, slider_brightness),
        offsetof(Ui_Setting, label),
        offsetof(Ui_Setting, label_6),
        offsetof(Ui_Setting, slider_gamma),
        offsetof(Ui_Setting, edt_gamma),
        offsetof(Ui_Setting, chk_gamma),
        offsetof(Ui_Setting, label_7),
        offsetof(Ui_Setting, slider_white_balance),
        offsetof(Ui_Setting, edt_white_balance),
        offsetof(Ui_Setting, chk_white_balance),
        offsetof(Ui_Setting, label_9),
        offsetof(Ui_Setting, slider_zoom),
        offsetof(Ui_Setting, edt_zoom),
        offsetof(Ui_Setting, chk_zoom),
        offsetof(Ui_Setting, label_8),
        offsetof(Ui_Setting, label_2),
        offsetof(Ui_Setting, cbo_frequency),
        offsetof(Ui_Setting, horizontalLayout),
        offsetof(Ui_Setting, horizontalSpacer),
        offsetof(Ui_Setting, btn_default),
        offsetof(Ui_Setting, btn_ok),
        offsetof(Ui_Setting, horizontalSpacer_3),
    };
    QCOMPARE(sizeof(offsets) / sizeof(offsets[0]), size_t(43));
    // 43 pointer-sized fields with no padding and nothing else in the record.
    QCOMPARE(sizeof(Ui_Setting), 43 * sizeof(void *));
    for (size_t i = 0; i < 43; ++i)
        QCOMPARE(offsets[i], i * sizeof(void *));

    // Every field names the object it holds.
    Form form;
    // Reads the record as an array of pointers; valid only because the size check above proved it
    // holds nothing else.
    const QObject *const *field = reinterpret_cast<const QObject *const *>(&form.ui);
    for (size_t i = 0; i < 43; ++i) {
        // Indexes 4, 39 and 42 are the three spacers, which are not QObjects and have no object
        // name.
        const bool spacer = i == 4 || i == 39 || i == 42;
        if (!spacer)
            QVERIFY2(field[i] && !field[i]->objectName().isEmpty(), qPrintable(QString::number(i)));
    }
}

void tst_SettingForm::dialogChildrenInCreationOrder()
{
    Form form;
    QStringList names;
    // `children()` lists objects in creation order, which the expected list follows.
    for (QObject *child : form.dialog.children())
        names << child->objectName();
    const QStringList expected = {
        "verticalLayout",
        "widget",
        "chk_sharpness",
        "slider_sharpness",
        "edt_sharpness",
        "chk_saturation",
        "label_5",
        "edt_saturation",
        "slider_saturation",
        "label_3",
        "label_4",
        "edt_contrast",
        "chk_brightness",
        "slider_contrast",
        "chk_contrast",
        "edt_brightness",
        "slider_brightness",
        "label",
        "label_6",
        "slider_gamma",
        "edt_gamma",
        "chk_gamma",
        "label_7",
        "slider_white_balance",
        "edt_white_balance",
        "chk_white_balance",
        "label_9",
        "slider_zoom",
        "edt_zoom",
        "chk_zoom",
        "label_8",
        "label_2",
        "cbo_frequency",
        "btn_default",
        "btn_ok",
    };
    QCOMPARE(names, expected);

    QStringList titleBar;
    for (QObject *child : form.ui.widget->children())
        titleBar << child->objectName();
    QCOMPARE(titleBar, QStringList({"horizontalLayout_2", "label_10", "btn_close"}));
    // Nested layouts are children of the outer layout, not of the dialog, so they are absent from
    // the list above; the title bar's label, close button and layout are children of `widget`.
    QCOMPARE(form.ui.gridLayout->parent(), form.ui.verticalLayout);
    QCOMPARE(form.ui.horizontalLayout->parent(), form.ui.verticalLayout);
}

void tst_SettingForm::gridCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("alignment");

    // Alignment 0 means the cell was added without one.
    const int none = 0;
    const int right = Qt::AlignRight;
    auto add = [](const char *name, const char *cls, int row, int column, int alignment) {
        QTest::newRow(name) << QString(name) << QString(cls) << row << column << alignment;
    };
    // Row 0 holds only the "Auto" heading above the check-box column; row 8 puts its label in the
    // slider column.
    add("label_2", "QLabel", 0, 3, Qt::AlignCenter);
    add("label", "QLabel", 1, 0, right);
    add("slider_brightness", "QSlider", 1, 1, none);
    add("edt_brightness", "QLineEdit", 1, 2, none);
    add("chk_brightness", "QCheckBox", 1, 3, none);
    add("label_3", "QLabel", 2, 0, right);
    add("slider_contrast", "QSlider", 2, 1, none);
    add("edt_contrast", "QLineEdit", 2, 2, none);
    add("chk_contrast", "QCheckBox", 2, 3, none);
    add("label_4", "QLabel", 3, 0, right);
    add("slider_saturation", "QSlider", 3, 1, none);
    add("edt_saturation", "QLineEdit", 3, 2, none);
    add("chk_saturation", "QCheckBox", 3, 3, none);
    add("label_5", "QLabel", 4, 0, right);
    add("slider_sharpness", "QSlider", 4, 1, none);
    add("edt_sharpness", "QLineEdit", 4, 2, none);
    add("chk_sharpness", "QCheckBox", 4, 3, none);
    add("label_6", "QLabel", 5, 0, right);
    add("slider_gamma", "QSlider", 5, 1, none);
    add("edt_gamma", "QLineEdit", 5, 2, none);
    add("chk_gamma", "QCheckBox", 5, 3, none);
    add("label_7", "QLabel", 6, 0, right);
    add("slider_white_balance", "QSlider", 6, 1, none);
    add("edt_white_balance", "QLineEdit", 6, 2, none);
    add("chk_white_balance", "QCheckBox", 6, 3, none);
    add("label_9", "QLabel", 7, 0, right);
    add("slider_zoom", "QSlider", 7, 1, none);
    add("edt_zoom", "QLineEdit", 7, 2, none);
    add("chk_zoom", "QCheckBox", 7, 3, none);
    add("label_8", "QLabel", 8, 1, none);
    add("cbo_frequency", "QComboBox", 8, 2, none);
}

void tst_SettingForm::gridCells()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, alignment);

    Form form;
    QWidget *widget = form.w(name);
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), className.toLatin1());
    QCOMPARE(widget->parentWidget(), &form.dialog);
    QGridLayout *grid = form.ui.gridLayout;
    const int index = grid->indexOf(widget);
    QVERIFY(index >= 0);
    int r = -1, c = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &r, &c, &rowSpan, &columnSpan);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    QCOMPARE(rowSpan, 1);
    QCOMPARE(columnSpan, 1);
    // Read from the layout item, since a cell's alignment belongs to the item, not the widget.
    QCOMPARE(int(grid->itemAt(index)->alignment()), alignment);
    if (className == "QSlider")
        QCOMPARE(static_cast<QSlider *>(widget)->orientation(), Qt::Horizontal);
}

void tst_SettingForm::boxItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("alignment");

    // The parent "Ui_Setting" is the dialog itself, under the object name `setupUi` gives it.
    QTest::newRow("widget") << "widget"
                            << "QWidget"
                            << "Ui_Setting"
                            << "verticalLayout" << 0 << 0;
    QTest::newRow("label_10") << "label_10"
                              << "QLabel"
                              << "widget"
                              << "horizontalLayout_2" << 0 << int(Qt::AlignLeft | Qt::AlignVCenter);
    // Index 2 because the title bar's spacer sits at 1 between the label and the button.
    QTest::newRow("btn_close") << "btn_close"
                               << "State_Button"
                               << "widget"
                               << "horizontalLayout_2" << 2 << int(Qt::AlignRight);
    // Index 1 because a spacer comes first in the button row.
    QTest::newRow("btn_default") << "btn_default"
                                 << "State_Button"
                                 << "Ui_Setting"
                                 << "horizontalLayout" << 1 << 0;
    QTest::newRow("btn_ok") << "btn_ok"
                            << "State_Button"
                            << "Ui_Setting"
                            << "horizontalLayout" << 2 << 0;
}

void tst_SettingForm::boxItems()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QString, layout);
    QFETCH(int, index);
    QFETCH(int, alignment);

    Form form;
    QWidget *widget = form.w(name);
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), className.toLatin1());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    auto *box = form.dialog.findChild<QBoxLayout *>(layout);
    QVERIFY(box);
    QCOMPARE(indexIn(box, widget), index);
    // The index is read from `indexIn`, because QBoxLayout's alignment and stretch are asked per
    // item index.
    QCOMPARE(int(box->itemAt(index)->alignment()), alignment);
    QCOMPARE(box->stretch(index), 0);
}

void tst_SettingForm::sizeLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    const int fixed = QSizePolicy::Fixed;
    const int preferred = QSizePolicy::Preferred;
    // Qt's largest widget size, which `maximumSize()` reports when no maximum is set.
    const int big = 16777215;
    QTest::newRow("widget") << "widget" << preferred << fixed << QSize(0, 34) << QSize(big, 34);
    QTest::newRow("btn_close") << "btn_close" << fixed << fixed << QSize(14, 14) << QSize(14, 14);
    for (const char *box : {"edt_brightness", "edt_contrast", "edt_saturation", "edt_sharpness",
                            "edt_gamma", "edt_white_balance", "edt_zoom"})
        QTest::newRow(box) << box << fixed << fixed << QSize(0, 24) << QSize(60, big);
    QTest::newRow("cbo_frequency")
        << "cbo_frequency" << fixed << fixed << QSize(70, 26) << QSize(70, big);
    // Buttons keep their class's policy and get a minimum only.
    const int minimum = QSizePolicy::Minimum;
    QTest::newRow("btn_default") << "btn_default" << minimum << fixed << QSize(75, 28)
                                 << QSize(big, big);
    QTest::newRow("btn_ok") << "btn_ok" << minimum << fixed << QSize(75, 28) << QSize(big, big);
}

void tst_SettingForm::sizeLimits()
{
    QFETCH(QString, name);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    Form form;
    QWidget *widget = form.w(name);
    QVERIFY(widget);
    QCOMPARE(int(widget->sizePolicy().horizontalPolicy()), horizontal);
    QCOMPARE(int(widget->sizePolicy().verticalPolicy()), vertical);
    // Stretch must be 0 on both axes for every listed widget.
    QCOMPARE(widget->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(widget->sizePolicy().verticalStretch(), 0);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

// A side given as -1 is the style's: a top-level layout asks the style, a
// nested one has none.
void tst_SettingForm::layoutSpacingAndMargins()
{
    Form form;
    QStyle *style = form.dialog.style();

    QVBoxLayout *top = form.ui.verticalLayout;
    QCOMPARE(form.dialog.layout(), top);
    QCOMPARE(top->spacing(), 3);
    // The left margin is 3 and the top and right 0, while the bottom is whatever the style reports
    // for a layout's bottom margin.
    QCOMPARE(top->contentsMargins(),
             QMargins(3, 0, 0,
                      style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &form.dialog)));
    // Three items, title bar, grid and button row, and only the button row takes stretch.
    QCOMPARE(top->count(), 3);
    QCOMPARE(top->itemAt(1)->layout(), form.ui.gridLayout);
    QCOMPARE(top->itemAt(2)->layout(), form.ui.horizontalLayout);
    QCOMPARE(top->stretch(0), 0);
    QCOMPARE(top->stretch(1), 0);
    QCOMPARE(top->stretch(2), 1);

    QCOMPARE(form.ui.widget->layout(), form.ui.horizontalLayout_2);
    QCOMPARE(form.ui.horizontalLayout_2->contentsMargins(), QMargins(13, 0, 12, 0));
    // A layout made on a bare widget supplies the default spacing, so equality shows the form sets
    // none for the title bar.
    QWidget plain;
    QHBoxLayout unset(&plain);
    QCOMPARE(form.ui.horizontalLayout_2->spacing(), unset.spacing());

    QGridLayout *grid = form.ui.gridLayout;
    QCOMPARE(grid->horizontalSpacing(), 16);
    QCOMPARE(grid->verticalSpacing(), 9);
    QCOMPARE(grid->contentsMargins(), QMargins(12, 3, 12, 0));
    // 31 items: seven rows of four cells, plus the "Auto" heading, the frequency label and the
    // combo box.
    QCOMPARE(grid->count(), 31);

    QHBoxLayout *buttons = form.ui.horizontalLayout;
    QCOMPARE(buttons->spacing(), 12);
    QCOMPARE(buttons->contentsMargins(), QMargins(0, 15, 0, 15));
    // Four items: a spacer, Default, OK and a trailing spacer.
    QCOMPARE(buttons->count(), 4);
}

void tst_SettingForm::spacers()
{
    Form form;
    struct Expected
    {
        QSpacerItem *field;
        QBoxLayout *layout;
        int index;
        QSize hint;
        QSizePolicy::Policy horizontal;
    };
    // Each spacer is checked for its place, its size hint and its horizontal policy; all three
    // share a Minimum vertical policy.
    const Expected spacers[] = {
        {form.ui.horizontalSpacer_2, form.ui.horizontalLayout_2, 1, QSize(40, 34),
         QSizePolicy::Preferred},
        {form.ui.horizontalSpacer, form.ui.horizontalLayout, 0, QSize(18, 20),
         QSizePolicy::Expanding},
        {form.ui.horizontalSpacer_3, form.ui.horizontalLayout, 3, QSize(35, 20),
         QSizePolicy::Fixed},
    };
    for (const Expected &s : spacers) {
        QVERIFY(s.field);
        // Both sides are cast to `QLayoutItem *` so the pointers compare as the same type.
        QCOMPARE(s.layout->itemAt(s.index), static_cast<QLayoutItem *>(s.field));
        QCOMPARE(s.field->sizeHint(), s.hint);
        QCOMPARE(s.field->sizePolicy().horizontalPolicy(), s.horizontal);
        QCOMPARE(s.field->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }
}

// The sheet is laid out one rule after another as "selector{\n", one
// declaration per line ending in ";\n", then "}\n".
void tst_SettingForm::styleSheetRules_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("declarations");

    int i = 0;
    // `i` is captured by reference, so each row stores its zero-based position while its name
    // shows it from 1.
    auto add = [&i](const char *selector, const QStringList &declarations) {
        QTest::addRow("%d %s", i + 1, selector) << i << QString(selector) << declarations;
        ++i;
    };
    add("#Ui_Setting",
        {"border-image: url(:/img/setting_bg.png) 34 3 4 3", "border-width: 34 3 4 3"});
    add("QLabel", {"color:white", "font: 75 10pt \"Arial\""});
    add("QLineEdit", {"color:white", "font: 75 10pt \"Arial\"",
                      "border-image:url(:/FrameBorder/frameBorderEffect_normalDraw.png) 3 3",
                      "border-width: 3 3"});
    add("QLineEdit:hover, QLineEdit:focus",
        {"border-image:url(:/FrameBorder/frameBorderEffect_mouseDownDraw.png) 3 3",
         "border-width: 3 3"});
    add("QComboBox",
        {"color:white", "font: 75 10pt \"Arial\"",
         "border-image:url(:/cmb/combobox_normal.png) 4 4", "border-width: 4 4", "padding:1 3"});
    add("QComboBox:hover, QComboBox:focus",
        {"border-image:url(:/cmb/combobox_hover.png) 4 4", "border-width: 4 4"});
    add("QComboBox:on", {"border-image:url(:/cmb/combobox_push.png) 4 4", "border-width: 4 4"});
    add("QComboBox::drop-down", {"subcontrol-origin: padding", "subcontrol-position: top right",
                                 "width: 22px", "border: none"});
    add("QComboBox::down-arrow", {"image:url(:/cmb/inputbtn_normal.png)"});
    add("QComboBox::drop-down:hover", {"image:url(:/cmb/inputbtn_highlight.png)"});
    add("QComboBox::down-arrow:on", {"image:url(:/cmb/inputbtn_down.png)"});
    add("QComboBox QAbstractItemView",
        {"border-image:url(:/cmb/comboboxlist_bkg.png) 3 3", "border-width: 3 3"});
    add("QComboBox QAbstractItemView QHeaderView",
        {"border-image:transparent", "background:transparent"});
    add("QComboBox QAbstractItemView::item", {"min-height:22px"});
    add("QCheckBox", {"spacing: 5px"});
    add("QCheckBox::indicator", {"width: 15px", "height: 15px"});
    add("QCheckBox::indicator:unchecked", {"image: url(:/CheckButton/checkbox_normal.png)"});
    add("QCheckBox::indicator:unchecked:hover",
        {"image: url(:/CheckButton/checkbox_hightlight.png)"});
    add("QCheckBox::indicator:unchecked:pressed",
        {"image: url(:/CheckButton/checkbox_pushed.png)"});
    add("QCheckBox::indicator:checked", {"image: url(:/CheckButton/checkbox_tick_normal.png)"});
    add("QCheckBox::indicator:checked:hover",
        {"image: url(:/CheckButton/checkbox_tick_highlight.png)"});
    add("QCheckBox::indicator:checked:pressed",
        {"image: url(:/CheckButton/checkbox_tick_pushed.png)"});
    add("QSlider::groove:horizontal",
        {"border-image: url(:/Slider/slider_bg.png) 4 4", "border-width: 4 4", "height:7px"});
    add("QSlider::handle:horizontal",
        {"border-image: url(:/Slider/slider_butten.png) 4 4", "border-width: 4 4", "width:7px",
         "height:14px", "margin: -4px -5px"});
    add("QSlider::sub-page:horizontal", {"border-image: url(:/Slider/slider_now.png) 0 3 0 3",
                                         "border-width: 0 3 0 3", "height:7px"});
}

void tst_SettingForm::styleSheetRules()
{
    QFETCH(int, index);
    QFETCH(QString, selector);
    QFETCH(QStringList, declarations);

    Form form;
    const QString sheet = form.dialog.styleSheet();
    QVERIFY(sheet.endsWith("}\n"));
    // Splitting on the closing "}\n" leaves one empty piece after the last rule, removed and
    // checked below, and 25 rules remain.
    QStringList rules = sheet.split("}\n");
    QCOMPARE(rules.takeLast(), QString());
    QCOMPARE(rules.size(), 25);

    // The expected rule is rebuilt exactly, so any change of spacing or of declaration order fails
    // the comparison.
    QString expected = selector + "{\n";
    for (const QString &declaration : declarations)
        expected += declaration + ";\n";
    QCOMPARE(rules.at(index), expected);
}

void tst_SettingForm::closeButtonSheet()
{
    Form form;
    // The length is checked on its own so that a change to the constant itself shows up.
    QCOMPARE(kCloseSheet.size(), 261);
    QCOMPARE(form.ui.btn_close->styleSheet(), kCloseSheet);
    QCOMPARE(form.ui.btn_close->iconSize(), QSize(14, 14));
    QVERIFY(form.ui.btn_close->text().isEmpty());
}

void tst_SettingForm::tabChain()
{
    Form form;
    const QStringList chain = {
        "slider_brightness", "edt_brightness",    "chk_brightness",    "slider_contrast",
        "edt_contrast",      "chk_contrast",      "slider_saturation", "edt_saturation",
        "chk_saturation",    "slider_sharpness",  "edt_sharpness",     "chk_sharpness",
        "slider_gamma",      "edt_gamma",         "chk_gamma",         "slider_white_balance",
        "edt_white_balance", "chk_white_balance", "slider_zoom",       "edt_zoom",
        "chk_zoom",          "cbo_frequency",     "btn_default",       "btn_ok",
    };
    // Widgets that take no focus (the labels) may sit between; Tab skips them.
    QStringList order;
    // Starts at the first slider and walks the circular chain once, recording only listed widgets,
    // so extra widgets may sit between but the listed order must hold.
    QWidget *start = form.w(chain.first());
    QWidget *widget = start;
    do {
        if (chain.contains(widget->objectName()))
            order << widget->objectName();
        // The chain is circular, so the loop always ends back at `start`.
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(order, chain);
    // The close button keeps its place right after the title, outside the chain.
    QCOMPARE(form.ui.btn_close->previousInFocusChain(), form.ui.label_10);
}

void tst_SettingForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("label_10") << "label_10"
                              << "Properties";
    QTest::newRow("label") << "label"
                           << "Brightness";
    QTest::newRow("label_3") << "label_3"
                             << "Contrast";
    QTest::newRow("label_4") << "label_4"
                             << "Saturation";
    QTest::newRow("label_5") << "label_5"
                             << "Sharpness";
    QTest::newRow("label_6") << "label_6"
                             << "Gamma";
    QTest::newRow("label_7") << "label_7"
                             << "White Balance";
    QTest::newRow("label_9") << "label_9"
                             << "Zoom";
    QTest::newRow("label_8") << "label_8"
                             << "PowerLine Frequency\n(Anti Flicker)";
    QTest::newRow("label_2") << "label_2"
                             << "Auto";
    // On the bare form the boxes read "0" and the check boxes have no text.
    for (const char *box : {"edt_brightness", "edt_contrast", "edt_saturation", "edt_sharpness",
                            "edt_gamma", "edt_white_balance", "edt_zoom"})
        QTest::newRow(box) << box << "0";
    for (const char *box : {"chk_brightness", "chk_contrast", "chk_saturation", "chk_sharpness",
                            "chk_gamma", "chk_white_balance", "chk_zoom"})
        QTest::newRow(box) << box << "";
    QTest::newRow("btn_default") << "btn_default"
                                 << "&Default";
    QTest::newRow("btn_ok") << "btn_ok"
                            << "&OK";
    QTest::newRow("btn_close") << "btn_close"
                               << "";
}

void tst_SettingForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    Form form;
    QObject *object = form.w(name);
    QVERIFY(object);
    // The "text" property is read through the meta-object, which works for labels, line edits,
    // check boxes and buttons alike.
    QCOMPARE(object->property("text").toString(), text);
    QCOMPARE(form.dialog.windowTitle(), QString("Properties"));
}

void tst_SettingForm::frequencyItems()
{
    Form form;
    QComboBox *list = form.ui.cbo_frequency;
    QCOMPARE(list->count(), 3);
    // The bare form's items are plain texts with no data attached.
    const QStringList items = {"OFF", "50", "60"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(list->itemText(i), items.at(i));
        QVERIFY(!list->itemData(i).isValid());
    }
    QCOMPARE(list->currentIndex(), 0);
}

void tst_SettingForm::everyTextUsesTheFormContext()
{
    RecordingTranslator translator;
    // Installed only around the scope in which the form is built and destroyed, so no other test
    // sees the wrapped texts.
    QCoreApplication::installTranslator(&translator);
    {
        Form form;
        // The recording translator returns each text wrapped in angle brackets, showing it went
        // through translation.
        QCOMPARE(form.dialog.windowTitle(), QString("<Properties>"));
        QCOMPARE(form.ui.btn_ok->text(), QString("<&OK>"));
        QCOMPARE(form.ui.cbo_frequency->itemText(2), QString("<60>"));
        QCOMPARE(form.ui.label_8->text(), QString("<PowerLine Frequency\n(Anti Flicker)>"));
        // An empty text is not translated, and stays empty.
        QVERIFY(form.ui.chk_zoom->text().isEmpty());
    }
    QCoreApplication::removeTranslator(&translator);

    QStringList ours;
    for (const QString &lookup : translator.lookups) {
        if (lookup.startsWith("Ui_Setting|"))
            ours << lookup;
    }
    // 23 lookups: "Properties" for the title and the title label, nine other labels, seven "0" box
    // texts, two button texts and three combo items.
    QCOMPARE(ours.size(), 23);
    // Every lookup in the form's context must end in the same "|-" tail.
    for (const QString &lookup : ours)
        QVERIFY2(lookup.endsWith("|-"), qPrintable(lookup));
    QVERIFY(ours.contains("Ui_Setting|&Default|-"));
    QCOMPARE(ours.count("Ui_Setting|0|-"), 7);
    QCOMPARE(ours.count("Ui_Setting|Properties|-"), 2);
}

void tst_SettingForm::stateRightAfterSetup()
{
    Form form;
    QCOMPARE(form.dialog.objectName(), QString("Ui_Setting"));
    QCOMPARE(form.dialog.size(), QSize(406, 400));
    // Before Setting's constructor runs, every box is editable, every check box enabled and
    // unchecked, and every slider spans 0 to 99.
    for (QLineEdit *box : form.dialog.findChildren<QLineEdit *>())
        QVERIFY2(!box->isReadOnly(), qPrintable(box->objectName()));
    for (QCheckBox *box : form.dialog.findChildren<QCheckBox *>()) {
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());
    }
    const QList<QSlider *> sliders = form.dialog.findChildren<QSlider *>();
    QCOMPARE(sliders.size(), 7);
    for (QSlider *slider : sliders) {
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 99);
        QCOMPARE(slider->value(), 0);
    }
    QCOMPARE(form.ui.label_10->styleSheet(), QString("font-weight:bold;"));
    QCOMPARE(form.ui.label_8->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void tst_SettingForm::nameAlreadySetIsKept()
{
    QDialog dialog;
    dialog.setObjectName("mine");
    Ui_Setting ui{};
    // `setupUi` gives the dialog its name only when it has none, so "mine" survives.
    ui.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QString("mine"));
}

// The limits hold on the shown dialog, also when it is taller than the form.
void tst_SettingForm::limitsHoldWhenShown_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("form size") << 400;
    QTest::newRow("taller") << 600;
}

void tst_SettingForm::limitsHoldWhenShown()
{
    QFETCH(int, height);
    Form form;
    form.dialog.resize(406, height);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
    // Forces the layout to apply its geometry now, before sizes are read.
    form.dialog.layout()->activate();
    // The fixed heights and widths hold exactly; the minimums are checked only as lower bounds.
    QCOMPARE(form.ui.widget->height(), 34);
    QCOMPARE(form.ui.btn_close->size(), QSize(14, 14));
    QCOMPARE(form.ui.cbo_frequency->width(), 70);
    QVERIFY(form.ui.cbo_frequency->height() >= 26);
    for (QLineEdit *box : form.dialog.findChildren<QLineEdit *>()) {
        QVERIFY(box->width() <= 60);
        QVERIFY(box->height() >= 24);
    }
    QVERIFY(form.ui.btn_default->width() >= 75 && form.ui.btn_default->height() >= 28);
    QVERIFY(form.ui.btn_ok->width() >= 75 && form.ui.btn_ok->height() >= 28);
}

// Each state of each sheet-drawn control shows the very image that state
// is drawn for, and none of the images of its other states, so that a sheet
// that swaps two of them is caught. (The combo box's drop-down under the
// mouse and the line edits are left out: their hover images are copies of
// the normal ones, so no picture could tell a swap.)
void tst_SettingForm::sheetImagesPerState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<Look>("look");
    QTest::addColumn<Part>("part");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("others");

    const QString box = ":/CheckButton/checkbox_";
    const QStringList unchecked = {box + "normal.png", box + "hightlight.png", box + "pushed.png"};
    const QStringList checked = {box + "tick_normal.png", box + "tick_highlight.png",
                                 box + "tick_pushed.png"};
    const QStringList frames = {":/cmb/combobox_normal.png", ":/cmb/combobox_hover.png",
                                ":/cmb/combobox_push.png"};
    const QStringList arrows = {":/cmb/inputbtn_normal.png", ":/cmb/inputbtn_down.png"};
    const QStringList close = {":/img/close_n.png", ":/img/close_h.png", ":/img/close_p.png"};
    // The Default button's images are checked by their corners only, because the button is
    // stretched beyond the image's size.
    const QStringList faces = {":/img/btn_normal.png", ":/img/btn_hover.png",
                               ":/img/btn_pressed.png"};
    const auto add = [](const char *row, const char *name, bool isChecked, Look look, Part part,
                        const QStringList &group, int index) {
        // The image at `index` is taken out of its group as the one expected; the rest become the
        // images that must not show.
        QStringList others = group;
        const QString image = others.takeAt(index);
        QTest::newRow(row) << QString(name) << isChecked << look << part << image << others;
    };
    const char *const wb = "chk_white_balance";
    add("box unchecked", wb, false, Look::Normal, Part::Indicator, unchecked, 0);
    add("box unchecked, hover", wb, false, Look::Hover, Part::Indicator, unchecked, 1);
    add("box unchecked, pressed", wb, false, Look::Pressed, Part::Indicator, unchecked, 2);
    add("box checked", wb, true, Look::Normal, Part::Indicator, checked, 0);
    add("box checked, hover", wb, true, Look::Hover, Part::Indicator, checked, 1);
    add("box checked, pressed", wb, true, Look::Pressed, Part::Indicator, checked, 2);
    const char *const list = "cbo_frequency";
    add("list", list, false, Look::Normal, Part::Corners, frames, 0);
    add("list, hover", list, false, Look::Hover, Part::Corners, frames, 1);
    // Focus expects the hover frame because the sheet gives hover and focus one rule.
    add("list, focus", list, false, Look::Focus, Part::Corners, frames, 1);
    add("list, open", list, false, Look::Open, Part::Corners, frames, 2);
    add("arrow", list, false, Look::Normal, Part::Arrow, arrows, 0);
    // The open list shows the down-arrow image, index 1 of `arrows`.
    add("arrow, open", list, false, Look::Open, Part::Arrow, arrows, 1);
    add("close", "btn_close", false, Look::Normal, Part::Whole, close, 0);
    add("close, hover", "btn_close", false, Look::Hover, Part::Whole, close, 1);
    add("close, pressed", "btn_close", false, Look::Pressed, Part::Whole, close, 2);
    add("Default", "btn_default", false, Look::Normal, Part::Corners, faces, 0);
    add("Default, hover", "btn_default", false, Look::Hover, Part::Corners, faces, 1);
    add("Default, pressed", "btn_default", false, Look::Pressed, Part::Corners, faces, 2);
}

void tst_SettingForm::sheetImagesPerState()
{
    QFETCH(QString, name);
    QFETCH(bool, checked);
    QFETCH(Look, look);
    QFETCH(Part, part);
    QFETCH(QString, image);
    QFETCH(QStringList, others);

    Form form;
    QVERIFY(show_active(&form.dialog));
    QWidget *widget = form.w(name);
    QVERIFY(widget);
    // Checked before any mouse move, so hover and press act on the checked look.
    if (checked)
        static_cast<QCheckBox *>(widget)->setChecked(true);
    auto *list = qobject_cast<QComboBox *>(widget);
    const QPoint at = target(widget);
    switch (look) {
    case Look::Normal:
        break;
    case Look::Hover:
        // The mouse must really be over the control, or the hover picture proves nothing.
        move_mouse(widget, at);
        QVERIFY(widget->underMouse());
        break;
    case Look::Pressed:
        move_mouse(widget, at);
        press_mouse(widget, at);
        break;
    case Look::Focus:
        widget->setFocus(Qt::OtherFocusReason);
        QVERIFY(widget->hasFocus());
        break;
    case Look::Open:
        list->showPopup();
        break;
    }

    // Every picture is taken while the state is still held.
    const int differing = notShown(widget, part, image);
    QStringList alsoShown;
    for (const QString &other : others) {
        if (notShown(widget, part, other) == 0)
            alsoShown << other;
    }
    // The press is released and the popup hidden before the comparisons, because a failing
    // QCOMPARE returns at once and would leave them behind.
    if (look == Look::Pressed)
        release_mouse(widget, at);
    if (look == Look::Open)
        list->hidePopup();
    QCOMPARE(differing, 0);
    QCOMPARE(alsoShown, QStringList());
}

QTEST_MAIN(tst_SettingForm)
#include "tst_setting_form.moc"
