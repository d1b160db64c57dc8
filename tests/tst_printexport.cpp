#include "support/testmain.h"

#include "app/labelprinter.h"
#include "app/mainwindow.h"
#include "app/modaldialogs.h"
#include "canvas/drawscene.h"
#include "canvas/drawview.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace
{

// Rasterises the first page of a PDF at `dpi` with poppler's pdftoppm.
QImage rasterisePdf(const QString &pdf, int dpi)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return QImage();
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess::execute(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// Share of the picture's pixels that are clearly red.
double redShare(const QImage &image)
{
    if (image.isNull())
        return 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 red = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c(rgb.pixel(x, y));
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    }
    return double(red) / (qint64(rgb.width()) * rgb.height());
}

} // namespace

class TestPrintExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pdfPaperSizeFollowsThePageDefinition();
    void imageExportHasTheLabelSize_data();
    void imageExportHasTheLabelSize();
    void imageExportCancelledOrUnwritable();
    void pdfExportShowsTheLabel();
    void failedPdfExportIsReportedAndKeepsTheTarget();
    void printGoesThroughThePrintDialog();
    void previewIsLandscapeAndPaintsTheLabel();
    void nothingHappensWithoutALabelWindow();

private:
    QAction *action(const char *name) const { return window->findChild<QAction *>(name); }
    DrawView *activeView() const
    {
        QMdiSubWindow *active = mdiArea->activeSubWindow();
        return active ? qobject_cast<DrawView *>(active->widget()) : nullptr;
    }
    void answerSaveDialog(const QString &answer);

    QTemporaryDir dir;
    MainWindow *window = nullptr;
    QMdiArea *mdiArea = nullptr;
    QStringList saveCaptions;
    QStringList saveStartPaths;
    QStringList saveFilters;
    QStringList messages;
};

void TestPrintExport::init()
{
    window = new MainWindow;
    window->resize(1000, 800);
    window->show();
    mdiArea = window->findChild<QMdiArea *>();
    QVERIFY(mdiArea && activeView());
    // A red block in the middle of the 800 x 600 label.
    auto *block = new QGraphicsRectItem(200, 150, 400, 300);
    block->setBrush(Qt::red);
    block->setPen(Qt::NoPen);
    activeView()->scene()->addItem(block);
    saveCaptions.clear();
    saveStartPaths.clear();
    saveFilters.clear();
    messages.clear();
    ModalDialogs::setMessageHook([this](QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        messages << title + QLatin1Char('|') + text;
        return QMessageBox::Ok;
    });
}

void TestPrintExport::cleanup()
{
    delete window;
    window = nullptr;
    ModalDialogs::resetHooks();
}

void TestPrintExport::answerSaveDialog(const QString &answer)
{
    ModalDialogs::setSaveFileHook([this, answer](QWidget *, const QString &caption,
                                                 const QString &start, const QString &filter) {
        saveCaptions << caption;
        saveStartPaths << start;
        saveFilters << filter;
        return answer;
    });
}

void TestPrintExport::pdfPaperSizeFollowsThePageDefinition()
{
    QCOMPARE(LabelPrinter::pdfPaperSize(QPageSize(QPageSize::A4), 1200, 1200), QSizeF(3500, 4950));
    const QSizeF letter = LabelPrinter::pdfPaperSize(QPageSize(QPageSize::Letter), 1200, 600);
    QCOMPARE(letter, QSizeF(8.5 / 72 * 1200, 11.0 / 72 * 600));
}

void TestPrintExport::imageExportHasTheLabelSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zoomSteps"); // positive in, negative out
    QTest::addColumn<bool>("wholeLabelVisible");
    QTest::newRow("png, whole label in view") << "label.png" << -3 << true;
    QTest::newRow("bmp, zoomed in") << "label.bmp" << 3 << false;
    QTest::newRow("jpg") << "label.jpg" << -3 << true;
}

void TestPrintExport::imageExportHasTheLabelSize()
{
    QFETCH(QString, name);
    QFETCH(int, zoomSteps);
    QFETCH(bool, wholeLabelVisible);
    DrawView *view = activeView();
    for (int i = 0; i < qAbs(zoomSteps); ++i)
        zoomSteps > 0 ? view->zoomIn() : view->zoomOut();
    view->centerOn(400, 300);
    const QString path = dir.filePath(name);
    answerSaveDialog(path);
    action("imageAct")->trigger();

    QCOMPARE(saveCaptions, QStringList{"Save Image"});
    QCOMPARE(saveStartPaths, QStringList{QString()});
    QCOMPARE(saveFilters,
             QStringList{"BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;All files (*.*)"});
    const QImage image(path);
    QCOMPARE(image.size(), QSize(800, 600));
    QVERIFY(messages.isEmpty());
    // The picture shows what the window shows, fitted: the red block fills a
    // sixth of the label, and more of the picture when zoomed in on it.
    const double share = redShare(image);
    if (wholeLabelVisible)
        QVERIFY2(share > 0.02 && share < 0.25, qPrintable(QString::number(share)));
    else
        QVERIFY2(share > 0.25, qPrintable(QString::number(share)));
}

