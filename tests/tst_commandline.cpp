/*
 * Tests the program's command line: the file list handed to the window, help, usage errors,
 * unreadable input, picture, PDF and design export, films per barcode item and from settings, safe
 * file names, removal of Qt's own options, the startup choice, the libraries a film loads, and
 * film order. Most cases run a command in-process through runCommand and check its exit code,
 * output, error text and file list. Others start the built program as a separate process with no
 * display, and skip when it is not built. Every test writes into one temporary folder, which also
 * holds the label design written once by initTestCase. Barcodes read back with BarcodeDecoder show
 * that the written pictures and films are correct.
 */
#include "support/testfiles.h"
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/designfixture.h"

#include "app/qtoptions.h"
#include "base/filenames.h"
#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "cli/commandline.h"
#include "cli/designbarcodes.h"
#include "items/barcodeitem.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

namespace
{

// A label with a red block and three barcodes, two of them with the same
// content and one whose content is no file name. The QR Code prints at
// 550 %, 149 points square: five pixels a module at one pixel a point.
const QByteArray labelDesign =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE Marquetta2022>\n"
    "<canvas width=\"800\" height=\"600\">\n"
    "    <text rx=\"0.1\" ry=\"0.333333\" value=\"Label\" brush=\"ffff0000\" "
    "font=\"Sans,12,0,0,0,0\" rotate=\"0\" x=\"400\" y=\"40\" z=\"0\" width=\"200\" "
    "height=\"40\"/>\n"
    "    <rect rotate=\"0\" x=\"100\" y=\"500\" z=\"0\" width=\"100\" height=\"60\"/>\n"
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"A/B 1\" t_brush=\"ff000000\" "
    "k_brush=\"ffffffff\" rotate=\"0\" x=\"200\" y=\"200\" z=\"0\" width=\"300\" "
    "height=\"120\"/>\n"
    "    <twod rx=\"0.1\" ry=\"0.333333\" barcode_type=\"58\" value=\"A/B 1\" t_brush=\"ff000000\" "
    "k_brush=\"ffffffff\" scale=\"2.75\" rotate=\"0\" x=\"600\" y=\"200\" z=\"0\" "
    "width=\"150\" height=\"150\"/>\n"
    "    <group x=\"0\" y=\"0\" rotate=\"0\">\n"
    "        <jp rx=\"0.1\" ry=\"0.333333\" barcode_type=\"13\" value=\"6901234560015\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"400\" y=\"450\" z=\"0\" "
    "width=\"200\" height=\"120\"/>\n"
    "        <ellipse startAngle=\"0\" spanAngle=\"360\" rotate=\"0\" x=\"700\" y=\"500\" z=\"0\" "
    "width=\"40\" height=\"40\"/>\n"
    "    </group>\n"
    "</canvas>\n";

// Nothing but warnings (this label's Code 128 is under two dots a module at
// 72 dpi, its EAN-13 has the library's short bars): the export went through.
bool onlyWarnings(const QString &err)
{
    // Empty lines are skipped, so an empty error text or one that ends in a newline still counts
    // as nothing but warnings.
    for (const QString &line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Any line without the warning prefix counts as an error and fails the check.
        if (!line.startsWith(QLatin1String("marquetta: warning: ")))
            return false;
    }
    return true;
}

// Finds a strongly red pixel anywhere in the image. It accepts colours near pure red, not only
// ff0000, so pictures whose colours shift slightly still pass.
bool hasRed(const QImage &image)
{
    // Converting first makes pixel() give comparable RGB values, whatever format the loaded file
    // had.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c(rgb.pixel(x, y));
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    }
    return false;
}

} // namespace

// QtTest runs the private slots in the order they are declared. Each slot named with _data
// supplies the rows for the slot of the same name. The two fields are shared by every test, so
// output file names must not clash.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test and writes the label design that most tests read.
    void initTestCase();

    void windowModeListsDesignFiles();
    void helpDocumentsTheCommands();
    void usageErrors_data();
    void usageErrors();
    void unreadableInput_data();
    void unreadableInput();
    void exportImage();
    void exportPdf();
    void exportPictureResolution_data();
    void exportPictureResolution();
    void exportOversizedPictureIsRefused();
    void exportDesignIsWhatSavingWrites();
    void unwritableOutputKeepsExistingFile();
    void filmsPerBarcodeItem();
    void filmsOfDesignWithoutBarcodes();
    void filmFromSettings_data();
    void filmFromSettings();
    void safeFileNames_data();
    void safeFileNames();
    void processExitCodesWithoutDisplay();
    void qtOptionsAreNotOurs_data();
    void qtOptionsAreNotOurs();
    void startupOfCommandLines_data();
    void startupOfCommandLines();
    void headlessCommandAfterQtOptions();
    void filmProgramLoadsOnlyWhatAFilmNeeds_data();
    void filmProgramLoadsOnlyWhatAFilmNeeds();
    void filmOrderFollowsStacking_data();
    void filmOrderFollowsStacking();

private:
    // Every input and output of the tests goes here. The folder is removed with the object at the
    // end of the run.
    QTemporaryDir dir;
    // Full path of the label design. It is empty until initTestCase sets it.
    QString design;
};

void TestCommandLine::initTestCase()
{
    design = dir.filePath(QStringLiteral("label.xml"));
    // The test run stops here if the design cannot be written, because nearly every test depends
    // on it.
    QVERIFY(writeAll(design, labelDesign));
}

