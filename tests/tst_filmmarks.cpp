#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/emfreader.h"
#include "support/filmpcxreader.h"
#include "support/filmreference.h"

#include "barcode/zintrenderer.h"
#include "dialogs/filmplatepage.h"
#include "items/graphicsjpitem.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using FilmReference::FilmCase;

namespace
{

// One module at 100 %, in the films' points.
constexpr double kModule = 0.9354331;

FilmCase retailCase(int symbology, const QByteArray &content, float scale = 0.5f)
{
    FilmCase film;
    film.symbology = symbology;
    film.content = content;
    film.scale = scale;
    return film;
}

Zint::FilmOptions withMarks()
{
    Zint::FilmOptions options;
    options.marginMarks = true;
    return options;
}

struct SvgText {
    double x = 0;
    double y = 0;
    QString anchor;
    QString text;
};

QVector<SvgText> svgTexts(const QByteArray &svg)
{
    static const QRegularExpression text(
        QStringLiteral("<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" text-anchor=\"(\\w+)\"[^>]*>\\s*"
                       "(\\S+)\\s*</text>"));
    QVector<SvgText> texts;
    auto it = text.globalMatch(QString::fromUtf8(svg));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString shown = m.captured(4);
        shown.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"));
        texts.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3), shown});
    }
    return texts;
}

// x of the first bar (the left guard) and the picture's width, from the SVG.
double firstBarX(const QByteArray &svg)
{
    static const QRegularExpression rect(QStringLiteral("<rect x=\"([0-9.]+)\" y=\"0.00\""));
    return rect.match(QString::fromUtf8(svg)).captured(1).toDouble();
}

double svgWidth(const QByteArray &svg)
{
    static const QRegularExpression width(QStringLiteral("<svg width=\"(\\d+)\""));
    return width.match(QString::fromUtf8(svg)).captured(1).toDouble();
}

QString ghostscript(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("gs"),
                  QStringList{"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE"} + arguments);
    if (!process.waitForFinished(120000))
        return QStringLiteral("gs did not finish");
    return process.exitCode() == 0 ? QString()
                                   : QString::fromLocal8Bit(process.readAllStandardError());
}

// Dark pixels in columns [from, to) of an image.
int darkPixels(const QImage &image, int from, int to)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = qMax(0, from); x < qMin(to, image.width()); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
}

} // namespace

// The light-margin marks '<' '>' of EAN/UPC: where GS1 puts them in every
// film format and in painting, and that the symbols stay readable with them.
class TestFilmMarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void vectorMarksStandAtTheQuietZonesOuterEdges_data();
    void vectorMarksStandAtTheQuietZonesOuterEdges();
    void everyVectorFormatCarriesTheMarks_data();
    void everyVectorFormatCarriesTheMarks();
    void rasterMarksInkTheQuietZone_data();
    void rasterMarksInkTheQuietZone();
    void quietZonesAreForcedForTheMarks();
    void paintedLabelsShowTheMarks();
    void commandLineAsksForMarks();
    void platePageSwitchesTheMarks();
};

void TestFilmMarks::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty(),
             "Ghostscript (gs) is missing; run scripts/setup.sh");
}

void TestFilmMarks::vectorMarksStandAtTheQuietZonesOuterEdges_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QByteArray>("content");
    // Modules from the left guard to the mark's outer edge; 0 for no mark.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("besideAddOn");
    QTest::newRow("EAN-13") << BARCODE_EANX << QByteArray("590123412345") << 0 << 95 + 7 << false;
    QTest::newRow("EAN-8") << BARCODE_EANX << QByteArray("1234567") << -7 << 67 + 7 << false;
    QTest::newRow("UPC-A") << BARCODE_UPCA << QByteArray("12345678901") << 0 << 0 << false;
    QTest::newRow("UPC-E") << BARCODE_UPCE << QByteArray("1234567") << 0 << 0 << false;
    QTest::newRow("ISBN") << BARCODE_ISBNX << QByteArray("9780306406157") << 0 << 102 << false;
    QTest::newRow("EAN-13+2") << BARCODE_EANX << QByteArray("590123412345+12") << 0 << 122 + 5
                              << true;
    QTest::newRow("EAN-8+5") << BARCODE_EANX << QByteArray("1234567+12345") << -7 << 121 + 5
                             << true;
    QTest::newRow("UPC-A+5") << BARCODE_UPCA << QByteArray("12345678901+12345") << 0
                             << 95 + 9 + 47 + 5 << true;
    QTest::newRow("UPC-E+2") << BARCODE_UPCE << QByteArray("1234567+12") << 0 << 51 + 7 + 20 + 5
                             << true;
    QTest::newRow("lone add-on") << BARCODE_EANX << QByteArray("12345") << 0 << 0 << false;
}

