#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

// Where a box being dragged comes to rest: its edges and centre are drawn
// to the edges and centres of the other items and of the label, and to the
// grid, when they come within the tolerance. Items and the label win over
// the grid, and show a guide along the line they meet on.
struct SnapResult {
    QPointF offset;         // to add to the dragged position
    QVector<QLineF> guides; // in scene coordinates
};

struct SnapTargets {
    QList<QRectF> items; // the boxes of the items not being dragged
    QRectF label;
    double gridStep = 0; // 0: no grid
};

SnapResult snapBox(const QRectF &moving, const SnapTargets &targets, double tolerance);
