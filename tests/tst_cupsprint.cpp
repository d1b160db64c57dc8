/*
 * Prints a fixed label through a print queue set up by a shell script and checks the PDFs that
 * come out. initTestCase brings the queue up and takes the output directory from the script's
 * standard output. Each test then opens a MainWindow, reads the design into its active scene, adds
 * a black corner square, and routes message boxes into a list. answerPrintDialog installs an exec
 * hook that fills in the QPrintDialog's printer, triggering printAct sends the job, and lpstat is
 * polled until the job ends. New PDFs are found by comparing directory listings before and after;
 * they are then rasterised and searched for the square and both barcodes.
 */
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/designfixture.h"
#include "support/pdfpages.h"

#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "items/graphicsrectitem.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

// Printing through the real print system: a cups-pdf queue set up for the
// test run turns each job into a PDF, which is read back.
namespace
{

// A 400 x 300 point label: a Code 128 and a QR Code; the test adds a filled
// 20-point square in the top-left corner.
const QByteArray labelDesign =
    "<canvas width=\"400\" height=\"300\">\n"
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"MQ-CUPS-128\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"140\" y=\"200\" z=\"0\" "
    "width=\"220\" height=\"100\"/>\n"
    "    <twod rx=\"0.1\" ry=\"0.333333\" barcode_type=\"58\" value=\"MQ-CUPS-QR\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"320\" y=\"190\" z=\"0\" "
    "width=\"120\" height=\"120\"/>\n"
    "</canvas>\n";

const QSizeF labelSize(400, 300);
const int rasterDpi = 300;
// 300 / 25.4, about 11.81 raster pixels per millimetre.
const qreal pixelsPerMm = rasterDpi / 25.4;

QString script()
{
    // MARQUETTA_SOURCE_DIR if it is set; otherwise the parent of this source file's directory.
    const QString source = qEnvironmentVariable(
        "MARQUETTA_SOURCE_DIR", QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/..");
    return source + QStringLiteral("/scripts/print-test-queue.sh");
}

struct Run {
    // Stays -1 when the process timed out, failed to start or did not exit normally.
    int code = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    // waitForFinished is false both when the process fails to start and when it runs past 60 s;
    // either case returns code -1 with empty output.
    if (!process.waitForFinished(60000))
        return result;
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    result.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
}

// Jobs of `queue` that the print system knows, finished or not.
int jobCount(const QString &queue)
{
    const Run all = run(QStringLiteral("lpstat"), {"-W", "all", "-o", queue});
    // lpstat prints one line per job. Empty output is counted as zero, because splitting an empty
    // string would give one.
    return all.out.isEmpty() ? 0 : all.out.split(QLatin1Char('\n')).size();
}

// Waits until no job of `queue` is pending; false after a minute.
bool waitForJobs(const QString &queue)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        // An empty list of not-completed jobs means the queue is done; the check is repeated every
        // 200 ms.
        if (run(QStringLiteral("lpstat"), {"-W", "not-completed", "-o", queue}).out.isEmpty())
            return true;
        QTest::qWait(200);
    }
    return false;
}

