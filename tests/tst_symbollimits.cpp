/*
 * Tests the barcode checks: size limits, quiet zones, UPC-E content, and the command-line check
 * and export. The in-process tests place one barcode in a LabelFixture scene and pass it to
 * LabelCheck::barcodeWarnings. kindsOf reduces each returned message to a short sorted kind list
 * that is compared with the expected one. The command-line tests write XML designs, and sometimes
 * CSV data, into a shared temporary folder, using mergeDesign, oned and text to build them. They
 * then run the program with runCommand and check the exit code, the printed lines, and the files
 * it writes back.
 */
#include "support/testfiles.h"
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/pdfpages.h"

#include "barcode/retailcontent.h"
#include "barcode/symbollimits.h"
#include "barcode/symbolsize.h"
#include "barcode/zintrenderer.h"
#include "items/graphicsoneditem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstwoditem.h"
#include "items/labelcheck.h"

#include <QDir>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <zint.h>

#include <memory>

namespace
{

using App = SymbolLimits::Application;

// The kinds of warning, told by a word of each message.
QStringList kindsOf(const QStringList &warnings)
{
    // Each message is matched against fixed words, and every word found adds its kind, so a single
    // message can add more than one kind.
    const std::pair<const char *, const char *> words[] = {
        {"小于", "x-low"},  {"大于", "x-high"}, {"条高", "height"},
        {"打印点", "dots"}, {"边缘", "edge"},   {"遮挡", "covered"},
    };
    QStringList kinds;
    for (const QString &warning : warnings) {
        for (const auto &word : words) {
            if (warning.contains(QString::fromUtf8(word.first)))
                kinds << QString::fromLatin1(word.second);
        }
    }
    // Sorting makes the result independent of the order of the warnings; duplicates are kept, so
    // two warnings of one kind must appear twice in the expected list.
    kinds.sort();
    return kinds;
}

struct Symbol {
    int type;
    QString content;
    // Turned into the item's scale by SymbolSize::scaleOfPercent.
    int percent;
    float barModules = 0; // 0: the library's height
    App application = App::Default;
    // Passed to the item unchanged; the GS1 rows set it to GS1_MODE.
    int inputMode = 1;
};

// A barcode on a label large enough that its quiet zones are free.
struct LabelFixture {
    // At 1000 × 600 the scene is large enough that a symbol at its centre has free quiet zones.
    QGraphicsScene scene{0, 0, 1000, 600};
    BarcodeItem *barcode = nullptr;

    explicit LabelFixture(const Symbol &s)
    {
        // Only QR and Data Matrix become 2D items; every other type is drawn as a linear barcode.
        const bool matrix = s.type == BARCODE_QRCODE || s.type == BARCODE_DATAMATRIX;
        barcode = matrix
                      ? static_cast<BarcodeItem *>(new GraphicsTwodItem(QRect(0, 0, 10, 10), true))
                      : new GraphicsOnedItem(QRect(0, 0, 10, 10), true);
        barcode->barcode_type = s.type;
        barcode->value = s.content;
        barcode->scale = SymbolSize::scaleOfPercent(s.percent);
        barcode->barHeight = s.barModules;
        barcode->application = int(s.application);
        barcode->inputMode = s.inputMode;
        barcode->showText = false;
        // The geometry is committed before the item joins the scene. followSymbol runs last, once
        // the item has its scene and position.
        barcode->commitGeometry();
        scene.addItem(barcode);
        barcode->setPos(500, 300);
        barcode->followSymbol();
    }
};

// %3 takes the items and %4 the CSV path, read as relative to the design's folder; the canvas
// defaults to 300 × 200.
QByteArray mergeDesign(const QString &items, const QString &csv, int width = 300, int height = 200)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE Marquetta2022>\n"
                          "<canvas width=\"%1\" height=\"%2\">\n%3"
                          "    <merge>\n"
                          "        <csv path=\"%4\" delimiter=\"auto\" header=\"1\" "
                          "encoding=\"auto\"/>\n"
                          "    </merge>\n"
                          "</canvas>\n")
        .arg(width)
        .arg(height)
        .arg(items, csv)
        .toUtf8();
}

