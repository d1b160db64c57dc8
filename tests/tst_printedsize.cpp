#include "support/testfiles.h"
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/pdfpages.h"

#include "barcode/retailcontent.h"
#include "barcode/symbolsize.h"
#include "barcode/zintrenderer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <zint.h>

#include <algorithm>

namespace
{

// A label with one barcode whose box is deliberately not its symbol's size:
// the magnification stored is what prints.
QByteArray designWith(const QString &element, int type, const QString &value, float scale,
                      const QString &extra = QString())
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE Marquetta2022>\n"
               "<canvas width=\"700\" height=\"500\">\n"
               "    <%1 rx=\"0.1\" ry=\"0.333333\" barcode_type=\"%2\" value=\"%3\" "
               "t_brush=\"ff000000\" k_brush=\"ffffffff\" scale=\"%4\" show_text=\"0\" "
               "%5rotate=\"0\" x=\"350\" y=\"250\" z=\"0\" width=\"60\" height=\"30\"/>\n"
               "</canvas>\n")
        .arg(element)
        .arg(type)
        .arg(value)
        .arg(double(scale))
        .arg(extra)
        .toUtf8();
}

// Width in pixels from the leftmost to the rightmost dark pixel.
int inkWidth(const QImage &page)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    int left = grey.width();
    int right = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (row[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right >= left ? right - left + 1 : 0;
}

// Modules from the first dark module to the last: the symbol's width.
int symbolModules(int type, const QString &value)
{
    Zint::QZint renderer;
    renderer.setSymbol(type);
    renderer.setText(value);
    renderer.setShowText(false);
    return renderer.encode() ? renderer.symbolWidth() : 0;
}

// Widths of the dark runs in the EPS rectangles ("h y TB x w TR").
QVector<double> epsBarWidths(const QByteArray &eps)
{
    QVector<double> widths;
    static const QRegularExpression bar(QStringLiteral("^[\\d.]+ [\\d.]+ TB [\\d.]+ ([\\d.]+) TR$"),
                                        QRegularExpression::MultilineOption);
    auto it = bar.globalMatch(QString::fromLatin1(eps));
    while (it.hasNext())
        widths << it.next().captured(1).toDouble();
    return widths;
}

QVector<double> svgBarWidths(const QByteArray &svg)
{
    QVector<double> widths;
    static const QRegularExpression bar(
        QStringLiteral("<rect x=\"[\\d.]+\" y=\"[\\d.]+\" width=\"([\\d.]+)\""));
    auto it = bar.globalMatch(QString::fromLatin1(svg));
    while (it.hasNext())
        widths << it.next().captured(1).toDouble();
    return widths;
}

// Dark runs along the middle row of a picture.
QVector<int> rasterRuns(const QImage &image)
{
    QVector<int> runs;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const uchar *row = grey.constScanLine(grey.height() / 3);
    int run = 0;
    for (int x = 0; x <= grey.width(); ++x) {
        if (x < grey.width() && row[x] < 128) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    return runs;
}

} // namespace

class TestPrintedSize : public QObject
{
    Q_OBJECT

private slots:
    void pdfModuleIsTheMagnification_data();
    void pdfModuleIsTheMagnification();
    void retailContent_data();
    void retailContent();
    void invalidContentIsNotExported_data();
    void invalidContentIsNotExported();
    void checkWithoutDataChecksTheBarcodes();
    void everyBarLosesTheSameWidth_data();
    void everyBarLosesTheSameWidth();

private:
    QTemporaryDir dir;
};

void TestPrintedSize::pdfModuleIsTheMagnification_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("percent");
    struct Symbol {
        const char *name;
        const char *element;
        int type;
        const char *value;
    };
    const Symbol symbols[] = {
        {"code 128", "oned", BARCODE_CODE128, "ABC-12345"},
        // A 1D item, so that the human-readable text (outside the guards) is off.
        {"ean-13", "oned", BARCODE_EANX, "6901234560015"},
        {"qr", "twod", BARCODE_QRCODE, "Marquetta2022"},
        {"data matrix", "twod", BARCODE_DATAMATRIX, "Marquetta2022"},
    };
    for (const Symbol &s : symbols) {
        for (const int percent : {80, 100, 150, 200})
            QTest::addRow("%s %d%%", s.name, percent) << QString::fromLatin1(s.element) << s.type
                                                      << QString::fromLatin1(s.value) << percent;
    }
}

