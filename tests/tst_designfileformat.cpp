/*
 * Tests the design file format end to end: how DesignFormat writes and reads single values (reals,
 * colours, fonts), how writeDesignDocument lays out a whole document, how DesignReader walks a
 * document and reports it to a sink, and how saveDesignFile replaces a file on disk. Reader tests
 * push bytes through readEvents into a RecordingSink and compare the ordered event strings. Writer
 * tests capture the bytes in a memory buffer. Save tests work in a temporary directory and check
 * that a failed save leaves the earlier file in place and no extra files behind.
 */
#include "support/testmain.h"

#include "file/designdocument.h"
#include "file/designformat.h"
#include "file/designlimits.h"
#include "support/filesizelimit.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace
{

// Records what the reader hands over, as one line per event. Leaf items read
// only their "id" attribute and skip their content, as item readers do.
class RecordingSink : public DesignSink
{
public:
    // One string per sink callback, in call order; tests compare the whole list, so both order and
    // count of callbacks matter.
    QStringList events;

    void setCanvasSize(int width, int height) override
    {
        // Gives for example "canvas 800x600"; a canvas with no size attributes shows as "canvas
        // 0x0".
        events << QStringLiteral("canvas %1x%2").arg(width).arg(height);
    }
    void readItem(DesignElement element, QXmlStreamReader &xml) override
    {
        // A missing id gives an empty string, so the event is the bare element name, for example
        // "rect".
        const QString id = xml.attributes().value(QStringLiteral("id")).toString();
        events << designElementName(element) + (id.isEmpty() ? QString() : QLatin1Char(' ') + id);
        // Consumes the item's children, so nested elements such as the rect inside an ignored
        // child of rect "a" never reach the reader's dispatch.
        xml.skipCurrentElement();
    }
    void beginGroup(double rotation) override
    {
        // A group without a rotate attribute records "group 0"; rotate="-45" records "group -45".
        events << QStringLiteral("group %1").arg(rotation);
    }
    void endGroup() override { events << QStringLiteral("end"); }
};

// Returns the events even when reading fails, so tests can check what was handed over before the
// error; ok and error are optional out-parameters.
QStringList readEvents(const QByteArray &document, bool *ok = nullptr, QString *error = nullptr)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    RecordingSink sink;
    DesignReader reader(sink);
    // False for malformed, truncated, empty or too deeply nested input, as the tests below expect.
    const bool result = reader.read(&buffer);
    if (ok)
        *ok = result;
    if (error)
        *error = reader.errorString();
    return sink.events;
}

// Items may be nullptr, which gives a canvas with no children; the exact bytes are returned so
// tests can compare whole documents.
QByteArray writeDocument(const QSizeF &size, const DesignItemsWriter &items)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    writeDesignDocument(&buffer, size, items);
    return buffer.data();
}

// Returns an empty array when the file cannot be opened, so a comparison with the expected content
// then fails.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // Counts a short write as failure: all bytes must be written.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestDesignFileFormat : public QObject
{
    Q_OBJECT

private slots:
    void realEncoding_data();
    void realEncoding();
    void colorEncoding_data();
    void colorEncoding();
    void shortColoursReadOpaque();
    void fontEncoding();
    void fontDecoding_data();
    void fontDecoding();
    void missingAttributesReadAsZero();
    void nonFiniteRealsReadAsZero_data();
    void nonFiniteRealsReadAsZero();
    void headerAndCanvasText();
    void elementNamesAreCaseSensitive();
    void dispatchSkipsUnknownElementsAtEveryLevel();
    void nestedGroupsAreBracketed();
    void nonCanvasRootReadsNothing();
    void malformedXmlStopsAndKeepsEarlierItems();
    void errorInsideGroupsClosesThem();
    void deepNestingDoesNotRecurse();
    void saveReplacesFileAtomically();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
};

void TestDesignFileFormat::realEncoding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 800.0 << "800";
    QTest::newRow("tenth") << 0.1 << "0.1";
    // Reals keep six significant digits: one third becomes "0.333333" and 1234567 switches to
    // exponent form "1.23457e+06".
    QTest::newRow("third") << 1.0 / 3.0 << "0.333333";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("large") << 1234567.0 << "1.23457e+06";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestDesignFileFormat::realEncoding()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(DesignFormat::real(value), text);
}