void TestCommandLine::windowModeListsDesignFiles()
{
    // An exit code of -1 means no command ran, so the window would start with the listed files.
    CommandResult none = runCommand({});
    QCOMPARE(none.code, -1);
    QVERIFY(none.files.isEmpty());
    const QString previous = QDir::currentPath();
    // Relative design names then resolve inside the temporary folder.
    QVERIFY(QDir::setCurrent(dir.path()));
    for (const char *name : {"a.xml", "b.xml", "--c.xml"})
        QVERIFY(writeAll(QString::fromLatin1(name), labelDesign));
    // The lone "--" ends option parsing, so "--c.xml" is taken as a file name and not reported as
    // an unknown option. The "--" itself does not appear in the resulting list.
    CommandResult files = runCommand({"a.xml", "b.xml", "--", "--c.xml"});
    // Every file that cannot be opened is reported and left out, not only
    // a missing one.
    QVERIFY(writeAll(QStringLiteral("junk.xml"), "<canvas><rect"));
    CommandResult unreadable = runCommand({"a.xml", "missing.xml", "junk.xml"});
    // The working folder is restored before the comparisons, because a failing QCOMPARE returns
    // from the test at once and would leave later tests running in the wrong folder.
    QDir::setCurrent(previous);
    QCOMPARE(files.code, -1);
    QCOMPARE(files.files, QStringList({"a.xml", "b.xml", "--c.xml"}));
    QVERIFY(files.err.isEmpty());
    QCOMPARE(unreadable.code, -1);
    // Only a.xml is kept. The missing file and the file with broken XML are both dropped and both
    // named in the error text.
    QCOMPARE(unreadable.files, QStringList({"a.xml"}));
    QVERIFY2(unreadable.err.contains("missing.xml") && unreadable.err.contains("junk.xml"),
             qPrintable(unreadable.err));
}

void TestCommandLine::helpDocumentsTheCommands()
{
    // Both spellings must exit with 0, print to standard output only, and mention every command,
    // option, file type and the exit status section.
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandResult result = runCommand({option});
        QCOMPARE(result.code, 0);
        for (const char *word :
             {"--export", "--films", "--format", "--film", "--type", "--value", "--scale", "--bwr",
              "--dpi", ".pdf", ".png", ".xml", "Exit status"})
            QVERIFY2(result.out.contains(QLatin1String(word)), word);
        QVERIFY(result.err.isEmpty());
    }
}

// Each row pairs a command line with a fragment of the message expected on standard error. The
// file names in these rows need not exist, because the arguments are checked before any file is
// read.
void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "unknown option '--bogus'";
    QTest::newRow("unknown option after files")
        << QStringList{"a.xml", "-x"} << "unknown option '-x'";
    // "--export" takes exactly two arguments, the design and the output.
    QTest::newRow("export without output") << QStringList{"--export", "in.xml"} << "needs 2";
    QTest::newRow("export, unknown format")
        << QStringList{"--export", "in.xml", "out.doc"} << "cannot tell the output format";
    QTest::newRow("export, extra argument")
        << QStringList{"--export", "in.xml", "out.png", "more"} << "unexpected argument 'more'";
    QTest::newRow("export, dpi not a number")
        << QStringList{"--export", "in.xml", "out.png", "--dpi", "high"} << "'--dpi' needs a whole";
    // Zero is refused with the same message as text that is not a number.
    QTest::newRow("export, dpi zero")
        << QStringList{"--export", "in.xml", "out.png", "--dpi", "0"} << "'--dpi' needs a whole";
    QTest::newRow("export, dpi without value")
        << QStringList{"--export", "in.xml", "out.png", "--dpi"} << "needs a value";
    QTest::newRow("films, bad format")
        << QStringList{"--films", "in.xml", "dir", "--format", ".jpg"} << "unknown film format";
    QTest::newRow("films, format without value")
        << QStringList{"--films", "in.xml", "dir", "--format"} << "needs a value";
    QTest::newRow("film without type")
        << QStringList{"--film", "o.eps", "--value", "1"} << "needs '--type' and '--value'";
    QTest::newRow("film, type not a number")
        << QStringList{"--film", "o.eps", "--type", "x", "--value", "1"} << "symbology number";
    // Numbers the dialogs could not set: each is refused with its range.
    const QStringList film = {"--film", "o.eps", "--type", "20", "--value", "1"};
    // One row of the range table: a tag appended after "film, ", the arguments added to the film
    // command, and the expected message.
    const struct {
        const char *tag;
        QStringList arguments;
        const char *message;
    } numbers[] = {
        {"scale zero", {"--scale", "0"}, "'--scale' needs a number from 0.3 to 1"},
        {"scale nan", {"--scale", "nan"}, "'--scale' needs a number from 0.3 to 1"},
        {"scale inf", {"--scale", "inf"}, "'--scale' needs a number from 0.3 to 1"},
        {"scale above 200 %", {"--scale", "1.05"}, "'--scale' needs a number from 0.3 to 1"},
        {"scale below 60 %", {"--scale", "0.25"}, "'--scale' needs a number from 0.3 to 1"},
        {"bwr not a number", {"--bwr", "a"}, "'--bwr' needs a percentage from 0 to under 100"},
        {"bwr 150", {"--bwr", "150"}, "'--bwr' needs a percentage from 0 to under 100"},
        {"bwr 100", {"--bwr", "100"}, "'--bwr' needs a percentage from 0 to under 100"},
        {"bwr negative", {"--bwr", "-1"}, "'--bwr' needs a percentage from 0 to under 100"},
        {"bwr nan", {"--bwr", "nan"}, "'--bwr' needs a percentage from 0 to under 100"},
        {"type 999", {"--type", "999"}, "'--type' needs a symbology number the barcode dialogs"},
        {"type negative", {"--type", "-5"}, "'--type' needs a symbology number the barcode"},
    };
    // The data tag is built as "film, " plus the row's tag, for example "film, scale zero".
    for (const auto &number : numbers)
        QTest::newRow(qPrintable(QStringLiteral("film, ") + number.tag))
            << film + number.arguments << number.message;
    // 1073741824 still fits in an int but is above the cap of 1000000. 99999999999 does not fit in
    // an int at all. Both give the same message.
    QTest::newRow("export, copies over the cap")
        << QStringList{"--export", "in.xml", "p-%d.png", "--copies", "1073741824"}
        << "'--copies' needs a whole number from 1 to 1000000";
    QTest::newRow("export, copies beyond int")
        << QStringList{"--export", "in.xml", "p-%d.png", "--copies", "99999999999"}
        << "'--copies' needs a whole number from 1";
    // "--size" is not a film option, so it is reported as unknown even though the rest of the film
    // command is valid.
    QTest::newRow("film, unknown option")
        << QStringList{"--film", "o.eps", "--type", "20", "--value", "1", "--size", "3"}
        << "unknown option '--size'";
}