// extra is pasted in before rotate as written, so it must end with a space, as every caller's
// does.
QString oned(int type, const QString &value, double x, double y, const QString &extra = {})
{
    return QStringLiteral("    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"%1\" value=\"%2\" "
                          "t_brush=\"ff000000\" k_brush=\"ffffffff\" show_text=\"0\" %5"
                          "rotate=\"0\" x=\"%3\" y=\"%4\" z=\"0\" width=\"60\" height=\"30\"/>\n")
        .arg(type)
        .arg(value)
        .arg(x)
        .arg(y)
        .arg(extra);
}

// The box is always 30 high; width sets how much room the text has.
QString text(const QString &value, double x, double y, double width)
{
    return QStringLiteral("    <text rx=\"0.1\" ry=\"0.333333\" value=\"%1\" brush=\"ff000000\" "
                          "font=\"Sans,10,0,0,0,0\" rotate=\"0\" x=\"%2\" y=\"%3\" z=\"1\" "
                          "width=\"%4\" height=\"30\"/>\n")
        .arg(value)
        .arg(x)
        .arg(y)
        .arg(width);
}

} // namespace

// Lets Symbol be used as a QTest data column.
Q_DECLARE_METATYPE(Symbol)

class TestSymbolLimits : public QObject
{
    Q_OBJECT

private slots:
    void limitCases_data();
    void limitCases();
    void quietZones_data();
    void quietZones();
    void upce_data();
    void upce();
    void applicationIsStoredOnlyWhenChosen();
    void checkWithoutDataWarnsAndFails();
    void checkGroupsRecords();
    void recordPicturesAtTheGivenDpiRead();
    void recordRunsDrawOutlines();
    void chineseCode128CarriedAsUtf8FromTheDesign();

private:
    // One folder serves every test in the class, and some file names, such as again.xml and pdf,
    // are reused from test to test.
    QTemporaryDir dir;
};

