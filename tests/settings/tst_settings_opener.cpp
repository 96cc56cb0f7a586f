// Opening the image settings dialog from the panel's Settings button, against
// simulated cameras (the scripted fake platform): which reads it makes, what
// the controls show, what it traces, and that it writes nothing while filling.

#include "settings_opener.h"

#include "application_style.h"
#include "camera_control.h"
#include "camera_state_guard.h"
#include "fake_platform.h"
#include "ks_properties.h"
#include "setting.h"
#include "settings_test_support.h"
#include "trace_log.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Seven procamp reads followed by two extension-unit reads, in the exact order the dialog makes
// them while filling; tests compare whole logs against this list, so an added, dropped or
// reordered request fails them.
const QStringList kReads = {
    "get procamp 0 flags=0x2",  "get procamp 1 flags=0x2", "get procamp 3 flags=0x2",
    "get procamp 4 flags=0x2",  "get procamp 5 flags=0x2", "get procamp 7 flags=0x1",
    "get procamp 13 flags=0x2", "xu get 19 len=0 node=1",  "xu get 19 len=1 node=1",
};

// What the running dialog showed, taken from inside its event loop.
struct Seen
{
    // Stays false if the timer fired with no modal Setting up, which lets a test tell a missing
    // dialog from wrong values.
    bool ran = false;
    QWidget *parent = nullptr;
    QMap<QString, int> values;
    QMap<QString, QString> boxes;
    bool whiteBalanceAuto = false;
    // Starts true so that a test expecting a disabled slider passes only when the running dialog
    // really reported it.
    bool whiteBalanceSliderEnabled = true;
    QString frequency;
    // The fake's log at the moment the dialog is up and before `act` runs, so reads made while
    // filling are kept apart from writes caused later.
    QStringList requestsWhenShown;
};

// Opens the dialog as the panel does; `act` runs once the dialog is up and
// may work its controls, then the dialog is closed with OK.
Seen openSettings(QWidget *panel, FakePlatform &fake,
                  const std::function<void(Setting *)> &act = nullptr)
{
    Seen seen;
    // Queued before the dialog starts, so with a zero delay it fires from inside the dialog's own
    // modal event loop; capturing `seen` by reference is fine because run_settings_dialog does not
    // return until that loop ends.
    QTimer::singleShot(0, [&]() {
        auto *dialog = qobject_cast<Setting *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        seen.ran = true;
        seen.parent = dialog->parentWidget();
        // Each row name is read through both its slider and its line edit, so a test can catch the
        // two disagreeing.
        for (const char *row : kRows) {
            seen.values[row] = dialog->findChild<QSlider *>(QString("slider_") + row)->value();
            seen.boxes[row] = dialog->findChild<QLineEdit *>(QString("edt_") + row)->text();
        }
        seen.whiteBalanceAuto = dialog->findChild<QCheckBox *>("chk_white_balance")->isChecked();
        seen.whiteBalanceSliderEnabled =
            dialog->findChild<QSlider *>("slider_white_balance")->isEnabled();
        seen.frequency = dialog->findChild<QComboBox *>("cbo_frequency")->currentText();
        seen.requestsWhenShown = fake.requests();
        if (act)
            act(dialog);
        // Pressing OK ends the modal loop; without it run_settings_dialog would not return and the
        // test would hang.
        QTest::mouseClick(dialog->findChild<QWidget *>("btn_ok"), Qt::LeftButton);
    });
    ModalGuard guard;
    run_settings_dialog(panel);
    return seen;
}

// Shorthand that scripts one value in the video procamp property set of a fake camera.
void setProcamp(FakeCamera &camera, unsigned long id, int32_t value)
{
    camera.setValue(PROPSETID_VIDCAP_VIDEOPROCAMP, id, value);
}

// A camera that reports a value of its own for everything.
FakeCamera &scriptedCamera(FakePlatform &fake)
{
    // Every control gets a distinct value, so a value read into the wrong control shows up as a
    // mismatch.
    FakeCamera &camera = fake.addCamera();
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS, 9);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_CONTRAST, 10);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_SATURATION, 11);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_SHARPNESS, 12);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_GAMMA, 3);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE, 5000);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_POWERLINE_FREQUENCY, 2);
    // The zoom control shows this byte directly, so 7 comes back as a zoom of 7.
    camera.setZoomStepByte(7);
    return camera;
}

} // namespace

