/*
 * Exercises marquetta's --print command and the window's print path against a print system the
 * test starts for itself. initTestCase runs scripts/cups-sandbox.sh to bring up a cupsd under
 * /tmp, points CUPS_SERVER at it and adds a cups-pdf queue; cleanupTestCase takes it down. Each
 * print test sends the label design and its three CSV records to a queue, then reads the result
 * back from the spool folder (d<job>-001), from the job's IPP attributes, or from the PDF cups-pdf
 * writes, measuring pages in millimetres and decoding barcodes. Tests skip when initTestCase could
 * not provide the print system, the cups-pdf queue or poppler.
 */
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/pdfpages.h"

#include "support/e2ewindow.h"

#include "app/mergecontroller.h"
#include "dialogs/recordrundialog.h"
#include "items/graphicsoneditem.h"
#include "output/cupsjob.h"
#include "output/zplqueue.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <future>
#include <thread>

// marquetta --print through a print system of the test's own (a cupsd
// started in a scratch folder): a cups-pdf queue whose PDFs are read back,
// and queues that cannot print.
namespace
{

// Records on a 60 x 40 mm label: a Code 128 of the sku.
const QByteArray design = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE Marquetta2022>\n"
                          "<canvas width=\"170\" height=\"113\">\n"
                          "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" "
                          "value=\"${sku}\" t_brush=\"ff000000\" k_brush=\"ffffffff\" "
                          "rotate=\"0\" x=\"85\" y=\"56\" z=\"0\" width=\"150\" height=\"80\"/>\n"
                          "    <merge>\n"
                          "        <csv path=\"rows.csv\" delimiter=\"auto\" header=\"1\" "
                          "encoding=\"auto\"/>\n"
                          "    </merge>\n"
                          "</canvas>\n";
// Three records under the header sku; the design's ${sku} takes each in turn, so tests expect
// PR-101, PR-202 and PR-303 in that order.
const QByteArray rows = "sku\nPR-101\nPR-202\nPR-303\n";

// MARQUETTA_SOURCE_DIR overrides the source root; otherwise the parent of this file's folder is
// used.
QString script()
{
    const QString source = qEnvironmentVariable(
        "MARQUETTA_SOURCE_DIR", QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/..");
    return source + QStringLiteral("/scripts/cups-sandbox.sh");
}

// Outcome of a child process; shell leaves code at -1 when the script does not finish within 60 s.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Runs the sandbox script under bash with a step (up, pdf, down) and its arguments; initTestCase
// takes the server address and the PDF folder from the trimmed standard output.
Run shell(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("bash"), QStringList{script()} + arguments);
    Run result;
    if (!process.waitForFinished(60000))
        return result;
    result.code = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    result.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
}

// Runs a CUPS command-line tool such as lpadmin, lpstat, cancel or cupsdisable, waits up to 60 s
// and records its exit code and trimmed output.
Run tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    process.waitForFinished(60000);
    result.code = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    result.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
}

} // namespace

// Slots run in declaration order, each _data slot feeding rows to the slot after it; m_cups and
// m_pdfOut, set in initTestCase, decide which tests skip.
class TestPrintCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void watchDecides_data();
    void watchDecides();
    void mergedRecordsPrintAtLabelSize();
    void rollJobIsTheExactLabel();
    void gapIsToldToTheLabelPrinter_data();
    void gapIsToldToTheLabelPrinter();
    void listsTheQueues();
    void zplGoesRawToTheQueue_data();
    void zplGoesRawToTheQueue();
    void failingQueuesExitWithReasons_data();
    void failingQueuesExitWithReasons();
    void windowReportsAFailedJob();
    void windowJobHasTheChosenPage_data();
    void windowJobHasTheChosenPage();
    void windowRecordRunIsOneExactJob();

private:
    // PDF names in the folder, newest first; callers compare these lists by name, not by position.
    QStringList pdfsOf(const QString &folder) const
    {
        return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    }

    // The one PDF the cups-pdf queue wrote since `before` was listed, once
    // the queue has finished writing it (it names the file first); empty
    // when none or several came.
    QString queueOutput(const QStringList &before) const
    {
        // First phase: wait up to 20 s for the PDF count to grow past the count in before.
        QElapsedTimer clock;
        clock.start();
        while (pdfsOf(m_pdfOut).size() == before.size() && clock.elapsed() < 20000)
            QTest::qWait(100);
        // Anything not in before is new; none after 20 s, or two jobs' files at once, give an
        // empty result.
        QStringList written = pdfsOf(m_pdfOut);
        for (const QString &old : before)
            written.removeAll(old);
        if (written.size() != 1)
            return QString();
        const QString pdf = QDir(m_pdfOut).filePath(written.first());
        qint64 size = -1;
        clock.restart();
        // Second phase: poll every 300 ms until the size is non-zero and the same on two reads in
        // a row, so a file still being written is not read; after 20 s the path is returned
        // anyway.
        while ((size <= 0 || size != QFileInfo(pdf).size()) && clock.elapsed() < 20000) {
            size = QFileInfo(pdf).size();
            QTest::qWait(300);
        }
        return pdf;
    }

    QTemporaryDir m_work;
    QString m_cups; // the print system's folder, empty when it did not start
    // The process id makes the queue name distinct for each test run.
    QString m_pdfQueue = QStringLiteral("mq-pdf-%1").arg(QCoreApplication::applicationPid());
    // Folder cups-pdf writes into, as the script's pdf step reported it; empty when that step
    // failed, which makes the PDF tests skip.
    QString m_pdfOut;
    // label.xml is written next to rows.csv, which the design's csv element names without a
    // folder.
    QString m_design;
};

