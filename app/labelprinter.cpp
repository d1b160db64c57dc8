#include "app/labelprinter.h"

#include "canvas/scenestock.h"
#include "output/stocklayout.h"

#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/pagelayout.h"
#include "output/pagemarks.h"
#include "output/pdfpagebox.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace LabelPrinter
{
namespace
{

const char proofKey[] = "print/gridAndGuides";

struct OptionSetting {
    PrintOption option;
    const char *key;
    bool byDefault;
};

const OptionSetting optionSettings[] = {
    {PrintOption::Outlines, "print/labelOutlines", false},
    {PrintOption::CropMarks, "print/cropMarks", false},
    {PrintOption::Mirrored, "print/mirrored", false},
    {PrintOption::AlignDots, DotAlignment::settingsKey, true},
};

const OptionSetting &settingOf(PrintOption option)
{
    for (const OptionSetting &setting : optionSettings) {
        if (setting.option == option)
            return setting;
    }
    return optionSettings[0];
}

// The settings' marks and the label's shape, for any output.
PageOptions markOptions(QGraphicsScene *scene)
{
    PageOptions page;
    page.outlines = printOption(PrintOption::Outlines);
    page.cropMarks = printOption(PrintOption::CropMarks);
    page.mirrored = printOption(PrintOption::Mirrored);
    if (const std::optional<LabelStock> stock = SceneStock::stock(scene)) {
        page.shape = stock->shape;
        page.cornerRadius = stock->cornerRadius;
    }
    return page;
}

void useStockPage(QPrinter &printer, const LabelStock &stock)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(
        QPageSize(stock.pageSize(), QPageSize::Millimeter, stock.name, QPageSize::ExactMatch));
}

QString tr(const char *text)
{
    return QCoreApplication::translate("LabelPrinter", text);
}

// A PDF printed to a file gets the exact page size, as the PDF export
// does (see output/pdfpagebox.h).
bool exactFilePage(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return true;
    QSizeF exact = PdfPageBox::exactPoints(printer.pageLayout().pageSize());
    if (printer.pageLayout().orientation() == QPageLayout::Landscape)
        exact.transpose();
    QString ignored; // the caller reports that the label was not printed
    return PdfPageBox::correctFile(printer.outputFileName(), exact, &ignored);
}

// Starts `painter` on a whole page of `stock` at the canvas's resolution,
// for the test pages that show the stock itself.
bool beginStockPage(QPrinter &printer, const LabelStock &stock, QPainter &painter)
{
    useStockPage(printer, stock);
    printer.setFullPage(true);
    printer.setResolution(LabelRenderer::canvasDotsPerInch());
    return painter.begin(&printer);
}

} // namespace

bool proofPrinting()
{
    return QSettings().value(QLatin1String(proofKey), false).toBool();
}

void setProofPrinting(bool on)
{
    QSettings().setValue(QLatin1String(proofKey), on);
}

bool printOption(PrintOption option)
{
    const OptionSetting &setting = settingOf(option);
    return QSettings().value(QLatin1String(setting.key), setting.byDefault).toBool();
}

void setPrintOption(PrintOption option, bool on)
{
    QSettings().setValue(QLatin1String(settingOf(option).key), on);
}

LabelStock stockOf(QGraphicsScene *scene)
{
    if (const std::optional<LabelStock> stock = SceneStock::stock(scene))
        return *stock;
    const QSizeF size = scene->sceneRect().size() / LabelStock::pointsPerMillimetre;
    return LabelStock::roll(QString(), size.width(), size.height());
}

qreal printerDotsPerInch(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return 0;
    // Printing paints at the canvas's resolution (see printJob); the
    // printer's own is then asked of a fresh printer of the same name.
    if (printer.resolution() != LabelRenderer::canvasDotsPerInch())
        return printer.resolution();
    QPrinter probe(QPrinter::HighResolution);
    probe.setPrinterName(printer.printerName());
    return probe.resolution();
}

PageOptions pageOptions(QGraphicsScene *scene, const QPrinter &printer)
{
    PageOptions page = markOptions(scene);
    if (printer.outputFormat() != QPrinter::PdfFormat)
        page.calibration = PrinterCalibration::load(printer.printerName());
    if (printOption(PrintOption::AlignDots))
        page.dots.dotsPerInch = printerDotsPerInch(printer);
    return page;
}

std::vector<DotGrid::Snap> dotSnaps(QGraphicsScene *scene, qreal dotsPerInch)
{
    std::vector<DotGrid::Snap> snaps;
    if (!(dotsPerInch > 0))
        return snaps;
    // A picture of one pixel: the barcodes are laid out and snapped as for
    // the printer, and nothing much is painted.
    const int canvasDpi = LabelRenderer::canvasDotsPerInch();
    QImage probe(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(canvasDpi / 0.0254);
    probe.setDotsPerMeterX(dotsPerMeter);
    probe.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&probe);
    const LabelRenderer renderer(scene);
    RenderContext context = renderer.outputContext();
    context.dots = DotGrid::Device{dotsPerInch / canvasDpi, &snaps};
    renderer.paint(&painter, canvasDpi, context);
    return snaps;
}