// Every usage error must exit with UsageError, print nothing on standard output, and print a
// message that starts with the program name and points to --help.
void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandResult result = runCommand(arguments);
    QCOMPARE(result.code, int(CommandLine::UsageError));
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.err.startsWith(QStringLiteral("marquetta: ")));
    QVERIFY(result.err.contains(QStringLiteral("--help")));
    QVERIFY(result.out.isEmpty());
}

void TestCommandLine::unreadableInput_data()
{
    // A null array, as opposed to an empty one, tells the test to write no file at all.
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << "Cannot read file";
    QTest::newRow("malformed") << QByteArray("<canvas><rect x=\"1\"/><rect")
                               << "cannot be read as a design";
    QTest::newRow("not a design") << QByteArray("<svg/>") << "not a design file";
}

void TestCommandLine::unreadableInput()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // The data tag goes into the name, so every row reads its own input. The file for the
    // "missing" row is never written.
    const QString input = dir.filePath(QStringLiteral("input-%1.xml").arg(QTest::currentDataTag()));
    if (!content.isNull())
        QVERIFY(writeAll(input, content));
    const QString output = dir.filePath(QStringLiteral("never.png"));
    // Export and films read the design in the same way, so both commands must fail with the same
    // message for the same input.
    for (const QStringList &arguments :
         {QStringList{"--export", input, output}, QStringList{"--films", input, dir.path()}}) {
        const CommandResult result = runCommand(arguments);
        QCOMPARE(result.code, int(CommandLine::Failure));
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // The message must name the file that could not be read.
        QVERIFY(result.err.contains(input));
    }
    // A failed read must not create the export's output.
    QVERIFY(!QFile::exists(output));
}

// Each image format must give a picture of the canvas size, 800 x 600 at one pixel per point, with
// the red text visible in it.
void TestCommandLine::exportImage()
{
    for (const QString &suffix :
         {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("jpg")}) {
        const QString output = dir.filePath(QStringLiteral("label.") + suffix);
        const CommandResult result = runCommand({"--export", design, output});
        QCOMPARE(result.code, 0);
        QVERIFY2(onlyWarnings(result.err), qPrintable(result.err));
        const QImage image(output);
        QCOMPARE(image.size(), QSize(800, 600));
        QVERIFY2(hasRed(image), "the red text is in the picture");
        if (suffix == QLatin1String("png")) {
            // One pixel per unit: the QR Code (149 x 149 about (600, 200)) reads back.
            const QImage code = image.copy(515, 115, 170, 170);
            QCOMPARE(BarcodeDecoder::decode(code).text, QStringLiteral("A/B 1"));
        }
    }
}

// Checks the PDF header. If pdftoppm is available, the page is also rendered and must be
// landscape, contain red and hold a readable barcode.
void TestCommandLine::exportPdf()
{
    const QString output = dir.filePath(QStringLiteral("label.pdf"));
    const CommandResult result = runCommand({"--export", design, output});
    QCOMPARE(result.code, 0);
    QVERIFY(readAll(output).startsWith("%PDF-"));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The skip comes after the header check, so that check still runs on machines without the
    // tool.
    if (tool.isEmpty())
        QSKIP("pdftoppm is not installed");
    const QString prefix = dir.filePath(QStringLiteral("label-page"));
    // "-singlefile" makes pdftoppm write the page to prefix.png without a page number in the name,
    // which is the name loaded next.
    QCOMPARE(QProcess::execute(tool, {"-r", "100", "-png", "-singlefile", output, prefix}), 0);
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(page.width() > page.height());
    QVERIFY(hasRed(page));
    QCOMPARE(BarcodeDecoder::decode(page).valid, true);
}

// The size grows by dpi / 72 and is rounded up: 800 x 150 / 72 = 1666.7 gives 1667, and 800 x 300
// / 72 = 3333.3 gives 3334.
void TestCommandLine::exportPictureResolution_data()
{
    QTest::addColumn<QStringList>("dpiArguments");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerInch");
    // Without "--dpi" the picture keeps one pixel per point and records 72 dpi.
    QTest::newRow("default, one pixel per point") << QStringList() << QSize(800, 600) << 72;
    QTest::newRow("150") << QStringList{"--dpi", "150"} << QSize(1667, 1250) << 150;
    QTest::newRow("300") << QStringList{"--dpi", "300"} << QSize(3334, 2500) << 300;
}