void TestFilmMarks::vectorMarksStandAtTheQuietZonesOuterEdges()
{
    QFETCH(int, symbology);
    QFETCH(QByteArray, content);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, besideAddOn);
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.svg"));
    const QString marked = dir.filePath(QStringLiteral("marked.svg"));
    QVERIFY(FilmReference::writeOurs(retailCase(symbology, content), 0.0f, plain) < ZINT_ERROR);
    QVERIFY(FilmReference::writeOurs(retailCase(symbology, content), withMarks(), marked) <
            ZINT_ERROR);
    const QByteArray svg = FilmReference::readAll(marked);
    const QVector<SvgText> before = svgTexts(FilmReference::readAll(plain));
    QVector<SvgText> texts = svgTexts(svg);
    // The symbol's own texts stay as they were; the marks come after them.
    QCOMPARE(texts.mid(0, before.size()).size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(texts.at(i).text, before.at(i).text);
    const QVector<SvgText> marks = texts.mid(before.size());
    QCOMPARE(marks.size(), int(left != 0) + int(right != 0));

    const double guard = firstBarX(svg);
    for (const SvgText &mark : marks) {
        const bool isLeft = mark.text == QLatin1String("<");
        QVERIFY2(isLeft || mark.text == QLatin1String(">"), qPrintable(mark.text));
        QCOMPARE(mark.anchor, isLeft ? QStringLiteral("start") : QStringLiteral("end"));
        const double modules = (mark.x - guard) / kModule;
        QVERIFY2(qAbs(modules - (isLeft ? left : right)) < 0.02,
                 qPrintable(QString::number(modules)));
        // On the baseline of the digits beside it: the add-on's above the
        // bars, else the main digits' below them.
        const SvgText &digits = besideAddOn && !isLeft ? before.last() : before.at(1);
        QCOMPARE(mark.y, digits.y);
    }
    if (right != 0)
        QVERIFY(marks.last().x <= svgWidth(svg));
    if (left != 0)
        QVERIFY(marks.first().x >= 0);
}

void TestFilmMarks::everyVectorFormatCarriesTheMarks_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("eps") << "eps";
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("emf") << "emf";
}

// EPS and PDF rasterised by Ghostscript, EMF by our reader: ink in the right
// quiet zone of an EAN-13 only with marks, and the symbol still reads.
void TestFilmMarks::everyVectorFormatCarriesTheMarks()
{
    QFETCH(QString, format);
    const FilmCase film = retailCase(BARCODE_EANX, "590123412345");
    QTemporaryDir dir;
    const int dpi = 600;
    const double pixelsPerModule = kModule * dpi / 72.0;
    const int quietFrom = int((11 + 95 + 1) * pixelsPerModule);
    for (const bool marks : {false, true}) {
        const QString path = dir.filePath(QStringLiteral("%1.%2").arg(marks).arg(format));
        Zint::FilmOptions options;
        options.marginMarks = marks;
        QVERIFY(FilmReference::writeOurs(film, options, path) < ZINT_ERROR);
        QImage image;
        if (format == QLatin1String("emf")) {
            const EmfReader::Rendered emf =
                EmfReader::render(FilmReference::readAll(path), dpi / 72.0);
            QVERIFY2(emf.ok, qPrintable(emf.error));
            QCOMPARE(emf.texts.contains(QStringLiteral(">")), marks);
            image = emf.image;
        } else {
            const QString png = path + QStringLiteral(".png");
            const QString failure =
                ghostscript({"-sDEVICE=pnggray", QStringLiteral("-r%1").arg(dpi), "-dEPSCrop",
                             "-sOutputFile=" + png, path});
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            image.load(png);
        }
        QVERIFY(!image.isNull());
        const int ink = darkPixels(image, quietFrom, image.width());
        QVERIFY2(marks ? ink > 100 : ink == 0, qPrintable(QString::number(ink)));
        const auto decoded =
            BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(image, 40), false);
        QVERIFY2(decoded.valid, qPrintable(format));
        QCOMPARE(decoded.text, QStringLiteral("5901234123457"));
    }
}

void TestFilmMarks::rasterMarksInkTheQuietZone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<float>("bwr");
    for (const char *format : {"bmp", "pcx", "gif", "tif", "png"})
        QTest::addRow("%s", format) << format << 0.0f;
    QTest::newRow("bmp bwr 10") << "bmp" << 10.0f;
}