void TestDesignFileFormat::colorEncoding_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("readBack");
    // Colours are written as eight hex digits, alpha first: alpha 128 is 0x80, giving "8012ab3c"
    // for the third row.
    QTest::newRow("red") << QColor(255, 0, 0) << "ffff0000" << QColor(255, 0, 0);
    QTest::newRow("black keeps eight digits") << QColor(0, 0, 0) << "ff000000" << QColor(0, 0, 0);
    QTest::newRow("alpha kept") << QColor(0x12, 0xab, 0x3c, 128) << "8012ab3c"
                                << QColor(0x12, 0xab, 0x3c, 128);
    QTest::newRow("transparent keeps eight digits")
        << QColor(255, 255, 255, 0) << "00ffffff" << QColor(255, 255, 255, 0);
}

void TestDesignFileFormat::colorEncoding()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QFETCH(QColor, readBack);
    QCOMPARE(DesignFormat::color(color), text);
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("c"), text);
    const QColor read = DesignFormat::readColor(attributes, QStringLiteral("c"));
    // Reading the written text back must give the same colour, alpha included.
    QCOMPARE(read, readBack);
    QCOMPARE(read.alpha(), readBack.alpha());
}

void TestDesignFileFormat::shortColoursReadOpaque()
{
    // Fewer than eight digits never carried an alpha, and still read opaque.
    QXmlStreamAttributes attributes;
    // Six digits carry no alpha, so "ff0000" reads as opaque red.
    attributes.append(QStringLiteral("c"), QStringLiteral("ff0000"));
    QCOMPARE(DesignFormat::readColor(attributes, QStringLiteral("c")), QColor(255, 0, 0));
}

void TestDesignFileFormat::fontEncoding()
{
    QFont font(QStringLiteral("OCR B"), 12);
    font.setWeight(QFont::DemiBold); // 63, above 57: written as bold
    font.setItalic(true);
    font.setStrikeOut(true);
    // Fields are family, point size, bold, italic, underline, strike-out; here italic and
    // strike-out are 1 and underline is 0.
    QCOMPARE(DesignFormat::font(font), QStringLiteral("OCR B,12,1,1,0,1"));

    QFont pixelSized(QStringLiteral("Sans"));
    pixelSized.setPixelSize(19);
    pixelSized.setWeight(QFont::Medium); // 57 is not bold
    // A pixel-sized font has no point size, so the size field is written as -1.
    QCOMPARE(DesignFormat::font(pixelSized), QStringLiteral("Sans,-1,0,0,0,0"));
}

void TestDesignFileFormat::fontDecoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    // The starting font is "Start", 19 point, bold, no decorations.
    QTest::newRow("all fields") << "Serif,10,0,1,1,1"
                                << "Serif" << 10 << int(QFont::Normal) << true << true << true;
    // A size of -1 leaves the starting 19 points; the bold field 1 keeps Bold.
    QTest::newRow("pixel size keeps point size")
        << "Serif,-1,1,0,0,0"
        << "Serif" << 19 << int(QFont::Bold) << false << false << false;
    // Only family and size are given, so weight and decorations keep their starting values.
    QTest::newRow("fewer fields leave the rest")
        << "Mono,8"
        << "Mono" << 8 << int(QFont::Bold) << false << false << false;
    // Splitting on commas makes "B" the size field; it is not a number, so the size stays 19 and
    // every later field is read one position off.
    QTest::newRow("comma in family shifts fields")
        << "A,B,9,0,0,0,0"
        << "A" << 19 << int(QFont::Bold) << false << false << false;
    QTest::newRow("empty text changes nothing")
        << ""
        << "Start" << 19 << int(QFont::Bold) << false << false << false;
}

