// The image settings dialog on its own: what the constructor makes of the
// form, how rows are tied together, the live controls against a simulated
// camera (the scripted fake platform), Default, and how the dialog ends.

#include "setting.h"
#include "settings_opener.h"

#include "application_style.h"
#include "camera_control.h"
#include "camera_state_guard.h"
#include "fake_platform.h"
#include "ks_properties.h"
#include "nc_frameless_helper.h"
#include "no_focus_delegate.h"
#include "settings_test_support.h"
#include "trace_log.h"

#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QResizeEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace {

// Request text the fake platform is expected to log for a video-procamp write with flags 0x2, the
// standard KS manual flag; `automatic` below differs only in flags 0x1, the auto flag.
QString manual(int id, int value)
{
    return QString("set procamp %1 value=%2 flags=0x2").arg(id).arg(value);
}

QString automatic(int id, int value)
{
    return QString("set procamp %1 value=%2 flags=0x1").arg(id).arg(value);
}

// Request text expected for the zoom row, which goes out as a camera-control write with flags 0
// rather than a procamp write.
QString zoomTo(int value)
{
    return QString("set camctl 3 value=%1 flags=0x0").arg(value);
}

// Ids taken from the KS header, so expected request strings are built from the same numbers the
// dialog sends.
const int kBrightness = KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS;
const int kContrast = KSPROPERTY_VIDEOPROCAMP_CONTRAST;
const int kSaturation = KSPROPERTY_VIDEOPROCAMP_SATURATION;
const int kSharpness = KSPROPERTY_VIDEOPROCAMP_SHARPNESS;
const int kGamma = KSPROPERTY_VIDEOPROCAMP_GAMMA;
const int kWhiteBalance = KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE;
const int kPowerline = KSPROPERTY_VIDEOPROCAMP_POWERLINE_FREQUENCY;

// A dialog on one simulated camera, with the ranges the opener gives it.
// It starts with writing disabled; live() switches it on and forgets what
// was logged so far.
struct Fixture
{
    // Writing is switched off before the opener's ranges are applied, so the range setup never
    // reaches the simulated camera.
    Fixture()
    {
        dialog.setinitflag(0);
        set_opening_ranges(dialog);
    }
    // Clearing both logs here means a test's request and trace lists hold only what happened after
    // writing was enabled.
    void live()
    {
        dialog.setinitflag(1);
        fake.clearLog();
        trace.clear();
    }

    // Each lookup goes by the form's object-name prefix plus the row name and returns nullptr when
    // no such child exists.
    QSlider *slider(const QString &row) const
    {
        return dialog.findChild<QSlider *>("slider_" + row);
    }
    QLineEdit *box(const QString &row) const { return dialog.findChild<QLineEdit *>("edt_" + row); }
    QCheckBox *autoBox(const QString &row) const
    {
        return dialog.findChild<QCheckBox *>("chk_" + row);
    }
    QComboBox *list() const { return dialog.findChild<QComboBox *>("cbo_frequency"); }

    // Members are built in declaration order, so the fake platform and its camera exist before the
    // dialog is constructed and are destroyed after it.
    FakePlatform fake;
    FakeCamera &camera = fake.addCamera();
    CameraStateGuard cameraState;
    TraceLog trace;
    Setting dialog{nullptr};
};

// Ends whatever modal dialog runs next, once its event loop has started.
void endModalWith(void (*end)(QWidget *))
{
    // A zero-delay timer fires only once an event loop runs, here the one `exec()` starts, so the
    // modal dialog exists by then; a plain function pointer means only capture-free callbacks fit.
    QTimer::singleShot(0, [end]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != nullptr)
            end(modal);
    });
}

} // namespace

