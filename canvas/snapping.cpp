#include "canvas/snapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// The best match along one axis: the smallest shift that brings one of the
// box's three lines onto a target line.
struct AxisSnap {
    double shift = 0;
    double distance = std::numeric_limits<double>::infinity();
    double line = 0; // the target line met
    QRectF source;   // the box it belongs to; empty for the grid
    bool found() const { return std::isfinite(distance); }
};

struct Span {
    double low, centre, high;
};

Span horizontalSpan(const QRectF &r)
{
    return {r.left(), r.center().x(), r.right()};
}

Span verticalSpan(const QRectF &r)
{
    return {r.top(), r.center().y(), r.bottom()};
}

void tryLines(const Span &moving, const Span &target, const QRectF &source, double tolerance,
              AxisSnap *best)
{
    for (double from : {moving.low, moving.centre, moving.high}) {
        for (double to : {target.low, target.centre, target.high}) {
            const double distance = std::abs(to - from);
            if (distance <= tolerance && distance < best->distance) {
                *best = {to - from, distance, to, source};
            }
        }
    }
}

void tryGrid(const Span &moving, double step, double tolerance, AxisSnap *best)
{
    if (!(step > 0))
        return;
    for (double from : {moving.low, moving.high}) {
        const double to = std::round(from / step) * step;
        const double distance = std::abs(to - from);
        if (distance <= tolerance && distance < best->distance)
            *best = {to - from, distance, to, QRectF()};
    }
}

AxisSnap snapAxis(const QRectF &moving, const SnapTargets &targets, double tolerance,
                  Span (*span)(const QRectF &))
{
    AxisSnap best;
    const Span mine = span(moving);
    tryLines(mine, span(targets.label), targets.label, tolerance, &best);
    for (const QRectF &other : targets.items)
        tryLines(mine, span(other), other, tolerance, &best);
    // The grid only where nothing else is near: lining up with an item is
    // what the user is after when both are in reach.
    if (!best.found())
        tryGrid(mine, targets.gridStep, tolerance, &best);
    return best;
}

} // namespace

SnapResult snapBox(const QRectF &moving, const SnapTargets &targets, double tolerance)
{
    SnapResult result;
    const AxisSnap x = snapAxis(moving, targets, tolerance, horizontalSpan);
    const AxisSnap y = snapAxis(moving, targets, tolerance, verticalSpan);
    if (x.found())
        result.offset.setX(x.shift);
    if (y.found())
        result.offset.setY(y.shift);
    const QRectF placed = moving.translated(result.offset);
    // A guide runs along the line met, across both boxes.
    if (x.found() && !x.source.isNull()) {
        const double top = std::min(placed.top(), x.source.top());
        const double bottom = std::max(placed.bottom(), x.source.bottom());
        result.guides << QLineF(x.line, top, x.line, bottom);
    }
    if (y.found() && !y.source.isNull()) {
        const double left = std::min(placed.left(), y.source.left());
        const double right = std::max(placed.right(), y.source.right());
        result.guides << QLineF(left, y.line, right, y.line);
    }
    return result;
}
