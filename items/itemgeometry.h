#pragma once

#include <QPointF>

class QGraphicsItem;

// Where an item stands on its label, as the geometry fields show it: the
// top-left corner and the size of its box before turning, in scene units
// (points), and its turn in degrees. The box turns about its centre, so the
// corner is the centre less half the size whatever the angle.
struct ItemGeometry {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double angle = 0;

    static ItemGeometry of(const QGraphicsItem *item);
    // Whether the width and height fields apply: boxes do; lines, polygons
    // and curves are sized by their points, groups by their members, and
    // barcodes by their magnification unless fitted into their box.
    static bool isResizable(const QGraphicsItem *item);
    // Gives `item` this geometry; the size only where it applies.
    void applyTo(QGraphicsItem *item) const;
};

// Scene units (points) in the unit the user reads.
namespace GeometryUnits
{
enum class Unit { Millimetre, Inch };
double fromPoints(double points, Unit unit);
double toPoints(double value, Unit unit);
} // namespace GeometryUnits