void TestDesignFileFormat::fontDecoding()
{
    QFETCH(QString, text);
    // Every row starts from this font, so unchanged fields show as 19 points and Bold.
    QFont font(QStringLiteral("Start"), 19, QFont::Bold);
    DesignFormat::applyFont(font, text);
    QTEST(font.family(), "family");
    QTEST(font.pointSize(), "pointSize");
    QTEST(font.weight(), "weight");
    QTEST(font.italic(), "italic");
    QTEST(font.underline(), "underline");
    QTEST(font.strikeOut(), "strikeOut");
}

void TestDesignFileFormat::nonFiniteRealsReadAsZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("NaN") << "NaN" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("-inf") << "-inf" << 0.0;
    // 1e999 overflows a double; like the non-finite strings it reads as zero.
    QTest::newRow("overflow") << "1e999" << 0.0;
    QTest::newRow("-overflow") << "-1e999" << 0.0;
    QTest::newRow("plain") << "12.5" << 12.5;
    // Finite but beyond any label: clamped, so painting never sees them.
    QTest::newRow("largest finite") << "1.7e308" << DesignLimits::maxMagnitude;
    QTest::newRow("most negative") << "-1.7e308" << -DesignLimits::maxMagnitude;
    // -1e6 comes back unchanged, so a value of this size is not clamped.
    QTest::newRow("at the limit") << "-1e6" << -1e6;
}

void TestDesignFileFormat::nonFiniteRealsReadAsZero()
{
    QFETCH(QString, text);
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("x"), text);
    QTEST(DesignFormat::readReal(attributes, QStringLiteral("x")), "expected");
}

void TestDesignFileFormat::missingAttributesReadAsZero()
{
    QXmlStreamAttributes attributes;
    // "x1" is not a number, so both readReal and readInt give 0 for it, the same as for a missing
    // attribute.
    attributes.append(QStringLiteral("bad"), QStringLiteral("x1"));
    const QString missing = QStringLiteral("missing");
    QCOMPARE(DesignFormat::readReal(attributes, missing), 0.0);
    QCOMPARE(DesignFormat::readReal(attributes, QStringLiteral("bad")), 0.0);
    QCOMPARE(DesignFormat::readInt(attributes, missing), 0);
    QCOMPARE(DesignFormat::readInt(attributes, QStringLiteral("bad")), 0);
    QCOMPARE(DesignFormat::readString(attributes, missing), QString());
    // A missing colour attribute reads as black.
    QCOMPARE(DesignFormat::readColor(attributes, missing), QColor(Qt::black));
}

void TestDesignFileFormat::headerAndCanvasText()
{
    const QByteArray written = writeDocument(QSizeF(800, 600), [](QXmlStreamWriter &xml) {
        xml.writeEmptyElement(QStringLiteral("rect"));
        xml.writeAttribute(QStringLiteral("x"), QStringLiteral("1"));
    });
    // Items are indented four spaces under canvas, and the document starts with an XML declaration
    // and a DOCTYPE line.
    QCOMPARE(written, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE Marquetta2022>\n"
                                 "<canvas width=\"800\" height=\"600\">\n"
                                 "    <rect x=\"1\"/>\n"
                                 "</canvas>\n"));
    QCOMPARE(readEvents(written), QStringList({"canvas 800x600", "rect"}));

    // With no items the canvas is self-closing, and 100.5 is written by the six-digit real
    // encoding.
    const QByteArray empty = writeDocument(QSizeF(100.5, 50), nullptr);
    QVERIFY(empty.contains("<canvas width=\"100.5\" height=\"50\"/>"));
    // The reader takes the size as integers: a fraction reads as 0.
    QCOMPARE(readEvents(empty), QStringList({"canvas 0x50"}));
}

void TestDesignFileFormat::elementNamesAreCaseSensitive()
{
    // A null reference maps to Unknown.
    QCOMPARE(designElementFromName(QStringRef()), DesignElement::Unknown);
    // Thirteen names; each must map to a known element and back to the same text, while its
    // upper-case form maps to Unknown.
    const QString names[] = {"rect", "roundrect", "ellipse", "text",     "img",  "oned", "twod",
                             "jp",   "polygon",   "bezier",  "polyline", "line", "group"};
    for (const QString &name : names) {
        const DesignElement element = designElementFromName(QStringRef(&name));
        QVERIFY2(element != DesignElement::Unknown, qPrintable(name));
        QCOMPARE(designElementName(element), name);
        const QString upper = name.toUpper();
        QCOMPARE(designElementFromName(QStringRef(&upper)), DesignElement::Unknown);
    }
}

