/*
 * Paints each listed symbology the way a barcode item does, through QZint's render, at five pixels
 * per module inside a quiet margin, then decodes the image with BarcodeDecoder and compares the
 * text. Every case runs with a bwr of 0 and of 5. The expected text can differ from the content
 * where the symbology adds digits or the reader reformats or drops characters.
 */
#include "barcode/zintrenderer.h"
#include "support/barcodedecoder.h"
#include "support/testmain.h"

#include <QImage>
#include <QPainter>
#include <zint.h>

namespace
{

constexpr double kModuleUnits = 0.9354331; // one module at scale 0.5
// kPixelsPerModule over kModuleUnits gives about 5.345 pixels per unit, and the margin is 12
// modules, 60 pixels, on each side.
constexpr int kPixelsPerModule = 5;
constexpr int kMarginModules = 12;

// Paints the symbol the way a barcode item does (through render) into a
// white image, five pixels per module, with a quiet margin around it.
QImage paintForReading(int symbology, const QString &content, float bwr)
{
    Zint::QZint zint;
    zint.setSymbol(symbology);
    zint.setText(content);
    zint.setScale(0.5f);
    zint.setBwr(bwr);
    zint.setShowText(false);
    // These two symbologies take their content in GS1 input mode, as the bracketed DataBar
    // Expanded content needs.
    if (symbology == BARCODE_DBAR_EXP || symbology == BARCODE_GS1_128)
        zint.setInputMode(GS1_MODE);
    // A first render into an 8 by 8 probe yields the symbol's vector size and error state, both
    // needed before the real image can be sized; on error a null image is returned, and the test
    // fails on it.
    QImage probe(8, 8, QImage::Format_ARGB32);
    QPainter probePainter(&probe);
    zint.render(probePainter, probe.rect());
    probePainter.end();
    if (zint.hasErrors())
        return QImage();

    const double factor = kPixelsPerModule / kModuleUnits;
    const int margin = kMarginModules * kPixelsPerModule;
    // For a symbol 100 units wide the target is about 534.5 pixels, and the image is int of that
    // plus 120, so 654 pixels wide.
    const QRectF target(margin, margin, zint.vectorWidth() * factor, zint.vectorHeight() * factor);
    QImage image(int(target.width()) + 2 * margin, int(target.height()) + 2 * margin,
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    zint.render(painter, target);
    return image;
}

} // namespace

class TestBarcodeReadback : public QObject
{
    Q_OBJECT
private slots:
    void paintedSymbolDecodesToContent_data();
    void paintedSymbolDecodesToContent();
};

void TestBarcodeReadback::paintedSymbolDecodesToContent_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<float>("bwr");

    struct Case {
        const char *name;
        int symbology;
        const char *content;
        const char *decoded;
    };
    // Where the expected text is longer than the content, as with EAN-8's seven digits read back
    // as eight, the reader reports digits the symbology added.
    const Case cases[] = {
        {"Code 128", BARCODE_CODE128, "Marquetta2022", "Marquetta2022"},
        {"Code 128 subset B", BARCODE_CODE128B, "Marquetta2022", "Marquetta2022"},
        {"EAN-13", BARCODE_EANX, "6901234560015", "6901234560015"},
        {"EAN-13 with check digit", BARCODE_EANX_CHK, "6901234560015", "6901234560015"},
        {"EAN-8", BARCODE_EANX, "1234567", "12345670"},
        {"UPC-A", BARCODE_UPCA, "01234567890", "012345678905"},
        {"UPC-E", BARCODE_UPCE, "123456", "01234565"},
        {"ITF-14", BARCODE_ITF14, "1234567890123", "12345678901231"},
        {"Code 39", BARCODE_CODE39, "MARQUETTA2022", "MARQUETTA2022"},
        {"LOGMARS", BARCODE_LOGMARS, "MARQUETTA2022", "MARQUETTA2022"},
        // The reader drops Codabar's start and stop characters.
        {"Codabar", BARCODE_CODABAR, "A123456B", "123456"},
        {"Code 93", BARCODE_CODE93, "MARQUETTA2022", "MARQUETTA2022"},
        {"DataBar", BARCODE_DBAR_OMN, "0123456789012", "01234567890128"},
        {"DataBar Expanded", BARCODE_DBAR_EXP, "[01]98898765432106[3202]012345",
         "(01)98898765432106(3202)012345"},
        {"QR Code", BARCODE_QRCODE, "Marquetta2022", "Marquetta2022"},
        {"QR Code, long", BARCODE_QRCODE,
         "Marquetta2022 designs labels; this long content makes a larger version.",
         "Marquetta2022 designs labels; this long content makes a larger version."},
        {"Micro QR Code", BARCODE_MICROQR, "12345", "12345"},
        {"Data Matrix", BARCODE_DATAMATRIX, "Marquetta2022", "Marquetta2022"},
        {"PDF417", BARCODE_PDF417, "Marquetta2022", "Marquetta2022"},
        {"Aztec Code", BARCODE_AZTEC, "Marquetta2022", "Marquetta2022"},
        {"MaxiCode", BARCODE_MAXICODE, "Marquetta2022", "Marquetta2022"},
    };
    // Two rows per case, named for example "EAN-8, bwr 5".
    for (const Case &c : cases) {
        for (float bwr : {0.0f, 5.0f}) {
            QTest::addRow("%s, bwr %g", c.name, double(bwr))
                << c.symbology << QString::fromUtf8(c.content) << QString::fromUtf8(c.decoded)
                << bwr;
        }
    }
}

void TestBarcodeReadback::paintedSymbolDecodesToContent()
{
    QFETCH(int, symbology);
    QFETCH(QString, content);
    QFETCH(QString, decoded);
    QFETCH(float, bwr);
    const QImage image = paintForReading(symbology, content, bwr);
    QVERIFY(!image.isNull());
    const BarcodeDecoder::Decoded result = BarcodeDecoder::decode(image, true);
    // On failure the message shows the format the decoder reported.
    QVERIFY2(result.valid, qPrintable(result.format));
    QCOMPARE(result.text, decoded);
}

MARQUETTA_TEST_MAIN(TestBarcodeReadback)
#include "tst_barcodereadback.moc"