// QtTest runs each private slot as a test in declaration order; a slot named with a `_data` suffix
// supplies rows for the slot of the same name without it.
class tst_SettingDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildingCallsNoSlotAndSendsNothing();
    void windowKind();
    void valueBoxesAreReadOnlyWithoutMenu();
    void frequencyItems();
    void onlyWhiteBalanceAutoBoxIsUsable();
    void rowProperties_data();
    void rowProperties();
    void slotTable();
    void sliderUpdatesOnlyItsOwnBox_data();
    void sliderUpdatesOnlyItsOwnBox();
    void strangeSendersAreIgnored();
    void checkboxChangedRunsBeforeAutoWhiteBalance();
    void valueSlots_data();
    void valueSlots();
    void fillingSendsNothingButTraces();
    void outOfRangeValueIsClampedAndSent();
    void checkingAutoWhiteBalance();
    void uncheckingAutoWhiteBalance();
    void frequencyChoices_data();
    void frequencyChoices();
    void noCurrentFrequencySendsNothing();
    void frequencyByHertz_data();
    void frequencyByHertz();
    void defaultButton_data();
    void defaultButton();
    void failedWriteKeepsTheControl();
    void endings_data();
    void endings();
    void sameSizeResizeChangesNothing();
    void maskFollowsScaledBackground();
};

// Drawn and clicked with the program's own style.
void tst_SettingDialog::initTestCase()
{
    // QApplication takes ownership of the style object, so it is never deleted here.
    QApplication::setStyle(new Application_Style);
}

// Built without `Fixture`, so nothing is switched off first: even with writing in its default
// state, construction neither runs a slot nor calls the platform.
void tst_SettingDialog::buildingCallsNoSlotAndSendsNothing()
{
    FakePlatform fake;
    fake.addCamera();
    TraceLog trace;
    {
        // The inner scope destroys the dialog before the last check, so destruction is shown to
        // send nothing too.
        Setting dialog(nullptr);
        QVERIFY(trace.entries().empty());
        QVERIFY(fake.calls().empty());
        for (const char *row : kRows)
            QCOMPARE(dialog.findChild<QLineEdit *>(QString("edt_") + row)->text(), QString("0"));
    }
    QVERIFY(fake.calls().empty());
}

void tst_SettingDialog::windowKind()
{
    QWidget panel;
    Setting dialog(&panel);
    QCOMPARE(dialog.parentWidget(), &panel);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.objectName(), QString("Ui_Setting"));
    QCOMPARE(dialog.size(), QSize(406, 400));

    // One drag helper, attached (it turns hover and tracking on).
    int helpers = 0;
    // Only direct children are counted, and `dynamic_cast` picks out helpers whatever their object
    // names are.
    for (QObject *child : dialog.children())
        helpers += dynamic_cast<NcFramelessHelper *>(child) != nullptr;
    QCOMPARE(helpers, 1);
    QVERIFY(dialog.testAttribute(Qt::WA_Hover));
    QVERIFY(dialog.hasMouseTracking());
}

void tst_SettingDialog::valueBoxesAreReadOnlyWithoutMenu()
{
    Setting dialog(nullptr);
    const QList<QLineEdit *> boxes = dialog.findChildren<QLineEdit *>();
    // Seven boxes, one per row; every one must be read-only with no context menu, so no paste
    // route exists either.
    QCOMPARE(boxes.size(), 7);
    for (QLineEdit *box : boxes) {
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
    }

    // Typing into a box changes nothing.
    QLineEdit *box = dialog.findChild<QLineEdit *>("edt_gamma");
    // Keystrokes reach a read-only edit but do not change it, so the text stays at the
    // constructor's "0".
    QTest::keyClicks(box, "42");
    QCOMPARE(box->text(), QString("0"));
}

void tst_SettingDialog::frequencyItems()
{
    Setting dialog(nullptr);
    QComboBox *list = dialog.findChild<QComboBox *>("cbo_frequency");
    QCOMPARE(list->count(), 3);
    // The dialog's items carry trailing spaces and hold the frequency in hertz as an int, with 0
    // for OFF.
    const QStringList texts = {"OFF ", "50HZ ", "60HZ "};
    const int data[] = {0, 50, 60};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(list->itemText(i), texts.at(i));
        QCOMPARE(list->itemData(i).userType(), int(QMetaType::Int));
        QCOMPARE(list->itemData(i).toInt(), data[i]);
    }
    QCOMPARE(list->currentIndex(), 0);
    auto *delegate = dynamic_cast<NoFocusDelegate *>(list->itemDelegate());
    QVERIFY(delegate);
    // The delegate is parented to the dialog, not to the combo box.
    QCOMPARE(delegate->parent(), &dialog);
}

