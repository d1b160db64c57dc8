/*
 * Tests the ZPL II export at three levels: how the writer escapes field data and rounds module
 * widths to dots, whether a symbology and its content get a printer barcode command or a picture,
 * and whole exports run from the command line. Single labels are built from an XML design read
 * into a DrawScene and written with Zpl::writeLabel. Merged runs go through runCommand with
 * --export and --dpi. Their output is first counted command by command. When node and the renderer
 * package are found, it is then rendered to one PNG per label and decoded, so each barcode's text
 * can be compared with its CSV row.
 */
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/designfixture.h"

#include "barcode/zintrenderer.h"
#include "output/zplbarcode.h"
#include "output/zpllabel.h"
#include "output/zplwriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

// ZPL II output: the command writer's escaping and dot sizes, the choice of
// the printer's own barcode commands, and whole merged runs read back with
// an independent ZPL renderer (zpl-renderer-js, installed by setup.sh) whose
// pictures are decoded with ZXing.
namespace
{

// Root of the source tree: MARQUETTA_SOURCE_DIR when it is set, otherwise the parent of this
// file's directory. renderZpl looks for scripts/zpl-render.js under it.
QString sourceDir()
{
    return qEnvironmentVariable("MARQUETTA_SOURCE_DIR",
                                QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/..");
}

// A 60 x 40 mm label: a barcode of the record's `code`, and the record's
// Chinese name, which the printer's font cannot carry.
QByteArray mergeDesign(const QString &element, int symbology, const QString &size)
{
    // The element name (%1), symbology number (%2) and size attributes (%3) fill the barcode item,
    // so one design serves the Code 128, EAN-13 and QR rows. The merge reads rows.csv, with a
    // header line, by a bare file name, so callers write it next to the design.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE Marquetta2022>\n"
                          "<canvas width=\"170\" height=\"113\">\n"
                          "  <text rx=\"0.1\" ry=\"0.333333\" value=\"${name}\" brush=\"ff000000\" "
                          "font=\"Sans,9,0,0,0,0\" rotate=\"0\" x=\"85\" y=\"12\" z=\"0\" "
                          "width=\"160\" height=\"18\"/>\n"
                          "  <%1 rx=\"0.1\" ry=\"0.333333\" barcode_type=\"%2\" value=\"${code}\" "
                          "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"85\" "
                          "y=\"65\" z=\"1\" %3/>\n"
                          "  <merge><csv path=\"rows.csv\" delimiter=\"auto\" header=\"1\" "
                          "encoding=\"auto\"/></merge>\n"
                          "</canvas>\n")
        .arg(element)
        .arg(symbology)
        .arg(size)
        .toUtf8();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The renderer's pictures of every label of `zpl`, or none when it cannot run.
QList<QImage> renderZpl(const QString &zpl, const QSizeF &labelMm, int dotsPerInch, QString *error)
{
    // The script is given the ZPL path, an output prefix, the label size in mm and the density in
    // dots per mm to three decimals, e.g. 203 dpi gives 7.992. Its standard output is read as the
    // label count, and the pictures are read from prefix-0.png, prefix-1.png and so on.
    QProcess node;
    const QString prefix = zpl + QStringLiteral(".label");
    node.start(QStringLiteral("node"),
               {sourceDir() + QStringLiteral("/scripts/zpl-render.js"), zpl, prefix,
                QString::number(labelMm.width()), QString::number(labelMm.height()),
                QString::number(dotsPerInch / 25.4, 'f', 3)});
    // A run longer than 60 s or a nonzero exit returns an empty list and puts the script's stderr
    // in error, which the caller prints when the count does not match.
    if (!node.waitForFinished(60000) || node.exitCode() != 0) {
        *error = QString::fromLocal8Bit(node.readAllStandardError());
        return {};
    }
    // Output that is not a number reads as 0, which gives an empty list and leaves error
    // untouched.
    const int count = node.readAllStandardOutput().trimmed().toInt();
    QList<QImage> labels;
    // A missing file loads as a null QImage, which the caller checks label by label.
    for (int i = 0; i < count; ++i)
        labels << QImage(QStringLiteral("%1-%2.png").arg(prefix).arg(i));
    return labels;
}

bool rendererInstalled()
{
    // Both node on PATH and the package are needed. The package is looked for under
    // XDG_CACHE_HOME, or ~/.cache when that is unset, unless MARQUETTA_ZPL_RENDERER gives its
    // directory.
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return false;
    const QString cache =
        qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"));
    const QString package = qEnvironmentVariable(
        "MARQUETTA_ZPL_RENDERER",
        cache + QStringLiteral("/marquetta/zpl-renderer/node_modules/zpl-renderer-js"));
    return QFileInfo::exists(package + QStringLiteral("/package.json"));
}

int countOf(const QByteArray &haystack, const QByteArray &needle)
{
    return haystack.count(needle);
}

} // namespace

class TestZplExport : public QObject
{
    Q_OBJECT

private slots:
    void escapesFieldData_data();
    void escapesFieldData();
    void moduleDots_data();
    void moduleDots();
    void nativeContent_data();
    void nativeContent();
    void moduleFollowsMagnification_data();
    void moduleFollowsMagnification();
    void mergedRunReadsBack_data();
    void mergedRunReadsBack();
    void refusesOtherResolutions();
};

void TestZplExport::escapesFieldData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("escaped");
    // The rule these rows expect: printable ASCII passes through except underscore, caret and
    // tilde. Those three, control characters, DEL and every UTF-8 byte of a non-ASCII character
    // become an underscore and two upper-case hex digits, so é, C3 A9 in UTF-8, becomes _C3_A9.
    QTest::newRow("plain") << "A-1001 ok" << QByteArray("A-1001 ok");
    QTest::newRow("escape character") << "a_b" << QByteArray("a_5Fb");
    QTest::newRow("command prefixes") << "^XZ~JA" << QByteArray("_5EXZ_7EJA");
    QTest::newRow("control characters") << "a\tb\n" << QByteArray("a_09b_0A");
    QTest::newRow("Chinese, as UTF-8")
        << QStringLiteral("螺栓") << QByteArray("_E8_9E_BA_E6_A0_93");
    QTest::newRow("Latin-1 letter") << QStringLiteral("é") << QByteArray("_C3_A9");
    QTest::newRow("delete") << QStringLiteral("\x7f") << QByteArray("_7F");
}

