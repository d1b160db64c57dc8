/*
 * Makes our own print jobs and hands them to the print system. A LabelRun is written as a PDF,
 * laid out on the stock's sheet or one label per page, or as ZPL that repeats the label for each
 * copy. submit then sends the file either raw (for ZPL) or as a PDF with its exact page size and
 * the roll's gap. isQueue and takesZpl choose this path and the format, and chosenPage supplies
 * the paper used when there is no stock.
 */
#include "app/queueprint.h"

#include "base/atomicwrite.h"
#include "canvas/scenestock.h"
#include "output/labelfiles.h"
#include "output/pagelayout.h"
#include "output/stocklayout.h"
#include "output/zpllabel.h"
#include "output/zplqueue.h"
#include "output/zplwriter.h"

#include <QGraphicsScene>
#include <QPrinter>

namespace QueuePrint
{

bool isQueue(const QPrinter &printer)
{
    // True only for native output to a named queue that the print system reports.
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty() &&
           Cups::hasQueue(printer.printerName());
}

bool takesZpl(const QString &queue, bool forced)
{
    if (forced)
        return true;
    QVector<Cups::Queue> queues;
    QString ignored;
    Cups::queues(&queues, &ignored);
    // A listed queue is judged by its driver's make and model. An unlisted one, or a failed
    // listing, falls back to the queues marked in the settings.
    for (const Cups::Queue &known : qAsConst(queues)) {
        if (known.name == queue)
            return Zpl::queueTakesZpl(queue, known.makeModel);
    }
    return Zpl::markedQueues().contains(queue);
}

bool writeLabelPdf(QGraphicsScene *scene, const LabelRun &run, const QString &path, QString *reason)
{
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    const SingleLabelLayout single(run.pageWithoutStock);
    const StockLayout onStock(stock.value_or(LabelStock()), run.firstSlot);
    const LabelRenderer renderer(scene, run.render);
    LabelJob job;
    job.renderer = &renderer;
    // Both layouts are built, and a stock selects the sheet layout, which starts at firstSlot.
    job.layout = stock ? static_cast<const PageLayout *>(&onStock) : &single;
    job.page = run.page;
    // A copy count below 1 still gives one label, here and in the ZPL loop.
    job.labelCount = qMax(1, run.copies);
    return LabelFiles::writePdf(job, path, reason);
}

bool writeLabelZpl(QGraphicsScene *scene, const LabelRun &run, int dotsPerInch, const QString &path,
                   QString *reason)
{
    Zpl::Writer writer;
    const RenderContext context = LabelRenderer(scene, run.render).outputContext();
    for (int copy = 0; copy < qMax(1, run.copies); ++copy)
        Zpl::writeLabel(scene, context, dotsPerInch, writer);
    return AtomicWrite::writeBytes(path, writer.bytes(), reason);
}

QSizeF pageMm(QGraphicsScene *scene, const QPageSize &pageWithoutStock)
{
    if (const std::optional<LabelStock> stock = SceneStock::stock(scene))
        return stock->pageSize();
    if (pageWithoutStock.isValid())
        return pageWithoutStock.size(QPageSize::Millimeter);
    // Label size in points divided by points per millimetre.
    return LabelRenderer(scene).labelSize() / LabelStock::pointsPerMillimetre;
}

Cups::JobOptions jobOptions(QGraphicsScene *scene, const QString &queue)
{
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    // Only a roll stock passes its gap; sheets and scenes without stock pass 0.
    return Cups::gapOptions(queue, stock && stock->kind == LabelStock::Roll ? stock->gap : 0);
}

int submit(const QString &queue, const QString &path, const QString &title, bool zpl,
           QGraphicsScene *scene, const QPageSize &pageWithoutStock, QString *reason)
{
    if (zpl)
        return Cups::submit(queue, path, title, Cups::rawFormat, QSizeF(), {}, reason);
    return Cups::submit(queue, path, title, Cups::pdfFormat, pageMm(scene, pageWithoutStock),
                        jobOptions(scene, queue), reason);
}

QPageSize chosenPage(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    // The paper as defined (e.g. 210 × 297 mm), not rounded to points.
    QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
    // Landscape swaps the sides: 210 × 297 mm becomes 297 × 210 mm.
    if (layout.orientation() == QPageLayout::Landscape)
        size.transpose();
    return QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace QueuePrint