void TestPrintCommand::initTestCase()
{
    QFile(m_work.filePath(QStringLiteral("rows.csv"))).open(QIODevice::WriteOnly);
    QFile csv(m_work.filePath(QStringLiteral("rows.csv")));
    // rows.csv must sit in the same scratch folder as label.xml.
    QVERIFY(csv.open(QIODevice::WriteOnly) && csv.write(rows) == rows.size());
    csv.close();
    m_design = m_work.filePath(QStringLiteral("label.xml"));
    QFile file(m_design);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(design) == design.size());
    file.close();

    // The socket's path must stay short (sockaddr_un), so not under m_work.
    const QString folder =
        QStringLiteral("/tmp/mq-cups-%1").arg(QCoreApplication::applicationPid());
    // Exit code 2 from up means no print system can be started here; the case then goes on with
    // m_cups empty so the CUPS tests skip instead of failing.
    const Run up = shell({QStringLiteral("up"), folder});
    if (up.code == 2) {
        qWarning("no print system of its own: %s", qPrintable(up.err));
        return;
    }
    QVERIFY2(up.code == 0, qPrintable(up.err));
    m_cups = folder;
    // Client calls from this process, such as cupsDoRequest in jobAttributes, and the tools it
    // starts, which inherit the environment, go to the sandbox server whose address the script
    // printed.
    qputenv("CUPS_SERVER", up.out.toLocal8Bit());
    // A missing cups-pdf only warns: the tests that need its PDFs skip on an empty m_pdfOut.
    const Run pdf = shell({QStringLiteral("pdf"), folder, m_pdfQueue});
    if (pdf.code == 0)
        m_pdfOut = pdf.out;
    else
        qWarning("no cups-pdf queue: %s", qPrintable(pdf.err));
}

void TestPrintCommand::cleanupTestCase()
{
    // Only a sandbox that came up is taken down; its folder lies outside m_work, so it is removed
    // here.
    if (!m_cups.isEmpty()) {
        shell({QStringLiteral("down"), m_cups});
        QDir(m_cups).removeRecursively();
    }
}

// Each row feeds one or two observations to a watch on job 7; the 9 s row still expects Running
// and the 10 s row Failed, on either side of the 10000 the watch is built with.
void TestPrintCommand::watchDecides_data()
{
    QTest::addColumn<int>("jobState");
    QTest::addColumn<QString>("queueState");
    QTest::addColumn<QStringList>("queueReasons");
    QTest::addColumn<int>("secondsLater"); // the second look, no change in between
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("failureHas");
    using S = Cups::JobState;
    using V = Cups::JobWatch::Verdict;
    const QStringList none{QStringLiteral("none")};
    QTest::newRow("completed") << int(S::Completed) << "idle" << none << 0 << int(V::Completed)
                               << "";
    QTest::newRow("aborted by its back end")
        << int(S::Aborted) << "idle" << QStringList{"media-empty-error"} << 0 << int(V::Failed)
        << "media-empty-error";
    QTest::newRow("cancelled") << int(S::Cancelled) << "idle" << none << 0 << int(V::Failed)
                               << "cancelled";
    QTest::newRow("queue stopped")
        << int(S::Pending) << "stopped" << QStringList{"paused"} << 0 << int(V::Failed) << "paused";
    QTest::newRow("pending within the wait")
        << int(S::Pending) << "idle" << none << 9 << int(V::Running) << "";
    QTest::newRow("no progress for the wait")
        << int(S::Processing) << "processing" << QStringList{"connecting-to-device"} << 10
        << int(V::Failed) << "connecting-to-device";
}

