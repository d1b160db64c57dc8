/*
 * Runs CommandLine::run in-process, capturing the output and error streams in strings, on design
 * files built from XML fragments. It checks the --verify lines, the exit code and which files get
 * written. design wraps barcode elements in a canvas, writeDesign saves each design under a new
 * numbered name in the temporary directory, and run keeps only output lines with six tab-separated
 * fields, whose fifth field statusOf reads. startupFor is checked for the startup kind each
 * command asks for. One test starts the built program as a separate process to see the exit status
 * reach the shell.
 */
#include "support/testmain.h"

#include "cli/commandline.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{

// A label holding the given barcode elements.
QByteArray design(const QByteArray &elements)
{
    // An 800 × 600 canvas holds the elements, so barcodes at x 100 and 500 both fit on it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Marquetta2022>\n"
           "<canvas width=\"800\" height=\"600\">\n" +
           elements + "</canvas>\n";
}

// bar is the bar colour as eight hex digits in ARGB order, ff000000 for opaque black. x lets a
// second barcode sit at 500, clear of a first one at 100 that is 240 wide.
QByteArray barcode(const char *element, int symbology, const QString &value,
                   const char *bar = "ff000000", int x = 100)
{
    // The value is HTML-escaped so quotes and angle brackets keep the attribute well formed; the
    // spaces are always opaque white.
    return QStringLiteral("<%1 rx=\"0.1\" ry=\"0.333333\" barcode_type=\"%2\" value=\"%3\" "
                          "t_brush=\"%4\" k_brush=\"ffffffff\" rotate=\"0\" x=\"%5\" y=\"200\" "
                          "z=\"0\" width=\"240\" height=\"120\"/>\n")
        .arg(QLatin1String(element))
        .arg(symbology)
        .arg(value.toHtmlEscaped(), QLatin1String(bar))
        .arg(x)
        .toUtf8();
}

struct Run {
    // The exit code CommandLine::run returns: 0 for success, 3 when a barcode does not read back
    // equal, 1 for refused input in these tests.
    int code;
    QStringList lines; // the verification lines only
    // Everything written to the error stream, kept whole.
    QString err;
};

Run run(const QStringList &arguments)
{
    QString out;
    QString err;
    // The streams write into the strings above, so nothing reaches the real console.
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    Run result;
    result.code = CommandLine::run(arguments, nullptr, outStream, errStream);
    // Flushing moves the buffered text into the strings before they are split.
    outStream.flush();
    errStream.flush();
    // A verification line has exactly five tabs, or six fields; every other output line is
    // dropped.
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.count(QLatin1Char('\t')) == 5)
            result.lines << line;
    }
    result.err = err;
    return result;
}

QString statusOf(const QString &line)
{
    // value(4) gives the fifth field, the status keyword, or an empty string when a line has fewer
    // fields.
    return line.split(QLatin1Char('\t')).value(4);
}

} // namespace

// --verify on the three writing commands: one line per barcode and exit
// status 3 when one does not read back equal.
class TestVerifyCommand : public QObject
{
    Q_OBJECT

private slots:
    void exportVerifiesEveryBarcode_data();
    void exportVerifiesEveryBarcode();
    void exportRefusesUnencodableContent();
    void filmsVerifyTheWrittenFiles_data();
    void filmsVerifyTheWrittenFiles();
    void filmsSkipContentNotCarried();
    void filmVerifies_data();
    void filmVerifies();
    void withoutVerifyNothingChanges();
    void verifyingFilmCommandsPaint();
    void processExitStatus();

private:
    QString writeDesign(const QByteArray &elements);
    QTemporaryDir m_dir;
    // Counts designs written, so each one gets its own file name.
    int m_designs = 0;
};