void TestDesignFileFormat::dispatchSkipsUnknownElementsAtEveryLevel()
{
    bool ok = false;
    // Traces the dispatch: "Rect" differs in case and is skipped; note is skipped with the rect
    // and group inside it; rect "a" skips its children; the group brackets ellipse "b" and skips
    // future; polygon consumes its points; the element after </canvas> does not make read fail.
    const QStringList events = readEvents(R"(<?xml version="1.0"?>
<!DOCTYPE Marquetta2022>
<canvas width="300" height="200">
  <Rect id="upper"/>
  <note><rect id="hidden"/><group><rect id="hidden2"/></group></note>
  <rect id="a"><ignored><rect id="inner"/></ignored></rect>
  <group rotate="30">
    <future attr="1"><line id="hidden3"/></future>
    <ellipse id="b"/>
  </group>
  <polygon id="c"><point x="1" y="2"/><unknown/></polygon>
</canvas>
<trailing/>)",
                                          &ok);
    QVERIFY(ok);
    QCOMPARE(events, QStringList({"canvas 300x200", "rect a", "group 30", "ellipse b", "end",
                                  "polygon c"}));
}

void TestDesignFileFormat::nestedGroupsAreBracketed()
{
    const QStringList events = readEvents(R"(<canvas width="10" height="20">
<group rotate="-45"><rect id="1"/><group><jp id="2"/><group/></group><text id="3"/></group>
<twod id="4"/></canvas>)");
    // Each group, even an empty one, gives exactly one "end", and the ends come in nesting order
    // before text "3" is read.
    QCOMPARE(events, QStringList({"canvas 10x20", "group -45", "rect 1", "group 0", "jp 2",
                                  "group 0", "end", "end", "text 3", "end", "twod 4"}));
}

void TestDesignFileFormat::nonCanvasRootReadsNothing()
{
    bool ok = false;
    // Any root other than canvas yields no events yet still counts as a successful read.
    QCOMPARE(readEvents("<?xml version=\"1.0\"?><design><rect/></design>", &ok), QStringList());
    QVERIFY(ok);
    QCOMPARE(readEvents("", &ok), QStringList());
    QVERIFY(!ok); // an empty file is not a document
}

void TestDesignFileFormat::malformedXmlStopsAndKeepsEarlierItems()
{
    bool ok = true;
    QString error;
    // The third rect's tag is never closed, so the error comes before rect "3" is handed over,
    // while rects "1" and "2" are kept.
    const QStringList events = readEvents("<canvas width=\"800\" height=\"600\"><rect "
                                          "id=\"1\"/><rect id=\"2\"/><rect id=\"3\" <oned/>"
                                          "</canvas>",
                                          &ok, &error);
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(events, QStringList({"canvas 800x600", "rect 1", "rect 2"}));

    const QStringList truncated =
        readEvents("<canvas width=\"800\" height=\"600\"><rect id=\"1\"/><rect", &ok);
    QVERIFY(!ok);
    QCOMPARE(truncated, QStringList({"canvas 800x600", "rect 1"}));
}

void TestDesignFileFormat::errorInsideGroupsClosesThem()
{
    bool ok = true;
    const QStringList events =
        readEvents("<canvas><group><rect id=\"1\"/><group><rect id=\"2\"/></mismatch>", &ok);
    QVERIFY(!ok);
    QCOMPARE(events,
             QStringList({"canvas 0x0", "group 0", "rect 1", "group 0", "rect 2", "end", "end"}));
}

