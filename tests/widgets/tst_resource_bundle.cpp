// The embedded image bundle: every path with its size, the names the style
// sheets rely on, and the pixels that other parts of the program rely on
// (window outlines, equal pairs, opaque pictures).

#include <QColor>
#include <QDir>
#include <QImage>
#include <QResource>
#include <QSize>
#include <QtTest>

// Every check reads the images through the resource system alone, so the test needs no GUI and
// runs under QTEST_GUILESS_MAIN.
class tst_ResourceBundle : public QObject
{
    Q_OBJECT

private slots:
    void everyImageResolvesWithItsSize_data();
    void everyImageResolvesWithItsSize();
    void directoriesHoldExactlyTheirImages_data();
    void directoriesHoldExactlyTheirImages();
    void namesAreExactAndCaseSensitive_data();
    void namesAreExactAndCaseSensitive();
    void pairsArePixelEqual_data();
    void pairsArePixelEqual();
    void fullBackgroundStartsWithTheShortOne();
    void alphaAtPoint_data();
    void alphaAtPoint();
    void fullyOpaqueImages_data();
    void fullyOpaqueImages();
    void arrowFramesLightenAndDarkenAsStated_data();
    void arrowFramesLightenAndDarkenAsStated();
    void sliderBarsSpanTheirRows_data();
    void sliderBarsSpanTheirRows();
};

namespace {

// One row of the size table: a resource path and the pixel size its image must decode to.
struct Entry
{
    const char *path;
    int width;
    int height;
};

// The full list of images expected in the bundle. The directory test counts these entries per
// prefix, so adding or removing an image means updating this table and the counts in
// directoriesHoldExactlyTheirImages_data together.
const Entry kImages[] = {
    {":/img/bg_all.png", 321, 522},
    {":/img/bg_top.png", 321, 456},
    {":/img/circle.png", 140, 140},
    {":/img/arrow_top.png", 63, 10},
    {":/img/arrow_bottom.png", 63, 10},
    {":/img/arrow_left.png", 30, 21},
    {":/img/arrow_right.png", 30, 21},
    {":/img/camera1.png", 43, 17},
    {":/img/camera2.png", 43, 33},
    {":/img/btn_normal.png", 66, 28},
    {":/img/btn_hover.png", 66, 28},
    {":/img/btn_pressed.png", 66, 28},
    {":/img/close_n.png", 14, 14},
    {":/img/close_h.png", 14, 14},
    {":/img/close_p.png", 14, 14},
    {":/img/min_n.png", 14, 14},
    {":/img/min_h.png", 14, 14},
    {":/img/min_p.png", 14, 14},
    {":/img/logo_normal.png", 150, 105},
    {":/img/logo_hover.png", 150, 105},
    {":/img/logo_pressed.png", 150, 105},
    {":/img/setting_bg.png", 406, 400},
    {":/cmb/combobox_normal.png", 129, 28},
    {":/cmb/combobox_hover.png", 129, 28},
    {":/cmb/combobox_push.png", 129, 28},
    {":/cmb/comboboxlist_bkg.png", 69, 56},
    {":/cmb/inputbtn_normal.png", 19, 22},
    {":/cmb/inputbtn_highlight.png", 19, 22},
    {":/cmb/inputbtn_down.png", 19, 22},
    {":/Slider/slider_bg.png", 24, 16},
    {":/Slider/slider_butten.png", 14, 16},
    {":/Slider/slider_now.png", 11, 16},
    {":/FrameBorder/frameBorderEffect_normalDraw.png", 80, 26},
    {":/FrameBorder/frameBorderEffect_mouseDownDraw.png", 80, 26},
    {":/CheckButton/checkbox_normal.png", 15, 15},
    {":/CheckButton/checkbox_hightlight.png", 15, 15},
    {":/CheckButton/checkbox_pushed.png", 15, 15},
    {":/CheckButton/checkbox_tick_normal.png", 15, 15},
    {":/CheckButton/checkbox_tick_highlight.png", 15, 15},
    {":/CheckButton/checkbox_tick_pushed.png", 15, 15},
};

// Converting to ARGB32 makes qAlpha(pixel()) report real alpha whatever format the PNG was stored
// in, and puts both sides of each image comparison in one format. A path that does not load gives
// a null image.
QImage load(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// qGray weights red, green and blue into one 0–255 brightness, so white is 255 and the arrow
// thresholds can be written as single numbers.
int grey(QRgb pixel)
{
    return qGray(pixel);
}

} // namespace

// One row per table entry, named by its path, so a failure names the image.
void tst_ResourceBundle::everyImageResolvesWithItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Entry &e : kImages)
        QTest::newRow(e.path) << QString::fromLatin1(e.path) << QSize(e.width, e.height);
}

