#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/filmpcxreader.h"
#include "support/filmreference.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

using FilmReference::FilmCase;

Q_DECLARE_METATYPE(FilmCase)

// Film files read back by an independent reader (ZXing-C++): every format a
// reader can see, with and without a small bar-width reduction.
class TestFilmDecode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesToContent_data();
    void decodesToContent();

private:
    QImage filmImage(const QString &path, const QString &extension) const;
    QTemporaryDir m_dir;
};

void TestFilmDecode::initTestCase()
{
    // TIFF films are read through Qt's TIFF plugin (qt5-image-formats-plugins).
    QVERIFY2(QImageReader::supportedImageFormats().contains("tif"),
             "Qt's TIFF image plugin is missing; run scripts/setup.sh");
}

void TestFilmDecode::decodesToContent_data()
{
    QTest::addColumn<FilmCase>("film");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<float>("bwr");

    struct Symbol {
        const char *name;
        int symbology;
        const char *content;
        int inputMode;
        const char *expected;
        float reduction = 5.0f;
    };
    const Symbol symbols[] = {
        {"code128", BARCODE_CODE128, "Marquetta2022", UNICODE_MODE, "Marquetta2022"},
        {"ean-13", BARCODE_EANX, "690123456001", UNICODE_MODE, "6901234560015"},
        {"ean-8", BARCODE_EANX, "1234567", UNICODE_MODE, "12345670"},
        {"upc-a", BARCODE_UPCA, "01234567890", UNICODE_MODE, "012345678905"},
        {"upc-e", BARCODE_UPCE, "123456", UNICODE_MODE, "01234565"},
        {"itf-14", BARCODE_ITF14, "1234567890123", UNICODE_MODE, "12345678901231"},
        {"code39", BARCODE_CODE39, "MARQ-2022", UNICODE_MODE, "MARQ-2022"},
        {"codabar", BARCODE_CODABAR, "A123456B", UNICODE_MODE, "123456"},
        {"code93", BARCODE_CODE93, "MARQUETTA2022", UNICODE_MODE, "MARQUETTA2022"},
        {"databar", BARCODE_DBAR_OMN, "2001234567890", UNICODE_MODE, "20012345678909"},
        {"databar expanded", BARCODE_DBAR_EXP, "[01]98898765432106[3202]012345", GS1_MODE,
         "(01)98898765432106(3202)012345",
         // Its finder elements are up to eight modules wide and lose 5 % of
         // that; the reader's element-ratio check rejects them.
         2.0f},
        {"qr", BARCODE_QRCODE, "Marquetta2022 条码", UNICODE_MODE, "Marquetta2022 条码"},
        {"micro qr", BARCODE_MICROQR, "Marquetta", UNICODE_MODE, "Marquetta"},
        {"data matrix", BARCODE_DATAMATRIX, "Marquetta2022", UNICODE_MODE, "Marquetta2022",
         // Raster films take whole pixels off each dark run of a row: at 5 %
         // the long runs of its finder's solid edge lose several pixels while
         // single modules keep all of theirs, and the reader no longer finds
         // the finder. 1 % (under half a pixel on 8-pixel modules) still
         // narrows the longest runs.
         1.0f},
        {"pdf417", BARCODE_PDF417, "Marquetta2022", UNICODE_MODE, "Marquetta2022"},
        {"aztec", BARCODE_AZTEC, "Marquetta2022", UNICODE_MODE, "Marquetta2022"},
        {"maxicode", BARCODE_MAXICODE, "MARQUETTA2022", UNICODE_MODE, "MARQUETTA2022"},
    };
    for (const Symbol &symbol : symbols) {
        FilmCase film;
        film.symbology = symbol.symbology;
        film.content = symbol.content;
        film.inputMode = symbol.inputMode;
        for (const char *extension : {"bmp", "tif", "gif", "pcx", "svg"}) {
            // Raster films at eight pixels per module: at fewer, a reduction
            // of a few percent is dominated by whole pixels cut off each run.
            // SVG films are drawn at four pixels per module below.
            film.scale = QByteArray(extension) == "svg" ? 0.5f : 4.0f;
            for (const float bwr : {0.0f, symbol.reduction}) {
                QTest::addRow("%s %s bwr %g", symbol.name, extension, double(bwr))
                    << film << QString::fromUtf8(symbol.expected) << extension << bwr;
            }
        }
    }
}

QImage TestFilmDecode::filmImage(const QString &path, const QString &extension) const
{
    if (extension == "pcx") {
        return readFilmPcx(FilmReference::readAll(path));
    }
    if (extension == "svg") {
        QSvgRenderer renderer(path);
        // One module is 0.9354331 units at scale 0.5: draw it four pixels wide.
        const double pixelsPerUnit = 4.0 / 0.9354331;
        const QSizeF size = QSizeF(renderer.defaultSize()) * pixelsPerUnit;
        QImage image(size.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        return image;
    }
    return QImage(path);
}

void TestFilmDecode::decodesToContent()
{
    QFETCH(FilmCase, film);
    QFETCH(QString, expected);
    QFETCH(QString, extension);
    QFETCH(float, bwr);
    const QString path = m_dir.filePath(QStringLiteral("decode.") + extension);
    QString error;
    QVERIFY2(FilmReference::writeOurs(film, bwr, path, &error) < ZINT_ERROR, qPrintable(error));
    const QImage image = filmImage(path, extension);
    QVERIFY(!image.isNull());
    const BarcodeDecoder::Decoded decoded =
        BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(image, 40), true);
    QVERIFY2(decoded.valid, qPrintable(path));
    QCOMPARE(decoded.text, expected);
}

MARQUETTA_TEST_MAIN(TestFilmDecode)
#include "tst_filmdecode.moc"
