#include "canvas/scenegrid.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace
{

// The grid positions from `first` in steps of `step` whose lines can touch
// [from, to]: one step of margin on either side, and never past `last`.
struct GridRun {
    qint64 begin;
    qint64 end;
};

GridRun linesCrossing(int first, int last, int step, qreal from, qreal to)
{
    const qint64 skipped = std::max<qint64>(0, qint64(std::floor((from - first) / step)) - 1);
    const qint64 begin = first + skipped * step;
    const qint64 end = std::min<qint64>(last, qint64(std::ceil(to)) + step);
    return {begin, end};
}

} // namespace

void SceneGrid::paintGrid(QPainter *painter, const QRect &rect, const QRectF &exposed) const
{
    QPen gridPen(QColor(Qt::darkCyan), 0.2, Qt::DashLine);
    painter->setPen(gridPen);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect, Qt::white);

    // Cells under a device pixel would only paint the label grey, and a label
    // far larger than the view would cost a line per cell: no lines then.
    // Otherwise only the lines crossing what is painted are drawn, each one
    // whole, so that its dashes fall where they always have.
    const qreal unitsToPixels = std::sqrt(std::abs(painter->combinedTransform().determinant()));
    const int step = std::min(cellSize.width(), cellSize.height());
    if (step > 0 && step * unitsToPixels >= 1) {
        // The lines stop short of the last column and row, which hold the border.
        const GridRun columns = linesCrossing(rect.left(), rect.right(), cellSize.width(),
                                              exposed.left(), exposed.right());
        for (qint64 x = columns.begin; x < columns.end; x += cellSize.width())
            painter->drawLine(int(x), rect.top(), int(x), rect.bottom());
        const GridRun rows = linesCrossing(rect.top(), rect.bottom(), cellSize.height(),
                                           exposed.top(), exposed.bottom());
        for (qint64 y = rows.begin; y < rows.end; y += cellSize.height())
            painter->drawLine(rect.left(), int(y), rect.right(), int(y));
    }

    painter->setPen(QPen(Qt::black, 0.2, Qt::SolidLine));
    painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