void tst_SettingDialog::onlyWhiteBalanceAutoBoxIsUsable()
{
    Setting dialog(nullptr);
    for (const char *row : kRows) {
        auto *box = dialog.findChild<QCheckBox *>(QString("chk_") + row);
        // Only the white-balance row's box is enabled, and none starts checked.
        QCOMPARE(box->isEnabled(), QString(row) == "white_balance");
        QVERIFY(!box->isChecked());
    }
}

// The partners are kept as plain addresses of pointer width, not as
// object variants.
void tst_SettingDialog::rowProperties_data()
{
    QTest::addColumn<QString>("row");
    for (const char *row : kRows)
        QTest::newRow(row) << QString(row);
}

// Each row ties its slider to its box through the "edit" property and its check box to its slider
// through "slider"; the shared slots follow these links.
void tst_SettingDialog::rowProperties()
{
    QFETCH(QString, row);
    Setting dialog(nullptr);
    auto *slider = dialog.findChild<QSlider *>("slider_" + row);
    auto *box = dialog.findChild<QLineEdit *>("edt_" + row);
    auto *autoBox = dialog.findChild<QCheckBox *>("chk_" + row);

    const QVariant edit = slider->property("edit");
    QCOMPARE(edit.userType(), qMetaTypeId<quintptr>());
    QCOMPARE(edit.value<quintptr>(), reinterpret_cast<quintptr>(box));
    const QVariant partner = autoBox->property("slider");
    QCOMPARE(partner.userType(), qMetaTypeId<quintptr>());
    QCOMPARE(partner.value<quintptr>(), reinterpret_cast<quintptr>(slider));
    // "_old_" does not exist until the auto box is checked, when it stores the slider's value from
    // before.
    QVERIFY(!slider->property("_old_").isValid());
}

void tst_SettingDialog::slotTable()
{
    const QMetaObject &meta = Setting::staticMetaObject;
    QCOMPARE(meta.className(), "Setting");
    QCOMPARE(meta.superClass(), &QDialog::staticMetaObject);
    // Equal count and offset mean Setting declares no property or class info of its own beyond
    // QDialog's.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    QCOMPARE(meta.classInfoCount(), meta.classInfoOffset());

    const char *const names[] = {
        "brightness_changed(int)", "contrast_changed(int)",  "saturation_changed(int)",
        "sharpness_changed(int)",  "gamma_changed(int)",     "white_balance_changed(int)",
        "zoom_changed(int)",       "frequency_changed(int)", "autowhitebalancechecked(int)",
        "setinitflag(int)",        "slider_changed(int)",    "checkbox_changed(int)",
        "btn_default_clicked()",   "btn_ok_clicked()",       "btn_cancel_clicked()",
    };
    // Fifteen own methods, all slots, in the listed order; the first ten are public and the
    // remaining five private.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 15);
    for (int i = 0; i < 15; ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), QByteArray(names[i]));
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), i < 10 ? QMetaMethod::Public : QMetaMethod::Private);
    }
    // Parameter names are checked for the first slot, the frequency slot and `checkbox_changed`.
    QCOMPARE(meta.method(meta.methodOffset()).parameterNames(), QList<QByteArray>{"v"});
    QCOMPARE(meta.method(meta.methodOffset() + 7).parameterNames(), QList<QByteArray>{"index"});
    QCOMPARE(meta.method(meta.methodOffset() + 11).parameterNames(), QList<QByteArray>{"state"});

    Setting dialog(nullptr);
    QVERIFY(dialog.qt_metacast("Setting") == &dialog);
    QVERIFY(dialog.qt_metacast("QDialog") != nullptr);
}