void TestZplExport::escapesFieldData()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, escaped);
    QCOMPARE(Zpl::escapedFieldData(text), escaped);
}

void TestZplExport::moduleDots_data()
{
    QTest::addColumn<double>("moduleMm");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<int>("dots");
    // 0.33 mm is the module at 100 %; 60 % and 200 % are the ends of the
    // magnification list.
    QTest::newRow("100 % at 203") << 0.33 << 203 << 3;  // 2.64 dots
    // Each row expects moduleMm × dotsPerInch / 25.4 rounded to the nearest dot, e.g. 0.33 × 300 /
    // 25.4 = 3.90 gives 4, and 0.198 × 203 / 25.4 = 1.58 gives 2. There is a floor of one dot,
    // which also covers NaN.
    QTest::newRow("100 % at 300") << 0.33 << 300 << 4;  // 3.90
    QTest::newRow("100 % at 600") << 0.33 << 600 << 8;  // 7.80
    QTest::newRow("60 % at 203") << 0.198 << 203 << 2;  // 1.58
    QTest::newRow("200 % at 203") << 0.66 << 203 << 5;  // 5.27
    QTest::newRow("200 % at 600") << 0.66 << 600 << 16; // 15.6
    QTest::newRow("never under one dot") << 0.01 << 203 << 1;
    QTest::newRow("not a number") << qQNaN() << 203 << 1;
}