void TestCommandLine::exportPictureResolution()
{
    QFETCH(QStringList, dpiArguments);
    QFETCH(QSize, size);
    QFETCH(int, dotsPerInch);
    const QString output = dir.filePath(QStringLiteral("resolution.png"));
    const CommandResult result = runCommand(QStringList{"--export", design, output} + dpiArguments);
    QCOMPARE(result.code, 0);
    QVERIFY2(onlyWarnings(result.err), qPrintable(result.err));
    const QImage image(output);
    QCOMPARE(image.size(), size);
    // The image stores dots per metre, and 0.0254 turns that into dots per inch. For example, 5906
    // dots per metre gives 150.01, which rounds to 150.
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), dotsPerInch);
    // The QR Code, 149 x 149 points about (600, 200), reads back at every
    // resolution.
    const qreal scale = dotsPerInch / 72.0;
    // The same crop as in exportImage, scaled to the resolution. At 300 dpi the scale is 4.167, so
    // the crop starts at about (2146, 479) and is about 708 pixels on each side.
    const QRect code = QRectF(QPointF(515, 115) * scale, QSizeF(170, 170) * scale).toRect();
    QCOMPARE(BarcodeDecoder::decode(image.copy(code)).text, QStringLiteral("A/B 1"));
}

// A picture beyond the pixel limit must be refused before anything is written, leaving any earlier
// file untouched.
void TestCommandLine::exportOversizedPictureIsRefused()
{
    const QString input = dir.filePath(QStringLiteral("huge.xml"));
    QVERIFY(writeAll(input, "<canvas width=\"1000000\" height=\"1000000\"><rect/></canvas>"));
    const QString output = dir.filePath(QStringLiteral("huge.png"));
    // The output already exists, so the test can show that the refusal leaves it unchanged.
    QVERIFY(writeAll(output, "earlier"));
    const CommandResult result = runCommand({"--export", input, output});
    QCOMPARE(result.code, 1);
    // The message must state the limit of 20000 pixels.
    QVERIFY2(result.err.contains(QLatin1String("20000 pixels")), qPrintable(result.err));
    QCOMPARE(readAll(output), QByteArray("earlier"));
    // A normal label at a resolution too high for it is refused alike.
    const CommandResult tooFine =
        runCommand({"--export", design, dir.filePath(QStringLiteral("fine.png")), "--dpi", "9600"});
    QCOMPARE(tooFine.code, 1);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("fine.png"))));
}

// Exporting to .xml must give, byte for byte, what writing a scene loaded from the same design
// gives.
void TestCommandLine::exportDesignIsWhatSavingWrites()
{
    const QString output = dir.filePath(QStringLiteral("again.xml"));
    // The design stores no fill for its shapes, so each reading picks the
    // random fill of a new shape, which is then written; the same seed makes
    // both readings pick the same.
    std::srand(11);
    QCOMPARE(runCommand({"--export", design, output}).code, 0);
    DrawScene scene;
    // The scene rectangle is set to the canvas size given in the design.
    scene.setSceneRect(0, 0, 800, 600);
    std::srand(11);
    // The seed is reset just before this reading, so the fill values it picks match those of the
    // export's own reading.
    QVERIFY(DesignFixture::read(labelDesign, scene));
    QCOMPARE(readAll(output), DesignFixture::write(scene));
}

// A regular file is used where a folder is expected, so no path below it can be created.
void TestCommandLine::unwritableOutputKeepsExistingFile()
{
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QVERIFY(writeAll(blocker, "a file, not a folder"));
    for (const QString &suffix :
         {QStringLiteral("png"), QStringLiteral("pdf"), QStringLiteral("xml")}) {
        const QString output = blocker + QStringLiteral("/label.") + suffix;
        const CommandResult result = runCommand({"--export", design, output});
        QCOMPARE(result.code, int(CommandLine::Failure));
        // Each format must report the exact output path followed by a colon.
        QVERIFY2(result.err.contains(QStringLiteral("Cannot write file %1:").arg(output)),
                 qPrintable(result.err));
    }
    // The file standing in for the folder must be left unchanged.
    QCOMPARE(readAll(blocker), QByteArray("a file, not a folder"));

    // A folder where the film should go: nothing replaced, reported.
    const QString taken = dir.filePath(QStringLiteral("taken.eps"));
    // A folder takes the film's name, so the film cannot be written as a file there.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken.eps")));
    const CommandResult film = runCommand({"--film", taken, "--type", "20", "--value", "X"});
    QCOMPARE(film.code, int(CommandLine::Failure));
    // The existing folder must still be a folder after the failed write.
    QVERIFY(QFileInfo(taken).isDir());
}