void tst_SettingDialog::sliderUpdatesOnlyItsOwnBox_data()
{
    rowProperties_data();
}

void tst_SettingDialog::sliderUpdatesOnlyItsOwnBox()
{
    QFETCH(QString, row);
    Fixture f;
    QMap<QString, QString> before;
    for (const char *other : kRows)
        before[other] = f.box(other)->text();

    // Works with writing still off: updating the box does not depend on the init flag.
    f.slider(row)->setValue(f.slider(row)->minimum() + 3);
    // Only the moved row's box may change; every other box keeps the text recorded before.
    for (const char *other : kRows) {
        const QString expected =
            other == row ? QString::number(f.slider(row)->minimum() + 3) : before[other];
        QCOMPARE(f.box(other)->text(), expected);
    }
}

// The shared slots are reachable by anything that can name them; only the
// dialog's own wiring may make them act.
void tst_SettingDialog::strangeSendersAreIgnored()
{
    Fixture f;
    QSlider stranger;
    QSpinBox spin;
    QCheckBox lonelyBox;
    // Old-style string connections reach the slots whatever the sender's type; the spin box is
    // wired to both shared slots.
    QObject::connect(&stranger, SIGNAL(valueChanged(int)), &f.dialog, SLOT(slider_changed(int)));
    QObject::connect(&spin, SIGNAL(valueChanged(int)), &f.dialog, SLOT(slider_changed(int)));
    QObject::connect(&lonelyBox, SIGNAL(stateChanged(int)), &f.dialog, SLOT(checkbox_changed(int)));
    QObject::connect(&spin, SIGNAL(valueChanged(int)), &f.dialog, SLOT(checkbox_changed(int)));
    f.live();
    QStringList before;
    for (const char *row : kRows)
        before << f.box(row)->text() + (f.slider(row)->isEnabled() ? "" : " disabled");

    stranger.setValue(5);
    spin.setValue(6);
    lonelyBox.setChecked(true);
    lonelyBox.setChecked(false);
    // Called with no sender at all.
    QVERIFY(QMetaObject::invokeMethod(&f.dialog, "slider_changed", Q_ARG(int, 7)));
    QVERIFY(QMetaObject::invokeMethod(&f.dialog, "checkbox_changed", Q_ARG(int, 2)));

    QStringList after;
    for (const char *row : kRows)
        after << f.box(row)->text() + (f.slider(row)->isEnabled() ? "" : " disabled");
    // Neither a box text nor a slider's enabled state may change, and no request may go out.
    QCOMPARE(after, before);
    QVERIFY(f.fake.requests().isEmpty());
}

void tst_SettingDialog::checkboxChangedRunsBeforeAutoWhiteBalance()
{
    Fixture f;
    // Set while writing is still off, so 4000 becomes the value the auto box has to remember.
    f.slider("white_balance")->setValue(4000);
    f.trace.clear();
    QSlider *slider = f.slider("white_balance");
    // The probe captures the slider's state at the moment the slot writes its trace line, showing
    // what ran before it.
    f.trace.setProbe([slider]() {
        return QString("%1 %2 %3")
            .arg(slider->isEnabled() ? "enabled" : "disabled")
            .arg(slider->value())
            .arg(slider->property("_old_").toInt());
    });

    f.autoBox("white_balance")->setChecked(true);
    QCOMPARE(f.trace.entries().size(), size_t(1));
    QCOMPARE(f.trace.entries()[0].message, QString("autowhitebalancechecked( 2 )"));
    // By then `checkbox_changed` has already disabled the slider, saved 4000 in "_old_" and moved
    // it to 2800.
    QCOMPARE(f.trace.entries()[0].probe, QString("disabled 2800 4000"));
    // While filling, the slot stops after its trace line.
    QCOMPARE(slider->value(), 2800);
    QVERIFY(f.fake.requests().isEmpty());

    f.trace.clear();
    f.autoBox("white_balance")->setChecked(false);
    QCOMPARE(f.trace.entries()[0].message, QString("autowhitebalancechecked( 0 )"));
    // After unchecking, the slider is enabled again and back at the saved 4000.
    QCOMPARE(f.trace.entries()[0].probe, QString("enabled 4000 4000"));
}