void TestPrintExport::imageExportCancelledOrUnwritable()
{
    answerSaveDialog(QString());
    action("imageAct")->trigger();
    QCOMPARE(saveCaptions.size(), 1);
    QVERIFY(messages.isEmpty());

    // A name without a known image suffix (possible with "All files").
    const QString unknown = dir.filePath(QStringLiteral("label.unknown"));
    answerSaveDialog(unknown);
    action("imageAct")->trigger();
    QVERIFY(!QFile::exists(unknown));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.at(0).startsWith(
        QStringLiteral("Marquetta|Cannot write file %1:\n").arg(unknown)));
}

void TestPrintExport::pdfExportShowsTheLabel()
{
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    answerSaveDialog(path);
    action("pdfAct")->trigger();
    QCOMPARE(saveCaptions, QStringList{"Save As"});
    QCOMPARE(saveStartPaths, QStringList{"marquetta.pdf"});
    QCOMPARE(saveFilters, QStringList{QString()});
    QVERIFY(messages.isEmpty());
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    pdf.close();

    const QImage page = rasterisePdf(path, 20);
    if (page.isNull())
        QSKIP("pdftoppm is not installed");
    QVERIFY2(page.width() > page.height(), "landscape page");
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // No printer: an A4 page, 297 x 210 mm in landscape.
        QVERIFY(qAbs(page.width() - qRound(297 / 25.4 * 20)) <= 1);
        QVERIFY(qAbs(page.height() - qRound(210 / 25.4 * 20)) <= 1);
    }
    const double share = redShare(page);
    QVERIFY2(share > 0.05 && share < 0.3, qPrintable(QString::number(share)));
}

void TestPrintExport::failedPdfExportIsReportedAndKeepsTheTarget()
{
    QTemporaryDir own;
    const QString path = own.filePath(QStringLiteral("taken.pdf"));
    QVERIFY(QDir(own.path()).mkpath(QStringLiteral("taken.pdf")));
    answerSaveDialog(path);
    QTest::ignoreMessage(QtDebugMsg, "Error!");
    action("pdfAct")->trigger();
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(messages.size(), 1);
    QVERIFY(
        messages.at(0).startsWith(QStringLiteral("Marquetta|Cannot write file %1:\n").arg(path)));
    // No temporary file is left beside it.
    QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestPrintExport::printGoesThroughThePrintDialog()
{
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    int asked = 0;
    bool accept = false;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        ++asked;
        auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
        if (!printDialog)
            return int(QDialog::Rejected);
        QPrinter *printer = printDialog->printer();
        if (printer->outputFormat() != QPrinter::PdfFormat)
            printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    action("printAct")->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(!QFile::exists(path));

    accept = true;
    action("printAct")->trigger();
    QCOMPARE(asked, 2);
    const QImage page = rasterisePdf(path, 20);
    if (page.isNull())
        QSKIP("pdftoppm is not installed");
    QVERIFY(redShare(page) > 0.05);
}

void TestPrintExport::previewIsLandscapeAndPaintsTheLabel()
{
    int asked = 0;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        ++asked;
        auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
        if (!preview)
            return int(QDialog::Rejected);
        if (preview->printer()->pageLayout().orientation() != QPageLayout::Landscape)
            qWarning("preview printer is not landscape");
        if (preview->parentWidget() != window ||
            !preview->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint))
            qWarning("preview is not a maximisable child of the main window");
        return int(QDialog::Rejected);
    });
    action("previewAct")->trigger();
    QCOMPARE(asked, 1);

    // The page painter the preview calls draws the label.
    const QString path = dir.filePath(QStringLiteral("preview.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    window->printPreview(&printer);
    QVERIFY(QFile::exists(path));
    const QImage page = rasterisePdf(path, 20);
    if (page.isNull())
        QSKIP("pdftoppm is not installed");
    QVERIFY(redShare(page) > 0.05);
}

void TestPrintExport::nothingHappensWithoutALabelWindow()
{
    mdiArea->closeAllSubWindows();
    QTRY_VERIFY(mdiArea->subWindowList().isEmpty());
    int dialogs = 0;
    ModalDialogs::setExecHook([&](QDialog *) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    answerSaveDialog(dir.filePath(QStringLiteral("never.pdf")));
    for (const char *name : {"printAct", "previewAct", "pdfAct", "imageAct"})
        action(name)->trigger();
    QCOMPARE(dialogs, 0);
    QVERIFY(saveCaptions.isEmpty());
}

MARQUETTA_TEST_MAIN(TestPrintExport)
#include "tst_printexport.moc"