// The PDF, read at 600 dpi, has the module the magnification asks for,
// whatever box the design gave the barcode; and it decodes.
void TestPrintedSize::pdfModuleIsTheMagnification()
{
    QFETCH(QString, element);
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(int, percent);
    if (!PdfPages::available())
        QSKIP("pdftoppm is not installed");
    const QString design = dir.filePath(QStringLiteral("size.xml"));
    const QString pdf = dir.filePath(QStringLiteral("size.pdf"));
    QVERIFY(
        writeAll(design, designWith(element, type, value, SymbolSize::scaleOfPercent(percent))));
    const CommandResult result = runCommand({"--export", design, pdf});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const int dpi = 600;
    const QImage page = PdfPages::rasterise(pdf, dpi);
    QVERIFY(!page.isNull());
    const int modules = symbolModules(type, value);
    QVERIFY(modules > 0);
    const double moduleMm = double(inkWidth(page)) / modules / dpi * 25.4;
    const double wanted = SymbolSize::kModuleMillimetres * percent / 100.0;
    // The figure the closing note quotes: measured X per symbology.
    qInfo("%s: X %.4f mm measured, %.4f mm wanted", QTest::currentDataTag(), moduleMm, wanted);
    QVERIFY2(std::abs(moduleMm - wanted) <= 0.03 * wanted,
             qPrintable(QStringLiteral("X %1 mm, wanted %2 mm").arg(moduleMm).arg(wanted)));
    const BarcodeDecoder::Decoded decoded = BarcodeDecoder::decode(page);
    QVERIFY(decoded.valid);
    QCOMPARE(decoded.text, value);
}

void TestPrintedSize::retailContent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("padZeros");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ean-13 without check digit") << BARCODE_EANX << "690123456001" << false << true;
    QTest::newRow("ean-13 with right check digit")
        << BARCODE_EANX << "6901234560015" << false << true;
    QTest::newRow("ean-13 with wrong check digit")
        << BARCODE_EANX << "6901234560016" << false << false;
    QTest::newRow("11-digit gtin refused") << BARCODE_EANX << "69000000001" << false << false;
    QTest::newRow("11-digit gtin padded when asked")
        << BARCODE_EANX << "69000000001" << true << true;
    QTest::newRow("letters") << BARCODE_EANX << "69012345600A" << false << false;
    QTest::newRow("ean-8 seven digits") << BARCODE_EANX << "6901234" << false << true;
    QTest::newRow("ean-13 with add-on") << BARCODE_EANX << "6901234560015+12" << false << true;
    QTest::newRow("bad add-on") << BARCODE_EANX << "6901234560015+1x" << false << false;
    QTest::newRow("3-digit add-on refused")
        << BARCODE_EANX << "6901234560015+123" << false << false;
    QTest::newRow("3-digit add-on padded when asked")
        << BARCODE_EANX << "6901234560015+123" << true << true;
    QTest::newRow("ean-13 chk needs the check digit")
        << BARCODE_EANX_CHK << "690123456001" << false << false;
    QTest::newRow("upc-a 11") << BARCODE_UPCA << "01234567890" << false << true;
    QTest::newRow("upc-a 10") << BARCODE_UPCA << "0123456789" << false << false;
    QTest::newRow("itf-14 13") << BARCODE_ITF14 << "1690123400001" << false << true;
    QTest::newRow("itf-14 12") << BARCODE_ITF14 << "690123400001" << false << false;
    QTest::newRow("code 128 untouched") << BARCODE_CODE128 << "12" << false << true;
}

void TestPrintedSize::retailContent()
{
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(bool, padZeros);
    QFETCH(bool, accepted);
    const QString problem = RetailContent::problem(type, content, padZeros);
    QVERIFY2(problem.isEmpty() == accepted, qPrintable(problem));
    // The renderer refuses what the check refuses, before the library pads.
    Zint::QZint renderer;
    renderer.setSymbol(type);
    renderer.setText(content);
    renderer.setPadZeros(padZeros);
    QCOMPARE(renderer.encode(), accepted);
}

void TestPrintedSize::invalidContentIsNotExported_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("png") << "png";
}