void TestPrintCommand::watchDecides()
{
    QFETCH(int, jobState);
    QFETCH(QString, queueState);
    QFETCH(QStringList, queueReasons);
    QFETCH(int, secondsLater);
    QFETCH(int, verdict);
    QFETCH(QString, failureHas);
    // The reasons as the command line's C locale words them.
    const Language::Scope english(Language::English);
    // Job 7 is the number a failed verdict's text must name.
    Cups::JobWatch watch(7, 10000);
    Cups::Observation seen;
    seen.jobFound = seen.queueFound = true;
    seen.jobState = Cups::JobState(jobState);
    seen.queueState = queueState;
    seen.queueReasons = queueReasons;
    seen.queueMessage = QStringLiteral("Unable to connect to printer; will retry in 30 seconds");
    // First look at time 0; only a Running verdict gets a second look, so rows decided at once
    // ignore secondsLater.
    Cups::JobWatch::Verdict first = watch.take(seen, 0);
    if (first == Cups::JobWatch::Verdict::Running) {
        // A queue in trouble repeating itself in other words is no progress.
        seen.queueMessage = QStringLiteral("Connecting to printer.");
        // Seconds become milliseconds, the unit of the first look's 0 and the watch's 10000; state
        // and reasons stay the same, only the message changes.
        first = watch.take(seen, qint64(secondsLater) * 1000);
    }
    QCOMPARE(int(first), verdict);
    // An empty failureHas matches any text, so rows that pass only check the verdict.
    QVERIFY2(watch.failure().contains(failureHas), qPrintable(watch.failure()));
    if (verdict == int(Cups::JobWatch::Verdict::Failed))
        QVERIFY(watch.failure().contains(QStringLiteral("job 7")));
}

void TestPrintCommand::mergedRecordsPrintAtLabelSize()
{
    if (m_pdfOut.isEmpty())
        QSKIP("no cups-pdf queue in a print system of the test's own");
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    // --copies 2 over three records gives six pages, each record twice in a row, as expected
    // lists.
    const CommandResult result =
        runCommand({QStringLiteral("--print"), m_design, QStringLiteral("--printer"), m_pdfQueue,
                    QStringLiteral("--copies"), QStringLiteral("2"), QStringLiteral("--stock"),
                    QStringLiteral("60x40mm")});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    QVERIFY2(result.out.contains(QStringLiteral("completed")), qPrintable(result.out));
    // cups-pdf writes its file shortly after the job is reported done.
    QElapsedTimer clock;
    clock.start();
    while (pdfsOf(m_pdfOut).isEmpty() && clock.elapsed() < 20000)
        QTest::qWait(100);
    // Exactly one PDF: with no before list, this relies on running before the other tests that
    // print to the cups-pdf queue.
    QCOMPARE(pdfsOf(m_pdfOut).size(), 1);
    const QString pdf = QDir(m_pdfOut).filePath(pdfsOf(m_pdfOut).first());
    // A short grace so the file is complete before it is read.
    QTest::qWait(300);
    QCOMPARE(PdfPages::pageCount(pdf), 6);
    // The page is the label, 60 x 40 mm (the driver keeps whole points).
    const QSizeF page = PdfPages::pageSize(pdf);
    // 60 x 40 mm at 72/25.4 pt per mm is 170.08 x 113.39 pt; 1.5 pt allows the driver's rounding
    // to whole points.
    QVERIFY2(qAbs(page.width() - 170.08) < 1.5 && qAbs(page.height() - 113.39) < 1.5,
             qPrintable(QStringLiteral("%1 x %2 pt").arg(page.width()).arg(page.height())));
    const QStringList expected = {"PR-101", "PR-101", "PR-202", "PR-202", "PR-303", "PR-303"};
    // n takes 1 then 6, so only the first and last pages are decoded: PR-101 and PR-303.
    for (int n = 1; n <= 6; n += 5) {
        const QImage raster = PdfPages::rasterisePage(pdf, 300, n);
        QCOMPARE(BarcodeDecoder::decode(raster).text, expected.at(n - 1));
    }
}

// A design on a 70 x 37 mm roll with a 3 mm gap.
QString rollDesign(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("roll.xml"));
    QFile file(path);
    // Empty on failure to open; callers check or pass it on.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray text = design;
    // The stock comes first among the canvas's children.
    text.replace("<oned", "<stock kind=\"roll\" label_width=\"70\" label_height=\"37\" "
                          "gap=\"3\"/>\n    <oned");
    // Same Code 128 and CSV merge as design, so rows.csv beside it still applies.
    file.write(text);
    return path;
}

// The job's attributes as the print system keeps them, "name=value" each.
QStringList jobAttributes(int job)
{
    // An IPP Get-Job-Attributes request for every attribute of the job, sent to the server
    // CUPS_SERVER names; the job URI is localhost plus the job number.
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QByteArray("ipp://localhost/jobs/") + QByteArray::number(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "all");
    // cupsDoRequest frees the request; a failed request gives a null response, the loop then runs
    // zero times and the list is empty.
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QStringList attributes;
    for (ipp_attribute_t *attribute = ippFirstAttribute(response); attribute;
         attribute = ippNextAttribute(response)) {
        // ippAttributeString truncates values to the 1024-byte buffer and joins several values
        // with commas.
        char value[1024];
        ippAttributeString(attribute, value, sizeof(value));
        attributes << QStringLiteral("%1=%2").arg(QString::fromUtf8(ippGetName(attribute)),
                                                  QString::fromUtf8(value));
    }
    ippDelete(response);
    return attributes;
}