void TestSymbolLimits::limitCases_data()
{
    QTest::addColumn<Symbol>("symbol");
    QTest::addColumn<int>("dpi");
    // dpi 0 means the printer resolution is not known.
    QTest::addColumn<QStringList>("expected");
    const QString ean = QStringLiteral("6901234560015");
    const QString itf = QStringLiteral("1234567890123");
    const QString gs1 = QStringLiteral("[01]09501101530003");
    const QStringList none;
    // EAN/UPC: retail POS by default, 80 % to 200 % and bars of 69.24 modules.
    QTest::newRow("ean-13 100 % library height is too low")
        << Symbol{BARCODE_EANX, ean, 100} << 0 << QStringList{"height"};
    QTest::newRow("ean-13 100 % full height") << Symbol{BARCODE_EANX, ean, 100, 70} << 0 << none;
    QTest::newRow("ean-13 80 % is the smallest") << Symbol{BARCODE_EANX, ean, 80, 70} << 0 << none;
    // 75 % is under the 80 % minimum.
    QTest::newRow("ean-13 75 %") << Symbol{BARCODE_EANX, ean, 75, 70} << 0 << QStringList{"x-low"};
    QTest::newRow("ean-13 200 % is the largest") << Symbol{BARCODE_EANX, ean, 200, 70} << 0 << none;
    // 210 % is over the 200 % maximum.
    QTest::newRow("ean-13 210 %") << Symbol{BARCODE_EANX, ean, 210, 70} << 0
                                  << QStringList{"x-high"};
    // The general-distribution table raises the minimum above 100 %, which passes at retail POS.
    QTest::newRow("ean-13 100 % in general distribution")
        << Symbol{BARCODE_EANX, ean, 100, 70, App::GeneralDistribution} << 0
        << QStringList{"x-low"};
    QTest::newRow("ean-13 150 % in retail and distribution")
        << Symbol{BARCODE_EANX, ean, 150, 70, App::RetailAndDistribution} << 0 << none;
    // A 50-module height is under the 55.24 modules required for EAN-8.
    QTest::newRow("ean-8 needs 55.24 modules")
        << Symbol{BARCODE_EANX, "1234567", 100, 50} << 0 << QStringList{"height"};
    QTest::newRow("ean-8 full height") << Symbol{BARCODE_EANX, "1234567", 100, 56} << 0 << none;
    QTest::newRow("upc-a full height") << Symbol{BARCODE_UPCA, "01234567890", 100, 70} << 0 << none;
    // ITF-14 and GS1-128: general distribution, X from 0.495 mm, bars 31.75 mm.
    QTest::newRow("itf-14 100 %") << Symbol{BARCODE_ITF14, itf, 100} << 0
                                  << QStringList{"height", "x-low"};
    // Choosing retail POS for ITF-14 gives the same warnings as the default, so ITF-14 keeps its
    // general-distribution table.
    QTest::newRow("itf-14 at retail POS keeps its own table")
        << Symbol{BARCODE_ITF14, itf, 100, 0, App::RetailPos} << 0
        << QStringList{"height", "x-low"};
    QTest::newRow("itf-14 150 % 32 mm bars") << Symbol{BARCODE_ITF14, itf, 150, 65} << 0 << none;
    // 310 % is over the ITF-14 maximum.
    QTest::newRow("itf-14 310 %") << Symbol{BARCODE_ITF14, itf, 310, 65} << 0
                                  << QStringList{"x-high"};
    QTest::newRow("gs1-128 150 % 32 mm bars") << Symbol{BARCODE_GS1_128, gs1, 150, 65} << 0 << none;
    // ISO: Code 128 from 0.191 mm, bars 15 % of the length and 6.35 mm.
    QTest::newRow("code 128 100 %") << Symbol{BARCODE_CODE128, "ABC-123", 100} << 0 << none;
    QTest::newRow("code 128 50 %")
        << Symbol{BARCODE_CODE128, "ABC-123", 50} << 0 << QStringList{"x-low"};
    QTest::newRow("code 128 5 mm bars")
        << Symbol{BARCODE_CODE128, "ABC-123", 100, 15} << 0 << QStringList{"height"};
    // With 26 letters, 15 % of the symbol's length comes to more than the 25 modules of bar height
    // given.
    QTest::newRow("long code 128 needs 15 % of its length")
        << Symbol{BARCODE_CODE128, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 100, 25} << 0
        << QStringList{"height"};
    // 2D: no X limits outside GS1; GS1 QR at retail POS 0.396 to 0.990 mm.
    QTest::newRow("qr 60 %") << Symbol{BARCODE_QRCODE, "Marquetta", 60} << 0 << none;
    // GS1 QR at 100 % is under the 0.396 mm minimum, and 150 % is inside the range.
    QTest::newRow("gs1 qr 100 %") << Symbol{BARCODE_QRCODE, gs1, 100, 0, App::Default, GS1_MODE}
                                  << 0 << QStringList{"x-low"};
    QTest::newRow("gs1 qr 150 %") << Symbol{BARCODE_QRCODE, gs1, 150, 0, App::Default, GS1_MODE}
                                  << 0 << none;
    QTest::newRow("gs1 data matrix 310 %")
        << Symbol{BARCODE_DATAMATRIX, gs1, 310, 0, App::Default, GS1_MODE} << 0
        << QStringList{"x-high"};
    // Printer dots: at least two a module where the resolution is known.
    QTest::newRow("code 128 60 % at 203 dpi")
        << Symbol{BARCODE_CODE128, "ABC-123", 60} << 203 << QStringList{"dots"};
    QTest::newRow("code 128 60 % at 300 dpi")
        << Symbol{BARCODE_CODE128, "ABC-123", 60} << 300 << none;
    QTest::newRow("qr 60 % at 203 dpi")
        << Symbol{BARCODE_QRCODE, "Marquetta", 60} << 203 << QStringList{"dots"};
}

void TestSymbolLimits::limitCases()
{
    QFETCH(Symbol, symbol);
    QFETCH(int, dpi);
    QFETCH(QStringList, expected);
    LabelFixture label(symbol);
    // Passing dpi 0 skips the printer-dot check, which is why only the 203 and 300 dpi rows can
    // report "dots".
    const QStringList warnings = LabelCheck::barcodeWarnings(label.barcode, nullptr, dpi);
    // Prints the full messages on failure, since the kinds alone do not show which limit was hit.
    QVERIFY2(kindsOf(warnings) == expected, qPrintable(warnings.join(QLatin1Char('\n'))));
    // Every warning names the table or the resolution it comes from.
    for (const QString &warning : warnings)
        QVERIFY(warning.contains(QStringLiteral("GS1")) ||
                warning.contains(QStringLiteral("ISO")) || warning.contains(QStringLiteral("dpi")));
}