// A single label with content its barcode cannot carry writes nothing and
// fails with the list, never a picture of the library's error text.
void TestPrintedSize::invalidContentIsNotExported()
{
    QFETCH(QString, suffix);
    const QString design = dir.filePath(QStringLiteral("invalid.xml"));
    QVERIFY(writeAll(design, designWith("jp", BARCODE_EANX, "69000000001", 0.5f)));
    const QString output = dir.filePath(QStringLiteral("invalid.") + suffix);
    const CommandResult result = runCommand({"--export", design, output});
    QCOMPARE(result.code, 1);
    QVERIFY(!QFile::exists(output));
    QVERIFY2(result.err.contains(QStringLiteral("69000000001")), qPrintable(result.err));
    QVERIFY(result.err.contains(QStringLiteral("nothing was written")));

    const QString films = dir.filePath(QStringLiteral("films-") + suffix);
    const CommandResult filmRun = runCommand({"--films", design, films, "--format", ".eps"});
    QCOMPARE(filmRun.code, 1);
    QVERIFY(QDir(films).entryList(QDir::Files).isEmpty());
}

void TestPrintedSize::checkWithoutDataChecksTheBarcodes()
{
    const QString bad = dir.filePath(QStringLiteral("check-bad.xml"));
    QVERIFY(writeAll(bad, designWith("oned", BARCODE_EANX, "ABC", 0.5f)));
    const CommandResult refused = runCommand({"--check", bad});
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.out.contains(QStringLiteral("ABC")), qPrintable(refused.out));

    const QString good = dir.filePath(QStringLiteral("check-good.xml"));
    QVERIFY(writeAll(good, designWith("oned", BARCODE_CODE128, "ABC", 0.5f)));
    const CommandResult passed = runCommand({"--check", good});
    QVERIFY2(passed.code == 0, qPrintable(passed.err + passed.out));
}

void TestPrintedSize::everyBarLosesTheSameWidth_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("eps") << "eps";
    QTest::newRow("svg") << "svg";
    QTest::newRow("bmp") << "bmp";
}

// Code 128 has bars of one to four modules: with the reduction each loses
// the same width, 20 % of the module (one pixel at 5 pixels per module).
void TestPrintedSize::everyBarLosesTheSameWidth()
{
    QFETCH(QString, format);
    const float scale = 2.5f; // 500 %: 5 pixels per module in raster films
    const float bwr = 20.0f;
    auto write = [&](float reduction) {
        Zint::QZint renderer;
        renderer.setSymbol(BARCODE_CODE128);
        renderer.setText(QStringLiteral("Marquetta2022"));
        renderer.setShowText(false);
        renderer.setScale(scale);
        renderer.setBwr(reduction);
        const QString path = dir.filePath(QStringLiteral("bars-%1.%2").arg(reduction).arg(format));
        return renderer.saveToFile(path) ? path : QString();
    };
    const QString plain = write(0.0f);
    const QString reduced = write(bwr);
    QVERIFY(!plain.isEmpty() && !reduced.isEmpty());
    if (format == QLatin1String("bmp")) {
        const QVector<int> before = rasterRuns(QImage(plain));
        const QVector<int> after = rasterRuns(QImage(reduced));
        QCOMPARE(after.size(), before.size());
        QSet<int> widths;
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(before.at(i) - after.at(i), 1);
            widths << before.at(i);
        }
        QVERIFY(widths.size() >= 4); // bars of 1 to 4 modules
        return;
    }
    const bool eps = format == QLatin1String("eps");
    const QVector<double> before =
        eps ? epsBarWidths(readAll(plain)) : svgBarWidths(readAll(plain));
    const QVector<double> after =
        eps ? epsBarWidths(readAll(reduced)) : svgBarWidths(readAll(reduced));
    QCOMPARE(after.size(), before.size());
    QVERIFY(before.size() > 10);
    const double cut = bwr / 100.0 * SymbolSize::moduleUnits(scale);
    const double widest = *std::max_element(before.begin(), before.end());
    for (int i = 0; i < before.size(); ++i)
        // The background spans the symbol and keeps its width.
        if (before.at(i) < widest / 2)
            QVERIFY2(
                std::abs(before.at(i) - after.at(i) - cut) <= 0.011,
                qPrintable(
                    QStringLiteral("bar %1: %2 -> %3").arg(i).arg(before.at(i)).arg(after.at(i))));
}

MARQUETTA_TEST_MAIN(TestPrintedSize)
#include "tst_printedsize.moc"