void tst_SettingDialog::valueSlots_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("trace");

    // Only the brightness, contrast and saturation slots write a trace line; an empty trace column
    // means no trace line is expected.
    QTest::newRow("brightness") << "brightness" << 7 << manual(kBrightness, 7)
                                << "brightness_changed( 7 )";
    QTest::newRow("contrast") << "contrast" << 12 << manual(kContrast, 12)
                              << "contrast_changed( 12 )";
    QTest::newRow("saturation") << "saturation" << 14 << manual(kSaturation, 14)
                                << "saturation_changed( 14 )";
    QTest::newRow("sharpness") << "sharpness" << 2 << manual(kSharpness, 2) << "";
    QTest::newRow("gamma") << "gamma" << 4 << manual(kGamma, 4) << "";
    QTest::newRow("white balance") << "white_balance" << 5100 << manual(kWhiteBalance, 5100) << "";
    // Zoom is the one row written through camera control instead of procamp.
    QTest::newRow("zoom") << "zoom" << 16384 << zoomTo(16384) << "";
}

void tst_SettingDialog::valueSlots()
{
    QFETCH(QString, row);
    QFETCH(int, value);
    QFETCH(QString, request);
    QFETCH(QString, trace);

    Fixture f;
    f.live();
    QLineEdit *box = f.box(row);
    // The probe records the box text as the row's slot traces, proving the box is updated before
    // that slot runs.
    f.trace.setProbe([box]() { return box->text(); });
    f.slider(row)->setValue(value);
    QCOMPARE(box->text(), QString::number(value));
    QCOMPARE(f.fake.requests(), QStringList{request});
    QCOMPARE(f.trace.messages(), trace.isEmpty() ? QStringList() : QStringList{trace});
    // The box already showed the value when the row's slot ran.
    if (!trace.isEmpty())
        QCOMPARE(f.trace.entries()[0].probe, QString::number(value));
}

void tst_SettingDialog::fillingSendsNothingButTraces()
{
    Fixture f;
    // Logs are cleared without `live()`, so writing stays off for everything below.
    f.fake.clearLog();
    f.trace.clear();
    // Brightness traces 2 because its opening minimum is 1, so minimum+1 is 2; contrast and
    // saturation start at 0 and trace 1; zoom's box reads "1".
    for (const char *row : kRows)
        f.slider(row)->setValue(f.slider(row)->minimum() + 1);
    f.list()->setCurrentIndex(2);
    f.autoBox("white_balance")->setChecked(true);

    QVERIFY(f.fake.calls().empty());
    // Writing off suppresses every platform call, yet each slot still logs its trace line,
    // including index 2 for the list and state 2 for the box.
    QCOMPARE(f.trace.messages(), QStringList({"brightness_changed( 2 )", "contrast_changed( 1 )",
                                              "saturation_changed( 1 )", "frequency_changed( 2 )",
                                              "autowhitebalancechecked( 2 )"}));
    QCOMPARE(f.box("zoom")->text(), QString("1"));
}

void tst_SettingDialog::outOfRangeValueIsClampedAndSent()
{
    Fixture f;
    f.live();
    // The slider clamps 20 to its maximum, so brightness's maximum is 15, and 15 is both shown and
    // sent.
    f.slider("brightness")->setValue(20);
    QCOMPARE(f.box("brightness")->text(), QString("15"));
    f.slider("gamma")->setValue(-3); // already at its minimum: no change, nothing sent
    // Gamma's value does not change, so `valueChanged` is not emitted and no slot runs.
    QCOMPARE(f.fake.requests(), QStringList{manual(kBrightness, 15)});
}

