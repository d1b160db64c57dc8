#include "output/labeljob.h"

#include "output/labelrenderer.h"
#include "output/pagelayout.h"

#include <QPagedPaintDevice>
#include <QPainter>

bool paintLabelJob(QPainter &painter, QPagedPaintDevice &device, const QSizeF &pageSize,
                   qreal dotsPerInch, const LabelJob &job)
{
    if (!job.renderer || !job.layout)
        return false;
    const int perPage = qMax(1, job.layout->labelsPerPage());
    const QSizeF labelSize = job.renderer->labelSize();
    const qreal pixelsPerPoint = dotsPerInch / LabelRenderer::pointsPerInch;
    const int first = qBound(0, job.layout->firstSlot(), perPage - 1);
    for (int label = 0; label < job.labelCount; ++label) {
        const int slot = (first + label) % perPage;
        if (label > 0 && slot == 0 && !device.newPage())
            return false;
        if (job.prepareLabel)
            job.prepareLabel(label);
        const QRectF place = job.layout->labelPlace(slot, pageSize, labelSize);
        job.renderer->paint(&painter, dotsPerInch, place.topLeft() * pixelsPerPoint);
    }
    return true;
}