void TestZplExport::moduleDots()
{
    QFETCH(double, moduleMm);
    QFETCH(int, dotsPerInch);
    QFETCH(int, dots);
    QCOMPARE(Zpl::moduleDots(moduleMm, dotsPerInch), dots);
}

void TestZplExport::nativeContent_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<int>("inputMode");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("native");
    QTest::addColumn<QString>("data");
    // Symbology numbers are the ones QZint::setSymbol takes, as 20 for Code 128 in
    // moduleFollowsMagnification. The GS1 row uses input mode 2. native is None whenever the item
    // must be drawn as a picture.
    const int none = int(Zpl::Symbology::None);
    QTest::newRow("Code 128") << 20 << 1 << "A-1001" << int(Zpl::Symbology::Code128) << "A-1001";
    // Content that the printer's commands cannot carry falls back to a picture: Chinese in Code
    // 128 or QR, GS1 input, lower-case Code 39, and letters in 2 of 5. MaxiCode, Codablock-F and
    // empty content also fall back.
    QTest::newRow("Code 128, Chinese") << 20 << 1 << QStringLiteral("零件") << none << "";
    QTest::newRow("Code 128, GS1 data") << 20 << 2 << "[01]12345678901231" << none << "";
    // EAN data is 12 digits whether the check digit is given or not, and 7 digits choose EAN-8. An
    // add-on, or any other length, falls back to a picture.
    QTest::newRow("EAN-13 of 12 digits")
        << 13 << 1 << "690123456789" << int(Zpl::Symbology::Ean13) << "690123456789";
    QTest::newRow("EAN-13 with its check digit")
        << 13 << 1 << "6901234567892" << int(Zpl::Symbology::Ean13) << "690123456789";
    QTest::newRow("EAN-8") << 13 << 1 << "1234567" << int(Zpl::Symbology::Ean8) << "1234567";
    QTest::newRow("EAN-13 with add-on") << 13 << 1 << "690123456789+12" << none << "";
    QTest::newRow("EAN, 10 digits") << 13 << 1 << "1234567890" << none << "";
    QTest::newRow("EAN with check, 13 digits")
        << 14 << 1 << "6901234567892" << int(Zpl::Symbology::Ean13) << "690123456789";
    QTest::newRow("UPC-A") << 34 << 1 << "01234567890" << int(Zpl::Symbology::UpcA)
                           << "01234567890";
    QTest::newRow("UPC-A with check")
        << 35 << 1 << "012345678905" << int(Zpl::Symbology::UpcA) << "01234567890";
    QTest::newRow("Code 39") << 8 << 1 << "ABC-12" << int(Zpl::Symbology::Code39) << "ABC-12";
    QTest::newRow("Code 39, lower case") << 8 << 1 << "abc" << none << "";
    // Interleaved 2 of 5 packs digits in pairs, so an odd count is expected to gain a leading
    // zero: 12345 becomes 012345.
    QTest::newRow("2 of 5 interleaved, odd")
        << 3 << 1 << "12345" << int(Zpl::Symbology::Interleaved2of5) << "012345";
    QTest::newRow("2 of 5 interleaved, letters") << 3 << 1 << "12A4" << none << "";
    QTest::newRow("QR") << 58 << 1 << "https://x/?a=1" << int(Zpl::Symbology::QrCode)
                        << "https://x/?a=1";
    QTest::newRow("QR, Chinese") << 58 << 1 << QStringLiteral("六角螺栓") << none << "";
    QTest::newRow("Data Matrix") << 71 << 1 << "DM-1" << int(Zpl::Symbology::DataMatrix) << "DM-1";
    QTest::newRow("PDF417") << 55 << 1 << "pdf" << int(Zpl::Symbology::Pdf417) << "pdf";
    QTest::newRow("Aztec") << 92 << 1 << "az" << int(Zpl::Symbology::Aztec) << "az";
    QTest::newRow("MaxiCode: a picture") << 57 << 1 << "maxi" << none << "";
    QTest::newRow("Codablock-F: a picture") << 74 << 1 << "cb" << none << "";
    QTest::newRow("empty") << 20 << 1 << "" << none << "";
}

