#include "app/labelprinter.h"

#include "canvas/scenestock.h"
#include "stock/stocklayout.h"

#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/pagelayout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace LabelPrinter
{
namespace
{

const char proofKey[] = "print/gridAndGuides";

QString tr(const char *text)
{
    return QCoreApplication::translate("LabelPrinter", text);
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

bool printLabel(QGraphicsScene *scene, QPrinter &printer)
{
    const LabelRenderer renderer(scene, outputOptions());
    // A label with stock prints on the stock's page: a roll's label, a
    // sheet's paper with the label in its first place.
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    const SingleLabelLayout single;
    const StockLayout onStock(stock.value_or(LabelStock()));
    if (stock) {
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageSize(onStock.filePageSize(renderer.labelSize()));
    }
    LabelJob job;
    job.renderer = &renderer;
    job.layout = stock ? static_cast<const PageLayout *>(&onStock) : &single;
    return printJob(job, printer);
}

bool exportPdf(QGraphicsScene *scene, const QString &path, QString *errorString,
               LabelRenderer::Options options)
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
    return LabelFiles::writePdf(job, path, errorString);
}

} // namespace LabelPrinter