// The job number in "QUEUE-N completed".
int completedJob(const QString &out)
{
    // E.g. "mq-pdf-1234-17 completed": the first word is mq-pdf-1234-17 and the text after its
    // last hyphen is 17; a first word with no number there gives 0.
    const QString word = out.split(QLatin1Char(' ')).value(0);
    return word.mid(word.lastIndexOf(QLatin1Char('-')) + 1).toInt();
}

// The print system keeps each job's document and attributes in its spool
// folder: what was sent is measured there. cups-pdf's own PDF then comes
// out of Ghostscript in whole points (it rounds 70 x 37 mm down to 198 x
// 104 pt), so it is held to a point only.
void TestPrintCommand::rollJobIsTheExactLabel()
{
    if (m_pdfOut.isEmpty())
        QSKIP("no cups-pdf queue in a print system of the test's own");
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    const QString roll = rollDesign(m_work);
    QVERIFY(!roll.isEmpty());
    const QStringList before = pdfsOf(m_pdfOut);
    const CommandResult result =
        runCommand({QStringLiteral("--print"), roll, QStringLiteral("--printer"), m_pdfQueue,
                    QStringLiteral("--records"), QStringLiteral("1-2")});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const int job = completedJob(result.out);
    QVERIFY2(job > 0, qPrintable(result.out));
    const QString spool = m_cups + QStringLiteral("/spool/");
    // The spool keeps the job's first document as d, the job number padded to five digits, then
    // -001; job 17 is d00017-001.
    const QString document = spool + QStringLiteral("d%1-001").arg(job, 5, 10, QLatin1Char('0'));
    QCOMPARE(PdfPages::pageCount(document), 2);
    // 72 pt per inch over 25.4 mm per inch.
    const double pointsPerMm = 72 / 25.4;
    for (int page = 1; page <= 2; ++page) {
        const QSizeF sent = PdfPages::mediaBox(document, page).size() / pointsPerMm;
        // To 0.05 mm, each page sent is the 70 x 37 mm label alone, with the 3 mm gap not added to
        // it.
        QVERIFY2(qAbs(sent.width() - 70) <= 0.05 && qAbs(sent.height() - 37) <= 0.05,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(sent.width()).arg(sent.height())));
    }
    const QStringList attributes = jobAttributes(job);
    // The job asks for a custom media of exactly the label, written to two decimals.
    QVERIFY2(attributes.contains(QStringLiteral("media=Custom.70.00x37.00mm")),
             qPrintable(attributes.join(QLatin1Char(' '))));

    const QString pdf = queueOutput(before);
    QVERIFY(!pdf.isEmpty());
    const QSizeF page = PdfPages::mediaBox(pdf, 1).size() / pointsPerMm;
    // 0.36 mm is about one point (25.4/72 ≈ 0.353 mm), the rounding cups-pdf's output is held to.
    QVERIFY2(qAbs(page.width() - 70) <= 0.36 && qAbs(page.height() - 37) <= 0.36,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(page.width()).arg(page.height())));
    // Page 2 of a two-record run carries the second record.
    QCOMPARE(BarcodeDecoder::decode(PdfPages::rasterisePage(pdf, 300, 2)).text,
             QStringLiteral("PR-202"));
}

void TestPrintCommand::gapIsToldToTheLabelPrinter_data()
{
    QTest::addColumn<QString>("driver"); // a PPD of the print system's own label drivers
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("attribute"); // a job attribute the driver gets
    QTest::addColumn<QByteArray>("sent");   // in the document as sent
    // CPCL row: the document stays a PDF and gap sensing reaches the driver as the job attribute
    // zeMediaTracking=Web.
    QTest::newRow("CPCL driver: a PDF and gap sensing as a driver option")
        << "zebracpl.ppd"
        << "application/pdf"
        << "zeMediaTracking=Web" << QByteArray("%PDF");
    // ZPL row: the job is raw and ^LL296^MNY must be in its bytes; no attribute is checked.
    QTest::newRow("ZPL driver: ZPL as it is, gap sensing in each label")
        << "zebra.ppd"
        << "application/vnd.cups-raw"
        << "" << QByteArray("^LL296^MNY");
}