// Checks the image at three levels: the resource entry exists, it is stored uncompressed so data()
// holds the file's own bytes, and those bytes begin with the PNG signature. Only then is it
// decoded and its size compared with the table.
void tst_ResourceBundle::everyImageResolvesWithItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QResource resource(path);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray png("\x89PNG", 4);
    QVERIFY(QByteArray(reinterpret_cast<const char *>(resource.data()), 4) == png);

    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
}

// Counts per directory, checked against the table first and then against the resource tree, so a
// stray extra file or a missing one fails here even when every listed path loads.
void tst_ResourceBundle::directoriesHoldExactlyTheirImages_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<int>("count");
    QTest::newRow("img") << "img" << 22;
    QTest::newRow("cmb") << "cmb" << 7;
    QTest::newRow("Slider") << "Slider" << 3;
    QTest::newRow("FrameBorder") << "FrameBorder" << 2;
    QTest::newRow("CheckButton") << "CheckButton" << 6;
}

// For dir "cmb", ":/cmb/combobox_normal.png" splits on '/' into ":", "cmb" and
// "combobox_normal.png", and section 2 keeps the bare file name, which is what QDir::entryList()
// returns.
void tst_ResourceBundle::directoriesHoldExactlyTheirImages()
{
    QFETCH(QString, dir);
    QFETCH(int, count);

    QStringList expected;
    for (const Entry &e : kImages) {
        const QString path = QString::fromLatin1(e.path);
        // The trailing '/' stops one directory's name from matching another name that merely
        // starts with it.
        if (path.startsWith(QStringLiteral(":/") + dir + QLatin1Char('/')))
            expected << path.section(QLatin1Char('/'), 2);
    }
    QCOMPARE(expected.size(), count);
    expected.sort();

    // Both lists are sorted before the comparison, because entryList() order is not the table's
    // order.
    QStringList actual = QDir(QStringLiteral(":/") + dir).entryList();
    actual.sort();
    QCOMPARE(actual, expected);
}

// The stored spellings must resolve and the other spellings must not. Resource paths are case
// sensitive, and nothing sits at the root, so a changed name in the bundle shows up here before a
// style sheet silently loses its image.
void tst_ResourceBundle::namesAreExactAndCaseSensitive_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::newRow("misspelled highlight") << ":/CheckButton/checkbox_hightlight.png" << true;
    QTest::newRow("correct highlight") << ":/CheckButton/checkbox_highlight.png" << false;
    QTest::newRow("misspelled button") << ":/Slider/slider_butten.png" << true;
    QTest::newRow("correct button") << ":/Slider/slider_button.png" << false;
    QTest::newRow("directory case kept") << ":/Slider/slider_bg.png" << true;
    QTest::newRow("lower-case directory") << ":/slider/slider_bg.png" << false;
    QTest::newRow("upper-case img") << ":/IMG/bg_all.png" << false;
    QTest::newRow("nothing at the root") << ":/bg_all.png" << false;
}

// QFile::exists and QImage loading must agree, so a row fails whether the path is missing or the
// file is present but does not decode.
void tst_ResourceBundle::namesAreExactAndCaseSensitive()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QCOMPARE(QFile::exists(path), exists);
    QCOMPARE(!QImage(path).isNull(), exists);
}

// Pairs whose two images must be identical, so switching between them shows no visible change.
void tst_ResourceBundle::pairsArePixelEqual_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("combo arrow highlight") << ":/cmb/inputbtn_normal.png"
                                           << ":/cmb/inputbtn_highlight.png";
    QTest::newRow("line-edit frame") << ":/FrameBorder/frameBorderEffect_normalDraw.png"
                                     << ":/FrameBorder/frameBorderEffect_mouseDownDraw.png";
}

