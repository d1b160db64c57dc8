#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/decodesymbols.h"
#include "support/filmreference.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using DecodeSymbols::kSymbols;
using FilmReference::FilmCase;

namespace
{

const int kDecodeDpi = 1200;

FilmCase filmCase(const DecodeSymbols::Symbol &symbol)
{
    FilmCase film;
    film.symbology = symbol.symbology;
    film.content = symbol.content;
    film.inputMode = symbol.inputMode;
    return film;
}

QString pdfName(int symbolIndex, float bwr)
{
    return QStringLiteral("decode-%1-%2.pdf").arg(symbolIndex).arg(double(bwr));
}

// Runs Ghostscript; the standard error on failure.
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

// Distinct grey levels of a plate and how many pixels differ from its first.
struct PlateInk {
    int levels = 0;
    int inked = 0;
};
PlateInk plateInk(const QImage &plate)
{
    const QImage grey = plate.convertToFormat(QImage::Format_Grayscale8);
    QSet<int> levels;
    int inked = 0;
    const int blank = qGray(grey.pixel(0, 0));
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            levels.insert(row[x]);
            inked += row[x] != blank;
        }
    }
    return {int(levels.size()), inked};
}

} // namespace

// PDF films, and what PDF and EPS films carry for platemaking: read back by
// Ghostscript (rasterised, separated) and ZXing-C++.
class TestFilmPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodes_data();
    void decodes();
    void spotInkHasItsOwnPlate_data();
    void spotInkHasItsOwnPlate();
    void barEdgesLieOnTheDeviceGrid();
    void pageIsTheSymbolWithItsTextEmbedded();

private:
    QTemporaryDir m_dir;
};

void TestFilmPdf::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty(),
             "Ghostscript (gs) is missing; run scripts/setup.sh");
    // Every film of the decode table in one Ghostscript run, one PNG each.
    QStringList pdfs;
    for (int s = 0; s < int(std::size(kSymbols)); ++s) {
        for (const float bwr : {0.0f, 5.0f}) {
            const QString path = m_dir.filePath(pdfName(s, bwr));
            QString error;
            QVERIFY2(FilmReference::writeOurs(filmCase(kSymbols[s]), bwr, path, &error) <
                         ZINT_ERROR,
                     qPrintable(error));
            pdfs << path;
        }
    }
    const QString failure =
        ghostscript(QStringList{"-sDEVICE=pnggray", QStringLiteral("-r%1").arg(kDecodeDpi),
                                "-sOutputFile=" + m_dir.filePath(QStringLiteral("page-%03d.png"))} +
                    pdfs);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    for (int page = 0; page < pdfs.size(); ++page) {
        const QString png =
            m_dir.filePath(QStringLiteral("page-%1.png").arg(page + 1, 3, 10, QLatin1Char('0')));
        QVERIFY(QFile::rename(png, pdfs.at(page) + QStringLiteral(".png")));
    }
}

void TestFilmPdf::decodes_data()
{
    QTest::addColumn<int>("symbolIndex");
    QTest::addColumn<float>("bwr");
    for (int s = 0; s < int(std::size(kSymbols)); ++s) {
        for (const float bwr : {0.0f, 5.0f})
            QTest::addRow("%s bwr %g", kSymbols[s].name, double(bwr)) << s << bwr;
    }
}

void TestFilmPdf::decodes()
{
    QFETCH(int, symbolIndex);
    QFETCH(float, bwr);
    const DecodeSymbols::Symbol &symbol = kSymbols[symbolIndex];
    const QImage image(m_dir.filePath(pdfName(symbolIndex, bwr)) + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    // Ghostscript draws without smoothing here: black and white pixels.
    const BarcodeDecoder::Decoded decoded =
        BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(image, 80), true);
    if (symbol.symbology == BARCODE_ITF14 && bwr == 0.0f)
        QEXPECT_FAIL("",
                     "ZXing-C++ finds no ITF-14 in this 1,200 dpi page, while it reads the "
                     "same film with 5 % reduction and the EPS film: not yet explained",
                     Abort);
    QVERIFY2(decoded.valid, symbol.name);
    QCOMPARE(decoded.text, QString::fromUtf8(symbol.expected));
}

void TestFilmPdf::spotInkHasItsOwnPlate_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("eps") << "eps";
}