// Writes one film per barcode item into a folder two levels deep that does not exist yet. The
// command must succeed, so it creates the folder.
void TestCommandLine::filmsPerBarcodeItem()
{
    const QString films = dir.filePath(QStringLiteral("films/new"));
    const CommandResult result = runCommand({"--films", design, films, "--format", "bmp"});
    QCOMPARE(result.code, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    // Hidden files are listed too, so a stray hidden file left in the folder would make the name
    // list wrong.
    QStringList names = QDir(films).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    // Names come from each item's content made safe for a file: "/" becomes "_", and the second
    // item with the same content gets "-2".
    QCOMPARE(names, QStringList({"6901234560015.bmp", "A_B 1-2.bmp", "A_B 1.bmp"}));
    // One line is printed on standard output for each film written.
    QCOMPARE(result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);

    const QStringList expected = {"6901234560015", "A/B 1", "A/B 1"};
    QStringList decoded;
    for (const QString &name : names) {
        const QImage film(QDir(films).filePath(name));
        QVERIFY2(!film.isNull(), qPrintable(name));
        // A 20-pixel quiet margin is added before decoding, because the film holds only the bare
        // barcode.
        decoded << BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(film, 20)).text;
    }
    // Both lists are sorted, because file names and decoded contents sort in different orders.
    decoded.sort();
    QCOMPARE(decoded, expected);

    // The default format is EPS.
    const QString eps = dir.filePath(QStringLiteral("films/eps"));
    QCOMPARE(runCommand({"--films", design, eps}).code, 0);
    QVERIFY(readAll(QDir(eps).filePath(QStringLiteral("6901234560015.eps")))
                .startsWith("%!PS-Adobe-3.0 EPSF-3.0"));
}

// A design with no barcode items still succeeds. A note goes to standard error and nothing is
// printed on standard output.
void TestCommandLine::filmsOfDesignWithoutBarcodes()
{
    const QString input = dir.filePath(QStringLiteral("plain.xml"));
    QVERIFY(writeAll(input, "<canvas width=\"800\" height=\"600\"><rect/></canvas>"));
    const CommandResult result =
        runCommand({"--films", input, dir.filePath(QStringLiteral("none"))});
    QCOMPARE(result.code, 0);
    QVERIFY(result.err.contains(QStringLiteral("no barcode items")));
    QVERIFY(result.out.isEmpty());
}

void TestCommandLine::filmFromSettings_data()
{
    QTest::addColumn<QStringList>("settings");
    // Each row gives the settings for one film and the text a reader must get back from it.
    QTest::addColumn<QString>("decoded"); // empty: the library refuses
    QTest::newRow("code 128") << QStringList{"--type", "20", "--value", "HELLO-42"} << "HELLO-42";
    QTest::newRow("qr, magnified")
        << QStringList{"--type", "58", "--value", "条码", "--scale", "1"} << "条码";
    // 400 %, four pixels per module: 5 % takes a whole pixel off the
    // widest bars only (10 % would cut 2- and 3-module bars by a pixel but
    // leave 1-module bars whole, beyond what the reader tolerates).
    QTest::newRow("ean-13 with reduction")
        << QStringList{"--value", "690123456001", "--type", "13", "--bwr", "5", "--scale", "1"}
        << "6901234560015";
    // EAN-13 takes only digits, so letters are refused.
    QTest::newRow("ean-13 with letters") << QStringList{"--type", "13", "--value", "ABC"} << "";
    // A composite's linear part reads back as its EAN-13.
    QTest::newRow("ean-13 composite")
        << QStringList{"--type",    "130",          "--value", "[99]1234-abcd",
                       "--primary", "331234567890", "--scale", "1"}
        << "3312345678903";
    QTest::newRow("composite without linear part")
        << QStringList{"--type", "130", "--value", "[99]1234-abcd"} << "";
}

void TestCommandLine::filmFromSettings()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, decoded);
    // The hash of the data tag keeps the file name plain, since tags hold blanks and commas, and
    // still gives each row its own file.
    const QString output = dir.filePath(
        QStringLiteral("film-%1.bmp").arg(QString::number(qHash(QTest::currentDataTag()))));
    // The file exists beforehand, so the test can show that a refused film leaves it unchanged.
    QVERIFY(writeAll(output, "previous film"));
    const CommandResult result = runCommand(QStringList{"--film", output} + settings);
    // An empty expected text means the settings are refused: the command must fail, say it cannot
    // write the file, and keep the old content.
    if (decoded.isEmpty()) {
        QCOMPARE(result.code, int(CommandLine::Failure));
        QVERIFY2(result.err.contains(QStringLiteral("Cannot write file")), qPrintable(result.err));
        QCOMPARE(readAll(output), QByteArray("previous film"));
        return;
    }
    QCOMPARE(result.code, 0);
    const QImage film(output);
    QVERIFY(!film.isNull());
    QCOMPARE(BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(film, 20)).text, decoded);
    // No file whose name starts with ".marquetta" may remain anywhere in the shared temporary
    // folder after a film is written.
    QCOMPARE(QDir(dir.path()).entryList({".marquetta*"}, QDir::Files | QDir::Hidden),
             QStringList());
}