// The first image is checked for null separately, because two null images would compare equal.
void tst_ResourceBundle::pairsArePixelEqual()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QImage a = load(first);
    QVERIFY(!a.isNull());
    QCOMPARE(load(second), a);
}

// bg_all.png is 522 rows tall and bg_top.png 456. Rows 0 to 454 of both must match exactly, and
// row 455 differs: transparent in bg_top, faint in bg_all.
void tst_ResourceBundle::fullBackgroundStartsWithTheShortOne()
{
    const QImage all = load(QStringLiteral(":/img/bg_all.png"));
    const QImage top = load(QStringLiteral(":/img/bg_top.png"));
    // copy(0, 0, 321, 455) takes rows 0 to 454 and leaves row 455 out of the match.
    QCOMPARE(all.copy(0, 0, 321, 455), top.copy(0, 0, 321, 455));

    // The gap between panel and bar: barely visible, but no hole.
    for (int x = 0; x < all.width(); x += 20) {
        // Samples row 455 at x = 0, 20, …, 320, seventeen points, each needing alpha from 1 to 31.
        const int alpha = qAlpha(all.pixel(x, 455));
        QVERIFY2(alpha > 0 && alpha < 32, qPrintable(QString::number(alpha)));
    }
}

// Each row names one pixel and the alpha it must have, 0 for a hole and 255 for solid. A test that
// depends on an image being see-through or opaque at a spot is pinned down here.
void tst_ResourceBundle::alphaAtPoint_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("alpha");

    // Window outlines follow these: corners and margins must be empty, the
    // panels themselves solid.
    for (const char *bg : {":/img/bg_all.png", ":/img/bg_top.png"}) {
        const QString p = QString::fromLatin1(bg);
        QTest::newRow(qPrintable(p + " top-left corner")) << p << QPoint(0, 0) << 0;
        QTest::newRow(qPrintable(p + " panel corner")) << p << QPoint(6, 7) << 0;
        QTest::newRow(qPrintable(p + " top margin")) << p << QPoint(160, 2) << 0;
        QTest::newRow(qPrintable(p + " panel top row")) << p << QPoint(160, 3) << 255;
        QTest::newRow(qPrintable(p + " panel middle")) << p << QPoint(160, 200) << 255;
        QTest::newRow(qPrintable(p + " panel bottom row")) << p << QPoint(160, 454) << 255;
        QTest::newRow(qPrintable(p + " right margin")) << p << QPoint(320, 200) << 0;
    }
    // bg_top ends with a transparent row at 455, while bg_all carries on into the bar from row 456
    // to row 518 and then has its own margin at row 519.
    QTest::newRow("bg_top bottom margin") << ":/img/bg_top.png" << QPoint(160, 455) << 0;
    QTest::newRow("bar top row") << ":/img/bg_all.png" << QPoint(160, 456) << 255;
    QTest::newRow("bar bottom row") << ":/img/bg_all.png" << QPoint(160, 518) << 255;
    QTest::newRow("bar bottom margin") << ":/img/bg_all.png" << QPoint(160, 519) << 0;
    QTest::newRow("bar corner") << ":/img/bg_all.png" << QPoint(2, 518) << 0;

    QTest::newRow("dialog corner") << ":/img/setting_bg.png" << QPoint(0, 0) << 0;
    QTest::newRow("dialog far corner") << ":/img/setting_bg.png" << QPoint(405, 399) << 0;
    QTest::newRow("dialog edge") << ":/img/setting_bg.png" << QPoint(200, 0) << 255;
    QTest::newRow("dialog middle") << ":/img/setting_bg.png" << QPoint(200, 200) << 255;

    // The vertical arrows are 63 pixels wide in three 21-pixel frames. Frame 1's body, for
    // example, is sampled at x = 21 + 10 = 31, y = 5.
    for (const char *arrow : {":/img/arrow_top.png", ":/img/arrow_bottom.png"}) {
        for (int frame = 0; frame < 3; ++frame) {
            const QString p = QString::fromLatin1(arrow);
            const QString f = QStringLiteral(" frame %1").arg(frame);
            QTest::newRow(qPrintable(p + f + " ground")) << p << QPoint(frame * 21, 0) << 0;
            QTest::newRow(qPrintable(p + f + " body")) << p << QPoint(frame * 21 + 10, 5) << 255;
        }
    }
    // The horizontal arrows are 30 pixels wide in three 10-pixel frames, so the bodies are at x =
    // 5, 15 and 25 on row 10.
    for (const char *arrow : {":/img/arrow_left.png", ":/img/arrow_right.png"}) {
        for (int frame = 0; frame < 3; ++frame) {
            const QString p = QString::fromLatin1(arrow);
            const QString f = QStringLiteral(" frame %1").arg(frame);
            QTest::newRow(qPrintable(p + f + " ground")) << p << QPoint(frame * 10, 0) << 0;
            QTest::newRow(qPrintable(p + f + " body")) << p << QPoint(frame * 10 + 5, 10) << 255;
        }
    }

    // The 14×14 close and minimise images must have a transparent corner and an opaque centre in
    // every state.
    for (const char *disc : {":/img/close_n.png", ":/img/close_h.png", ":/img/close_p.png",
                             ":/img/min_n.png", ":/img/min_h.png", ":/img/min_p.png"}) {
        const QString p = QString::fromLatin1(disc);
        QTest::newRow(qPrintable(p + " corner")) << p << QPoint(0, 0) << 0;
        QTest::newRow(qPrintable(p + " centre")) << p << QPoint(7, 7) << 255;
    }

    // The combo frames are hollow: the outline at row 1 is solid and the middle at (64, 14) is
    // clear.
    for (const char *combo :
         {":/cmb/combobox_normal.png", ":/cmb/combobox_hover.png", ":/cmb/combobox_push.png"}) {
        const QString p = QString::fromLatin1(combo);
        QTest::newRow(qPrintable(p + " inside")) << p << QPoint(64, 14) << 0;
        QTest::newRow(qPrintable(p + " frame")) << p << QPoint(64, 1) << 255;
    }
    for (const char *arrow : {":/cmb/inputbtn_normal.png", ":/cmb/inputbtn_down.png"}) {
        const QString p = QString::fromLatin1(arrow);
        QTest::newRow(qPrintable(p + " ground")) << p << QPoint(0, 0) << 0;
        QTest::newRow(qPrintable(p + " triangle")) << p << QPoint(9, 11) << 255;
    }
    QTest::newRow("list frame") << ":/cmb/comboboxlist_bkg.png" << QPoint(0, 20) << 255;

    // The groove and the filled part are only a band across their 16 rows, clear above and below;
    // sliderBarsSpanTheirRows pins down the exact band.
    QTest::newRow("groove above") << ":/Slider/slider_bg.png" << QPoint(12, 5) << 0;
    QTest::newRow("groove below") << ":/Slider/slider_bg.png" << QPoint(12, 13) << 0;
    QTest::newRow("fill above") << ":/Slider/slider_now.png" << QPoint(5, 5) << 0;
    QTest::newRow("fill below") << ":/Slider/slider_now.png" << QPoint(5, 12) << 0;
    QTest::newRow("knob centre") << ":/Slider/slider_butten.png" << QPoint(7, 8) << 255;
    QTest::newRow("knob corner") << ":/Slider/slider_butten.png" << QPoint(0, 0) << 0;

    // The line-edit frame has transparent corner notches at (0, 0) and (79, 25) of its 80×26 size,
    // solid one-pixel edges, and a clear inside from row 1.
    for (const char *frame : {":/FrameBorder/frameBorderEffect_normalDraw.png",
                              ":/FrameBorder/frameBorderEffect_mouseDownDraw.png"}) {
        const QString p = QString::fromLatin1(frame);
        QTest::newRow(qPrintable(p + " notch")) << p << QPoint(0, 0) << 0;
        QTest::newRow(qPrintable(p + " far notch")) << p << QPoint(79, 25) << 0;
        QTest::newRow(qPrintable(p + " top line")) << p << QPoint(40, 0) << 255;
        QTest::newRow(qPrintable(p + " left line")) << p << QPoint(0, 13) << 255;
        QTest::newRow(qPrintable(p + " inside")) << p << QPoint(40, 1) << 0;
    }

    // Unchecked normal box: a transparent one-pixel margin; the hover and
    // pressed boxes fill it.
    QTest::newRow("box margin") << ":/CheckButton/checkbox_normal.png" << QPoint(0, 7) << 0;
    // The normal box has a solid edge at x = 1 and x = 2, inside the transparent column at x = 0.
    QTest::newRow("box edge") << ":/CheckButton/checkbox_normal.png" << QPoint(1, 7) << 255;
    QTest::newRow("box inner frame") << ":/CheckButton/checkbox_normal.png" << QPoint(2, 7) << 255;
    QTest::newRow("hover margin") << ":/CheckButton/checkbox_hightlight.png" << QPoint(0, 7) << 255;
    QTest::newRow("pushed margin") << ":/CheckButton/checkbox_pushed.png" << QPoint(14, 7) << 255;
    QTest::newRow("tick margin") << ":/CheckButton/checkbox_tick_normal.png" << QPoint(0, 7) << 0;
}