// A roll's gap reaches the printer as media tracking (gap sensing), not as
// part of the page: a driver option, or the label language's own command.
void TestPrintCommand::gapIsToldToTheLabelPrinter()
{
    QFETCH(QString, driver);
    QFETCH(QString, format);
    QFETCH(QString, attribute);
    QFETCH(QByteArray, sent);
    if (m_cups.isEmpty())
        QSKIP("no print system of the test's own");
    const QString queue = QStringLiteral("mq-label");
    // A sample-driver queue writing to /dev/null, so jobs finish with nothing printed; the PPD is
    // taken from sample.drv.
    const Run added =
        tool(QStringLiteral("lpadmin"), {"-p", queue, "-E", "-v", "file:///dev/null", "-m",
                                         QStringLiteral("drv:///sample.drv/") + driver});
    // Skips when the sandbox lacks the sample label drivers.
    if (added.code != 0)
        QSKIP(
            qPrintable(QStringLiteral("the print system's label driver is missing: ") + added.err));
    const CommandResult result =
        runCommand({QStringLiteral("--print"), rollDesign(m_work), QStringLiteral("--printer"),
                    queue, QStringLiteral("--records"), QStringLiteral("1"),
                    QStringLiteral("--wait"), QStringLiteral("30")});
    // Job number, attributes, spooled bytes and gap options are all gathered before lpadmin -x
    // deletes the queue, and the checks come after.
    const int job = completedJob(result.out);
    const QStringList attributes = jobAttributes(job);
    QFile document(m_cups + QStringLiteral("/spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
    const bool documentKept = document.open(QIODevice::ReadOnly);
    const QByteArray bytes = document.readAll();
    // With 0 as the second argument no options come back even for a label queue; the last check
    // passes 3, the roll's gap, to the cups-pdf queue and also expects none.
    const bool gapless = Cups::gapOptions(queue, 0).isEmpty();
    tool(QStringLiteral("lpadmin"), {"-x", queue});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const QString all = attributes.join(QLatin1Char(' '));
    QVERIFY2(attributes.contains(QStringLiteral("document-format=") + format), qPrintable(all));
    if (!attribute.isEmpty())
        QVERIFY2(attributes.contains(attribute), qPrintable(all));
    QVERIFY(gapless);
    QVERIFY(documentKept);
    // On failure the first 200 bytes of the document are printed.
    QVERIFY2(bytes.startsWith(sent) || bytes.contains(sent), bytes.left(200).constData());
    // A queue without a label driver hears nothing of the gap.
    QVERIFY(Cups::gapOptions(m_pdfQueue, 3).isEmpty());
}

void TestPrintCommand::listsTheQueues()
{
    if (m_cups.isEmpty())
        QSKIP("no print system of the test's own");
    const QString queue = QStringLiteral("mq-listed");
    // A queue with no driver, then made the default so the listing marks it.
    QCOMPARE(tool(QStringLiteral("lpadmin"), {"-p", queue, "-E", "-v", "file:///dev/null"}).code,
             0);
    QCOMPARE(tool(QStringLiteral("lpadmin"), {"-d", queue}).code, 0);
    // One line per queue, tab-separated name, state and default mark, e.g. mq-listed, idle,
    // default.
    const CommandResult result = runCommand({QStringLiteral("--list-printers")});
    // Removed before the checks, so a failed comparison leaves no queue behind.
    tool(QStringLiteral("lpadmin"), {"-x", queue});
    QCOMPARE(result.code, 0);
    bool found = false;
    for (const QString &line : result.out.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.value(0) == queue) {
            found = true;
            QCOMPARE(fields.value(1), QStringLiteral("idle"));
            QCOMPARE(fields.value(2), QStringLiteral("default"));
        }
    }
    QVERIFY2(found, qPrintable(result.out));
}

void TestPrintCommand::zplGoesRawToTheQueue_data()
{
    // true passes --zpl on the command line; false relies on the queue being marked as ZPL in the
    // settings.
    QTest::addColumn<bool>("flag");
    // --dpi 300 is given with --zpl; the settings give the queue 600 dpi.
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("--zpl") << true << 300;
    QTest::newRow("queue marked in the settings") << false << 600;
}

// A ZPL printer on the network, as the socket back end reaches it: takes
// one connection on a port of its own and keeps what it receives.
class RawPrinter
{
public:
    RawPrinter()
    {
        // The constructor blocks on port.get() until the thread has tried to listen; port 0 means
        // listening failed.
        std::promise<quint16> listening;
        std::future<quint16> port = listening.get_future();
        // listening is captured by reference; the constructor waits for set_value before
        // returning, and the thread does not touch the promise after that.
        m_thread = std::thread([this, &listening] {
            QTcpServer server;
            listening.set_value(server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0);
            // No connection within 30 s ends the thread with nothing received.
            if (!server.waitForNewConnection(30000))
                return;
            QTcpSocket *socket = server.nextPendingConnection();
            // Reads until the peer closes or 10 s pass with no data; the readAll after the loop
            // picks up bytes that came with the close.
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->waitForReadyRead(10000))
                m_received += socket->readAll();
            m_received += socket->readAll();
        });
        m_port = port.get();
    }
    ~RawPrinter()
    {
        // Joining here keeps a test that never calls received() from destroying a joinable
        // std::thread, which would terminate the program.
        if (m_thread.joinable())
            m_thread.join();
    }
    quint16 port() const { return m_port; }
    // What it received, once the job's connection has closed.
    QByteArray received()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_received;
    }