void tst_SettingDialog::checkingAutoWhiteBalance()
{
    Fixture f;
    // Set before writing is on, so only the check below produces requests.
    f.slider("white_balance")->setValue(4600);
    f.live();

    f.autoBox("white_balance")->setChecked(true);
    // The three requests must come in this order: manual 2800, manual 6500, then automatic at
    // 6500.
    QCOMPARE(f.fake.requests(),
             QStringList({manual(kWhiteBalance, 2800), manual(kWhiteBalance, 6500),
                          automatic(kWhiteBalance, 6500)}));
    QCOMPARE(f.trace.messages(), QStringList{"autowhitebalancechecked( 2 )"});
    QSlider *slider = f.slider("white_balance");
    QVERIFY(!slider->isEnabled());
    // The value from before the check, 4600, is kept on the slider.
    QCOMPARE(slider->property("_old_").toInt(), 4600);
    QCOMPARE(slider->value(), 6500);
    QCOMPARE(f.box("white_balance")->text(), QString("6500"));
}

void tst_SettingDialog::uncheckingAutoWhiteBalance()
{
    Fixture f;
    f.slider("white_balance")->setValue(4600);
    f.live();
    f.autoBox("white_balance")->setChecked(true);
    f.fake.clearLog();
    f.trace.clear();

    f.autoBox("white_balance")->setChecked(false);
    // Unchecking first writes the saved 4600 and then 6500 twice, all manual; the slider ends at
    // 6500 and the camera's last flags are manual.
    QCOMPARE(f.fake.requests(),
             QStringList({manual(kWhiteBalance, 4600), manual(kWhiteBalance, 6500),
                          manual(kWhiteBalance, 6500)}));
    QCOMPARE(f.trace.messages(), QStringList{"autowhitebalancechecked( 0 )"});
    QVERIFY(f.slider("white_balance")->isEnabled());
    QCOMPARE(f.slider("white_balance")->value(), 6500);
    QCOMPARE(f.camera.lastFlags(PROPSETID_VIDCAP_VIDEOPROCAMP, kWhiteBalance),
             uint32_t(KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL));
}

// The start index always differs from the target, so the combo box emits a change.
void tst_SettingDialog::frequencyChoices_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("OFF") << 2 << 0;
    QTest::newRow("50HZ") << 0 << 1;
    QTest::newRow("60HZ") << 1 << 2;
}

void tst_SettingDialog::frequencyChoices()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Fixture f;
    f.list()->setCurrentIndex(from);
    f.live();
    f.list()->setCurrentIndex(to);
    // The value sent is the item's index, not its hertz, and the trace shows the same index.
    QCOMPARE(f.fake.requests(), QStringList{manual(kPowerline, to)});
    QCOMPARE(f.trace.messages(), QStringList{QString("frequency_changed( %1 )").arg(to)});
}

void tst_SettingDialog::noCurrentFrequencySendsNothing()
{
    Fixture f;
    f.live();
    // An index of -1 clears the selection and still reaches the slot.
    f.list()->setCurrentIndex(-1);
    // Neither -1 nor 3 matches an item; both are traced and neither is sent.
    QVERIFY(QMetaObject::invokeMethod(&f.dialog, "frequency_changed", Q_ARG(int, 3)));
    QCOMPARE(f.trace.messages(),
             QStringList({"frequency_changed( -1 )", "frequency_changed( 3 )"}));
    QVERIFY(f.fake.calls().empty());
}

// The opener and Default pick an item by its frequency, never by index; a
// frequency the list lacks leaves the list as it is.
void tst_SettingDialog::frequencyByHertz_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("index");
    // The list starts at index 1 (50 Hz), so both unmatched values expect it to stay at 1, and 2
    // is matched as hertz, not as an index.
    QTest::newRow("0 Hz is OFF") << 0 << 0;
    QTest::newRow("50 Hz") << 50 << 1;
    QTest::newRow("60 Hz") << 60 << 2;
    QTest::newRow("no such item") << 55 << 1;
    QTest::newRow("a code is no frequency") << 2 << 1;
}