void TestSymbolLimits::quietZones_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<int>("other"); // 0 none, 1 above, -1 below
    // libraryZones chooses between the symbol painting its own quiet zones and painting none.
    QTest::addColumn<bool>("libraryZones");
    QTest::addColumn<QStringList>("expected");
    // EAN-13 at 100 %: 95 modules of 0.935 units, 11 modules of quiet zone
    // on the left; the label is 1000 × 600.
    const QPointF middle(500, 300);
    QTest::newRow("free") << middle << 0.0 << 0 << true << QStringList();
    // Near the left edge, the left quiet zone runs past the label.
    QTest::newRow("left zone cut by the edge")
        << QPointF(50, 300) << 0.0 << 0 << true << QStringList{"edge"};
    // Turned 90 degrees, the left zone points up and crosses the top edge.
    QTest::newRow("turned, left zone over the top edge")
        << QPointF(500, 50) << 90.0 << 0 << true << QStringList{"edge"};
    QTest::newRow("a box above in the zone")
        << middle << 0.0 << 1 << true << QStringList{"covered"};
    QTest::newRow("a box below, hidden by the symbol's own zone")
        << middle << 0.0 << -1 << true << QStringList();
    QTest::newRow("a box below where the symbol paints no zone")
        << middle << 0.0 << -1 << false << QStringList{"covered"};
}