QString TestVerifyCommand::writeDesign(const QByteArray &elements)
{
    // ++m_designs gives design1.xml, design2.xml and so on, so designs from different tests never
    // overwrite each other.
    const QString path = m_dir.filePath(QStringLiteral("design%1.xml").arg(++m_designs));
    QFile file(path);
    // qFatal stops the whole run, since no test can go on without its design file.
    if (!file.open(QIODevice::WriteOnly) || file.write(design(elements)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestVerifyCommand::exportVerifiesEveryBarcode_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("readable barcodes")
        << barcode("twod", 58, "Marquetta") + barcode("jp", 13, "6901234560015", "ff000000", 500)
        << QStringList{"equal", "equal"} << 0;
    // ffffff96 is the pale yellow 255, 255, 150 used in the other verification tests.
    QTest::newRow("pale yellow bars")
        << barcode("oned", 20, "Marquetta", "ffffff96") << QStringList{"unreadable"} << 3;
    // A barcode that cannot be verified still gets its line but does not fail the run.
    QTest::newRow("Code 11 cannot be verified and passes")
        << barcode("oned", 1, "12345") << QStringList{"not-verifiable"} << 0;
    // One unreadable barcode among good ones makes the whole run exit 3.
    QTest::newRow("one bad among good")
        << barcode("twod", 58, "Marquetta") + barcode("oned", 20, "Marquetta", "ffffff96")
        << QStringList{"equal", "unreadable"} << 3;
}

// Content its symbology refuses (five digits for an EAN-13, which the
// library would pad into another number) is refused before anything is
// written or verified.
void TestVerifyCommand::exportRefusesUnencodableContent()
{
    const QString output = m_dir.filePath(QStringLiteral("refused.png"));
    const QByteArray elements =
        barcode("twod", 58, "Marquetta") + barcode("oned", 13, "12345", "ff000000", 500);
    const Run result = run({"--export", writeDesign(elements), output, "--verify"});
    // Refused content gives exit 1, not the verification failure 3.
    QCOMPARE(result.code, 1);
    // Nothing is written, though the QR Code in the same design would encode.
    QVERIFY(!QFile::exists(output));
}

void TestVerifyCommand::exportVerifiesEveryBarcode()
{
    QFETCH(QByteArray, elements);
    QFETCH(QStringList, statuses);
    QFETCH(int, exitCode);
    const QString output = m_dir.filePath(QStringLiteral("label.png"));
    const Run result = run({"--export", writeDesign(elements), output, "--verify"});
    QCOMPARE(result.code, exitCode);
    // The label is written even when the run exits 3, so verification comes after writing.
    QVERIFY(QFile::exists(output));
    QStringList seen;
    for (const QString &line : result.lines)
        seen << statusOf(line);
    // Both lists are sorted, so the comparison does not depend on the order of the lines.
    seen.sort();
    statuses.sort();
    QCOMPARE(seen, statuses);
}

void TestVerifyCommand::filmsVerifyTheWrittenFiles_data()
{
    QTest::addColumn<QString>("format");
    // Each image and vector format is a row of its own, so a failure names the format.
    for (const char *format : {"bmp", "pcx", "gif", "tif", "svg", "eps", "emf"})
        QTest::newRow(format) << QString::fromLatin1(format);
}

void TestVerifyCommand::filmsVerifyTheWrittenFiles()
{
    QFETCH(QString, format);
    const QString input = writeDesign(barcode("twod", 58, "Marquetta") +
                                      barcode("oned", 20, "Film 2022", "ff000000", 500));
    const QString folder = m_dir.filePath(QStringLiteral("films-") + format);
    const Run result = run({"--films", input, folder, "--format", format, "--verify"});
    // The two barcodes' films must both be written and read back equal.
    QCOMPARE(result.code, 0);
    QCOMPARE(result.lines.size(), 2);
    for (const QString &line : result.lines)
        QCOMPARE(statusOf(line), QStringLiteral("equal"));
}

void TestVerifyCommand::filmsSkipContentNotCarried()
{
    // Design files carry no data mode: barcodes are in data mode.
    const QString input =
        writeDesign(barcode("oned", 20, "条码") + barcode("twod", 58, "条码", "ff000000", 500));
    const QString folder = m_dir.filePath(QStringLiteral("films-carried"));
    const Run result = run({"--films", input, folder, "--format", "bmp", "--verify"});
    // Each content that is not carried counts as a failure, so the run exits 3.
    QCOMPARE(result.code, 3);
    // Both barcodes still get a verification line.
    QCOMPARE(result.lines.size(), 2);
    // The error text explains that this mode is limited to ASCII.
    QVERIFY(result.err.contains(QStringLiteral("ASCII")));
    // Only the QR Code's film is written.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
}

void TestVerifyCommand::filmVerifies_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("written");

    // Each row writes a single film from a type and a value; type 20 and 13 are the numbers the
    // design rows also use.
    QTest::newRow("Code 128 GIF") << "a.gif"
                                  << "20"
                                  << "Marquetta"
                                  << "equal" << 0 << true;
    QTest::newRow("EAN-13 gains its check digit") << "b.bmp"
                                                  << "13"
                                                  << "690123456001"
                                                  << "equal" << 0 << true;
    // Content that is not carried is never written, and the run exits 3.
    QTest::newRow("five digits for EAN-13") << "c.bmp"
                                            << "13"
                                            << "12345"
                                            << "not-carried" << 3 << false;
    QTest::newRow("Chinese in Code 128") << "d.svg"
                                         << "20"
                                         << "条码"
                                         << "not-carried" << 3 << false;
    // A text dump is written but cannot be read back, so it passes as not-verifiable with exit 0.
    QTest::newRow("text dump") << "e.txt"
                               << "20"
                               << "Marquetta"
                               << "not-verifiable" << 0 << true;
}

void TestVerifyCommand::filmVerifies()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, status);
    QFETCH(int, exitCode);
    QFETCH(bool, written);
    const QString output = m_dir.filePath(file);
    const Run result = run({"--film", output, "--type", type, "--value", value, "--verify"});
    QCOMPARE(result.code, exitCode);
    // A single film gives exactly one verification line.
    QCOMPARE(result.lines.size(), 1);
    QCOMPARE(statusOf(result.lines.first()), status);
    QCOMPARE(QFile::exists(output), written);
}

