/*
 * Tests the data-merge pipeline without a window: binding a record to a scene, saving and
 * rereading merge settings with a design, writing PDF, picture and film output through MergeRun,
 * checking records through MergeCheck and the command line, and parsing record ranges.
 * MergeFixture reads a design into a DrawScene, writes a generated parts CSV and opens a
 * MergeSession over it, and in-process tests pass that session with a Plan to MergeRun. Output is
 * verified by decoding barcodes from pictures. PDF pages are turned into PNGs by the external
 * pdftoppm tool, and the tests that need it skip when it is missing. Command-line tests read
 * runCommand's exit code, stdout and stderr.
 */
#include "support/stockfixture.h"
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/designfixture.h"

#include "app/mergerun.h"
#include "app/qtoptions.h"
#include "canvas/designloader.h"
#include "canvas/scenestock.h"
#include "cli/commandline.h"
#include "file/designdocument.h"
#include "items/barcodeitem.h"
#include "items/graphicstextitem.h"
#include "items/labelmerge.h"
#include "items/mergecheck.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

#include <iterator>

namespace
{

// A QR code of the record's SKU and name at 400 % (pictures of one pixel a
// point give it nearly four a module), and a text of its quantity.
const QByteArray mergeDesign =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE Marquetta2022>\n"
    "<canvas width=\"300\" height=\"200\">\n"
    "    <twod rx=\"0.1\" ry=\"0.333333\" barcode_type=\"58\" value=\"${sku}/${名称}/${COPY}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" scale=\"2\" rotate=\"0\" x=\"100\" y=\"100\" "
    "z=\"1\" "
    "width=\"150\" height=\"150\"/>\n"
    "    <text rx=\"0.1\" ry=\"0.333333\" value=\"qty ${qty:%04d}\" brush=\"ff000000\" "
    "font=\"Sans,10,0,0,0,0\" rotate=\"0\" x=\"240\" y=\"100\" z=\"0\" width=\"100\" "
    "height=\"30\"/>\n"
    "</canvas>\n";

// An EAN-13 of the record's GTIN: letters in it are a bad record.
const QByteArray eanDesign =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE Marquetta2022>\n"
    "<canvas width=\"300\" height=\"200\">\n"
    "    <jp rx=\"0.1\" ry=\"0.333333\" barcode_type=\"13\" value=\"${gtin}\" t_brush=\"ff000000\" "
    "k_brush=\"ffffffff\" rotate=\"0\" x=\"150\" y=\"100\" z=\"0\" width=\"200\" "
    "height=\"100\"/>\n"
    "</canvas>\n";

// Truncates or creates the file and aborts the run on any open or write failure. It returns the
// path so that calls can nest.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// An unopenable file gives an empty array, so a comparison on missing output fails instead of
// crashing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One-based record number after P, zero-padded to five digits: 2 gives P00002 and 1000 gives
// P01000.
QString skuOf(int record)
{
    return QStringLiteral("P%1").arg(record, 5, 10, QLatin1Char('0'));
}

QString nameOf(int record)
{
    // Names repeat every seven records, so 9 gives 零件2. Many records share a name, while SKUs stay
    // unique.
    return QStringLiteral("零件%1").arg(record % 7);
}

// A header, then records 1 to records, each with a quantity three times its number. Record 2 is
// P00002,零件2,6, which the design's ${qty:%04d} shows as qty 0006.
QByteArray partsCsv(int records)
{
    QByteArray csv = "sku,名称,qty\n";
    for (int r = 1; r <= records; ++r)
        csv += QStringLiteral("%1,%2,%3\n").arg(skuOf(r), nameOf(r)).arg(r * 3).toUtf8();
    return csv;
}

// A scene with the merge design and a session over `records` parts.
struct MergeFixture {
    // Aborts through qFatal if the design does not read or the session does not open, so every
    // test that uses it starts with a loaded scene and an open session.
    explicit MergeFixture(const QTemporaryDir &dir, int records,
                          const QByteArray &design = mergeDesign)
    {
        scene.setSceneRect(0, 0, 800, 600);
        if (!DesignFixture::read(design, scene))
            qFatal("fixture design does not read");
        settings.kind = MergeSettings::Kind::Csv;
        // Always parts.csv inside dir, so a second fixture in the same directory would overwrite
        // it.
        settings.csvPath = writeFile(dir.filePath(QStringLiteral("parts.csv")), partsCsv(records));
        DataError error;
        if (!session.open(settings, PasswordPrompt(), &error))
            qFatal("%s", qPrintable(error.toString()));
        // A default RecordRange selects every record here. thousandRecordPdfDecodes relies on this
        // to get 1000 pages and no 1001st.
        plan.records = RecordRange().indexes(records);
    }

