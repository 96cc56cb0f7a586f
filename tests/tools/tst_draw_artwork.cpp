// The artwork: the drawing program, run into a folder of its own, draws every
// image of the bundle as it is committed, and the committed images show each
// control's states the way they are meant to look (which one is lighter,
// darker, framed or glowing), so that neither an exchanged file nor a mix-up
// in the drawing program gives a control the wrong picture for a state.

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSourceDir = QStringLiteral(PTZ_SOURCE_DIR);
const QString kDrawArtwork = QStringLiteral(PTZ_DRAW_ARTWORK);

// The files the bundle is compiled from, as the resource collection lists them.
QStringList bundleFiles()
{
    QFile qrc(kSourceDir + QStringLiteral("/resources.qrc"));
    if (!qrc.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(qrc.readAll());
    QStringList files;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<file>([^<]+)</file>")).globalMatch(text);
    while (it.hasNext())
        files << it.next().captured(1);
    return files;
}

// Premultiplied, as the images are drawn. The files keep straight alpha, and
// Qt's conversion to it rounds by the processor's vector extensions: the
// same drawing can be saved a level apart in the colour of a translucent
// pixel on another machine, which is the same pixel once premultiplied.
QImage load(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage committed(const QString &file)
{
    return load(kSourceDir + QLatin1Char('/') + file);
}

// How many pixels differ, and where the first of them is.
QString differences(const QImage &a, const QImage &b)
{
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
        }
    }
    return QStringLiteral("%1 pixels differ, the first at (%2,%3)")
        .arg(count)
        .arg(first.x())
        .arg(first.y());
}

// Straight colour at a point, or the brightest pixel of the image when the
// point is (-1, -1): the logo's ink, wherever its strokes fall.
QColor colourAt(const QImage &image, const QPoint &at)
{
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    if (at != QPoint(-1, -1))
        return straight.pixelColor(at);
    QColor brightest(Qt::black);
    for (int y = 0; y < straight.height(); ++y)
        for (int x = 0; x < straight.width(); ++x)
            if (qGray(straight.pixel(x, y)) > qGray(brightest.rgb()))
                brightest = straight.pixelColor(x, y);
    return brightest;
}

// A colour by the names the images are described with.
QString nameOf(const QColor &c)
{
    if (c.alpha() < 128)
        return QStringLiteral("transparent");
    if (c.hsvSaturationF() < 0.1)
        return c.valueF() > 0.9 ? QStringLiteral("white") : QStringLiteral("grey");
    const int hue = c.hsvHue();
    const QString pale = c.hsvSaturationF() < 0.35 ? QStringLiteral("pale ") : QString();
    if (hue < 20 || hue >= 340)
        return pale + QStringLiteral("red");
    if (hue >= 170 && hue < 200)
        return pale + QStringLiteral("cyan");
    if (hue >= 200 && hue < 250)
        return pale + QStringLiteral("blue");
    return pale + QStringLiteral("other");
}

} // namespace

class tst_DrawArtwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsExactlyTheBundlesFiles();
    void drawnImageMatchesTheCommittedOne_data();
    void drawnImageMatchesTheCommittedOne();
    void statesOrderedAsDescribed_data();
    void statesOrderedAsDescribed();
    void stateColoursAsDescribed_data();
    void stateColoursAsDescribed();

private:
    QTemporaryDir m_drawn;
};

void tst_DrawArtwork::initTestCase()
{
    QVERIFY(m_drawn.isValid());
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(kDrawArtwork, {m_drawn.path()});
    QVERIFY2(tool.waitForFinished(60000), qPrintable(tool.errorString()));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
}