void TestDesignFileFormat::deepNestingDoesNotRecurse()
{
    // Builds depth nested groups around a single rect inside a one-by-one canvas.
    const auto nested = [](int depth) {
        return "<canvas width=\"1\" height=\"1\">" + QByteArray("<group>").repeated(depth) +
               "<rect/>" + QByteArray("</group>").repeated(depth) + "</canvas>";
    };
    // Exactly this many nested groups are accepted, with the rect reached once.
    const int limit = DesignReader::maxGroupDepth;
    bool ok = false;
    QStringList events = readEvents(nested(limit), &ok);
    QVERIFY(ok);
    QCOMPARE(events.count(QStringLiteral("group 0")), limit);
    QCOMPARE(events.count(QStringLiteral("rect")), 1);

    // One level more, or a hundred thousand, stops the reader with an error;
    // the groups already open are closed.
    for (int depth : {limit + 1, 100000}) {
        QString error;
        events = readEvents(nested(depth), &ok, &error);
        QVERIFY(!ok);
        // The error text must mention nesting; the message is printed when the check fails.
        QVERIFY2(error.contains(QStringLiteral("nested")), qPrintable(error));
        QCOMPARE(events.count(QStringLiteral("group 0")), limit);
        QCOMPARE(events.count(QStringLiteral("end")), limit);
        QCOMPARE(events.count(QStringLiteral("rect")), 0);
    }
}

void TestDesignFileFormat::saveReplacesFileAtomically()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.xml"));
    // A previous file exists, so the save has to replace it rather than create it.
    QVERIFY(writeAll(path, "old design"));
    QString error;
    QVERIFY(saveDesignFile(path, QSizeF(800, 600), nullptr, &error));
    // The saved bytes must equal what writeDocument gives for the same size and items.
    QCOMPARE(readAll(path), writeDocument(QSizeF(800, 600), nullptr));
    // Hidden files are listed as well, so a left-over dot-named temporary file would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"label.xml"});
}

void TestDesignFileFormat::failedSaveKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("parent is a regular file") << "parent";
    QTest::newRow("directory at the target") << "directory";
    QTest::newRow("write fails midway") << "disk full";
    // The kernel first writes part of a small document and reports the
    // shortfall only through the count.
    QTest::newRow("short write of a small document") << "short write";
}

void TestDesignFileFormat::failedSaveKeepsPreviousFile()
{
    QFETCH(QString, failure);
    QTemporaryDir dir;
    // Every case except "directory" checks that this content survives the failed save.
    const QByteArray previous = "<canvas width=\"800\" height=\"600\"/>";
    QString target = dir.filePath(QStringLiteral("label.xml"));
    QVERIFY(writeAll(target, previous));
    // A large design, so that its text passes the file-size limit below.
    const DesignItemsWriter manyItems = [](QXmlStreamWriter &xml) {
        // Each rect line is at least 17 bytes, so 5000 of them give well over 80000 bytes.
        for (int i = 0; i < 5000; ++i) {
            xml.writeEmptyElement(QStringLiteral("rect"));
            xml.writeAttribute(QStringLiteral("x"), QString::number(i));
        }
    };
    QString error;
    bool saved = true;
    if (failure == "parent") {
        // The target is a regular file, so a path below it cannot be created.
        saved =
            saveDesignFile(target + QStringLiteral("/inner.xml"), QSizeF(1, 1), manyItems, &error);
    } else if (failure == "directory") {
        target = dir.filePath(QStringLiteral("folder.xml"));
        // A directory occupies the target name; the save must fail and leave the directory
        // standing.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
        saved = saveDesignFile(target, QSizeF(1, 1), manyItems, &error);
        QVERIFY(QFileInfo(target).isDir());
    } else if (failure == "short write") {
        // Even the empty document is longer than 16 bytes, since its XML declaration alone is 39;
        // the limit lasts only for this branch.
        FileSizeLimit limit(16);
        saved = saveDesignFile(target, QSizeF(1, 1), nullptr, &error);
    } else {
        // With 4096 bytes allowed, the 5000-rect document runs past the limit part way through
        // writing.
        FileSizeLimit limit(4096);
        saved = saveDesignFile(target, QSizeF(1, 1), manyItems, &error);
    }
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    // In the directory case the target is a directory, so there is no file content to compare.
    if (failure != "directory")
        QCOMPARE(readAll(target), previous);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

MARQUETTA_TEST_MAIN(TestDesignFileFormat)
#include "tst_designfileformat.moc"