// Rules for turning content into a file name: separators, control and reserved characters each
// become "_"; a leading dot becomes "_"; "..", empty and blank content become "barcode"; other
// Unicode is kept. Names are cut to at most 255 bytes of UTF-8 and never split a character.
void TestCommandLine::safeFileNames_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "6901234560015"
                           << "6901234560015";
    QTest::newRow("separators") << "a/b\\c"
                                << "a_b_c";
    // The newline, the tab and the DEL character at the end each become one "_".
    QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x7f") << "a_b_c_";
    QTest::newRow("reserved characters") << "a:b*c?\"<>|"
                                         << "a_b_c_____";
    QTest::newRow("parent folder") << ".."
                                   << "barcode";
    QTest::newRow("hidden") << ".profile"
                            << "_profile";
    QTest::newRow("empty") << ""
                           << "barcode";
    QTest::newRow("blanks only") << "   "
                                 << "barcode";
    QTest::newRow("chinese kept") << "条码 1"
                                  << "条码 1";
    QTest::newRow("long") << QString(300, QLatin1Char('x')) << QString(255, QLatin1Char('x'));
    // Each character takes 3 bytes, so 85 of them fill exactly 255 bytes, and 86 would be 258.
    QTest::newRow("long chinese cut on a character")
        << QString(100, QChar(0x6761)) << QString(85, QChar(0x6761)); // 3 bytes each
    // A design's longest value, cut at once rather than a character at a time.
    QTest::newRow("megabyte value")
        << QString(1024 * 1024, QChar(0x6761)) << QString(85, QChar(0x6761));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xA6"); // 2 UTF-16 units, 4 bytes
    QTest::newRow("surrogate pair at the cut")
        << QString(254, QLatin1Char('y')) + emoji.repeated(10) << QString(254, QLatin1Char('y'));
    // 63 emoji take 252 bytes, and a 64th would make 256, so 63 remain.
    QTest::newRow("pairs only") << emoji.repeated(200) << emoji.repeated(63);
}

// Calls the name function directly, without running any command.
void TestCommandLine::safeFileNames()
{
    QFETCH(QString, content);
    QFETCH(QString, name);
    QCOMPARE(FileNames::safeStem(content), name);
}

// Starts the built program as its own process with no display, then checks the exit codes a script
// sees: 0 for success, 2 for a usage error, and 1 for a file that cannot be read.
void TestCommandLine::processExitCodesWithoutDisplay()
{
    // The program is looked for in the folder above the test binary. The test is skipped when that
    // file is missing or cannot be run.
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../marquetta");
    if (!QFileInfo(program).isExecutable())
        QSKIP("the application is not built");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, an export that tried to open a display would fail
    // instead of passing.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Leak detection is switched off for sanitizer builds, so a leak report cannot change the exit
    // code.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const auto runProcess = [&](const QStringList &arguments, QByteArray *err) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.waitForFinished(60000);
        *err = process.readAllStandardError();
        // A crash counts as -1, which no expected exit code matches.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    QByteArray err;
    const QString output = dir.filePath(QStringLiteral("process.png"));
    QCOMPARE(runProcess({"--export", design, output}, &err), 0);
    QCOMPARE(QImage(output).size(), QSize(800, 600));
    QCOMPARE(runProcess({"--bogus"}, &err), 2);
    QVERIFY(err.contains("unknown option '--bogus'"));
    QCOMPARE(runProcess({"--export", dir.filePath(QStringLiteral("no.xml")), output}, &err), 1);
    QVERIFY(err.contains("Cannot read file"));
}

namespace
{

// Path of the built program, in the folder above the test binary.
QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../marquetta");
}

// No display at all: a run that wanted one would fail instead of hanging.
QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

// The exit code stays -1 unless the program finished normally. A timeout or a crash leaves -1 and
// empty output.
struct ProcessResult {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program for up to 60 seconds and collects its exit code, standard output and standard
// error.
ProcessResult runProgram(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(programPath(), arguments);
    ProcessResult result;
    if (!process.waitForFinished(60000)) {
        // A program still running after the timeout is killed and waited for, so the process has
        // ended before QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit)
        result.code = process.exitCode();
    return result;
}

} // namespace

void TestCommandLine::qtOptionsAreNotOurs_data()
{
    // Each row gives a command line and the arguments left to the program once Qt's own options
    // are removed.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("ours");
    // Qt's options are accepted with one dash or two, and the value after each one goes with it.
    QTest::newRow("style, both dash forms")
        << QStringList{"--style", "fusion", "-style", "windows", "a.xml"} << QStringList{"a.xml"};
    // An option written with "=value" is removed as a single argument.
    QTest::newRow("assigned values")
        << QStringList{"--style=fusion", "-stylesheet=x.qss", "--qmljsdebugger=port:1"}
        << QStringList{};
    QTest::newRow("flags") << QStringList{"--reverse", "-widgetcount", "--film", "x.eps",
                                          "--nograb"}
                           << QStringList{"--film", "x.eps"};
    QTest::newRow("values that look like our commands")
        << QStringList{"--session", "--film", "--platform", "--export", "--help"}
        << QStringList{"--help"};
    // A Qt option at the end with no value is dropped on its own.
    QTest::newRow("value missing at the end")
        << QStringList{"a.xml", "--stylesheet"} << QStringList{"a.xml"};
    // After a lone "--" nothing is removed, and the "--" itself is kept.
    QTest::newRow("after a lone --") << QStringList{"--reverse", "--", "--reverse", "-style"}
                                     << QStringList{"--", "--reverse", "-style"};
    // Only whole option names match, so names that merely begin like Qt's, and a lone "-", are
    // kept.
    QTest::newRow("ours that begin like Qt's")
        << QStringList{"--styles", "--reversed", "-", "--films"}
        << QStringList{"--styles", "--reversed", "-", "--films"};
}

void TestCommandLine::qtOptionsAreNotOurs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, ours);
    // The argument vector is built the way main receives it: the program name first, then each
    // argument in the local 8-bit encoding.
    QList<QByteArray> bytes{QByteArrayLiteral("marquetta")};
    for (const QString &argument : qAsConst(arguments))
        bytes << argument.toLocal8Bit();
    // The pointers point into the byte arrays held in bytes, which must stay alive until the call
    // returns.
    QVector<const char *> argv;
    for (const QByteArray &argument : qAsConst(bytes))
        argv << argument.constData();
    // The program name is not part of the returned list.
    QCOMPARE(QtOptions::withoutQtOptions(argv.size(), argv.constData()), ours);
}