void TestFilmPdf::spotInkHasItsOwnPlate()
{
    QFETCH(QString, format);
    FilmCase film;
    film.symbology = BARCODE_EANX;
    film.content = "690123456001";
    Zint::FilmOptions options;
    options.ink.name = "PANTONE 485 C";
    options.ink.alternate = {0.0f, 0.95f, 1.0f, 0.0f};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spot.") + format);
    QString error;
    QVERIFY2(FilmReference::writeOurs(film, options, path, &error) < ZINT_ERROR, qPrintable(error));
    const QString failure =
        ghostscript({"-sDEVICE=tiffsep", "-r300", "-dEPSCrop",
                     "-sOutputFile=" + dir.filePath(QStringLiteral("plate.tif")), path});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const PlateInk spot =
        plateInk(QImage(dir.filePath(QStringLiteral("plate(PANTONE 485 C).tif"))));
    QVERIFY2(spot.inked > 1000, "the spot plate carries the bars and the text");
    for (const char *process : {"Cyan", "Magenta", "Yellow", "Black"}) {
        const QImage plate(dir.filePath(QStringLiteral("plate(%1).tif").arg(process)));
        QVERIFY2(!plate.isNull(), process);
        QVERIFY2(plateInk(plate).levels == 1, process);
    }
}

void TestFilmPdf::barEdgesLieOnTheDeviceGrid()
{
    // Code 128 with 3 % reduction: at 0.33 mm modules most reduced edges
    // fall between the dots of a 2,400 dpi setter.
    FilmCase film;
    film.content = "Marquetta2022";
    Zint::FilmOptions options;
    options.bwr = 3.0f;
    options.deviceDpi = 2400;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.eps"));
    QVERIFY(FilmReference::writeOurs(film, options, path) < ZINT_ERROR);
    const QByteArray eps = FilmReference::readAll(path);
    QVERIFY(eps.contains("%%DeviceResolution:2400 dpi\n"));
    QVERIFY(eps.contains("72 2400 div dup scale\n"));

    // Rectangles (h y TB x w TR) in device dots: whole numbers, and each
    // bar loses the same whole dots of its nominal width.
    const QRegularExpression bar(QStringLiteral("^(\\S+) (\\S+) TB (\\S+) (\\S+) TR$"),
                                 QRegularExpression::MultilineOption);
    int bars = 0;
    const int scaled = eps.indexOf("72 2400 div dup scale\n");
    const int unscaled = eps.indexOf("grestore\n", scaled);
    auto it = bar.globalMatch(QString::fromLatin1(eps.mid(scaled, unscaled - scaled)));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        for (int field = 1; field <= 4; ++field) {
            bool whole = false;
            m.captured(field).toLong(&whole);
            QVERIFY2(whole, qPrintable(m.captured(0)));
        }
        ++bars;
    }
    QVERIFY(bars > 30);

    // Rasterised at the device's resolution without smoothing, every bar
    // edge is where the film says: the bar widths are whole dots.
    const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
    QVERIFY(FilmReference::writeOurs(film, options, pdf) < ZINT_ERROR);
    const QString failure = ghostscript({"-sDEVICE=pnggray", "-r2400", "-dGraphicsAlphaBits=1",
                                         "-sOutputFile=" + pdf + ".png", pdf});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QImage image(pdf + ".png");
    QVERIFY(!image.isNull());
    // 0.33 mm at 2,400 dpi is 31.18 dots: 31 a module, and every bar of
    // one to four modules loses the same dot (3 % of the module).
    const int row = image.height() / 4;
    QVector<int> widths;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, row)) < 128) {
            ++run;
        } else if (run > 0) {
            widths << run;
            run = 0;
        }
    }
    QCOMPARE(widths.size(), bars);
    for (const int width : widths) {
        const int modules = (width + 4) / 31;
        QVERIFY2(width == modules * 31 - int(std::lround(0.03 * 31)),
                 qPrintable(QString::number(width)));
    }
}

void TestFilmPdf::pageIsTheSymbolWithItsTextEmbedded()
{
    FilmCase film;
    film.symbology = BARCODE_EANX;
    film.content = "690123456001";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ean.pdf"));
    QVERIFY(FilmReference::writeOurs(film, 0.0f, pdf) < ZINT_ERROR);
    const QByteArray bytes = FilmReference::readAll(pdf);
    QVERIFY(bytes.startsWith("%PDF-1.6"));
    QVERIFY(bytes.contains("/FontFile3"));
    // A subset's name: six capitals, "+", the font's name.
    const int font = bytes.indexOf("/BaseFont/");
    QVERIFY(font > 0);
    const QByteArray name = bytes.mid(font + 10, 11);
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+OCRB$"))
                 .match(QString::fromLatin1(name))
                 .hasMatch(),
             name.constData());
    for (const char *absent :
         {"/XObject", "/Subtype/Image", "/SMask", "/CA", "/ca", "/Transparency"})
        QVERIFY2(!bytes.contains(absent), absent);
    // The text is there to be read, as the digits under the bars.
    QProcess process;
    process.start(QStringLiteral("gs"), {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE",
                                         "-sDEVICE=txtwrite", "-sOutputFile=-", pdf});
    QVERIFY(process.waitForFinished(60000));
    QString text = QString::fromLatin1(process.readAllStandardOutput()).simplified();
    QCOMPARE(text.remove(QLatin1Char(' ')), QStringLiteral("6901234560015"));
}

MARQUETTA_TEST_MAIN(TestFilmPdf)
#include "tst_filmpdf.moc"