// At 200 % (two pixels a module) the library draws the digits; the marks
// are as high, in the outer modules of the quiet zones, and only there does
// the film change.
void TestFilmMarks::rasterMarksInkTheQuietZone()
{
    QFETCH(QString, format);
    QFETCH(float, bwr);
    const FilmCase film = retailCase(BARCODE_EANX, "1234567", 1.0f);
    QTemporaryDir dir;
    QImage images[2];
    for (const bool marks : {false, true}) {
        const QString path = dir.filePath(QStringLiteral("%1.%2").arg(marks).arg(format));
        Zint::FilmOptions options;
        options.bwr = bwr;
        options.marginMarks = marks;
        QVERIFY(FilmReference::writeOurs(film, options, path) < ZINT_ERROR);
        // Qt reads every format here but PCX.
        images[marks] = format == QLatin1String("pcx") ? readFilmPcx(FilmReference::readAll(path))
                                                       : QImage(path);
        QVERIFY(!images[marks].isNull());
    }
    const QImage &plain = images[0];
    const QImage &marked = images[1];
    QCOMPARE(marked.size(), plain.size());
    QCOMPARE(plain.width(), (7 + 67 + 7) * 2);
    // Quiet zones of 7 modules either side of the 67 of an EAN-8.
    QCOMPARE(darkPixels(plain, 0, 14), 0);
    QCOMPARE(darkPixels(plain, 148, 162), 0);
    QVERIFY(darkPixels(marked, 0, 14) > 20);
    QVERIFY(darkPixels(marked, 148, 162) > 20);
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 14; x < 148; ++x)
            QCOMPARE(marked.pixel(x, y), plain.pixel(x, y));
    }
    // The marks stand beside the digits: no ink above the digits' rows.
    int digitsTop = plain.height();
    for (int y = plain.height() - 1; y >= 0; --y) {
        if (darkPixels(plain.copy(40, y, 20, 1), 0, 20) > 0)
            digitsTop = y;
        else if (digitsTop < plain.height())
            break;
    }
    QCOMPARE(darkPixels(marked.copy(0, 0, 14, digitsTop), 0, 14), 0);
    const auto decoded = BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(marked, 20));
    QVERIFY(decoded.valid);
    QCOMPARE(decoded.text, QStringLiteral("12345670"));
}

void TestFilmMarks::quietZonesAreForcedForTheMarks()
{
    // Without quiet zones the right margin of an EAN-13 is gone; the marks
    // bring it back, since they stand in it.
    FilmCase film = retailCase(BARCODE_EANX, "590123412345");
    film.options = BARCODE_NO_QUIET_ZONES;
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.svg"));
    const QString marked = dir.filePath(QStringLiteral("marked.svg"));
    QVERIFY(FilmReference::writeOurs(film, 0.0f, plain) < ZINT_ERROR);
    QVERIFY(FilmReference::writeOurs(film, withMarks(), marked) < ZINT_ERROR);
    QCOMPARE(svgWidth(FilmReference::readAll(plain)), std::ceil(106 * kModule));
    QCOMPARE(svgWidth(FilmReference::readAll(marked)), std::ceil(113 * kModule));
}

void TestFilmMarks::paintedLabelsShowTheMarks()
{
    QImage images[2];
    for (const bool marks : {false, true}) {
        Zint::QZint renderer;
        renderer.setSymbol(BARCODE_EANX);
        renderer.setText(QStringLiteral("1234567"));
        renderer.setScale(0.5f);
        QFont font(QStringLiteral("OCRB"));
        font.setPixelSize(20);
        renderer.setFont(font);
        renderer.setMarginMarks(marks);
        QImage &image = images[marks];
        image = QImage(810, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(painter, QRectF(0, 0, 810, 600));
        QCOMPARE(renderer.vectorWidth(), float(81 * kModule));
    }
    // Ten pixels a module: the marks fill parts of the outer 7 modules.
    QCOMPARE(darkPixels(images[0], 0, 70), 0);
    QCOMPARE(darkPixels(images[0], 740, 810), 0);
    QVERIFY(darkPixels(images[1], 0, 70) > 100);
    QVERIFY(darkPixels(images[1], 740, 810) > 100);
}

void TestFilmMarks::commandLineAsksForMarks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ean8.svg"));
    const CommandResult result =
        runCommand({"--film", path, "--type", "13", "--value", "1234567", "--margin-marks"});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const QVector<SvgText> texts = svgTexts(FilmReference::readAll(path));
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.first().text, QStringLiteral("1234"));
    QCOMPARE(texts.at(texts.size() - 2).text, QStringLiteral("<"));
    QCOMPARE(texts.last().text, QStringLiteral(">"));
}

void TestFilmMarks::platePageSwitchesTheMarks()
{
    GraphicsJpItem item(QRect(0, 0, 200, 100), false);
    item.marginMarks = true;
    int changes = 0;
    FilmPlatePage page(&item, [&changes] { ++changes; });
    auto *box = page.findChild<QCheckBox *>(QStringLiteral("marginMarks"));
    QVERIFY(box);
    QVERIFY(box->isChecked());
    box->click();
    QVERIFY(!item.marginMarks);
    QCOMPARE(changes, 1);
}

MARQUETTA_TEST_MAIN(TestFilmMarks)
#include "tst_filmmarks.moc"