    DrawScene scene;
    MergeSettings settings;
    // Opened in the constructor and kept for the fixture's life. Tests change plan fields such as
    // firstSlot before a run.
    MergeSession session;
    MergeRun::Plan plan;
};

// Turns one one-based page into prefix.png at 90 dpi using pdftoppm. It returns a null picture
// when the tool is missing, exits with an error, or produces no file, and tests use that to detect
// a page past the end.
QImage pdfPage(const QString &pdf, int page, const QString &prefix)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QStringList args = {"-r",   "90",
                              "-png", "-singlefile",
                              "-f",   QString::number(page),
                              "-l",   QString::number(page),
                              pdf,    prefix};
    if (tool.isEmpty() || QProcess::execute(tool, args) != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace

class TestMergeRun : public QObject
{
    Q_OBJECT

private slots:
    void contentsStayAsTyped();
    void designFileKeepsSettings_data();
    void designFileKeepsSettings();
    void designWithoutDataUnchanged();
    void oldReaderSkipsMergeElement();
    void thousandRecordPdfDecodes();
    void recordOnScreenIsBackAfterRunAndCheck();
    void sheetStockFillsPagesInOrder();
    void cancelledRunLeavesNoFile_data();
    void cancelledRunLeavesNoFile();
    void badRecordStopsCommandBeforeOutput();
    void checkCommand();
    void exportRangeCopiesAndPictures();
    void filmsPerRecord();
    void recordRanges_data();
    void recordRanges();
};

void TestMergeRun::contentsStayAsTyped()
{
    QTemporaryDir dir;
    MergeFixture f(dir, 3);
    BarcodeItem *qr = nullptr;
    GraphicsTextItem *text = nullptr;
    for (QGraphicsItem *item : f.scene.items()) {
        // Keeps the first match of each type; the merge design holds one of each.
        qr = qr ? qr : dynamic_cast<BarcodeItem *>(item);
        text = text ? text : dynamic_cast<GraphicsTextItem *>(item);
    }
    QVERIFY(qr && text);
    QCOMPARE(qr->effectiveValue(), QStringLiteral("${sku}/${名称}/${COPY}"));

    MergeRecord record;
    DataError error;
    // Fetches the record at index 1, the second data row, P00002.
    QVERIFY(f.session.record(1, 0, 1, 1, &record, &error));
    LabelMerge::showRecord(&f.scene, record);
    // ${COPY} gives 1, and ${qty:%04d} pads 6 to 0006.
    QCOMPARE(qr->effectiveValue(), QStringLiteral("P00002/零件2/1"));
    QCOMPARE(text->effectiveValue(), QStringLiteral("qty 0006"));
    // The item and its design element keep the typed content.
    QCOMPARE(qr->getValue(), QStringLiteral("${sku}/${名称}/${COPY}"));
    // The saved design keeps the placeholders, so saving while a record is shown does not write
    // data into the label.
    QVERIFY(DesignFixture::write(f.scene).contains("value=\"${sku}/${名称}/${COPY}\""));
    // The painted symbol carries the merged one.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    f.scene.render(&painter, image.rect(), QRectF(0, 0, 300, 200));
    painter.end();
    QCOMPARE(BarcodeDecoder::decode(image, false).text, QStringLiteral("P00002/零件2/1"));

    // A copy moved to a scene without records paints as typed again.
    DrawScene other;
    // The copy goes into a scene with no record bound, so it shows the typed value even while the
    // original still shows record 2.
    auto *copy = static_cast<BarcodeItem *>(qr->cloneItem());
    other.addItem(copy);
    QCOMPARE(copy->effectiveValue(), qr->getValue());
    // Unbinds the record for the whole scene, returning every item to its typed content.
    LabelMerge::showTypedContents(&f.scene);
    QCOMPARE(qr->effectiveValue(), qr->getValue());
}

void TestMergeRun::designFileKeepsSettings_data()
{
    QTest::addColumn<QString>("csvBelowDesign"); // empty: elsewhere
    QTest::addColumn<QString>("writtenPath");    // as the file holds it; empty: absolute

    // The first two rows expect a path relative to the design's labels/ directory. The third
    // expects the absolute path, because that CSV lies in another temporary directory.
    QTest::newRow("beside the design") << "parts.csv"
                                       << "parts.csv";
    QTest::newRow("below the design") << "data/parts.csv"
                                      << "data/parts.csv";
    QTest::newRow("elsewhere") << QString() << QString();
}

void TestMergeRun::designFileKeepsSettings()
{
    QFETCH(QString, csvBelowDesign);
    QFETCH(QString, writtenPath);

    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    // Makes labels/data so the design sits in labels/ with a CSV one level below it.
    QDir(dir.path()).mkpath(QStringLiteral("labels/data"));
    const QString designPath = dir.filePath(QStringLiteral("labels/label.xml"));
    MergeSettings settings;
    settings.kind = MergeSettings::Kind::Csv;
    // csvPath is absolute in every row; saving decides how it is written. The CSV itself is never
    // created, because only the settings are saved and read back.
    settings.csvPath = csvBelowDesign.isEmpty()
                           ? elsewhere.filePath(QStringLiteral("parts.csv"))
                           : dir.filePath(QStringLiteral("labels/") + csvBelowDesign);
    // An explicit delimiter, no header row and a named encoding, so the round trip must carry each
    // CSV option.
    settings.csv.delimiter = ';';
    settings.csv.headerRow = false;
    settings.csv.encoding = CsvOptions::Encoding::Gb18030;
    // A negative start, a prefix holding < and a suffix holding a double quote must survive
    // escaping on save and read back equal.
    MergeCounter lot;
    lot.name = QStringLiteral("批号");
    lot.start = -5;
    lot.step = 3;
    lot.digits = 6;
    lot.prefix = QStringLiteral("<L");
    lot.suffix = QStringLiteral("\"");
    lot.advance = MergeCounter::Advance::PerCopy;
    // The second counter has zero digits and empty affixes, and it advances per label instead of
    // per copy.
    settings.counters << lot
                      << MergeCounter{
                             QStringLiteral("n"), 1, 1, 0, {}, {}, MergeCounter::Advance::PerLabel};

    DrawScene scene;
    scene.setSceneRect(0, 0, 300, 200);
    QVERIFY(DesignFixture::read(mergeDesign, scene));
    LabelMerge::setSettings(&scene, settings);
    QString reason;
    QVERIFY2(DesignWriter::save(&scene, designPath, &reason), qPrintable(reason));
    const QByteArray written = readAll(designPath);
    const QString expectedPath = writtenPath.isEmpty() ? settings.csvPath : writtenPath;
    // Checks the attribute as written: relative or absolute, depending on the data row.
    QVERIFY2(written.contains(QStringLiteral("path=\"%1\"").arg(expectedPath).toUtf8()),
             written.constData());
    // The merge element comes after the items.
    QVERIFY(written.indexOf("<merge>") > written.lastIndexOf("<text "));

    DrawScene reread;
    QFile file(designPath);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    DesignLoader loader(&reread);
    // csvPath is absolute in every row, so the equality two lines below means a relative path
    // written above is resolved against the design's directory on reading.
    QVERIFY(loader.read(&file));
    // The merge element adds no shape: still two.
    QCOMPARE(DesignFixture::topLevelShapes(reread).size(), 2);
    QVERIFY(LabelMerge::settings(&reread) == settings);

    // A database source keeps where its password is, never a password.
    settings.kind = MergeSettings::Kind::Sql;
    settings.sql.driver = QStringLiteral("QPSQL");
    settings.sql.host = QStringLiteral("db.example");
    settings.sql.user = QStringLiteral("label");
    // Only the name of the variable that holds the password is set; no password value is in the
    // settings.
    settings.sql.passwordVariable = QStringLiteral("LABEL_DB_PASSWORD");
    settings.sql.query = QStringLiteral("SELECT * FROM parts WHERE qty > 0");
    LabelMerge::setSettings(&scene, settings);
    QVERIFY(DesignWriter::save(&scene, designPath, &reason));
    DrawScene again;
    QFile file2(designPath);
    QVERIFY(file2.open(QIODevice::ReadOnly | QIODevice::Text));
    QVERIFY(DesignLoader(&again).read(&file2));
    // Only the sql part is compared for the database round trip.
    QCOMPARE(LabelMerge::settings(&again).sql, settings.sql);
}

void TestMergeRun::designWithoutDataUnchanged()
{
    // The bytes of a design without data are those of the items alone, as
    // written before data merge existed: no merge element, nothing else.
    DrawScene scene;
    scene.setSceneRect(0, 0, 300, 200);
    QVERIFY(DesignFixture::read(mergeDesign, scene));
    // Builds the expected bytes from writeDesignDocument and writeItems alone, which writes the
    // items with no merge output.
    QBuffer itemsOnly;
    itemsOnly.open(QIODevice::WriteOnly | QIODevice::Text);
    writeDesignDocument(&itemsOnly, scene.sceneRect().size(),
                        [&scene](QXmlStreamWriter &xml) { DesignWriter::writeItems(&scene, xml); });
    const QByteArray written = DesignFixture::write(scene);
    // Byte equality means that a scene with default merge settings adds nothing to the file.
    QCOMPARE(written, itemsOnly.data());
    QVERIFY(!written.contains("<merge"));
}

void TestMergeRun::oldReaderSkipsMergeElement()
{
    // A reader without data merge (the document reader's default sink
    // behaviour) skips the element and reads the items after it.
    QByteArray design = mergeDesign;
    // Puts a merge element with an unknown <future/> child before the items, so skipping cannot
    // depend on the element's contents or position.
    design.replace("<canvas width=\"300\" height=\"200\">\n",
                   "<canvas width=\"300\" height=\"200\">\n<merge><csv path=\"x.csv\"/>"
                   "<counter name=\"n\"/><future/></merge>\n");
    // Counts items and skips each item's body. It has no handling for merge, so the reader itself
    // must skip that element.
    struct CountingSink : DesignSink {
        int items = 0;
        void setCanvasSize(int, int) override {}
        void readItem(DesignElement, QXmlStreamReader &xml) override
        {
            ++items;
            // Skipping the rest of the item keeps the reader in step for the next element.
            xml.skipCurrentElement();
        }
        void beginGroup(double) override {}
        void endGroup() override {}
    } sink;
    QBuffer buffer(&design);
    buffer.open(QIODevice::ReadOnly);
    DesignReader reader(sink);
    QVERIFY(reader.read(&buffer));
    // Two items: the merge element is neither counted nor stops reading.
    QCOMPARE(sink.items, 2);

    DrawScene scene;
    QVERIFY(DesignFixture::read(design, scene));
    QCOMPARE(DesignFixture::topLevelShapes(scene).size(), 2);
    // The full reader does take the merge element: its one counter is kept, and the unknown child
    // does not make reading fail.
    QCOMPARE(LabelMerge::settings(&scene).counters.size(), 1);
}

void TestMergeRun::thousandRecordPdfDecodes()
{
    QTemporaryDir dir;
    MergeFixture f(dir, 1000);
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    QString error;
    // {} passes no callback, so nothing cancels the run.
    QCOMPARE(MergeRun::writePdf(&f.scene, f.session, f.plan, pdf, {}, &error),
             MergeRun::Outcome::Written);
    QVERIFY(readAll(pdf).startsWith("%PDF-"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed");
    // The first, second, a middle and the last two pages are checked. With no stock set, page n
    // holds record n.
    for (const int record : {1, 2, 377, 999, 1000}) {
        const QImage page = pdfPage(pdf, record, dir.filePath(QStringLiteral("page")));
        QVERIFY2(!page.isNull(), qPrintable(QStringLiteral("page %1 missing").arg(record)));
        const BarcodeDecoder::Decoded decoded = BarcodeDecoder::decode(page, false);
        // COPY is 1 on every page, since the plan's copies are left unchanged.
        QCOMPARE(decoded.text, QStringLiteral("%1/%2/1").arg(skuOf(record), nameOf(record)));
    }
    // Page 1001 does not exist.
    QVERIFY(pdfPage(pdf, 1001, dir.filePath(QStringLiteral("none"))).isNull());
    // The scene shows no record after the run, as before it.
    QVERIFY(!LabelMerge::recordShown(&f.scene));
}

// A run and a check bind record after record to the label on screen; the
// record it showed is bound again when they end.
void TestMergeRun::recordOnScreenIsBackAfterRunAndCheck()
{
    QTemporaryDir dir;
    MergeFixture f(dir, 3);
    MergeRecord shown;
    DataError error;
    // Record index 1 is bound before the run, so a restored binding can be told apart from the
    // last record, index 2, being left over.
    QVERIFY(f.session.record(1, 0, 1, 1, &shown, &error));
    LabelMerge::showRecord(&f.scene, shown);
    const auto showsRecordTwo = [&f] {
        const MergeRecord *bound = LabelMerge::recordShown(&f.scene);
        // values.value(0) is the sku column. value() returns an empty string for a missing column
        // instead of failing.
        return bound && bound->recordIndex == 1 && bound->values.value(0) == skuOf(2);
    };

    QString message;
    QCOMPARE(MergeRun::writePdf(&f.scene, f.session, f.plan,
                                dir.filePath(QStringLiteral("run.pdf")), {}, &message),
             MergeRun::Outcome::Written);
    QVERIFY(showsRecordTwo());

    QVector<RecordProblem> problems;
    // These good rows give no problems, and the check must also restore the shown record.
    QVERIFY(MergeCheck::checkRecords(&f.scene, f.session, f.plan.records, &problems));
    QVERIFY(problems.isEmpty());
    QVERIFY(showsRecordTwo());
}

void TestMergeRun::sheetStockFillsPagesInOrder()
{
    // Eight labels of 105 x 74 mm on an A4 sheet, the first six places used
    // up: five records fill places 7 and 8 of the first sheet and the first
    // three of the second.
    QTemporaryDir dir;
    MergeFixture f(dir, 5);
    const LabelStock sheet = a4SheetStock(QStringLiteral("test 2x4"), 2, 4, 105, 74, 105, 74);
    QString why;
    // Validating the stock first makes a layout mistake fail with its reason instead of as a wrong
    // decode.
    QVERIFY2(sheet.isValid(&why), qPrintable(why));
    SceneStock::setStock(&f.scene, sheet);
    // firstSlot is zero-based: 6 is the seventh place.
    f.plan.firstSlot = 6;
    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    QString error;
    QCOMPARE(MergeRun::writePdf(&f.scene, f.session, f.plan, pdf, {}, &error),
             MergeRun::Outcome::Written);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed");
    const QImage first = pdfPage(pdf, 1, dir.filePath(QStringLiteral("p1")));
    const QImage second = pdfPage(pdf, 2, dir.filePath(QStringLiteral("p2")));
    QVERIFY(!first.isNull() && !second.isNull());
    QVERIFY(pdfPage(pdf, 3, dir.filePath(QStringLiteral("p3"))).isNull());
    // At 90 dpi a place measures 372 x 262 pixels.
    const auto placeOf = [](const QImage &page, int slot) {
        // Places run left to right in two columns, then downward. Slot 6 is column 0 of row 3, at
        // x 0 and y 3 × 262 = 786.
        return page.copy((slot % 2) * 372, (slot / 2) * 262, 372, 262);
    };
    const auto expected = [](int record) {
        return QStringLiteral("%1/%2/1").arg(skuOf(record), nameOf(record));
    };
    QCOMPARE(BarcodeDecoder::decode(placeOf(first, 6), false).text, expected(1));
    QCOMPARE(BarcodeDecoder::decode(placeOf(first, 7), false).text, expected(2));
    // Record 3 starts the second sheet in slot 0 and record 5 lands in slot 2. Slot 3 must decode
    // nothing, because the records have run out.
    QCOMPARE(BarcodeDecoder::decode(placeOf(second, 0), false).text, expected(3));
    QCOMPARE(BarcodeDecoder::decode(placeOf(second, 2), false).text, expected(5));
    QVERIFY(!BarcodeDecoder::decode(placeOf(second, 3), false).valid);
}

void TestMergeRun::cancelledRunLeavesNoFile_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("pdf") << "run.pdf";
    // A printf-style number pattern that gives one picture per label.
    QTest::newRow("pictures") << "run-%03d.png";
}

void TestMergeRun::cancelledRunLeavesNoFile()
{
    QFETCH(QString, output);
    QTemporaryDir dir;
    MergeFixture f(dir, 20);
    const QString target = dir.filePath(output);
    const QString first = MergeRun::patternPath(target, 1);
    // Fills the first file the run would write with known bytes, to show that a cancelled run
    // neither overwrites nor deletes it.
    writeFile(first, "earlier output");
    // Hidden files are listed too, so any temporary file the run leaves behind would show up.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Returns false once 10 of the 20 labels are done, which cancels the run halfway.
    const auto cancelAtTen = [](int done, int) { return done < 10; };
    QString error;
    const MergeRun::Outcome outcome =
        output.endsWith(QLatin1String(".pdf"))
            ? MergeRun::writePdf(&f.scene, f.session, f.plan, target, cancelAtTen, &error)
            : MergeRun::writeImages(&f.scene, f.session, f.plan, target, cancelAtTen, &error);
    QCOMPARE(outcome, MergeRun::Outcome::Cancelled);
    QCOMPARE(readAll(first), QByteArray("earlier output"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    // No directories either, so no leftover working folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestMergeRun::badRecordStopsCommandBeforeOutput()
{
    QTemporaryDir dir;
    const QString design = writeFile(dir.filePath(QStringLiteral("ean.xml")), eanDesign);
    const QString rows = writeFile(dir.filePath(QStringLiteral("rows.csv")),
                                   "gtin\n400638133393\n690123456789\n69012345ABCD\n");
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const CommandResult result = runCommand({"--export", design, pdf, "--data", rows});
    QCOMPARE(result.code, int(CommandLine::Failure));
    // No PDF exists even though records 1 and 2 are good, so the check runs before any output.
    QVERIFY(!QFile::exists(pdf));
    // The message names the one-based record, the item kind and its typed content.
    QVERIFY2(result.err.contains(QStringLiteral("record 3, product barcode \"${gtin}\": ")),
             qPrintable(result.err));
    QVERIFY2(!result.err.contains(QStringLiteral("record 1")), qPrintable(result.err));
    QVERIFY(result.err.contains(QStringLiteral("nothing was written")));

    // The two good records alone export and read back.
    const CommandResult good =
        runCommand({"--export", design, pdf, "--data", rows, "--records", "1-2"});
    QCOMPARE(good.code, 0);
    QVERIFY(readAll(pdf).startsWith("%PDF-"));
}

void TestMergeRun::checkCommand()
{
    QTemporaryDir dir;
    const QString design = writeFile(dir.filePath(QStringLiteral("label.xml")), mergeDesign);
    const QString rows = writeFile(dir.filePath(QStringLiteral("rows.csv")), partsCsv(4));
    CommandResult result = runCommand({"--check", design, "--data", rows});
    QCOMPARE(result.code, 0);
    // The summary goes to stdout. As the cases below show, record problems also go to stdout,
    // while unreadable data and a missing source go to stderr.
    QVERIFY(result.out.contains(QStringLiteral("4 records checked")));

    // A column renamed: every record names the unknown field.
    const QString renamed =
        writeFile(dir.filePath(QStringLiteral("renamed.csv")), "code,名称,qty\nA,b,1\nC,d,x\n");
    result = runCommand({"--check", design, "--data", renamed});
    QCOMPARE(result.code, int(CommandLine::Failure));
    QVERIFY2(result.out.contains(QStringLiteral("unknown field name 'sku'")),
             qPrintable(result.out));
    // Record 2 holds qty x, and the message names the Text item by its typed content.
    QVERIFY2(result.out.contains(QStringLiteral("record 2, Text \"qty ${qty:%04d}\"")),
             qPrintable(result.out));

    // Bad input names the file, line and column.
    const QString broken =
        writeFile(dir.filePath(QStringLiteral("broken.csv")), "sku,名称,qty\na,\"b\n");
    result = runCommand({"--check", design, "--data", broken});
    QCOMPARE(result.code, int(CommandLine::Failure));
    QVERIFY2(result.err.contains(broken + QStringLiteral(":2:3:")), qPrintable(result.err));

    // A design without a source and no --data.
    result = runCommand({"--check", design});
    QCOMPARE(result.code, int(CommandLine::Failure));
    QVERIFY(result.err.contains(QStringLiteral("--data")));
    // Usage errors follow: a range that does not parse, zero copies, an output that is not an
    // export format, and a picture name with no number pattern while records are given.
    QCOMPARE(runCommand({"--check", design, "--records", "x"}).code, int(CommandLine::UsageError));
    QCOMPARE(runCommand({"--export", design, "o.pdf", "--copies", "0"}).code,
             int(CommandLine::UsageError));
    QCOMPARE(runCommand({"--export", design, "o.xml", "--data", rows}).code,
             int(CommandLine::UsageError));
    QCOMPARE(runCommand({"--export", design, dir.filePath("o.png"), "--data", rows}).code,
             int(CommandLine::UsageError));
}

void TestMergeRun::exportRangeCopiesAndPictures()
{
    QTemporaryDir dir;
    const QString design = writeFile(dir.filePath(QStringLiteral("label.xml")), mergeDesign);
    const QString rows = writeFile(dir.filePath(QStringLiteral("rows.csv")), partsCsv(10));
    const QString pattern = dir.filePath(QStringLiteral("out-%05d.png"));
    const CommandResult result = runCommand(
        {"--export", design, pattern, "--data", rows, "--records", "4-5", "--copies", "2"});
    QCOMPARE(result.code, 0);
    const QStringList expected = {"P00004/零件4/1", "P00004/零件4/2", "P00005/零件5/1",
                                  "P00005/零件5/2"};
    for (int label = 1; label <= 4; ++label) {
        const QImage image(MergeRun::patternPath(pattern, label));
        QVERIFY2(!image.isNull(), qPrintable(MergeRun::patternPath(pattern, label)));
        QCOMPARE(BarcodeDecoder::decode(image, false).text, expected.at(label - 1));
    }
    // No fifth file.
    QVERIFY(!QFile::exists(MergeRun::patternPath(pattern, 5)));

    // Records × copies beyond a run's labels is refused before anything is
    // made, not counted into a negative number.
    const CommandResult tooMany = runCommand(
        {"--export", design, pattern, "--data", rows, "--records", "1-3", "--copies", "1000000"});
    QCOMPARE(tooMany.code, int(CommandLine::Failure));
    QVERIFY2(tooMany.err.contains(QStringLiteral("more than 1000000 labels")),
             qPrintable(tooMany.err));
    MergeRun::Plan plan;
    plan.records = {0, 1};
    // 2 × 1073741824 is 2^31, one past the largest int, so labelCount gives -1 instead of
    // wrapping, and checkSize refuses the plan.
    plan.copies = 1073741824;
    QCOMPARE(plan.labelCount(), -1);
    QString why;
    QVERIFY(!plan.checkSize(&why));
    // %% becomes a literal %, and %03d pads 7 to 007.
    QCOMPARE(MergeRun::patternPath(QStringLiteral("a%%-%03d.png"), 7),
             QStringLiteral("a%-007.png"));
    // Two number fields, or a string field, do not make a number pattern.
    QVERIFY(!MergeRun::isNumberPattern(QStringLiteral("a-%d-%d.png")));
    QVERIFY(!MergeRun::isNumberPattern(QStringLiteral("a-%s.png")));
}

void TestMergeRun::filmsPerRecord()
{
    QTemporaryDir dir;
    const QString design = writeFile(dir.filePath(QStringLiteral("label.xml")), mergeDesign);
    // The first and third records share sku A/1, and the slash and the colon end up replaced in
    // the file names.
    const QString rows = writeFile(dir.filePath(QStringLiteral("rows.csv")),
                                   "sku,名称,qty\nA/1,x,1\nB:2,y,2\nA/1,z,3\n");
    const QString films = dir.filePath(QStringLiteral("films"));
    CommandResult result =
        runCommand({"--films", design, films, "--data", rows, "--format", "svg"});
    QCOMPARE(result.code, 0);
    // Named after the merged content, made safe.
    QCOMPARE(QDir(films).entryList(QDir::Files),
             (QStringList{"A_1_x_1.svg", "A_1_z_1.svg", "B_2_y_1.svg"}));
    // Each film carries its own record, whichever record the label shows.
    const QPair<QString, QString> contents[] = {{"A_1_z_1.svg", "A/1/z/1"},
                                                {"B_2_y_1.svg", "B:2/y/1"}};
    for (const auto &film : contents) {
        // Each SVG is drawn into a 300 x 300 area inside a white margin and then decoded. A_1_z_1
        // must hold z, even though record 1 shares its sku.
        QSvgRenderer svg(QDir(films).filePath(film.first));
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        svg.render(&painter, QRectF(50, 50, 300, 300));
        painter.end();
        QCOMPARE(BarcodeDecoder::decode(image, false).text, film.second);
    }
    // --film-name ${sku} makes records 1 and 3 collide on A_1, and the later one gets -2. With no
    // --format these come out as .eps.
    result = runCommand({"--films", design, films + "2", "--data", rows, "--film-name", "${sku}",
                         "--records", "1-3"});
    QCOMPARE(result.code, 0);
    QCOMPARE(QDir(films + "2").entryList(QDir::Files),
             (QStringList{"A_1-2.eps", "A_1.eps", "B_2.eps"}));

    // The merge options reach the command past the filter that hands Qt its
    // own options (Qt would take "--name" for itself).
    const char *const argv[] = {"marquetta", "--films", "d.xml",     "out", "--film-name", "${sku}",
                                "--data",    "r.csv",   "--records", "1-3", "--copies",    "2"};
    // Expecting exactly one entry fewer than argv means the filter removes a single entry and
    // leaves the merge options and their values in place.
    QCOMPARE(QtOptions::withoutQtOptions(int(std::size(argv)), argv).size(),
             int(std::size(argv)) - 1);
}

void TestMergeRun::recordRanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVector<int>>("indexes"); // of a source of 10 records

    // Ranges are one-based and inclusive, while indexes are zero-based: 7 gives 6, and 2-4 gives
    // 1, 2 and 3.
    QTest::newRow("one") << "7" << true << QVector<int>{6};
    QTest::newRow("range") << "2-4" << true << QVector<int>{1, 2, 3};
    QTest::newRow("open end") << "9-" << true << QVector<int>{8, 9};
    QTest::newRow("open start") << "-2" << true << QVector<int>{0, 1};
    // An end beyond the 10 records is clipped. A range wholly beyond the source still parses but
    // selects nothing.
    QTest::newRow("past the end") << "9-100" << true << QVector<int>{8, 9};
    QTest::newRow("beyond the source") << "20-30" << true << QVector<int>{};
    // Backwards ranges, a zero, words and a lone dash with neither end all fail to parse.
    QTest::newRow("backwards") << "5-2" << false << QVector<int>{};
    QTest::newRow("zero") << "0-3" << false << QVector<int>{};
    QTest::newRow("words") << "all" << false << QVector<int>{};
    QTest::newRow("empty") << "-" << false << QVector<int>{};
}

void TestMergeRun::recordRanges()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QVector<int>, indexes);
    RecordRange range;
    QCOMPARE(RecordRange::parse(text, &range), valid);
    // Indexes are compared only for text that parses; the invalid rows give an empty vector that
    // is never used.
    if (valid)
        QCOMPARE(range.indexes(10), indexes);
}

MARQUETTA_TEST_MAIN(TestMergeRun)
#include "tst_mergerun.moc"
