/*
 * Paints a job's labels onto the pages of a paged device. paintLabelJob walks the labels in order
 * and gives each a slot counted on from the layout's first slot. It turns each slot's place from
 * points into device pixels and paints the label there through paintLabel. When a page fills,
 * paintMarks draws that page's outlines and crop marks, the device starts a new page, and
 * beginPage sets the calibration again. The render context is chosen once per job, and the page's
 * dot grid for the device resolution is put into it.
 */
#include "output/labeljob.h"

#include "output/labelrenderer.h"
#include "output/pagelayout.h"
#include "output/pagemarks.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <optional>
#include <vector>

namespace
{

// The page's corrections: the printer's calibration and the dot grid the
// barcodes snap to, both in the device's own pixels.
void beginPage(QPainter &painter, qreal dotsPerInch, const LabelJob &job)
{
    // Dropping the previous page's transform first keeps calibrations from adding up across pages;
    // an identity calibration leaves the page untransformed.
    painter.resetTransform();
    if (!job.page.calibration.isIdentity())
        painter.setWorldTransform(job.page.calibration.pageTransform(dotsPerInch));
}

// One label in its place (device pixels), mirrored when asked.
void paintLabel(QPainter &painter, const QRectF &place, qreal dotsPerInch, const LabelJob &job,
                const RenderContext &context)
{
    // Save and restore keep this label's translation and mirroring from reaching the next label.
    painter.save();
    painter.translate(place.topLeft());
    if (job.page.mirrored) {
        // Shifting by the width before flipping keeps the mirrored label inside its place: for a
        // place at x 100 and 50 wide, label x 0 lands at 150 and x 50 at 100.
        painter.translate(place.width(), 0);
        painter.scale(-1, 1);
    }
    // The painter is already moved to the place, so the renderer paints at its default top-left
    // corner.
    job.renderer->paint(&painter, dotsPerInch, context);
    painter.restore();
}

// The marks of a page's labels, drawn once all of them are painted: a
// label's white would otherwise cover the marks of a neighbour it touches.
void paintMarks(QPainter &painter, const std::vector<QRectF> &places, qreal pixelsPerPoint,
                const PageOptions &options)
{
    // The stock only carries the outline's shape and corner radius into drawOutline.
    LabelStock shape;
    shape.shape = options.shape;
    shape.cornerRadius = options.cornerRadius;
    for (const QRectF &place : places) {
        if (options.outlines)
            PageMarks::drawOutline(painter, place, shape, pixelsPerPoint);
        if (options.cropMarks)
            PageMarks::drawCropMarks(painter, place, pixelsPerPoint);
    }
}

} // namespace

// The grid's figure is target dots per device pixel: 300 dpi target dots on a device at 96 dpi
// gives 3.125. The negated comparison also turns away NaN.
std::optional<DotGrid::Device> DotAlignment::gridFor(qreal deviceDotsPerInch) const
{
    if (!enabled() || !(deviceDotsPerInch > 0))
        return std::nullopt;
    return DotGrid::Device{dotsPerInch / deviceDotsPerInch, snaps};
}

bool paintLabelJob(QPainter &painter, QPagedPaintDevice &device, const QSizeF &pageSize,
                   qreal dotsPerInch, const LabelJob &job)
{
    if (!job.renderer || !job.layout)
        return false;
    // A layout reporting fewer than one place is treated as one, so the slot arithmetic never
    // divides by zero.
    const int perPage = qMax(1, job.layout->labelsPerPage());
    const QSizeF labelSize = job.renderer->labelSize();
    const qreal pixelsPerPoint = dotsPerInch / LabelRenderer::pointsPerInch;
    // With 10 places and first slot 7, labels 0, 1 and 2 take slots 7, 8 and 9, and label 3 wraps
    // to slot 0 on a new page.
    const int first = qBound(0, job.layout->firstSlot(), perPage - 1);
    RenderContext context = job.context ? *job.context : job.renderer->outputContext();
    // The page's grid replaces any dot grid the chosen context carried.
    context.dots = job.page.dots.gridFor(dotsPerInch);
    painter.save();
    beginPage(painter, dotsPerInch, job);
    std::vector<QRectF> placesOnPage;
    bool painted = true;
    for (int label = 0; label < job.labelCount; ++label) {
        const int slot = (first + label) % perPage;
        // The first page was begun by the caller, so only a wrap after the first label starts a
        // page. The full page's marks are drawn before leaving it.
        if (label > 0 && slot == 0) {
            paintMarks(painter, placesOnPage, pixelsPerPoint, job.page);
            placesOnPage.clear();
            // On failure the remaining labels are skipped; the last paintMarks then has an empty
            // list and draws nothing.
            if (!device.newPage()) {
                painted = false;
                break;
            }
            beginPage(painter, dotsPerInch, job);
        }
        // Called before the label's place is taken and it is painted, so whatever it changes shows
        // in label i.
        if (job.prepareLabel)
            job.prepareLabel(label);
        const QRectF place = job.layout->labelPlace(slot, pageSize, labelSize);
        // Places come in points. At 300 dpi one point is 300 / 72, about 4.17 pixels.
        placesOnPage.emplace_back(place.topLeft() * pixelsPerPoint, place.size() * pixelsPerPoint);
        paintLabel(painter, placesOnPage.back(), dotsPerInch, job, context);
    }
    // The last page's marks. With a label count of 0 nothing is painted and the result is true.
    paintMarks(painter, placesOnPage, pixelsPerPoint, job.page);
    painter.restore();
    return painted;
}
