#include "canvas/drawscene.h"

#include "commands/resizeshapecommand.h"
#include "items/abstractshapetype.h"
#include "items/shapeops.h"

#include <QGraphicsItemGroup>
#include <algorithm>
#include <vector>

namespace
{

bool insideGroup(const QGraphicsItem *item)
{
    return dynamic_cast<QGraphicsItemGroup *>(item->parentItem()) != nullptr;
}

QSizeF nominalSize(const QGraphicsItem *item)
{
    QSizeF size;
    visitShape(item, [&](auto *shape) { size = QSizeF(shape->width, shape->height); });
    return size;
}

// One item of an even distribution along one axis, in scene coordinates.
struct Span {
    QGraphicsItem *item;
    double min;
    double max;
    double extent;
    double centre;
};

std::vector<Span> spansOf(const QList<QGraphicsItem *> &items, bool horizontal)
{
    std::vector<Span> spans;
    for (QGraphicsItem *item : items) {
        if (insideGroup(item))
            continue;
        const QRectF r = item->sceneBoundingRect();
        const double min = horizontal ? r.left() : r.top();
        const double extent = horizontal ? r.width() : r.height();
        const double max = min + extent;
        spans.push_back({item, min, max, extent, max * 0.5 + min * 0.5});
    }
    std::sort(spans.begin(), spans.end(),
              [](const Span &a, const Span &b) { return a.centre < b.centre; });
    return spans;
}

void matchSize(DrawScene *scene, QGraphicsItem *item, AlignType type, const QSizeF &refSize)
{
    const QSizeF size = nominalSize(item);
    const double sx = type == AlignType::height ? 1.0 : refSize.width() / size.width();
    const double sy = type == AlignType::width ? 1.0 : refSize.height() / size.height();
    if (sx == 1 && sy == 1)
        return;
    // Stretched about the opposite handle: the left edge (handle 4), the top
    // edge (handle 6) or the top-left corner (handle 5) stays in place.
    const int handle = type == AlignType::width ? 4 : (type == AlignType::height ? 6 : 5);
    const QPointF scale(sx, sy);
    // An item of no width or height cannot take another size by stretching,
    // and a stretch to nothing could never be undone.
    if (!ResizeShapeCommand::isReversible(handle, scale))
        return;
    const QPointF origin = ShapeOps::oppositeHandlePos(item, handle);
    ShapeOps::scaleBy(item, handle, sx, sy, origin);
    ShapeOps::commitGeometry(item);
    emit scene->itemResize(item, handle, scale);
}

void distribute(DrawScene *scene, bool horizontal)
{
    const std::vector<Span> spans = spansOf(scene->selectedItems(), horizontal);
    // With fewer than two items there are no gaps to even out.
    if (spans.size() < 2)
        return;
    const float span = float(spans.back().max - spans.front().min);
    float sum = 0;
    for (const Span &s : spans)
        sum = float(double(sum) + s.extent);
    const float gap = (span - sum) / float(spans.size() - 1);

    float pos = float(spans.front().min);
    for (const Span &s : spans) {
        const double d = double(pos) - s.min;
        const QPointF by = horizontal ? QPointF(d, 0) : QPointF(0, d);
        s.item->moveBy(by.x(), by.y());
        emit scene->itemMoved(s.item, by);
        pos = (float(s.extent + double(pos))) + gap;
    }
}

} // namespace

void DrawScene::align(AlignType type)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    if (type == AlignType::horzeven || type == AlignType::verteven) {
        distribute(this, type == AlignType::horzeven);
        return;
    }

    QGraphicsItem *reference = selected.first();
    const QRectF R = reference->sceneBoundingRect();
    const QPointF C = R.center();
    // The edge types line up on the reference's centre truncated to whole
    // units, so edges land within a unit of the reference's edges.
    const double cx = int(C.x());
    const double cy = int(C.y());
    const QSizeF refSize = nominalSize(reference);

    for (QGraphicsItem *item : selectedItems()) {
        if (insideGroup(item))
            continue;
        const QRectF r = item->sceneBoundingRect();
        QPointF P = r.center();
        switch (type) {
        case AlignType::top:
            P.setY((r.height() - R.height()) * 0.5 + cy);
            break;
        case AlignType::hcenter:
            P.setY(C.y());
            break;
        case AlignType::vcenter:
            P.setX(C.x());
            break;
        case AlignType::bottom:
            P.setY(cy - (r.height() - R.height()) * 0.5);
            break;
        case AlignType::left:
            P.setX(cx - (R.width() - r.width()) * 0.5);
            break;
        case AlignType::right:
            P.setX((R.width() - r.width()) * 0.5 + cx);
            break;
        case AlignType::center:
            P = C;
            break;
        case AlignType::width:
        case AlignType::height:
        case AlignType::all:
            matchSize(this, item, type, refSize);
            break;
        default:
            break;
        }
        const QPointF d = P - r.center();
        if (d.x() != 0 || d.y() != 0) {
            item->moveBy(d.x(), d.y());
            emit itemMoved(item, d);
        }
    }
}