void tst_SettingDialog::frequencyByHertz()
{
    QFETCH(int, hz);
    QFETCH(int, index);
    Fixture f;
    f.list()->setCurrentIndex(1);
    f.live();
    // Hertz 0, 50 and 60 select indexes 0, 1 and 2.
    f.dialog.set_frequency_hz(hz);
    QCOMPARE(f.list()->currentIndex(), index);
    // Only a change of item reaches the slot, and so the camera.
    QCOMPARE(f.fake.requests(),
             index == 1 ? QStringList() : QStringList{manual(kPowerline, index)});
}

// Default moves each control (running its slots as a user's change would)
// and then writes the row itself.
void tst_SettingDialog::defaultButton_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<bool>("autoWhiteBalance");
    QTest::addColumn<int>("frequencyIndex");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("traces");

    // Requests shared by every row: contrast, saturation and sharpness already at 8, 9 and 3, and
    // gamma at 0, each written once by Default itself.
    const QStringList tail = {manual(kContrast, 8), manual(kSaturation, 9), manual(kSharpness, 3),
                              manual(kGamma, 0)};
    // Everything is already at its default, so no control changes, no slot runs and nothing is
    // traced; only Default's own writes go out.
    QTest::newRow("at defaults") << 8 << true << 2
                                 << (QStringList{manual(kBrightness, 8)} + tail +
                                     QStringList{automatic(kWhiteBalance, 1), zoomTo(0),
                                                 manual(kPowerline, 2)})
                                 << QStringList();
    // Brightness moves 5→8, so its slot sends and traces 8 before Default's own write sends 8
    // again.
    QTest::newRow("brightness 5") << 5 << true << 2
                                  << (QStringList{manual(kBrightness, 8), manual(kBrightness, 8)} +
                                      tail +
                                      QStringList{automatic(kWhiteBalance, 1), zoomTo(0),
                                                  manual(kPowerline, 2)})
                                  << QStringList{"brightness_changed( 8 )"};
    // Checking the box runs the full auto sequence (2800, 6500, auto 6500) before Default writes
    // auto with value 1; moving index 1→2 runs the frequency slot before Default's own write.
    QTest::newRow("manual white balance, 50 Hz")
        << 8 << false << 1
        << (QStringList{manual(kBrightness, 8)} + tail +
            QStringList{manual(kWhiteBalance, 2800), manual(kWhiteBalance, 6500),
                        automatic(kWhiteBalance, 6500), automatic(kWhiteBalance, 1), zoomTo(0),
                        manual(kPowerline, 2), manual(kPowerline, 2)})
        << QStringList{"autowhitebalancechecked( 2 )", "frequency_changed( 2 )"};
}

void tst_SettingDialog::defaultButton()
{
    QFETCH(int, brightness);
    QFETCH(bool, autoWhiteBalance);
    QFETCH(int, frequencyIndex);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, traces);

    Fixture f;
    // Every setup value is applied before `live()`, so none of it is sent.
    f.slider("brightness")->setValue(brightness);
    f.slider("contrast")->setValue(8);
    f.slider("saturation")->setValue(9);
    f.slider("sharpness")->setValue(3);
    f.slider("white_balance")->setValue(4600);
    f.autoBox("white_balance")->setChecked(autoWhiteBalance);
    f.list()->setCurrentIndex(frequencyIndex);
    f.live();

    QTest::mouseClick(f.dialog.findChild<QWidget *>("btn_default"), Qt::LeftButton);
    QCOMPARE(f.fake.requests(), requests);
    QCOMPARE(f.trace.messages(), traces);
    QCOMPARE(f.box("brightness")->text(), QString("8"));
    QCOMPARE(f.box("saturation")->text(), QString("9"));
    QCOMPARE(f.box("sharpness")->text(), QString("3"));
    QVERIFY(f.autoBox("white_balance")->isChecked());
    QCOMPARE(f.list()->currentIndex(), 2);
}

