#include "support/testmain.h"

#include "barcode/vectorscale.h"
#include "support/barcodedecoder.h"
#include "support/decodesymbols.h"
#include "support/emfreader.h"
#include "support/filmpcxreader.h"
#include "support/filmreference.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

using FilmReference::FilmCase;

namespace
{

using DecodeSymbols::kSymbols;
using DecodeSymbols::Symbol;

const char *const kFormats[] = {"bmp", "pcx", "gif", "tif", "png", "emf", "eps", "svg"};
const int kPercents[] = {60, 100, 150, 200};
const float kReductions[] = {0.0f, 1.0f, 5.0f, 10.0f};

// Vector films are drawn anti-aliased at eight pixels per module whatever
// the magnification, as a film setter draws them at far more: at fewer, the
// few hundredths of a module the reductions take vanish into whole pixels.
double pixelsPerPoint(int percent)
{
    return 8.0 / (kFilmModuleFactor * percent / 100.0);
}

QString fileName(const Symbol &symbol, int percent, float bwr, const QString &format)
{
    return QStringLiteral("%1-%2-%3.%4")
        .arg(QString::fromLatin1(symbol.name).replace(' ', '_'))
        .arg(percent)
        .arg(double(bwr))
        .arg(format);
}

FilmCase filmCase(const Symbol &symbol, int percent)
{
    FilmCase film;
    film.symbology = symbol.symbology;
    film.content = symbol.content;
    film.inputMode = symbol.inputMode;
    film.scale = float(percent) / 200.0f;
    return film;
}

// Raster films keep their own pixels; they are enlarged by a whole factor
// (each film pixel becomes a square of pixels, as a film setter prints it) so
// that the reader sees at least four pixels per narrowest module.
QImage enlarged(const QImage &film, int percent)
{
    const int factor = percent >= 200 ? 2 : 4;
    return film.scaled(film.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Rows the reader cannot decode, each with the reason. Raster films take
// whole pixels: at 150 % the library resamples the plot to 1.5 pixels per
// module, and a reduction comes off each dark run as whole pixels.
struct Exclusion {
    const char *symbols; // names separated by commas
    const char *formats; // "raster", "vector" or a format
    int percent;         // 0 for every magnification
    float fromReduction; // from this reduction
    float toReduction;   // up to this one
    const char *reason;
};
const Exclusion kExclusions[] = {
    {"code39,codabar,qr,micro qr,aztec,databar expanded", "raster", 150, 0.0f, 100.0f,
     "the library resamples 150 % raster films to 1.5 pixels per module, modules alternate "
     "between one and two pixels: unreadable even unreduced"},
};

bool listed(const char *list, const QString &name)
{
    return QString::fromLatin1(list).split(QLatin1Char(',')).contains(name);
}

bool formatMatches(const char *formats, const QString &format)
{
    const QString wanted = QString::fromLatin1(formats);
    const bool vector = format == "emf" || format == "eps" || format == "svg";
    return wanted == format || (wanted == "raster" && !vector) || (wanted == "vector" && vector);
}

// Why a row cannot decode, or null when it must.
const char *exclusion(const Symbol &symbol, int percent, float bwr, const QString &format)
{
    for (const Exclusion &e : kExclusions) {
        if (listed(e.symbols, QString::fromLatin1(symbol.name)) &&
            formatMatches(e.formats, format) && (e.percent == 0 || e.percent == percent) &&
            bwr >= e.fromReduction && bwr <= e.toReduction) {
            return e.reason;
        }
    }
    return nullptr;
}

} // namespace

// The films of every symbology the reader supports, in every film format, at
// the magnifications 60, 100, 150 and 200 % and with bar-width reductions of
// 0, 1, 5 and 10 %, decoded back by ZXing-C++. EPS films are rasterised by
// Ghostscript (all of one magnification in one run), EMF films by the test
// EMF reader, SVG films by Qt SVG; raster films are read as written.
class TestFilmDecodeTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodes_data();
    void decodes();

private:
    QImage filmImage(const QString &path, const QString &format, int percent) const;
    QTemporaryDir m_dir;
};

void TestFilmDecodeTable::initTestCase()
{
    QVERIFY2(QImageReader::supportedImageFormats().contains("tif"),
             "Qt's TIFF image plugin is missing; run scripts/setup.sh");
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    QVERIFY2(!gs.isEmpty(), "Ghostscript (gs) is missing; run scripts/setup.sh");
    // EPS films first: written here, rasterised by one Ghostscript run per
    // magnification, each file to a PNG of its own name.
    for (const int percent : kPercents) {
        QStringList arguments{"-q",
                              "-dSAFER",
                              "-dBATCH",
                              "-dNOPAUSE",
                              "-dEPSCrop",
                              "-sDEVICE=pnggray",
                              QStringLiteral("-r%1").arg(pixelsPerPoint(percent) * 72.0, 0, 'f', 2),
                              "-dTextAlphaBits=4",
                              "-dGraphicsAlphaBits=4"};
        QStringList pages;
        for (const Symbol &symbol : kSymbols) {
            for (const float bwr : kReductions) {
                const QString eps = m_dir.filePath(fileName(symbol, percent, bwr, "eps"));
                QString error;
                QVERIFY2(FilmReference::writeOurs(filmCase(symbol, percent), bwr, eps, &error) <
                             ZINT_ERROR,
                         qPrintable(error));
                pages << eps;
            }
        }
        // One output file per page, in the order of the inputs.
        arguments << QStringLiteral("-sOutputFile=") +
                         m_dir.filePath(QStringLiteral("eps-%1-").arg(percent)) +
                         QStringLiteral("%03d.png")
                  << pages;
        QProcess process;
        process.start(gs, arguments);
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        for (int page = 0; page < pages.size(); ++page) {
            const QString png = m_dir.filePath(QStringLiteral("eps-%1-%2.png")
                                                   .arg(percent)
                                                   .arg(page + 1, 3, 10, QLatin1Char('0')));
            QVERIFY2(QFile::rename(png, pages.at(page) + QStringLiteral(".png")), qPrintable(png));
        }
    }
}

void TestFilmDecodeTable::decodes_data()
{
    QTest::addColumn<int>("symbolIndex");
    QTest::addColumn<int>("percent");
    QTest::addColumn<float>("bwr");
    QTest::addColumn<QString>("format");
    for (int s = 0; s < int(std::size(kSymbols)); ++s) {
        for (const char *format : kFormats) {
            for (const int percent : kPercents) {
                for (const float bwr : kReductions) {
                    QTest::addRow("%s %s %d%% bwr %g", kSymbols[s].name, format, percent,
                                  double(bwr))
                        << s << percent << bwr << QString::fromLatin1(format);
                }
            }
        }
    }
}

QImage TestFilmDecodeTable::filmImage(const QString &path, const QString &format, int percent) const
{
    if (format == "eps") {
        return QImage(path + QStringLiteral(".png"));
    }
    if (format == "emf") {
        const EmfReader::Rendered rendered =
            EmfReader::render(FilmReference::readAll(path), pixelsPerPoint(percent));
        return rendered.ok ? rendered.image : QImage();
    }
    if (format == "svg") {
        QSvgRenderer renderer(path);
        const QSizeF size = QSizeF(renderer.defaultSize()) * pixelsPerPoint(percent);
        QImage image(size.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        return image;
    }
    const QImage film = format == "pcx" ? readFilmPcx(FilmReference::readAll(path)) : QImage(path);
    return film.isNull() ? film : enlarged(film, percent);
}

void TestFilmDecodeTable::decodes()
{
    QFETCH(int, symbolIndex);
    QFETCH(int, percent);
    QFETCH(float, bwr);
    QFETCH(QString, format);
    const Symbol &symbol = kSymbols[symbolIndex];
    if (const char *reason = exclusion(symbol, percent, bwr, format)) {
        QSKIP(reason);
    }
    const QString path = m_dir.filePath(fileName(symbol, percent, bwr, format));
    if (format != "eps") {
        QString error;
        QVERIFY2(FilmReference::writeOurs(filmCase(symbol, percent), bwr, path, &error) <
                     ZINT_ERROR,
                 qPrintable(error));
    }
    const QImage image = filmImage(path, format, percent);
    QVERIFY(!image.isNull());
    // Raster films are read at a fixed threshold, as written; the anti-aliased
    // drawings of vector films through the reader's adaptive binariser.
    const bool vector = format == "emf" || format == "eps" || format == "svg";
    const BarcodeDecoder::Decoded decoded =
        BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(image, 40), !vector);
    QVERIFY2(decoded.valid, qPrintable(path));
    QCOMPARE(decoded.text, QString::fromUtf8(symbol.expected));
    QFile::remove(path);
}

MARQUETTA_TEST_MAIN(TestFilmDecodeTable)
#include "tst_filmdecodetable.moc"