private:
    std::thread m_thread;
    quint16 m_port = 0;
    QByteArray m_received;
};

// A ZPL printer's queue gets the labels as ZPL, byte for byte, not pages.
void TestPrintCommand::zplGoesRawToTheQueue()
{
    QFETCH(bool, flag);
    QFETCH(int, dotsPerInch);
    if (m_cups.isEmpty())
        QSKIP("no print system of the test's own");
    RawPrinter printer;
    QVERIFY(printer.port() != 0);
    const QString queue = QStringLiteral("mq-zpl");
    QCOMPARE(
        tool(QStringLiteral("lpadmin"),
             {"-p", queue, "-E", "-v", QStringLiteral("socket://127.0.0.1:%1").arg(printer.port())})
            .code,
        0);
    // Marked in the settings only in the row without --zpl.
    Zpl::markQueue(queue, !flag);
    // 600 dpi for the queue in both rows; in the --zpl row --dpi 300 must win, as the expected
    // width shows.
    Zpl::setQueueDotsPerInch(queue, 600);
    QStringList arguments = {QStringLiteral("--print"),   m_design,
                             QStringLiteral("--printer"), queue,
                             QStringLiteral("--records"), QStringLiteral("1-2"),
                             QStringLiteral("--wait"),    QStringLiteral("20")};
    if (flag)
        arguments << QStringLiteral("--zpl") << QStringLiteral("--dpi") << QStringLiteral("300");
    const CommandResult result = runCommand(arguments);
    // Unmarked and deleted before the checks so no setting or queue is left.
    Zpl::markQueue(queue, false);
    tool(QStringLiteral("lpadmin"), {"-x", queue});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const QByteArray bytes = printer.received();
    // Two records, so two ZPL labels, each opened by ^XA.
    QCOMPARE(bytes.count("^XA"), 2);
    QVERIFY2(bytes.contains("^FH^FDPR-101^FS") && bytes.contains("^FH^FDPR-202^FS"),
             bytes.constData());
    QVERIFY(bytes.contains("^BC"));
    // The label's 170 points across, in the printer's dots (to one dot:
    // the label is measured in whole hundredths of a millimetre).
    const int at = bytes.indexOf("^PW") + 3;
    // The number between ^PW and the next caret.
    const int width = bytes.mid(at, bytes.indexOf('^', at) - at).toInt();
    // E.g. 170 / 72 × 300 = 708.3 dots, and × 600 = 1416.7; one dot of slack either way.
    QVERIFY2(qAbs(width - 170 / 72.0 * dotsPerInch) <= 1, bytes.constData());
}

void TestPrintCommand::failingQueuesExitWithReasons_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("messageHas");
    // Port 9 on localhost as the device, so the job makes no progress.
    QTest::newRow("device unreachable") << "socket://127.0.0.1:9" << false << "no progress";
    QTest::newRow("queue stopped") << "file:///dev/null" << true << "stopped";
    // Empty device: no queue is added, so the printer name does not exist.
    QTest::newRow("no such printer") << "" << false << "no printer";
}

void TestPrintCommand::failingQueuesExitWithReasons()
{
    QFETCH(QString, device);
    QFETCH(bool, stopped);
    QFETCH(QString, messageHas);
    if (m_cups.isEmpty())
        QSKIP("no print system of the test's own");
    const QString queue = QStringLiteral("mq-failing");
    if (!device.isEmpty())
        QCOMPARE(tool(QStringLiteral("lpadmin"), {"-p", queue, "-E", "-v", device}).code, 0);
    if (stopped)
        QCOMPARE(tool(QStringLiteral("cupsdisable"), {queue}).code, 0);
    QElapsedTimer clock;
    clock.start();
    const CommandResult result =
        runCommand({QStringLiteral("--print"), m_design, QStringLiteral("--printer"), queue,
                    QStringLiteral("--wait"), QStringLiteral("3"), QStringLiteral("--records"),
                    QStringLiteral("1")});
    const qint64 took = clock.elapsed();
    // Jobs still on the queue, read before lpadmin -x, which would remove them with the queue.
    const Run left = tool(QStringLiteral("lpstat"), {"-o", queue});
    if (!device.isEmpty())
        tool(QStringLiteral("lpadmin"), {"-x", queue});
    // Exit code 1 for every way of failing in the data.
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.contains(messageHas), qPrintable(result.err));
    // Under 8 s: --wait 3 bounds how long the command waits before it gives up.
    QVERIFY2(took < 8000, qPrintable(QString::number(took)));
    // The job given up on is not left to print later.
    QVERIFY2(left.out.isEmpty(), qPrintable(left.out));
}