// A refused write is only the camera's message; the dialog keeps the
// user's value and carries on.
void tst_SettingDialog::failedWriteKeepsTheControl()
{
    Fixture f;
    // The simulated camera answers every contrast write with E_FAIL.
    f.camera.setSetResult(PROPSETID_VIDCAP_VIDEOPROCAMP, kContrast, E_FAIL);
    f.live();
    f.slider("contrast")->setValue(11);
    f.slider("gamma")->setValue(2);
    QCOMPARE(f.slider("contrast")->value(), 11);
    QCOMPARE(f.box("contrast")->text(), QString("11"));
    // Both writes are attempted; the failure stops neither the later gamma write nor the contrast
    // control.
    QCOMPARE(f.fake.requests(), QStringList({manual(kContrast, 11), manual(kGamma, 2)}));
}

void tst_SettingDialog::endings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "btn_ok" << int(QDialog::Accepted);
    QTest::newRow("close") << "btn_close" << int(QDialog::Rejected);
    // An empty button name stands for pressing Escape.
    QTest::newRow("Escape") << "" << int(QDialog::Rejected);
}

// Ending the dialog sends nothing: what was written stays written.
void tst_SettingDialog::endings()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    Fixture f;
    f.live();
    f.slider("gamma")->setValue(3);
    // Static because the callback given to `endModalWith` can capture nothing.
    static QString pressed;
    pressed = button;
    endModalWith([](QWidget *modal) {
        if (pressed.isEmpty())
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            QTest::mouseClick(modal->findChild<QWidget *>(pressed), Qt::LeftButton);
    });
    ModalGuard guard;
    // `exec()` runs the modal loop in which the queued callback presses the button or Escape.
    QCOMPARE(f.dialog.exec(), result);
    QVERIFY(!f.dialog.isVisible());
    // The only request is the gamma write from before `exec()`; neither ending adds one.
    QCOMPARE(f.fake.requests(), QStringList{manual(kGamma, 3)});
    QCOMPARE(f.slider("gamma")->value(), 3);
}

void tst_SettingDialog::sameSizeResizeChangesNothing()
{
    Setting dialog(nullptr);
    // `sendEvent` delivers synchronously, so a real size change builds the mask before it is read.
    QResizeEvent first(QSize(203, 200), QSize(406, 400));
    QApplication::sendEvent(&dialog, &first);
    const QRegion mask = dialog.mask();
    QVERIFY(!mask.isEmpty());

    // Old and new sizes are equal, and the mask must come out identical.
    QResizeEvent same(QSize(406, 400), QSize(406, 400));
    QApplication::sendEvent(&dialog, &same);
    QCOMPARE(dialog.mask(), mask);
}

// The corners of the background are transparent, so the window's shape
// leaves them out, at whatever size the background is scaled to. (The
// layout may make the shown dialog a little taller than the form's 400 when
// the fonts are taller than the ones the form was drawn for.)
void tst_SettingDialog::maskFollowsScaledBackground()
{
    Setting dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The height may differ from 400 (see above), so only the width is fixed.
    const QSize shown = dialog.size();
    QCOMPARE(shown.width(), 406);
    QRegion mask = dialog.mask();
    QCOMPARE(mask.boundingRect(), QRect(QPoint(0, 0), shown));
    // Both opposite corners are outside the shape, while the centre and the middle of the top edge
    // are inside.
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(shown.width() - 1, shown.height() - 1)));
    QVERIFY(mask.contains(QPoint(203, 200)));
    QVERIFY(mask.contains(QPoint(203, 0)));

    // Doubling the size doubles the background, so the mask must cover 812 by 800 with its corners
    // still cut.
    dialog.resize(812, 800);
    // The resize is handled through events, so the comparison polls until the mask has followed.
    QTRY_COMPARE(dialog.mask().boundingRect(), QRect(0, 0, 812, 800));
    mask = dialog.mask();
    QVERIFY(!mask.contains(QPoint(2, 2)));
    QVERIFY(mask.contains(QPoint(406, 400)));
}

QTEST_MAIN(tst_SettingDialog)
#include "tst_setting_dialog.moc"