void TestVerifyCommand::withoutVerifyNothingChanges()
{
    const QString output = m_dir.filePath(QStringLiteral("plain.bmp"));
    const Run result = run({"--film", output, "--type", "13", "--value", "6901234560015"});
    // Without --verify, the same command exits 0, prints no verification lines and still writes
    // the file.
    QCOMPARE(result.code, 0);
    QVERIFY(result.lines.isEmpty());
    QVERIFY(QFile::exists(output));
}

// Films from settings need no GUI classes, but reading them back does.
void TestVerifyCommand::verifyingFilmCommandsPaint()
{
    using CommandLine::Startup;
    // Writing films alone asks for Core startup.
    QCOMPARE(CommandLine::startupFor({"--films", "a.xml", "out"}), Startup::Core);
    // Adding --verify to films or to a single film asks for Gui startup, since reading them back
    // paints.
    QCOMPARE(CommandLine::startupFor({"--films", "a.xml", "out", "--verify"}), Startup::Gui);
    QCOMPARE(
        CommandLine::startupFor({"--film", "a.svg", "--type", "20", "--value", "x", "--verify"}),
        Startup::Gui);
    // Export with --verify asks for Widgets startup.
    QCOMPARE(CommandLine::startupFor({"--export", "a.xml", "b.png", "--verify"}), Startup::Widgets);
}

// The real program, without a display: SVG films read back through Qt SVG,
// and the exit status reaches the shell.
void TestVerifyCommand::processExitStatus()
{
    // The program is looked for in the directory above the test binary.
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../marquetta");
    // The test is skipped, not failed, when that program is missing.
    if (!QFileInfo(program).isExecutable())
        QSKIP("the application is not built");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing the platform and display variables runs the program with no display set.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    // Turning off leak detection keeps a sanitizer leak report from changing the exit code being
    // tested.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const QString good = writeDesign(barcode("oned", 20, "Marquetta"));
    const QString bad = writeDesign(barcode("oned", 20, "Marquetta", "ffffff96"));
    // The good design must exit 0 and the pale-yellow one 3.
    for (const auto &[input, exitCode] : {std::pair{good, 0}, std::pair{bad, 3}}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {"--films", input, m_dir.filePath(QStringLiteral("process")),
                                "--format", "svg", "--verify"});
        // Up to 60 seconds is allowed for each run.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        // Standard output must name the outcome that matches the exit code.
        QVERIFY(process.readAllStandardOutput().contains(exitCode ? "unreadable" : "equal"));
    }
}

MARQUETTA_TEST_MAIN(TestVerifyCommand)
#include "tst_verifycommand.moc"