void TestSymbolLimits::quietZones()
{
    QFETCH(QPointF, position);
    QFETCH(qreal, rotation);
    QFETCH(int, other);
    QFETCH(bool, libraryZones);
    QFETCH(QStringList, expected);
    LabelFixture label(Symbol{BARCODE_EANX, "6901234560015", 100, 70});
    // The two flags are always set opposite to each other, and followSymbol runs again so the item
    // takes the change before it is moved.
    label.barcode->quietZones = libraryZones;
    label.barcode->noQuietZones = !libraryZones;
    label.barcode->followSymbol();
    label.barcode->setPos(position);
    label.barcode->setRotation(rotation);
    if (other != 0) {
        // A box 4 units wide just left of the bars, inside the 10.3-unit zone.
        const std::optional<BarcodeItem::PrintedSymbol> printed =
            label.barcode->printedSymbol(nullptr);
        QVERIFY(printed);
        auto *box = new GraphicsRectItem(QRect(0, 0, 4, 20), false);
        box->commitGeometry();
        label.scene.addItem(box);
        // bars is in item coordinates; the box's right edge meets the bars, and the extra 10 moves
        // it down, inside the bar height.
        box->setPos(label.barcode->mapToScene(printed->bars.topLeft()) + QPointF(-4, 10));
        // z 1 is above the barcode and -1 below it; the barcode stays at the default z of 0.
        box->setZValue(other);
    }
    const QStringList warnings = LabelCheck::barcodeWarnings(label.barcode, nullptr, 0);
    QVERIFY2(kindsOf(warnings) == expected, qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestSymbolLimits::upce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("padZeros");
    QTest::addColumn<bool>("accepted");
    // A row is accepted only if RetailContent::problem returns nothing and the library encodes the
    // same content.
    QTest::newRow("six digits, number system 0") << BARCODE_UPCE << "123456" << false << true;
    QTest::newRow("number system 1") << BARCODE_UPCE << "1123456" << false << true;
    // Number system 2 is refused, and padding does not change that.
    QTest::newRow("number system 2 is refused") << BARCODE_UPCE << "2123456" << false << false;
    QTest::newRow("... also with padding") << BARCODE_UPCE << "2123456" << true << false;
    // Eight digits carry their own check digit, which must be right.
    QTest::newRow("right check digit") << BARCODE_UPCE << "01234565" << false << true;
    QTest::newRow("right check digit, number system 1")
        << BARCODE_UPCE << "11234562" << false << true;
    QTest::newRow("wrong check digit") << BARCODE_UPCE << "01234566" << false << false;
    QTest::newRow("eight digits, number system 9") << BARCODE_UPCE << "91234565" << false << false;
    // Five digits are accepted only when padding with zeros is asked for.
    QTest::newRow("five digits refused") << BARCODE_UPCE << "12345" << false << false;
    QTest::newRow("five digits padded when asked") << BARCODE_UPCE << "12345" << true << true;
    QTest::newRow("nine digits") << BARCODE_UPCE << "012345650" << false << false;
    // An add-on follows a "+".
    QTest::newRow("add-on") << BARCODE_UPCE << "1234567+12" << false << true;
    // The check-digit type needs the check digit after the six digits, so six digits alone are
    // refused.
    QTest::newRow("check type: six and the check digit")
        << BARCODE_UPCE_CHK << "1123456" << false << true;
    QTest::newRow("check type: wrong check digit")
        << BARCODE_UPCE_CHK << "1234566" << false << false;
    QTest::newRow("check type: six digits lack the check digit")
        << BARCODE_UPCE_CHK << "123456" << false << false;
    QTest::newRow("check type: number system 1 with its check digit")
        << BARCODE_UPCE_CHK << "11234562" << false << true;
}

// Our check agrees with the library where the library refuses, and refuses
// what it would silently turn into another number.
void TestSymbolLimits::upce()
{
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(bool, padZeros);
    QFETCH(bool, accepted);
    // The check's message is printed on failure so the disagreeing reason is visible.
    const QString problem = RetailContent::problem(type, content, padZeros);
    QVERIFY2(problem.isEmpty() == accepted, qPrintable(problem));
    Zint::QZint renderer;
    renderer.setSymbol(type);
    renderer.setText(content);
    renderer.setPadZeros(padZeros);
    // The library must accept or refuse exactly where our check does.
    QCOMPARE(renderer.encode(), accepted);
}

void TestSymbolLimits::applicationIsStoredOnlyWhenChosen()
{
    const QString path = dir.filePath(QStringLiteral("application.xml"));
    QVERIFY(writeAll(
        path, mergeDesign(oned(BARCODE_EANX, "6901234560015", 150, 100, "application=\"2\" "),
                          "none.csv")));
    // Read and written again: the choice stays, after the attributes before it.
    const QString again = dir.filePath(QStringLiteral("again.xml"));
    // Exporting to an .xml target reads the design and writes it out again.
    const CommandResult result = runCommand({"--export", path, again});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const QByteArray written = readAll(again);
    QVERIFY(written.contains("application=\"2\""));
    // pad_zeros is either absent or written before application.
    QVERIFY(written.indexOf("pad_zeros") < 0 ||
            written.indexOf("pad_zeros") < written.indexOf("application"));

    const QString plain = dir.filePath(QStringLiteral("plain.xml"));
    QVERIFY(writeAll(plain, mergeDesign(oned(BARCODE_EANX, "6901234560015", 150, 100), "n.csv")));
    QVERIFY(runCommand({"--export", plain, again}).code == 0);
    // Without a chosen application, no attribute is written at all.
    QVERIFY(!readAll(again).contains("application="));
}

void TestSymbolLimits::checkWithoutDataWarnsAndFails()
{
    // The same canvas as mergeDesign, but with no merge section.
    const auto design = [](const QString &items) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE Marquetta2022>\n<canvas width=\"300\" height=\"200\">\n%1"
                              "</canvas>\n")
            .arg(items)
            .toUtf8();
    };
    // An EAN-13 with the library's short bars and its zone over the edge:
    // warnings, which do not fail the check.
    const QString warned = dir.filePath(QStringLiteral("warned.xml"));
    // At x 48 the EAN-13's left zone crosses the edge, and without bar_height it has the library's
    // short bars.
    QVERIFY(writeAll(warned, design(oned(BARCODE_EANX, "6901234560015", 48, 100))));
    CommandResult result = runCommand({"--lang", "zh", "--check", warned});
    // Warnings alone leave the exit code at 0.
    QVERIFY2(result.code == 0, qPrintable(result.out + result.err));
    QCOMPARE(kindsOf(result.out.split(QLatin1Char('\n'))), (QStringList{"edge", "height"}));
    QVERIFY(result.out.contains(QStringLiteral("警告：")));
    // With --dpi the printer's dots are checked too.
    result = runCommand({"--lang", "zh", "--check", warned, "--dpi", "100"});
    QVERIFY(kindsOf(result.out.split(QLatin1Char('\n'))).contains(QStringLiteral("dots")));

    // Text that runs out of its box fails.
    const QString clipped = dir.filePath(QStringLiteral("clipped.xml"));
    // 300 "W"s cannot fit in a 200-wide box, and this fails the check with exit code 1.
    QVERIFY(writeAll(clipped, design(text(QString(300, QLatin1Char('W')), 150, 100, 200))));
    result = runCommand({"--check", clipped});
    QCOMPARE(result.code, 1);
    QVERIFY2(result.out.contains(QStringLiteral("does not fit")), qPrintable(result.out));
    const QString fits = dir.filePath(QStringLiteral("fits.xml"));
    QVERIFY(writeAll(fits, design(text(QStringLiteral("W"), 150, 100, 200))));
    // A single "W" fits, so the same design shape passes.
    QVERIFY(runCommand({"--check", fits}).code == 0);
}