// The window follows its job too: the job's state in the status bar, and a
// message once the queue cannot print it.
void TestPrintCommand::windowReportsAFailedJob()
{
    if (m_cups.isEmpty())
        QSKIP("no print system of the test's own");
    const QString queue = QStringLiteral("mq-window");
    QCOMPARE(
        tool(QStringLiteral("lpadmin"), {"-p", queue, "-E", "-v", "socket://127.0.0.1:9"}).code, 0);
    // print/jobWaitSeconds set to 2 here and removed before the checks; the message is then
    // expected well inside the 15 s loop.
    QSettings().setValue(QStringLiteral("print/jobWaitSeconds"), 2);
    E2eWindow e2e;
    e2e.scene()->setSceneRect(0, 0, 200, 100);
    // Other dialogs are rejected; the print dialog is accepted with native output and the test's
    // queue chosen, so the job goes to that CUPS queue.
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        if (!print)
            return int(QDialog::Rejected);
        print->printer()->setOutputFormat(QPrinter::NativeFormat);
        print->printer()->setPrinterName(queue);
        return int(QDialog::Accepted);
    });
    e2e.trigger("printAct");
    QString status;
    QElapsedTimer clock;
    clock.start();
    // Polls until a message arrives, keeping the first non-empty status bar text, since later text
    // may replace it.
    while (e2e.messages.isEmpty() && clock.elapsed() < 15000) {
        QTest::qWait(100);
        if (status.isEmpty())
            status = e2e.window->statusBar()->currentMessage();
    }
    // cancel -a clears the job the window left queued before the queue is deleted.
    tool(QStringLiteral("cancel"), {"-a", queue});
    tool(QStringLiteral("lpadmin"), {"-x", queue});
    QSettings().remove(QStringLiteral("print/jobWaitSeconds"));
    QVERIFY2(status.contains(queue), qPrintable(status + e2e.messages.join(QLatin1Char('\n'))));
    // Exactly one message for the one failed job.
    QCOMPARE(e2e.messages.size(), 1);
    QVERIFY2(e2e.messages.first().contains(queue), qPrintable(e2e.messages.first()));
}

void TestPrintCommand::windowJobHasTheChosenPage_data()
{
    QTest::addColumn<int>("paper"); // QPageSize::PageSizeId
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("pageMm");
    QTest::newRow("A4") << int(QPageSize::A4) << false << QSizeF(210, 297);
    // A5 is 148 x 210 mm; landscape makes it 210 x 148.
    QTest::newRow("A5 across") << int(QPageSize::A5) << true << QSizeF(210, 148);
}