void TestZplExport::nativeContent()
{
    QFETCH(int, symbology);
    QFETCH(int, inputMode);
    QFETCH(QString, content);
    QFETCH(int, native);
    QFETCH(QString, data);
    const Zpl::NativeContent result = Zpl::nativeContent(symbology, inputMode, content);
    QCOMPARE(int(result.symbology), native);
    // data is compared only for native rows, because the rows give no expected data for a picture
    // fallback.
    if (native != int(Zpl::Symbology::None))
        QCOMPARE(result.data, data);
}

void TestZplExport::moduleFollowsMagnification_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("dotsPerInch");
    // The expected module is 0.33 mm × scale × 2, so a scale of 0.5 is 100 %, 1.0 is 200 % and 0.3
    // is 60 %.
    QTest::newRow("100 % at 203 dpi") << 0.5 << 203;
    QTest::newRow("100 % at 300 dpi") << 0.5 << 300;
    QTest::newRow("100 % at 600 dpi") << 0.5 << 600;
    QTest::newRow("200 % at 203 dpi") << 1.0 << 203;
    QTest::newRow("60 % at 300 dpi") << 0.3 << 300;
}

// A Code 128 item exactly as large as its symbol prints with the module of
// its magnification, 0.33 mm × magnification, in whole dots.
void TestZplExport::moduleFollowsMagnification()
{
    QFETCH(double, scale);
    QFETCH(int, dotsPerInch);
    // The item's width and height are taken from this encoded symbol, so the item is exactly the
    // symbol's natural size at that scale and no stretching can change the module.
    Zint::QZint symbol;
    symbol.setSymbol(20);
    symbol.setText(QStringLiteral("SCALE-1"));
    symbol.setShowText(false);
    symbol.setQuietZones(true);
    symbol.setScale(float(scale));
    QVERIFY(symbol.encode());
    const QByteArray design =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<canvas width=\"400\" "
                       "height=\"200\">\n  <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" "
                       "value=\"SCALE-1\" t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" "
                       "x=\"200\" y=\"100\" z=\"0\" width=\"%1\" height=\"%2\" scale=\"%3\" "
                       "show_text=\"0\"/>\n</canvas>\n")
            .arg(symbol.vectorWidth(), 0, 'f', 4)
            .arg(symbol.vectorHeight(), 0, 'f', 4)
            .arg(scale)
            .toUtf8();
    DrawScene scene;
    QVERIFY(DesignFixture::read(design, scene));
    Zpl::Writer writer;
    RenderContext context;
    context.editingAids = false;
    Zpl::writeLabel(&scene, context, dotsPerInch, writer);
    // The module is read from the ^BY just before ^BC. No match means the writer drew a picture or
    // another command, and the failure message prints the ZPL.
    const QRegularExpressionMatch by = QRegularExpression(QStringLiteral("\\^BY(\\d+)\\^BC"))
                                           .match(QString::fromLatin1(writer.bytes()));
    QVERIFY2(by.hasMatch(), writer.bytes().constData());
    // For example, scale 0.3 at 300 dpi asks for 0.198 mm, which is 2.34 dots, so 2.
    QCOMPARE(by.captured(1).toInt(), Zpl::moduleDots(0.33 * scale * 2, dotsPerInch));
}