class tst_SettingsOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutCamera();
    void readsInOrderAndWritesNothing();
    void valuesAreClampedToTheRanges();
    void manualWhiteBalanceStillOpensInAuto();
    void traceWhileFilling();
    void powerLineCodes_data();
    void powerLineCodes();
    void failedReadLeavesItsControl_data();
    void failedReadLeavesItsControl();
    void zoomStepReadFailureGivesZero();
    void liveOnceShownAndNothingRolledBack();
    void secondOpeningRereads();
};

// Drawn and clicked with the program's own style.
void tst_SettingsOpener::initTestCase()
{
    // QApplication takes ownership of the style object, so it is not deleted here.
    QApplication::setStyle(new Application_Style);
}

void tst_SettingsOpener::withoutCamera()
{
    // No camera is added, so every value below is whatever the dialog's ranges leave: brightness 1
    // and white balance 2800 rather than 0.
    FakePlatform fake;
    CameraStateGuard cameraState;
    QWidget panel;
    const Seen seen = openSettings(&panel, fake);
    QVERIFY(seen.ran);
    QCOMPARE(seen.parent, &panel);
    const QMap<QString, int> values = {{"brightness", 1}, {"contrast", 0}, {"saturation", 0},
                                       {"sharpness", 0},  {"gamma", 0},    {"white_balance", 2800},
                                       {"zoom", 0}};
    QCOMPARE(seen.values, values);
    const QMap<QString, QString> boxes = {
        {"brightness", "1"}, {"contrast", "0"},         {"saturation", "0"}, {"sharpness", "0"},
        {"gamma", "0"},      {"white_balance", "2800"}, {"zoom", "0"}};
    QCOMPARE(seen.boxes, boxes);
    QVERIFY(seen.whiteBalanceAuto);
    QVERIFY(!seen.whiteBalanceSliderEnabled);
    QCOMPARE(seen.frequency, QString("OFF "));
    // With no camera no request is logged at all, not even a failed read.
    QVERIFY(fake.requests().isEmpty());
    // The dialog lived only inside the call.
    QVERIFY(panel.findChildren<Setting *>().isEmpty());
}

void tst_SettingsOpener::readsInOrderAndWritesNothing()
{
    FakePlatform fake;
    CameraStateGuard cameraState;
    scriptedCamera(fake);
    QWidget panel;
    const Seen seen = openSettings(&panel, fake);
    QCOMPARE(seen.requestsWhenShown, kReads);
    // The log after OK equals the log when shown, so neither filling nor closing wrote anything.
    QCOMPARE(fake.requests(), kReads);
    const QMap<QString, int> values = {{"brightness", 9}, {"contrast", 10}, {"saturation", 11},
                                       {"sharpness", 12}, {"gamma", 3},     {"white_balance", 5000},
                                       {"zoom", 7}};
    QCOMPARE(seen.values, values);
    QCOMPARE(seen.boxes["white_balance"], QString("5000"));
    QCOMPARE(seen.boxes["zoom"], QString("7"));
    // Power-line code 2 scripted by scriptedCamera selects the 60 Hz entry.
    QCOMPARE(seen.frequency, QString("60HZ "));
}

void tst_SettingsOpener::valuesAreClampedToTheRanges()
{
    FakePlatform fake;
    CameraStateGuard cameraState;
    FakeCamera &camera = scriptedCamera(fake);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS, 20);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE, 2000);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_GAMMA, -7);
    // Read as a signed byte, 0xFB is -5 and is clamped up to 0.
    camera.setZoomStepByte(0xFB); // -5
    QWidget panel;
    const Seen seen = openSettings(&panel, fake);
    // 20 comes back as 15, so 15 is the top of the brightness range; likewise 2000 rises to 2800
    // and -7 to 0 at the bottom of theirs.
    QCOMPARE(seen.values["brightness"], 15);
    QCOMPARE(seen.boxes["brightness"], QString("15"));
    QCOMPARE(seen.values["white_balance"], 2800);
    QCOMPARE(seen.values["gamma"], 0);
    QCOMPARE(seen.values["zoom"], 0);
    QCOMPARE(seen.boxes["zoom"], QString("0"));
    // Clamping happens only in the controls: no write is sent to bring the camera into range.
    QCOMPARE(fake.requests(), kReads);
}

void tst_SettingsOpener::manualWhiteBalanceStillOpensInAuto()
{
    FakePlatform fake;
    CameraStateGuard cameraState;
    FakeCamera &camera = scriptedCamera(fake);
    // SetWhiteBalance writes the value with the manual flag, as the next check confirms; clearLog
    // then drops that write so only the dialog's own requests are compared.
    SetWhiteBalance(4100);
    QCOMPARE(camera.lastFlags(PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE),
             uint32_t(KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL));
    fake.clearLog();
    QWidget panel;
    const Seen seen = openSettings(&panel, fake);
    QVERIFY(seen.whiteBalanceAuto);
    QVERIFY(!seen.whiteBalanceSliderEnabled);
    // The manual value still reaches the slider even though the box opens ticked and the slider
    // disabled.
    QCOMPARE(seen.values["white_balance"], 4100);
    QCOMPARE(fake.requests(), kReads);
}