// The bounding box of dark pixels inside `window` of `image`.
QRect darkBox(const QImage &image, const QRect &window)
{
    QRect box;
    const QRect area = window & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel is dark when its gray value is below 128. Each dark pixel is united into the
            // box, which stays empty if there are none.
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestCupsPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void printedLabelKeepsItsTrueSize_data();
    void printedLabelKeepsItsTrueSize();
    void cancelledDialogSendsNoJob();
    void unreachableQueueIsReported_data();
    void unreachableQueueIsReported();

private:
    QAction *action(const char *name) const { return window->findChild<QAction *>(name); }
    DrawView *activeView() const
    {
        QMdiSubWindow *active = window->findChild<QMdiArea *>()->activeSubWindow();
        // Null when no subwindow is active.
        return active ? qobject_cast<DrawView *>(active->widget()) : nullptr;
    }
    QStringList writtenPdfs() const
    {
        return QDir(outDir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    // The print dialog, when it comes, chooses `printerName` and the page.
    void answerPrintDialog(const QString &printerName, QPageSize::PageSizeId page,
                           QPageLayout::Orientation orientation, bool accept = true);

    QString queue;
    QString outDir;
    MainWindow *window = nullptr;
    QStringList messages;
    int printDialogs = 0;
};

void TestCupsPrint::initTestCase()
{
    // The process id in the name keeps queues of parallel runs apart.
    queue = QStringLiteral("marquetta-test-%1").arg(QCoreApplication::applicationPid());
    const Run up = run(QStringLiteral("bash"), {script(), QStringLiteral("up"), queue});
    // Exit code 2 from the script skips the whole test case; any other nonzero code fails.
    if (up.code == 2)
        QSKIP(qPrintable(QStringLiteral("the print system cannot be started: ") + up.err));
    QVERIFY2(up.code == 0, qPrintable(up.err));
    outDir = up.out;
    QVERIFY(QDir(outDir).exists());
}

void TestCupsPrint::cleanupTestCase()
{
    // outDir is set only after a successful bring-up, so a skipped or failed start is not torn
    // down.
    if (!outDir.isEmpty())
        run(QStringLiteral("bash"), {script(), QStringLiteral("down"), queue});
}

void TestCupsPrint::init()
{
    window = new MainWindow;
    window->resize(1000, 800);
    window->show();
    auto *scene = qobject_cast<DrawScene *>(activeView()->scene());
    QVERIFY(DesignFixture::read(labelDesign, *scene));
    // The scene rectangle is set to the label size after the design is read in.
    scene->setSceneRect(QRectF(QPointF(0, 0), labelSize));
    auto *corner = new GraphicsRectItem(QRect(0, 0, 20, 20), false);
    corner->brush = QBrush(Qt::black);
    corner->commitGeometry();
    corner->setPos(10, 10);
    scene->addItem(corner);
    messages.clear();
    printDialogs = 0;
    // Every message box is answered Ok, and its text is kept for the tests to check.
    ModalDialogs::setMessageHook([this](QWidget *, const QString &, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        messages << text;
        return QMessageBox::Ok;
    });
}

void TestCupsPrint::cleanup()
{
    delete window;
    window = nullptr;
    ModalDialogs::resetHooks();
}

void TestCupsPrint::answerPrintDialog(const QString &printerName, QPageSize::PageSizeId page,
                                      QPageLayout::Orientation orientation, bool accept)
{
    // Captures by value because the hook runs after this call has returned. Dialogs other than a
    // print dialog are rejected and are not counted.
    ModalDialogs::setExecHook([=](QDialog *dialog) {
        auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
        if (!printDialog)
            return int(QDialog::Rejected);
        ++printDialogs;
        QPrinter *printer = printDialog->printer();
        printer->setOutputFormat(QPrinter::NativeFormat);
        printer->setPrinterName(printerName);
        printer->setPageSize(QPageSize(page));
        printer->setPageOrientation(orientation);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
}

void TestCupsPrint::printedLabelKeepsItsTrueSize_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("pageMm");
    QTest::newRow("A5 landscape") << int(QPageSize::A5) << int(QPageLayout::Landscape)
                                  << QSizeF(210, 148);
    QTest::newRow("A4 portrait") << int(QPageSize::A4) << int(QPageLayout::Portrait)
                                 << QSizeF(210, 297);
}

void TestCupsPrint::printedLabelKeepsItsTrueSize()
{
    QFETCH(int, page);
    QFETCH(int, orientation);
    QFETCH(QSizeF, pageMm);
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    const QStringList before = writtenPdfs();
    answerPrintDialog(queue, QPageSize::PageSizeId(page), QPageLayout::Orientation(orientation));
    action("printAct")->trigger();
    QCOMPARE(printDialogs, 1);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY(waitForJobs(queue));
    QStringList written = writtenPdfs();
    for (const QString &name : before)
        written.removeAll(name);
    QCOMPARE(written.size(), 1);
    const QString pdf = QDir(outDir).filePath(written.first());

    // The page the dialog chose. The print system may hand a landscape page
    // over as the portrait sheet it is fed as, with the content turned.
    const QSizeF pagePoints = PdfPages::pageSize(pdf);
    // Both sizes are brought to portrait form, so either orientation of the PDF page can match the
    // chosen page within 1.5 points. For A5 that is 148 x 210 mm, or about 419.5 x 595.3 points.
    const QSizeF sheet =
        pagePoints.width() > pagePoints.height() ? pagePoints.transposed() : pagePoints;
    const QSizeF expectedSheet = pageMm.width() > pageMm.height() ? pageMm.transposed() : pageMm;
    QVERIFY2(
        qAbs(sheet.width() - expectedSheet.width() / 25.4 * 72) < 1.5 &&
            qAbs(sheet.height() - expectedSheet.height() / 25.4 * 72) < 1.5,
        qPrintable(QStringLiteral("%1 x %2 pt").arg(pagePoints.width()).arg(pagePoints.height())));
    // Turned when the PDF page's orientation differs from the orientation chosen in the dialog.
    const bool turned =
        (pagePoints.width() > pagePoints.height()) != (pageMm.width() > pageMm.height());

    // The label at true size in the middle of the page: its corner square
    // (20 points from the label's corner) within half a millimetre.
    const QImage sheetRaster = PdfPages::rasterise(pdf, rasterDpi);
    QVERIFY(!sheetRaster.isNull());
    // 400 x 300 points is about 141.1 x 105.8 mm. On A5 landscape that puts the centred label's
    // corner at about (34.4, 21.1) mm.
    const QSizeF labelMm = labelSize / 72 * 25.4;
    const QPointF labelCorner((pageMm.width() - labelMm.width()) / 2,
                              (pageMm.height() - labelMm.height()) / 2);
    // 20 points is about 7.06 mm, or about 83.3 pixels at 300 dpi.
    const qreal squareMm = 20 / 72.0 * 25.4;
    const QRectF expected(labelCorner * pixelsPerMm, QSizeF(squareMm, squareMm) * pixelsPerMm);
    // A margin of 60 pixels, about 5 mm, around the expected square.
    const QRect searched = expected.toRect().adjusted(-60, -60, 60, 60);
    // A turned page is turned back whichever way puts the square near its place.
    QImage raster = sheetRaster;
    if (turned) {
        // Tries 90 degrees first. If the square is not found there, the -90 rotation is kept
        // whether or not it finds the square.
        for (int angle : {90, -90}) {
            raster = sheetRaster.transformed(QTransform().rotate(angle));
            if (!darkBox(raster, searched).isEmpty())
                break;
        }
    }
    if (!qEnvironmentVariableIsEmpty("MARQUETTA_PRINTED_PAGE"))
        raster.save(qEnvironmentVariable("MARQUETTA_PRINTED_PAGE"));
    const QRect found = darkBox(raster, searched);
    // Half a millimetre, about 5.9 pixels. QRect's right and bottom are inclusive, so 1 is added
    // before comparing with the float rectangle's edges.
    const qreal tolerance = 0.5 * pixelsPerMm;
    QVERIFY2(qAbs(found.left() - expected.left()) <= tolerance &&
                 qAbs(found.top() - expected.top()) <= tolerance &&
                 qAbs(found.right() + 1 - expected.right()) <= tolerance &&
                 qAbs(found.bottom() + 1 - expected.bottom()) <= tolerance,
             qPrintable(QStringLiteral("square at %1,%2 %3x%4 px, expected %5,%6 %7x%8")
                            .arg(found.left())
                            .arg(found.top())
                            .arg(found.width())
                            .arg(found.height())
                            .arg(expected.left())
                            .arg(expected.top())
                            .arg(expected.width())
                            .arg(expected.height())));

    // Both barcodes read back from the printed page.
    const QPointF origin = labelCorner * pixelsPerMm;
    const qreal perPoint = rasterDpi / 72.0;
    // Each window is centred on the x and y the design gives the barcode and is 20 points larger
    // than its width and height. For example, Code 128 at (140, 200), 220 x 100, gives 20 to 260
    // by 140 to 260 points.
    const QRect code128 =
        QRectF(origin + QPointF(20, 140) * perPoint, QSizeF(240, 120) * perPoint).toRect();
    const QRect qr =
        QRectF(origin + QPointF(250, 120) * perPoint, QSizeF(140, 140) * perPoint).toRect();
    QCOMPARE(BarcodeDecoder::decode(raster.copy(code128)).text, QStringLiteral("MQ-CUPS-128"));
    QCOMPARE(BarcodeDecoder::decode(raster.copy(qr)).text, QStringLiteral("MQ-CUPS-QR"));
}

void TestCupsPrint::cancelledDialogSendsNoJob()
{
    // The job count before the cancelled print, for comparison afterwards.
    const int jobs = jobCount(queue);
    const QStringList before = writtenPdfs();
    answerPrintDialog(queue, QPageSize::A5, QPageLayout::Landscape, false);
    action("printAct")->trigger();
    QCOMPARE(printDialogs, 1);
    QVERIFY(waitForJobs(queue));
    QCOMPARE(jobCount(queue), jobs);
    QCOMPARE(writtenPdfs(), before);
    QVERIFY(messages.isEmpty());
}

void TestCupsPrint::unreachableQueueIsReported_data()
{
    QTest::addColumn<bool>("removed"); // else stopped
    QTest::newRow("queue stopped") << false;
    QTest::newRow("queue removed after it was chosen") << true;
}

void TestCupsPrint::unreachableQueueIsReported()
{
    QFETCH(bool, removed);
    const QString other = queue + QStringLiteral("-other");
    const Run up = run(QStringLiteral("bash"), {script(), QStringLiteral("up"), other});
    QVERIFY2(up.code == 0, qPrintable(up.err));
    // cupsdisable stops the queue, so the job cannot be printed.
    if (!removed)
        QCOMPARE(run(QStringLiteral("cupsdisable"), {other}).code, 0);
    answerPrintDialog(other, QPageSize::A5, QPageLayout::Landscape);
    if (removed) {
        // The queue goes away between the dialog and the printing.
        ModalDialogs::ExecHook choose = [&](QDialog *dialog) {
            auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
            ++printDialogs;
            printDialog->printer()->setOutputFormat(QPrinter::NativeFormat);
            printDialog->printer()->setPrinterName(other);
            // Deletes the queue inside the dialog, after the printer name has been set and before
            // the dialog reports acceptance.
            run(QStringLiteral("lpadmin"), {"-x", other});
            return int(QDialog::Accepted);
        };
        ModalDialogs::setExecHook(choose);
    }
    action("printAct")->trigger();
    // Read before teardown; a removed queue has no jobs to count.
    const int jobs = removed ? 0 : jobCount(other);
    run(QStringLiteral("bash"), {script(), QStringLiteral("down"), other});
    QCOMPARE(printDialogs, 1);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).contains(other), qPrintable(messages.at(0)));
    // In both rows no job may remain, and exactly one message must name the unreachable queue.
    QCOMPARE(jobs, 0);
}

MARQUETTA_TEST_MAIN(TestCupsPrint)
#include "tst_cupsprint.moc"