// Each row gives a command line and the startup the program must choose: a window with the default
// platform, a core start with no platform, or widgets on the offscreen platform.
void TestCommandLine::startupOfCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startup");
    const QString window = QStringLiteral("startup=window platform=default");
    const QString core = QStringLiteral("startup=core platform=none");
    const QString widgets = QStringLiteral("startup=widgets platform=offscreen");
    // Qt's options, design files, "--lang" and "--verbose" alone still open the window.
    QTest::newRow("nothing") << QStringList{} << window;
    QTest::newRow("design file") << QStringList{"a.xml"} << window;
    QTest::newRow("--style") << QStringList{"--style", "fusion"} << window;
    QTest::newRow("--style=") << QStringList{"--style=fusion"} << window;
    QTest::newRow("-style") << QStringList{"-style", "fusion"} << window;
    QTest::newRow("--stylesheet") << QStringList{"--stylesheet", "x.qss", "a.xml"} << window;
    QTest::newRow("--reverse") << QStringList{"--reverse"} << window;
    QTest::newRow("--session") << QStringList{"--session", "id1"} << window;
    QTest::newRow("--qwindowgeometry") << QStringList{"--qwindowgeometry", "400x300"} << window;
    // After "--", "--film" is a file to open, not a command.
    QTest::newRow("file named like a command") << QStringList{"--", "--film"} << window;
    QTest::newRow("--film") << QStringList{"--reverse", "--film",  "x.eps", "--type",
                                           "20",        "--value", "A"}
                            << core;
    QTest::newRow("--films") << QStringList{"--style", "fusion", "--films", "a.xml", "dir"} << core;
    // Only the export command needs widgets, and it gets them on the offscreen platform.
    QTest::newRow("--export") << QStringList{"--export", "a.xml", "b.png"} << widgets;
    QTest::newRow("--help") << QStringList{"--reverse", "--help"} << core;
    QTest::newRow("usage error") << QStringList{"--bogus"} << core;
    // A command with bad arguments still starts without a display, because it only prints an
    // error.
    QTest::newRow("bad command") << QStringList{"--film"} << core;
    // The language and the trace concern the window as much as the commands.
    QTest::newRow("--lang") << QStringList{"--lang", "en", "a.xml"} << window;
    QTest::newRow("--lang=") << QStringList{"--lang=zh"} << window;
    QTest::newRow("--verbose") << QStringList{"--verbose"} << window;
    QTest::newRow("--verbose --export")
        << QStringList{"--verbose", "--export", "a.xml", "b.png"} << widgets;
    QTest::newRow("--lang --help") << QStringList{"--lang", "en", "--help"} << core;
    // With an unknown language the program starts without a display, as it does for usage errors.
    QTest::newRow("unknown language") << QStringList{"--lang", "fr"} << core;
}

// The program reports its choice instead of starting; without a display a
// window start would fail, a wrong offscreen choice would never end.
void TestCommandLine::startupOfCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, startup);
    if (!QFileInfo(programPath()).isExecutable())
        QSKIP("the application is not built");
    QProcessEnvironment environment = environmentWithoutDisplay();
    // With this variable set, the program prints its choice and exits with 0 instead of starting.
    environment.insert(QStringLiteral("MARQUETTA_REPORT_STARTUP"), QStringLiteral("1"));
    const ProcessResult result = runProgram(arguments, environment);
    QCOMPARE(result.code, 0);
    // The output is trimmed, so a trailing newline does not affect the comparison.
    QCOMPARE(QString::fromLocal8Bit(result.out).trimmed(), startup);
}

// Qt's options before a command are Qt's; the command still does its work.
void TestCommandLine::filmProgramLoadsOnlyWhatAFilmNeeds_data()
{
    // "light" marks the rows in which the libraries that were loaded are checked. In the other
    // rows the test checks only that the film was written, with the expected first bytes.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("light");
    QTest::newRow("EPS") << "light.eps" << QStringList{} << QByteArray("%!PS-Adobe") << true;
    QTest::newRow("SVG, margin marks")
        << "marks.svg" << QStringList{"--margin-marks"} << QByteArray("<?xml") << true;
    QTest::newRow("GIF") << "light.gif" << QStringList{} << QByteArray("GIF8") << true;
    // Handed on to the designer, which has every part.
    QTest::newRow("PDF") << "full.pdf" << QStringList{} << QByteArray("%PDF") << false;
    QTest::newRow("PNG") << "full.png" << QStringList{} << QByteArray("\x89PNG") << false;
    QTest::newRow("GIF, margin marks")
        << "marks.gif" << QStringList{"--margin-marks"} << QByteArray("GIF8") << false;
    QTest::newRow("checked") << "checked.eps" << QStringList{"--verify"} << QByteArray("%!PS-Adobe")
                             << false;
}