void TestZplExport::mergedRunReadsBack_data()
{
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<QStringList>("expected");
    // The codes contain _, ^ and ~, so the decoded text only matches if the merged field data was
    // escaped. Every name is Chinese, so each label also carries a picture.
    const QByteArray code128Rows = "code,name\nPR-101,六角螺栓\nPR_2^02,垫圈\nPR~303,螺母\n";
    QTest::newRow("Code 128 at 203 dpi")
        << mergeDesign("oned", 20, "width=\"150\" height=\"60\"") << code128Rows
        << QByteArray("^BC") << 203 << QStringList{"PR-101", "PR_2^02", "PR~303"};
    // The 12-digit EAN row is expected to decode with its check digit 2 added; the second row
    // already has 13 digits.
    QTest::newRow("EAN-13 at 300 dpi")
        << mergeDesign("jp", 13, "width=\"130\" height=\"70\"")
        << QByteArray("code,name\n690123456789,甲\n6901234567908,乙\n") << QByteArray("^BE") << 300
        << QStringList{"6901234567892", "6901234567908"};
    // The QR rows add &, ? and a space next to the characters that need escaping.
    QTest::newRow("QR at 203 dpi")
        << mergeDesign("twod", 58, "width=\"70\" height=\"70\"")
        << QByteArray("code,name\nhttps://example.com/p?id=1&x=_,甲\nQR ~2^,乙\n")
        << QByteArray("^BQ") << 203 << QStringList{"https://example.com/p?id=1&x=_", "QR ~2^"};
}

// Every record's label comes back from the outside renderer with its
// content, drawn by the printer's own barcode command.
void TestZplExport::mergedRunReadsBack()
{
    QFETCH(QByteArray, design);
    QFETCH(QByteArray, rows);
    QFETCH(QByteArray, command);
    QFETCH(int, dotsPerInch);
    QFETCH(QStringList, expected);
    // The design names rows.csv without a directory, so both files go in the same temporary
    // directory.
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("label.xml"), design));
    QVERIFY(writeFile(dir.filePath("rows.csv"), rows));
    const QString zpl = dir.filePath("labels.zpl");
    const CommandResult run = runCommand(
        {"--export", dir.filePath("label.xml"), zpl, "--dpi", QString::number(dotsPerInch)});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QFile file(zpl);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each record must give exactly one label framed by ^XA and ^XZ, and one barcode command of
    // the row's kind.
    QCOMPARE(countOf(bytes, "^XA"), expected.size());
    QCOMPARE(countOf(bytes, "^XZ"), expected.size());
    QCOMPARE(countOf(bytes, command), expected.size());
    // The Chinese names are pictures at the printer's resolution.
    QCOMPARE(countOf(bytes, "^GFA"), expected.size());

    // The counts above run even without the renderer; only the read-back is skipped.
    if (!rendererInstalled())
        QSKIP("node or zpl-renderer-js is missing (scripts/setup.sh installs them)");
    QString error;
    // 60 × 40 mm is the design's label size. Labels come back in record order, so picture i is
    // compared with row i.
    const QList<QImage> labels = renderZpl(zpl, QSizeF(60, 40), dotsPerInch, &error);
    QVERIFY2(labels.size() == expected.size(), qPrintable(error));
    for (int i = 0; i < labels.size(); ++i) {
        QVERIFY(!labels.at(i).isNull());
        // Each picture gets a quiet margin before ZXing decodes it.
        const auto decoded =
            BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(labels.at(i), 40));
        QVERIFY2(decoded.valid, qPrintable(QStringLiteral("label %1 unreadable").arg(i + 1)));
        QCOMPARE(decoded.text, expected.at(i));
    }
}

void TestZplExport::refusesOtherResolutions()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("label.xml"),
                      mergeDesign("oned", 20, "width=\"150\" height=\"60\"")));
    // No rows.csv is written. The run must exit with code 2, name the densities it accepts, and
    // leave no output file.
    const CommandResult run =
        runCommand({"--export", dir.filePath("label.xml"), dir.filePath("a.zpl"), "--dpi", "72"});
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains("203, 300 or 600"), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(dir.filePath("a.zpl")));
}

MARQUETTA_TEST_MAIN(TestZplExport)
#include "tst_zplexport.moc"