QString dotWarning(const std::vector<DotGrid::Snap> &snaps)
{
    QStringList lines;
    for (const DotGrid::Snap &snap : snaps) {
        if (snap.tooFine())
            lines << tr("The modules of barcode \"%1\" are only %2 printer dot wide (2 or more "
                        "read reliably).")
                         .arg(snap.content)
                         .arg(snap.snappedDots);
        else if (snap.resized())
            lines << tr("Snapping barcode \"%1\" to the printer's dots changes its size by %2%.")
                         .arg(snap.content)
                         .arg(100.0 * qAbs(snap.snappedDots - snap.moduleDots) / snap.moduleDots, 0,
                              'f', 1);
    }
    return lines.join(QLatin1Char('\n'));
}

LabelRenderer::Options outputOptions()
{
    LabelRenderer::Options options;
    options.editingAids = proofPrinting();
    return options;
}

void prepareForLabel(QPrinter &printer, const QSizeF &labelSize)
{
    printer.setPageOrientation(labelSize.width() > labelSize.height() ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}

QSizeF pageSize(const QPrinter &printer)
{
    return printer.pageLayout().fullRect(QPageLayout::Point).size();
}

bool labelFitsPage(const QPrinter &printer, const QSizeF &labelSize)
{
    return SingleLabelLayout::fitsOnPage(labelSize, pageSize(printer));
}

bool printerReady(const QPrinter &printer, QString *problem)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return true;
    const QString name = printer.printerName();
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    QString message;
    if (name.isEmpty() || info.isNull())
        message = tr("The printer \"%1\" cannot be reached; the label was not printed.").arg(name);
    else if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted)
        message = tr("The printer \"%1\" is stopped; the label was not printed.").arg(name);
    if (message.isEmpty())
        return true;
    if (problem)
        *problem = message;
    return false;
}

bool printJob(const LabelJob &job, QPrinter &printer)
{
    // The painter then starts at the paper's corner, so centring the label
    // on the page needs no knowledge of the printer's margins.
    printer.setFullPage(true);
    printer.setResolution(LabelRenderer::canvasDotsPerInch());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool painted =
        paintLabelJob(painter, printer, pageSize(printer), printer.resolution(), job);
    return painter.end() && painted;
}

bool printLabel(QGraphicsScene *scene, QPrinter &printer, int firstPosition)
{
    const LabelRenderer renderer(scene, outputOptions());
    // A label with stock prints on the stock's page: a roll's label, a
    // sheet's paper with the label in its places.
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    const SingleLabelLayout single;
    const StockLayout onStock(stock.value_or(LabelStock()), firstPosition);
    if (stock)
        useStockPage(printer, *stock);
    LabelJob job;
    job.renderer = &renderer;
    job.layout = stock ? static_cast<const PageLayout *>(&onStock) : &single;
    job.page = pageOptions(scene, printer);
    // On a sheet the copies fill its places, one after the other, rather
    // than repeating a whole sheet for each.
    const int copies = printer.copyCount();
    const bool copiesOnSheet = stock && stock->kind == LabelStock::Sheet && copies > 1;
    if (copiesOnSheet) {
        job.labelCount = copies;
        printer.setCopyCount(1);
    }
    const bool printed = printJob(job, printer) && exactFilePage(printer);
    if (copiesOnSheet)
        printer.setCopyCount(copies);
    return printed;
}

bool printCalibrationPage(QPrinter &printer, const LabelStock &stock,
                          const PrinterCalibration &calibration)
{
    QPainter painter;
    if (!beginStockPage(printer, stock, painter))
        return false;
    const qreal dotsPerInch = printer.resolution();
    painter.setWorldTransform(calibration.pageTransform(dotsPerInch));
    const QString caption = tr("%1\nOffset X %2 mm, Y %3 mm, scale %4%")
                                .arg(printer.printerName())
                                .arg(calibration.offsetX, 0, 'f', 2)
                                .arg(calibration.offsetY, 0, 'f', 2)
                                .arg(calibration.scale * 100, 0, 'f', 2);
    PageMarks::paintCalibrationPage(painter, stock, caption,
                                    dotsPerInch / LabelRenderer::pointsPerInch);
    return painter.end();
}

bool printOutlinePage(QPrinter &printer, const LabelStock &stock)
{
    QPainter painter;
    if (!beginStockPage(printer, stock, painter))
        return false;
    const qreal dotsPerInch = printer.resolution();
    if (printer.outputFormat() != QPrinter::PdfFormat)
        painter.setWorldTransform(
            PrinterCalibration::load(printer.printerName()).pageTransform(dotsPerInch));
    PageMarks::paintOutlinePage(painter, stock, stock.description(),
                                dotsPerInch / LabelRenderer::pointsPerInch);
    return painter.end() && exactFilePage(printer);
}

bool exportPdf(QGraphicsScene *scene, const QString &path, QString *errorString,
               LabelRenderer::Options options, const PageOptions &page)
{
    // A label with stock is placed on the stock's page; one without fills
    // a page of its own size.
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    const SingleLabelLayout single;
    const StockLayout onStock(stock.value_or(LabelStock()));
    const LabelRenderer renderer(scene, options);
    LabelJob job;
    job.renderer = &renderer;
    job.layout = stock ? static_cast<const PageLayout *>(&onStock) : &single;
    job.page = page;
    return LabelFiles::writePdf(job, path, errorString);
}

PageOptions fileOptions(QGraphicsScene *scene)
{
    return markOptions(scene);
}

} // namespace LabelPrinter