// Each problem is told once with the records it affects.
void TestSymbolLimits::checkGroupsRecords()
{
    QByteArray rows = "sku,name\n";
    for (int i = 1; i <= 300; ++i) {
        // Records 10 to 250, which is 241 records, get letters as an EAN value; the others get
        // twelve digits.
        const bool letters = i >= 10 && i <= 250;
        // Record 7 gets a third column against a two-column header, and record 12 gets 400 "W"s
        // added to its name, overflowing its 250-wide box.
        rows += (letters ? QByteArray("ABC") : QByteArray("690123456001")) + ",n" +
                QByteArray::number(i) + (i == 7 ? ",extra" : "") +
                (i == 12 ? QByteArray(400, 'W') : "") + "\n";
    }
    QVERIFY(writeAll(dir.filePath(QStringLiteral("rows.csv")), rows));
    const QString design = dir.filePath(QStringLiteral("rows.xml"));
    // ${nosuch} names a column the CSV does not have.
    QVERIFY(
        writeAll(design, mergeDesign(oned(BARCODE_EANX, "${sku}", 150, 60, "bar_height=\"70\" ") +
                                         text(QStringLiteral("${name}"), 150, 150, 250) +
                                         text(QStringLiteral("${nosuch}"), 150, 180, 250),
                                     "rows.csv")));
    const CommandResult result = runCommand({"--lang", "zh", "--check", design});
    QCOMPARE(result.code, 1);
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Collects every output line that contains part.
    const auto linesWith = [&](const QString &part) {
        QStringList found;
        for (const QString &line : lines) {
            if (line.contains(part))
                found << line;
        }
        return found;
    };
    const QStringList letters = linesWith(QStringLiteral("EAN 只能包含数字"));
    QCOMPARE(letters.size(), 1);
    // All 241 letter records are reported on one line that starts with the range 10–250.
    QVERIFY2(letters.first().startsWith(QStringLiteral("记录 10–250，")),
             qPrintable(letters.first()));
    const QStringList columns = linesWith(QStringLiteral("3 列，表头有 2 列"));
    QCOMPARE(columns.size(), 1);
    QVERIFY(columns.first().startsWith(QStringLiteral("记录 7，")));
    const QStringList overflow = linesWith(QStringLiteral("超出文本框"));
    QCOMPARE(overflow.size(), 1);
    QVERIFY(overflow.first().startsWith(QStringLiteral("记录 12，")));
    // The missing column may be reported at most twice, not once per record.
    QVERIFY2(linesWith(QStringLiteral("nosuch")).size() <= 2, qPrintable(result.out));
    // Grouping keeps the report for 300 records under 10 lines.
    QVERIFY2(lines.size() < 10, qPrintable(result.out));
}

// Record pictures take --dpi, and their barcodes read.
void TestSymbolLimits::recordPicturesAtTheGivenDpiRead()
{
    QVERIFY(writeAll(dir.filePath(QStringLiteral("skus.csv")), "sku\nA-1001\nB-2002\n"));
    const QString design = dir.filePath(QStringLiteral("pictures.xml"));
    QVERIFY(writeAll(design, mergeDesign(oned(BARCODE_CODE128, "${sku}", 150, 100), "skus.csv")));
    // %d is replaced by the record number starting at 1, giving label-1.png and label-2.png.
    const QString pattern = dir.filePath(QStringLiteral("label-%d.png"));
    const CommandResult result = runCommand({"--export", design, pattern, "--dpi", "300"});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const QStringList skus{"A-1001", "B-2002"};
    for (int i = 0; i < skus.size(); ++i) {
        const QImage picture(dir.filePath(QStringLiteral("label-%1.png").arg(i + 1)));
        QVERIFY(!picture.isNull());
        // 300 × 200 points at 300 dpi.
        QCOMPARE(picture.width(), 1250);
        QVERIFY(std::abs(picture.height() - 833) <= 1);
        // Each picture must decode to its own record's SKU, in order.
        const BarcodeDecoder::Decoded decoded = BarcodeDecoder::decode(picture);
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, skus.at(i));
    }
}