// load() is checked for null first, so a missing file fails here rather than on pixel() reading
// outside a null image.
void tst_ResourceBundle::alphaAtPoint()
{
    QFETCH(QString, path);
    QFETCH(QPoint, point);
    QFETCH(int, alpha);
    const QImage image = load(path);
    QVERIFY(!image.isNull());
    QCOMPARE(qAlpha(image.pixel(point)), alpha);
}

// Images that must have no transparent pixel anywhere.
void tst_ResourceBundle::fullyOpaqueImages_data()
{
    QTest::addColumn<QString>("path");
    for (const char *p :
         {":/img/circle.png", ":/img/camera1.png", ":/img/camera2.png", ":/img/logo_normal.png",
          ":/img/logo_hover.png", ":/img/logo_pressed.png"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

// Visits every pixel and reports the first non-opaque one by its coordinates.
void tst_ResourceBundle::fullyOpaqueImages()
{
    QFETCH(QString, path);
    const QImage image = load(path);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
}

// Each arrow sheet holds three frames side by side: normal, hover and pressed. body is a point
// inside frame 0 and step is one frame's width, so body + step and body + 2 * step fall on the
// same spot in the next two frames.
void tst_ResourceBundle::arrowFramesLightenAndDarkenAsStated_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("body");
    QTest::addColumn<QPoint>("step");
    QTest::newRow("top") << ":/img/arrow_top.png" << QPoint(10, 6) << QPoint(21, 0);
    QTest::newRow("bottom") << ":/img/arrow_bottom.png" << QPoint(10, 3) << QPoint(21, 0);
    QTest::newRow("left") << ":/img/arrow_left.png" << QPoint(6, 10) << QPoint(10, 0);
    QTest::newRow("right") << ":/img/arrow_right.png" << QPoint(3, 10) << QPoint(10, 0);
}

// For "top", the three samples are at (10, 6), (31, 6) and (52, 6). Normal must be pure white,
// hover darker than 110, and pressed between 141 and 254.
void tst_ResourceBundle::arrowFramesLightenAndDarkenAsStated()
{
    QFETCH(QString, path);
    QFETCH(QPoint, body);
    QFETCH(QPoint, step);
    const QImage image = load(path);
    const int normal = grey(image.pixel(body));
    const int hover = grey(image.pixel(body + step));
    const int pressed = grey(image.pixel(body + 2 * step));
    QCOMPARE(normal, 255);  // white
    QVERIFY(hover < 110);   // dark grey
    QVERIFY(pressed > 140); // light grey
    QVERIFY(pressed < normal);
}

// Row ranges are inclusive: the groove is opaque on rows 6 to 12, seven rows, and the filled part
// on rows 6 to 11, six rows.
void tst_ResourceBundle::sliderBarsSpanTheirRows_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    QTest::newRow("groove") << ":/Slider/slider_bg.png" << 6 << 12;
    QTest::newRow("filled part") << ":/Slider/slider_now.png" << 6 << 11;
}

// Reads one column down the middle, x = 12 for the 24-wide groove and x = 5 for the 11-wide fill,
// and every row must be fully opaque inside the band and fully clear outside it.
void tst_ResourceBundle::sliderBarsSpanTheirRows()
{
    QFETCH(QString, path);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    const QImage image = load(path);
    const int x = image.width() / 2;
    for (int y = 0; y < image.height(); ++y) {
        const bool inBar = y >= firstRow && y <= lastRow;
        QCOMPARE(qAlpha(image.pixel(x, y)), inBar ? 255 : 0);
    }
}

QTEST_GUILESS_MAIN(tst_ResourceBundle)
#include "tst_resource_bundle.moc"