// The window's print goes out as a job of our own, its page the paper
// chosen in the dialog to the hundredth of a millimetre. Through the
// toolkit's own path the queue's filters fitted the page onto the queue's
// default paper, and the label came out a few percent large.
void TestPrintCommand::windowJobHasTheChosenPage()
{
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, pageMm);
    if (m_pdfOut.isEmpty())
        QSKIP("no cups-pdf queue in a print system of the test's own");
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    E2eWindow e2e;
    // The same 170 x 113 as design's canvas.
    e2e.scene()->setSceneRect(0, 0, 170, 113);
    // A 120 x 60 rect centred on the item's origin, which setPos puts at the scene's middle, (85,
    // 56).
    auto *code = new GraphicsOnedItem(QRect(-60, -30, 120, 60), true);
    code->value = QStringLiteral("PR-777");
    // An item read from a design keeps its colours; drawn ones are these.
    code->Tbrush = QBrush(Qt::black);
    code->Kbrush = QBrush(Qt::white);
    code->showText = false;
    code->setPos(85, 56);
    e2e.scene()->addItem(code);
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        if (!print)
            return int(QDialog::Rejected);
        QPrinter *printer = print->printer();
        printer->setOutputFormat(QPrinter::NativeFormat);
        printer->setPrinterName(m_pdfQueue);
        printer->setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        return int(QDialog::Accepted);
    });
    // Output list and last job id are read before printing so the new PDF and job can be told
    // apart.
    const QStringList before = pdfsOf(m_pdfOut);
    const int lastBefore = Cups::lastJobId(m_pdfQueue);
    e2e.trigger("printAct");
    // No message from the window means the print went through.
    QVERIFY2(e2e.messages.isEmpty(), qPrintable(e2e.messages.join(QLatin1Char('\n'))));
    const int job = Cups::lastJobId(m_pdfQueue);
    // A newer job id on the cups-pdf queue shows the window sent a job of its own to it.
    QVERIFY(job > lastBefore);

    const double pointsPerMm = 72 / 25.4;
    const QString document =
        m_cups + QStringLiteral("/spool/d%1-001").arg(job, 5, 10, QLatin1Char('0'));
    const QSizeF sent = PdfPages::mediaBox(document, 1).size() / pointsPerMm;
    // The spooled page is the chosen paper to 0.05 mm, e.g. 210 x 297 mm for A4 portrait.
    QVERIFY2(qAbs(sent.width() - pageMm.width()) <= 0.05 &&
                 qAbs(sent.height() - pageMm.height()) <= 0.05,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(sent.width()).arg(sent.height())));
    // Two decimals, e.g. media=Custom.210.00x148.00mm for A5 across.
    const QString media = QStringLiteral("media=Custom.%1x%2mm")
                              .arg(pageMm.width(), 0, 'f', 2)
                              .arg(pageMm.height(), 0, 'f', 2);
    const QStringList attributes = jobAttributes(job);
    QVERIFY2(attributes.contains(media), qPrintable(attributes.join(QLatin1Char(' '))));

    // What the queue made of it: the same paper, and the barcode reads.
    const QString pdf = queueOutput(before);
    QVERIFY(!pdf.isEmpty());
    const QSizeF page = PdfPages::mediaBox(pdf, 1).size() / pointsPerMm;
    // 0.36 mm, about one point, for cups-pdf's rounding to whole points.
    QVERIFY2(qAbs(page.width() - pageMm.width()) <= 0.36 &&
                 qAbs(page.height() - pageMm.height()) <= 0.36,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(page.width()).arg(page.height())));
    QCOMPARE(BarcodeDecoder::decode(PdfPages::rasterisePage(pdf, 300, 1)).text,
             QStringLiteral("PR-777"));
}

// Data → print records from the window: the whole run is one job of our
// own, each label on a page of the paper chosen, exactly.
void TestPrintCommand::windowRecordRunIsOneExactJob()
{
    if (m_pdfOut.isEmpty())
        QSKIP("no cups-pdf queue in a print system of the test's own");
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    E2eWindow e2e;
    // Opens design, whose merge reads rows.csv from the same folder.
    QVERIFY(e2e.window->openFile(m_design));
    auto *controller = e2e.window->findChild<MergeController *>();
    // refresh loads the records; the CSV has three.
    controller->refresh();
    QCOMPARE(controller->recordCount(), 3);
    // Accepts the print dialog with a 60 x 40 mm portrait page on the cups-pdf queue, accepts
    // RecordRunDialog as it is, and rejects any other dialog.
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
            QPrinter *printer = print->printer();
            printer->setOutputFormat(QPrinter::NativeFormat);
            printer->setPrinterName(m_pdfQueue);
            printer->setPageOrientation(QPageLayout::Portrait);
            printer->setPageSize(QPageSize(QSizeF(60, 40), QPageSize::Millimeter));
        } else if (!qobject_cast<RecordRunDialog *>(dialog)) {
            return int(QDialog::Rejected);
        }
        return int(QDialog::Accepted);
    });
    const int lastBefore = Cups::lastJobId(m_pdfQueue);
    controller->printRecords();
    QVERIFY2(e2e.messages.isEmpty(), qPrintable(e2e.messages.join(QLatin1Char('\n'))));
    const int job = Cups::lastJobId(m_pdfQueue);
    // Exactly one job more: all three records go out together.
    QCOMPARE(job, lastBefore + 1);
    const QString document =
        m_cups + QStringLiteral("/spool/d%1-001").arg(job, 5, 10, QLatin1Char('0'));
    // One page per record.
    QCOMPARE(PdfPages::pageCount(document), 3);
    const double pointsPerMm = 72 / 25.4;
    const QStringList skus{QStringLiteral("PR-101"), QStringLiteral("PR-202"),
                           QStringLiteral("PR-303")};
    for (int page = 1; page <= 3; ++page) {
        const QSizeF sent = PdfPages::mediaBox(document, page).size() / pointsPerMm;
        QVERIFY2(qAbs(sent.width() - 60) <= 0.05 && qAbs(sent.height() - 40) <= 0.05,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(sent.width()).arg(sent.height())));
        // Decoded from the spooled document, the bytes as sent, not from cups-pdf's output.
        QCOMPARE(BarcodeDecoder::decode(PdfPages::rasterisePage(document, 300, page)).text,
                 skus.at(page - 1));
    }
    // The job's media is the chosen page to two decimals.
    QVERIFY(jobAttributes(job).contains(QStringLiteral("media=Custom.60.00x40.00mm")));
}

MARQUETTA_TEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