// The trace lines name this source file and line, so they can be found.
void tst_SettingsOpener::traceWhileFilling()
{
    FakePlatform fake;
    CameraStateGuard cameraState;
    FakeCamera &camera = scriptedCamera(fake);
    // Brightness 8 differs from the range's starting value 1, so the trace shows both the
    // range-driven change and the read one.
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS, 8);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_CONTRAST, 8);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_SATURATION, 9);
    QWidget panel;
    // Constructed before the dialog opens so that it records every trace line emitted while
    // filling.
    TraceLog trace;
    openSettings(&panel, fake);

    struct Expected
    {
        const char *message;
        int line;
        const char *function;
    };
    // Only these handlers trace; sharpness, gamma, white balance and zoom produce no lines. The 2
    // in autowhitebalancechecked is Qt::Checked, and frequency_changed gets combo index 2 for the
    // 60 Hz entry.
    const Expected expected[] = {
        {"brightness_changed( 1 )", 385, "void Setting::brightness_changed(int)"},
        {"brightness_changed( 8 )", 385, "void Setting::brightness_changed(int)"},
        {"contrast_changed( 8 )", 392, "void Setting::contrast_changed(int)"},
        {"saturation_changed( 9 )", 399, "void Setting::saturation_changed(int)"},
        {"autowhitebalancechecked( 2 )", 405, "void Setting::autowhitebalancechecked(int)"},
        {"frequency_changed( 2 )", 447, "void Setting::frequency_changed(int)"},
    };
    // The count is compared first; QCOMPARE returns on failure, so the loop below never indexes
    // past the end of `expected`.
    QCOMPARE(trace.entries().size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < trace.entries().size(); ++i) {
        const TraceLog::Entry &entry = trace.entries()[i];
        QCOMPARE(entry.message, QString(expected[i].message));
        QCOMPARE(entry.file, QString("setting.cpp"));
        QCOMPARE(entry.line, expected[i].line);
        QCOMPARE(entry.function, QString(expected[i].function));
    }
}

// Only code 2 means 60 Hz; every other code opens on "50HZ ". A failed
// read leaves the list on "OFF ".
void tst_SettingsOpener::powerLineCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 off") << 0 << false << "50HZ ";
    QTest::newRow("1 50 Hz") << 1 << false << "50HZ ";
    QTest::newRow("2 60 Hz") << 2 << false << "60HZ ";
    QTest::newRow("3 unknown") << 3 << false << "50HZ ";
    QTest::newRow("-1 unknown") << -1 << false << "50HZ ";
    // The value is still 2 here, so only the failed read keeps the list on "OFF ".
    QTest::newRow("read fails") << 2 << true << "OFF ";
}

void tst_SettingsOpener::powerLineCodes()
{
    QFETCH(int, code);
    QFETCH(bool, readFails);
    QFETCH(QString, shown);

    FakePlatform fake;
    CameraStateGuard cameraState;
    FakeCamera &camera = scriptedCamera(fake);
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_POWERLINE_FREQUENCY, code);
    if (readFails)
        camera.setGetResult(PROPSETID_VIDCAP_VIDEOPROCAMP,
                            KSPROPERTY_VIDEOPROCAMP_POWERLINE_FREQUENCY, E_FAIL);
    QWidget panel;
    const Seen seen = openSettings(&panel, fake);
    QCOMPARE(seen.frequency, shown);
    // The failing read is still logged and every later read still happens, so the request list is
    // unchanged.
    QCOMPARE(seen.requestsWhenShown, kReads);
}

void tst_SettingsOpener::failedReadLeavesItsControl_data()
{
    // Each row refuses one procamp read; `left` is the value the range leaves in that control,
    // matching the camera-less defaults.
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("left");
    QTest::newRow("brightness") << int(KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS) << "brightness" << 1;
    QTest::newRow("contrast") << int(KSPROPERTY_VIDEOPROCAMP_CONTRAST) << "contrast" << 0;
    QTest::newRow("saturation") << int(KSPROPERTY_VIDEOPROCAMP_SATURATION) << "saturation" << 0;
    QTest::newRow("sharpness") << int(KSPROPERTY_VIDEOPROCAMP_SHARPNESS) << "sharpness" << 0;
    QTest::newRow("gamma") << int(KSPROPERTY_VIDEOPROCAMP_GAMMA) << "gamma" << 0;
    QTest::newRow("white balance")
        << int(KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE) << "white_balance" << 2800;
}