// Every image the program shows has its drawing, and the program draws
// nothing that the bundle leaves out.
void tst_DrawArtwork::drawsExactlyTheBundlesFiles()
{
    QStringList expected = bundleFiles();
    QCOMPARE(expected.size(), 40);
    expected.sort();

    QStringList drawn;
    const QDir root(m_drawn.path());
    QDirIterator it(m_drawn.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        drawn << root.relativeFilePath(it.next());
    drawn.sort();
    QCOMPARE(drawn, expected);
}

void tst_DrawArtwork::drawnImageMatchesTheCommittedOne_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : bundleFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void tst_DrawArtwork::drawnImageMatchesTheCommittedOne()
{
    QFETCH(QString, file);
    const QImage drawn = load(m_drawn.filePath(file));
    const QImage kept = committed(file);
    QVERIFY(!drawn.isNull());
    QVERIFY(!kept.isNull());
    QCOMPARE(drawn.size(), kept.size());
    QVERIFY2(drawn == kept, qPrintable(differences(drawn, kept)));
}

void tst_DrawArtwork::statesOrderedAsDescribed_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("higher");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("byAlpha"); // else by grey level

    const QPoint face(33, 14);
    const QPoint ink(-1, -1);
    QTest::newRow("text button: pressed lighter than normal")
        << "img/btn_normal.png"
        << "img/btn_pressed.png" << face << false;
    QTest::newRow("text button: hover lighter than pressed")
        << "img/btn_pressed.png"
        << "img/btn_hover.png" << face << false;
    QTest::newRow("logo: hover dimmer than normal") << "img/logo_hover.png"
                                                    << "img/logo_normal.png" << ink << false;
    QTest::newRow("logo: pressed darker than hover") << "img/logo_pressed.png"
                                                     << "img/logo_hover.png" << ink << false;

    // Only the hover frame has a glow outside the frame line.
    const QPoint glow(64, 0);
    QTest::newRow("combo box: hover glows, normal does not")
        << "cmb/combobox_normal.png"
        << "cmb/combobox_hover.png" << glow << true;
    QTest::newRow("combo box: hover glows, open does not")
        << "cmb/combobox_push.png"
        << "cmb/combobox_hover.png" << glow << true;

    // Pressed: a middle blue surround where hover has a light one, and a
    // lighter, less translucent inside.
    const QPoint surround(0, 7);
    const QPoint inside(5, 5);
    for (bool ticked : {false, true}) {
        const char *box = ticked ? "ticked box" : "empty box";
        const QString hover = ticked ? QStringLiteral("CheckButton/checkbox_tick_highlight.png")
                                     : QStringLiteral("CheckButton/checkbox_hightlight.png");
        const QString pushed = ticked ? QStringLiteral("CheckButton/checkbox_tick_pushed.png")
                                      : QStringLiteral("CheckButton/checkbox_pushed.png");
        QTest::addRow("%s: pushed surround darker than hover", box)
            << pushed << hover << surround << false;
        QTest::addRow("%s: pushed inside lighter than hover", box)
            << hover << pushed << inside << false;
        QTest::addRow("%s: pushed inside less translucent than hover", box)
            << hover << pushed << inside << true;
    }
}

void tst_DrawArtwork::statesOrderedAsDescribed()
{
    QFETCH(QString, lower);
    QFETCH(QString, higher);
    QFETCH(QPoint, at);
    QFETCH(bool, byAlpha);

    const QColor low = colourAt(committed(lower), at);
    const QColor high = colourAt(committed(higher), at);
    const int lowValue = byAlpha ? low.alpha() : qGray(low.rgb());
    const int highValue = byAlpha ? high.alpha() : qGray(high.rgb());
    QVERIFY2(
        lowValue < highValue,
        qPrintable(
            QStringLiteral("%1: %2, %3: %4").arg(lower).arg(lowValue).arg(higher).arg(highValue)));
}

void tst_DrawArtwork::stateColoursAsDescribed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("colour");

    // The middle of the cross or the dash.
    const QPoint mark(7, 7);
    for (const char *kind : {"close", "min"}) {
        const QString stem = QStringLiteral("img/%1_").arg(QLatin1String(kind));
        QTest::addRow("%s normal", kind) << stem + "n.png" << mark << "white";
        QTest::addRow("%s hover", kind) << stem + "h.png" << mark << "cyan";
        QTest::addRow("%s pressed", kind) << stem + "p.png" << mark << "red";
    }

    const QPoint frame(64, 1);
    QTest::newRow("combo box normal") << "cmb/combobox_normal.png" << frame << "pale blue";
    QTest::newRow("combo box hover") << "cmb/combobox_hover.png" << frame << "blue";
    QTest::newRow("combo box open") << "cmb/combobox_push.png" << frame << "white";

    // The drop-down arrow points down, and up while the list is open: its
    // wide edge is at the top, then at the bottom.
    QTest::newRow("arrow normal, wide edge") << "cmb/inputbtn_normal.png" << QPoint(6, 9) << "blue";
    QTest::newRow("arrow normal, tip side")
        << "cmb/inputbtn_normal.png" << QPoint(6, 12) << "transparent";
    QTest::newRow("arrow open, wide edge") << "cmb/inputbtn_down.png" << QPoint(6, 12) << "blue";
    QTest::newRow("arrow open, tip side")
        << "cmb/inputbtn_down.png" << QPoint(6, 9) << "transparent";
}

void tst_DrawArtwork::stateColoursAsDescribed()
{
    QFETCH(QString, file);
    QFETCH(QPoint, at);
    QFETCH(QString, colour);
    const QImage image = committed(file);
    QVERIFY(!image.isNull());
    const QColor seen = colourAt(image, at);
    QVERIFY2(
        nameOf(seen) == colour,
        qPrintable(
            QStringLiteral("%1 is %2 (%3)").arg(file, nameOf(seen), seen.name(QColor::HexArgb))));
}

QTEST_GUILESS_MAIN(tst_DrawArtwork)
#include "tst_draw_artwork.moc"