// Outlines (a test print on plain paper) are drawn on every label of a run,
// as on a single label.
void TestSymbolLimits::recordRunsDrawOutlines()
{
    // The PDF pages are turned into images with pdftoppm, so the test cannot run without it.
    if (!PdfPages::available())
        QSKIP("pdftoppm is not installed");
    QVERIFY(writeAll(dir.filePath(QStringLiteral("two.csv")), "sku\nA-1\nB-2\n"));
    const QString design = dir.filePath(QStringLiteral("outlines.xml"));
    QVERIFY(writeAll(design, mergeDesign(oned(BARCODE_CODE128, "${sku}", 150, 100), "two.csv")));
    const QString plainPdf = dir.filePath(QStringLiteral("plain.pdf"));
    const QString outlinedPdf = dir.filePath(QStringLiteral("outlined.pdf"));
    QVERIFY(runCommand({"--export", design, plainPdf}).code == 0);
    const CommandResult result = runCommand({"--export", design, outlinedPdf, "--outlines"});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    QCOMPARE(PdfPages::pageCount(outlinedPdf), 2);
    // Ink along the top edge, in the middle, where the label has nothing.
    const auto topEdgeInk = [](const QImage &page) {
        const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
        int dark = 0;
        for (int y = 0; y < 3; ++y) {
            const uchar *line = grey.constScanLine(y);
            for (int x = grey.width() / 4; x < grey.width() * 3 / 4; ++x)
                dark += line[x] < 128;
        }
        return dark;
    };
    for (int page = 1; page <= 2; ++page) {
        // The plain export has no ink there, so any ink in the outlined export comes from the
        // outline.
        QCOMPARE(topEdgeInk(PdfPages::rasterisePage(plainPdf, 150, page)), 0);
        QVERIFY(topEdgeInk(PdfPages::rasterisePage(outlinedPdf, 150, page)) > 100);
    }
}

// Chinese in a Code 128 is its UTF-8 bytes; stored with the design that the
// scanners read them so, it verifies as printed, and the setting survives a
// save. Without it the symbology's Latin-1 stands and it is not carried.
void TestSymbolLimits::chineseCode128CarriedAsUtf8FromTheDesign()
{
    // input_mode 0 is set on every variant; extra adds attributes such as utf8_bytes.
    const auto design = [](const QString &extra) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE Marquetta2022>\n<canvas width=\"300\" height=\"200\">\n%1"
                              "</canvas>\n")
            .arg(oned(BARCODE_CODE128, QStringLiteral("条码ABC"), 150, 100,
                      QStringLiteral("input_mode=\"0\" ") + extra))
            .toUtf8();
    };
    const QString utf8 = dir.filePath(QStringLiteral("utf8.xml"));
    QVERIFY(writeAll(utf8, design(QStringLiteral("utf8_bytes=\"1\" "))));
    const QString pdf = dir.filePath(QStringLiteral("utf8.pdf"));
    CommandResult result = runCommand({"--export", utf8, pdf, "--verify"});
    QVERIFY2(result.code == 0, qPrintable(result.out + result.err));
    // --verify must report the decoded content as equal to what was printed.
    QVERIFY2(result.out.contains(QStringLiteral("equal")), qPrintable(result.out));
    const QString again = dir.filePath(QStringLiteral("utf8-again.xml"));
    // Saving the design again must keep the UTF-8 setting.
    QVERIFY(runCommand({"--export", utf8, again}).code == 0);
    QVERIFY(readAll(again).contains("utf8_bytes=\"1\""));

    const QString latin1 = dir.filePath(QStringLiteral("latin1.xml"));
    QVERIFY(writeAll(latin1, design(QString())));
    // Without the setting, verification reports "not-carried"; this run's exit code is not
    // checked.
    result = runCommand({"--export", latin1, pdf, "--verify"});
    QVERIFY2(result.out.contains(QStringLiteral("not-carried")), qPrintable(result.out));
    QVERIFY(runCommand({"--export", latin1, again}).code == 0);
    // The setting is not written unless it was chosen.
    QVERIFY(!readAll(again).contains("utf8_bytes"));
}

MARQUETTA_TEST_MAIN(TestSymbolLimits)
#include "tst_symbollimits.moc"