// One refused read: that control stays where the ranges left it, and every
// other read still happens and lands.
void tst_SettingsOpener::failedReadLeavesItsControl()
{
    QFETCH(int, property);
    QFETCH(QString, row);
    QFETCH(int, left);

    FakePlatform fake;
    CameraStateGuard cameraState;
    FakeCamera &camera = scriptedCamera(fake);
    camera.setGetResult(PROPSETID_VIDCAP_VIDEOPROCAMP, property, E_FAIL);
    QWidget panel;
    const Seen seen = openSettings(&panel, fake);

    QMap<QString, int> values = {{"brightness", 9}, {"contrast", 10}, {"saturation", 11},
                                 {"sharpness", 12}, {"gamma", 3},     {"white_balance", 5000},
                                 {"zoom", 7}};
    // Only the refused row differs from scriptedCamera's values; every other control still shows
    // its read value.
    values[row] = left;
    QCOMPARE(seen.values, values);
    QCOMPARE(seen.boxes[row], QString::number(left));
    QCOMPARE(seen.frequency, QString("60HZ "));
    // A failed request drops the interfaces; the next read finds the camera again.
    QCOMPARE(seen.requestsWhenShown, kReads);
}

void tst_SettingsOpener::zoomStepReadFailureGivesZero()
{
    FakePlatform fake;
    CameraStateGuard cameraState;
    FakeCamera &camera = scriptedCamera(fake);
    // Only the extension-unit zoom-step read fails; the procamp reads are untouched.
    camera.setXuReadResult(FakeCamera::kZoomStepSelector, E_FAIL);
    QWidget panel;
    const Seen seen = openSettings(&panel, fake);
    QCOMPARE(seen.values["zoom"], 0);
    // Gamma keeps its read value of 3, showing that the zoom failure does not cut the fill short.
    QCOMPARE(seen.values["gamma"], 3);
}

// Writing is on while the dialog runs; ending it sends nothing back.
void tst_SettingsOpener::liveOnceShownAndNothingRolledBack()
{
    FakePlatform fake;
    CameraStateGuard cameraState;
    scriptedCamera(fake);
    QWidget panel;
    openSettings(&panel, fake, [&fake](Setting *dialog) {
        // Clearing the log inside `act` drops the fill reads, so only the writes caused by the two
        // control changes remain.
        fake.clearLog();
        dialog->findChild<QSlider *>("slider_sharpness")->setValue(4);
        // Combo index 1 is sent as power-line code 1, so the index goes to the camera directly.
        dialog->findChild<QComboBox *>("cbo_frequency")->setCurrentIndex(1);
    });
    // Exactly two writes, one per change with the new value; pressing OK adds no write that would
    // restore the opening values.
    QCOMPARE(fake.requests(),
             QStringList({"set procamp 4 value=4 flags=0x2", "set procamp 13 value=1 flags=0x2"}));
}

void tst_SettingsOpener::secondOpeningRereads()
{
    FakePlatform fake;
    CameraStateGuard cameraState;
    FakeCamera &camera = scriptedCamera(fake);
    QWidget panel;
    const Seen first = openSettings(&panel, fake, [](Setting *dialog) {
        dialog->findChild<QSlider *>("slider_gamma")->setValue(1);
    });
    // Still 3, because Seen is filled before `act` moves the slider, while the camera already
    // holds the new gamma of 1.
    QCOMPARE(first.values["gamma"], 3);
    QCOMPARE(camera.value(PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_GAMMA), 1);

    // Contrast is changed behind the dialog's back, so showing 4 on the second opening proves a
    // fresh read rather than a value kept from the first dialog.
    setProcamp(camera, KSPROPERTY_VIDEOPROCAMP_CONTRAST, 4);
    fake.clearLog();
    const Seen second = openSettings(&panel, fake);
    // The second opening makes the full list of reads again after the log was cleared.
    QCOMPARE(second.requestsWhenShown, kReads);
    QCOMPARE(second.values["gamma"], 1);
    QCOMPARE(second.values["contrast"], 4);
    // Neither dialog remains a child of the panel after two openings.
    QVERIFY(panel.findChildren<Setting *>().isEmpty());
}

// QTEST_MAIN builds a QApplication, which the widget-based tests need, before running the slots in
// order.
QTEST_MAIN(tst_SettingsOpener)
#include "tst_settings_opener.moc"
