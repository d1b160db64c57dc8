#include "support/testmain.h"

#include "support/pdfpages.h"

#include "app/labelprinter.h"
#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QComboBox>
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

    void pdfPageIsTheLabel_data();
    void pdfPageIsTheLabel();
    void imageExportHasTheLabelSize_data();
    void imageExportHasTheLabelSize();
    void imageExportCancelledOrUnwritable();
    void pdfExportShowsTheLabel();
    void failedPdfExportIsReportedAndKeepsTheTarget();
    void printGoesThroughThePrintDialog();
    void printOnASmallerPageWarns_data();
    void printOnASmallerPageWarns();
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

void TestPrintExport::pdfPageIsTheLabel_data()
{
    QTest::addColumn<QSizeF>("label");
    QTest::newRow("800 x 600, wider than tall") << QSizeF(800, 600);
    QTest::newRow("portrait") << QSizeF(300, 500);
    QTest::newRow("100 x 50 mm") << QSizeF(100 / 25.4 * 72, 50 / 25.4 * 72);
}

// The page is the label at scale 1, whatever printer is the default: a
// filled 20-point square in the label's top-left corner lands on the page's
// top-left corner, 20 points wide.
void TestPrintExport::pdfPageIsTheLabel()
{
    QFETCH(QSizeF, label);
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    DrawScene *scene = qobject_cast<DrawScene *>(activeView()->scene());
    scene->setSceneRect(QRectF(QPointF(0, 0), label));
    auto *corner = new QGraphicsRectItem(0, 0, 20, 20);
    corner->setBrush(Qt::black);
    corner->setPen(Qt::NoPen);
    scene->addItem(corner);
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    answerSaveDialog(path);
    action("pdfAct")->trigger();
    QVERIFY(messages.isEmpty());

    const QSizeF page = PdfPages::pageSize(path);
    // Rounded up to whole points, as PDF pages are kept.
    QVERIFY2(page.width() >= label.width() - 0.01 && page.width() < label.width() + 1 &&
                 page.height() >= label.height() - 0.01 && page.height() < label.height() + 1,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    // At 144 dpi a point is two pixels.
    const QImage raster = PdfPages::rasterise(path, 144);
    QVERIFY(qAbs(raster.width() - label.width() * 2) <= 2);
    QCOMPARE(QColor(raster.pixel(1, 1)), QColor(Qt::black));
    QCOMPARE(QColor(raster.pixel(38, 38)), QColor(Qt::black));
    QCOMPARE(QColor(raster.pixel(42, 42)), QColor(Qt::white));
    QCOMPARE(QColor(raster.pixel(raster.width() - 2, raster.height() - 2)), QColor(Qt::white));
}

void TestPrintExport::imageExportHasTheLabelSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zoomSteps"); // positive in, negative out
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("size");
    QTest::newRow("png, whole label in view") << "label.png" << -3 << 72 << QSize(800, 600);
    QTest::newRow("bmp, zoomed in") << "label.bmp" << 3 << 72 << QSize(800, 600);
    QTest::newRow("jpg, 300 dpi") << "label.jpg" << -3 << 300 << QSize(3334, 2500);
    QTest::newRow("bmp, 150 dpi, zoomed in") << "label.bmp" << 3 << 150 << QSize(1667, 1250);
}

void TestPrintExport::imageExportHasTheLabelSize()
{
    QFETCH(QString, name);
    QFETCH(int, zoomSteps);
    QFETCH(int, dpi);
    QFETCH(QSize, size);
    DrawView *view = activeView();
    for (int i = 0; i < qAbs(zoomSteps); ++i)
        zoomSteps > 0 ? view->zoomIn() : view->zoomOut();
    view->centerOn(400, 300);
    const QString path = dir.filePath(name);
    answerSaveDialog(path);
    QStringList offered;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        auto *box = dialog->findChild<QComboBox *>(QStringLiteral("resolutionBox"));
        if (!box)
            return int(QDialog::Rejected);
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemData(i).toString();
        box->setCurrentIndex(box->findData(dpi));
        return int(QDialog::Accepted);
    });
    action("imageAct")->trigger();

    QCOMPARE(saveCaptions, QStringList{QStringLiteral("保存图片")});
    // Exports are proposed under the label's own name.
    QCOMPARE(saveStartPaths.size(), 1);
    QVERIFY(saveStartPaths.first().endsWith(QStringLiteral(".png")));
    QCOMPARE(saveFilters, QStringList{QStringLiteral(
                              "BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;所有文件 (*.*)")});
    QCOMPARE(offered, QStringList({"72", "150", "300", "600"}));
    const QImage image(path);
    QCOMPARE(image.size(), size);
    QVERIFY(messages.isEmpty());
    // The whole label whatever the window shows: the red block is a quarter
    // of it.
    const double share = redShare(image);
    QVERIFY2(qAbs(share - 0.25) < 0.01, qPrintable(QString::number(share)));
    if (!name.endsWith(QLatin1String(".jpg")))
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), dpi);
}