// A film from settings loads neither Qt's GUI library nor the PDF, font and
// reading libraries unless the film needs them, and is written either way.
void TestCommandLine::filmProgramLoadsOnlyWhatAFilmNeeds()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, start);
    QFETCH(bool, light);
    if (!QFileInfo(programPath()).isExecutable())
        QSKIP("the application is not built");
    QProcessEnvironment environment = environmentWithoutDisplay();
    // The GNU dynamic loader then logs every shared library it loads to standard error, which the
    // test searches afterwards.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const QString film = dir.filePath(name);
    const ProcessResult result =
        runProgram(QStringList{"--film", film, "--type", "13", "--value", "690123456001"} + options,
                   environment);
    QCOMPARE(result.code, 0);
    QVERIFY(readAll(film).startsWith(start));
    // Films handed on to the designer may load anything, so for them only the written file is
    // checked.
    if (!light)
        return;
    // None of these libraries may appear in the loader's log for a light film.
    QList<QByteArray> heavy{"libpodofo", "libharfbuzz-subset", "libZXing"};
#ifdef __OPTIMIZE__
    // Unoptimised (the sanitizer build), the film command keeps references
    // to GUI value types (a font, a colour) that the optimiser drops, so only
    // the shipped, optimised program can do without Qt's GUI library (and
    // the font shaping it loads).
    heavy << "libQt5Gui"
          << "libharfbuzz";
#endif
    // A library counts as loaded if its name appears anywhere in the log.
    for (const QByteArray &library : heavy)
        QVERIFY2(!result.err.contains(library), library.constData());
}

// Qt's options given before a command are removed, and the command after them still runs without a
// display.
void TestCommandLine::headlessCommandAfterQtOptions()
{
    if (!QFileInfo(programPath()).isExecutable())
        QSKIP("the application is not built");
    const QProcessEnvironment environment = environmentWithoutDisplay();
    const QString film = dir.filePath(QStringLiteral("qt-options.eps"));
    ProcessResult result = runProgram(
        {"--style", "fusion", "--film", film, "--type", "20", "--value", "ABC-123"}, environment);
    QCOMPARE(result.code, 0);
    QVERIFY(readAll(film).startsWith("%!PS-Adobe"));
    const QString folder = dir.filePath(QStringLiteral("qt-options-films"));
    result = runProgram({"-reverse", "--films", design, folder}, environment);
    QCOMPARE(result.code, 0);
    // The label has three barcode items, so three films are written even after "-reverse".
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
    result = runProgram({"--stylesheet", "x.qss", "--help"}, environment);
    QCOMPARE(result.code, 0);
    // The help goes to standard output and starts with the usage line.
    QVERIFY(result.out.startsWith("Usage: marquetta"));
}

// Each row gives barcode elements, which may be mixed with a shape or nested groups, whose
// stacking order must be found again.
void TestCommandLine::filmOrderFollowsStacking_data()
{
    QTest::addColumn<QByteArray>("items");
    // Builds one barcode element of the given kind with type 20, the given value, the given z and
    // a fixed position and size.
    const auto barcode = [](const char *kind, const char *value, double z) {
        return QByteArray("<") + kind + " barcode_type=\"20\" value=\"" + value +
               "\" rotate=\"0\" x=\"100\" y=\"100\" z=\"" + QByteArray::number(z) +
               "\" width=\"100\" height=\"50\"/>";
    };
    QTest::newRow("equal z: later on top")
        << barcode("oned", "a", 0) + barcode("twod", "b", 0) + barcode("jp", "c", 0);
    QTest::newRow("z first") << barcode("oned", "a", 3) + barcode("oned", "b", -1) +
                                    "<rect x=\"0\" y=\"0\" z=\"9\" width=\"5\" height=\"5\"/>" +
                                    barcode("oned", "c", 1);
    // The groups are nested, and the z values inside them are negative, positive and equal.
    QTest::newRow("groups") << barcode("oned", "a", 0) + "<group x=\"0\" y=\"0\" rotate=\"0\">" +
                                   barcode("oned", "b", 2) + barcode("oned", "c", -2) +
                                   "<group x=\"0\" y=\"0\" rotate=\"0\">" +
                                   barcode("twod", "d", 0) + barcode("twod", "e", 0) +
                                   "</group></group>" + barcode("oned", "f", 0) +
                                   barcode("oned", "g", -1);
}

// Duplicate contents get numbered names in stacking order; reading the
// barcodes alone must find the order the label's scene shows.
void TestCommandLine::filmOrderFollowsStacking()
{
    QFETCH(QByteArray, items);
    // The rows hold only the items, so they are wrapped in a canvas of the usual size.
    QByteArray document = "<canvas width=\"800\" height=\"600\">" + items + "</canvas>";
    QBuffer sceneInput(&document);
    QVERIFY(sceneInput.open(QIODevice::ReadOnly));
    DrawScene scene;
    DesignLoader loader(&scene);
    QVERIFY(loader.read(&sceneInput));
    QStringList expected;
    // The scene lists the topmost item first. The cast keeps barcode items only, dropping the
    // shapes and groups.
    for (QGraphicsItem *item : scene.items(Qt::DescendingOrder)) {
        if (auto *barcode = dynamic_cast<BarcodeItem *>(item))
            expected << barcode->value;
    }
    // A second buffer is used because the first one has already been read to its end. A new buffer
    // starts again at the beginning.
    QBuffer input(&document);
    QVERIFY(input.open(QIODevice::ReadOnly));
    DesignBarcodes barcodes;
    QVERIFY(barcodes.read(&input));
    // The document's root is a canvas, so the reader must report that it found one.
    QVERIFY(barcodes.foundCanvas());
    QStringList found;
    for (const BarcodeItem *barcode : barcodes.topmostFirst())
        found << barcode->value;
    // The order from reading the barcodes alone must match the scene's order item for item.
    QCOMPARE(found, expected);
}

MARQUETTA_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