void TestPrintExport::imageExportCancelledOrUnwritable()
{
    int resolutionAsked = 0;
    bool acceptResolution = false;
    ModalDialogs::setExecHook([&](QDialog *) {
        ++resolutionAsked;
        return int(acceptResolution ? QDialog::Accepted : QDialog::Rejected);
    });
    answerSaveDialog(QString());
    action("imageAct")->trigger();
    QCOMPARE(saveCaptions.size(), 1);
    QCOMPARE(resolutionAsked, 0);
    QVERIFY(messages.isEmpty());

    // Cancelling the resolution writes nothing.
    const QString cancelled = dir.filePath(QStringLiteral("cancelled.png"));
    answerSaveDialog(cancelled);
    action("imageAct")->trigger();
    QCOMPARE(resolutionAsked, 1);
    QVERIFY(!QFile::exists(cancelled));
    QVERIFY(messages.isEmpty());
    acceptResolution = true;

    // A name without a known image suffix (possible with "All files").
    const QString unknown = dir.filePath(QStringLiteral("label.unknown"));
    answerSaveDialog(unknown);
    action("imageAct")->trigger();
    QVERIFY(!QFile::exists(unknown));
    QCOMPARE(messages.size(), 1);
    QVERIFY(
        messages.at(0).startsWith(QStringLiteral("Marquetta|无法写入文件 %1：\n").arg(unknown)));
}

void TestPrintExport::pdfExportShowsTheLabel()
{
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    answerSaveDialog(path);
    action("pdfAct")->trigger();
    QCOMPARE(saveCaptions, QStringList{QStringLiteral("另存为")});
    QCOMPARE(saveStartPaths.size(), 1);
    QVERIFY(saveStartPaths.first().endsWith(QStringLiteral(".pdf")));
    QVERIFY(!saveStartPaths.first().endsWith(QStringLiteral("marquetta.pdf")));
    QCOMPARE(saveFilters, QStringList{QString()});
    QVERIFY(messages.isEmpty());
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    pdf.close();

    const QImage page = PdfPages::rasterise(path, 18);
    if (page.isNull())
        QSKIP("pdftoppm is not installed");
    // The page is the 800 x 600 label; the red block is a quarter of it.
    QCOMPARE(page.size(), QSize(200, 150));
    const double share = redShare(page);
    QVERIFY2(qAbs(share - 0.25) < 0.02, qPrintable(QString::number(share)));
}

void TestPrintExport::failedPdfExportIsReportedAndKeepsTheTarget()
{
    QTemporaryDir own;
    const QString path = own.filePath(QStringLiteral("taken.pdf"));
    QVERIFY(QDir(own.path()).mkpath(QStringLiteral("taken.pdf")));
    answerSaveDialog(path);
    action("pdfAct")->trigger();
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.at(0).startsWith(QStringLiteral("Marquetta|无法写入文件 %1：\n").arg(path)));
    // No temporary file is left beside it.
    QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestPrintExport::printGoesThroughThePrintDialog()
{
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    int asked = 0;
    bool accept = false;
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        ++asked;
        auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
        if (!printDialog)
            return int(QDialog::Rejected);
        QPrinter *printer = printDialog->printer();
        offered = printer->pageLayout().orientation();
        if (printer->outputFormat() != QPrinter::PdfFormat)
            printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::A3));
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    action("printAct")->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(!QFile::exists(path));
    // The dialog starts in the label's orientation.
    QCOMPARE(offered, QPageLayout::Landscape);

    accept = true;
    action("printAct")->trigger();
    QCOMPARE(asked, 2);
    QVERIFY(messages.isEmpty());
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    // A3 landscape, the 800 x 600 label at true size in the middle: the red
    // block (400 x 300 points) keeps its size.
    const QSizeF page = PdfPages::pageSize(path);
    QVERIFY(qAbs(page.width() - 420 / 25.4 * 72) < 1 && qAbs(page.height() - 297 / 25.4 * 72) < 1);
    const QImage raster = PdfPages::rasterise(path, 18);
    const double expected = 100.0 * 75 / (raster.width() * raster.height());
    QVERIFY2(qAbs(redShare(raster) - expected) < 0.01,
             qPrintable(QString::number(redShare(raster))));
    const QPoint middle(raster.width() / 2, raster.height() / 2);
    QVERIFY(QColor(raster.pixel(middle)).red() > 200 && QColor(raster.pixel(middle)).green() < 60);
}

void TestPrintExport::printOnASmallerPageWarns_data()
{
    QTest::addColumn<bool>("printAnyway");
    QTest::newRow("printed anyway, cut off") << true;
    QTest::newRow("cancelled at the warning") << false;
}

void TestPrintExport::printOnASmallerPageWarns()
{
    QFETCH(bool, printAnyway);
    const QString path = dir.filePath(QStringLiteral("small.pdf"));
    QFile::remove(path);
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        QPrinter *printer = qobject_cast<QPrintDialog *>(dialog)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::A6));
        printer->setPageOrientation(QPageLayout::Landscape);
        return int(QDialog::Accepted);
    });
    ModalDialogs::setMessageHook([&](QWidget *, const QString &, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton) {
        messages << text;
        if (!buttons.testFlag(QMessageBox::Cancel))
            qWarning("the warning offers no way out");
        return printAnyway ? QMessageBox::Ok : QMessageBox::Cancel;
    });
    action("printAct")->trigger();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).contains(QStringLiteral("裁掉")), qPrintable(messages.at(0)));
    QCOMPARE(QFile::exists(path), printAnyway);
    if (!printAnyway || !PdfPages::available())
        return;
    // A6 landscape (148 x 105 mm) shows the middle of the label at true
    // size: all of it inside the red block.
    const QImage raster = PdfPages::rasterise(path, 18);
    QVERIFY2(redShare(raster) > 0.9, qPrintable(QString::number(redShare(raster))));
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
    const QImage page = PdfPages::rasterise(path, 20);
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

MARQUETTA_TEST_MAIN_WITH_DIAGNOSTICS(TestPrintExport)
#include "tst_printexport.moc"
