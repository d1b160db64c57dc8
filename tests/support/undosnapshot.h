/*
 * Records what each shape looks like on a scene and lists the differences between two such
 * records. take walks every scene item, keeps those whose type() is UserType + 1 or UserType + 2,
 * and stores a ShapeView for each from viewOf. viewOf uses outlineOf for the scene-mapped
 * geometry. differences then pairs the views by item pointer. Undo and redo must therefore bring
 * back the very same item objects: a re-created item reports as missing plus unexpected.
 */
#pragma once

#include "items/abstractshapetype.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicspolygonitem.h"
#include "items/rectlikeitem.h"

#include <QGraphicsScene>
#include <QMap>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <typeinfo>

// What the user sees of every shape on a label, keyed by item, for
// comparing a scene before and after undo and redo. Positions and
// transforms inside an item may differ after re-centring; outlines are
// compared in scene coordinates.
namespace UndoSnapshot
{

struct ShapeView {
    QString kind;
    const QGraphicsItem *parent = nullptr;
    QPolygonF outline; // geometry mapped to the scene
    double rotation = 0;
    double rx = 0, ry = 0;            // rounded corners
    int startAngle = 0, endAngle = 0; // ellipses
    QString content;
};

using Scene = QMap<const QGraphicsItem *, ShapeView>;

// Polygons map their own vertex list, while rect-like items and groups map their bounding
// rectangle. Any other item gets an empty polygon, so two such items always agree on outline.
inline QPolygonF outlineOf(const QGraphicsItem *item)
{
    if (auto *polygon = dynamic_cast<const GraphicsPolygonItem *>(item))
        return polygon->mapToScene(polygon->points);
    if (auto *rect = dynamic_cast<const RectLikeItem *>(item))
        return rect->mapToScene(rect->boundingRect());
    if (auto *group = dynamic_cast<const GraphicsItemGroup *>(item))
        return group->mapToScene(group->boundingRect());
    return QPolygonF();
}

inline ShapeView viewOf(const QGraphicsItem *item)
{
    ShapeView view;
    // The dynamic type's name as the compiler spells it, used only for equality within one run.
    view.kind = QString::fromLatin1(typeid(*item).name());
    view.parent = item->parentItem();
    view.outline = outlineOf(item);
    view.rotation = item->rotation();
    if (auto *rect = dynamic_cast<const RectLikeItem *>(item)) {
        // Radii count only while rounding is on, so stale rx/ry on a square-cornered rectangle do
        // not register as a change.
        view.rx = rect->rounded ? rect->rx : 0;
        view.ry = rect->rounded ? rect->ry : 0;
    }
    if (auto *ellipse = dynamic_cast<const GraphicsEllipseItem *>(item)) {
        view.startAngle = ellipse->startAngle;
        view.endAngle = ellipse->endAngle;
    }
    // content stays empty unless visitShape calls the lambda for this item's shape.
    visitShape(item, [&](auto *shape) { view.content = shape->value; });
    return view;
}

inline Scene take(const QGraphicsScene &scene)
{
    Scene shapes;
    for (const QGraphicsItem *item : scene.items()) {
        // Items of any other type are left out of the record.
        if (item->type() == QGraphicsItem::UserType + 1 ||
            item->type() == QGraphicsItem::UserType + 2)
            shapes.insert(item, viewOf(item));
    }
    return shapes;
}

inline bool near(double a, double b, double tolerance)
{
    // Inclusive, so a difference exactly equal to the tolerance still agrees.
    return std::fabs(a - b) <= tolerance;
}

// Empty when both scenes look the same within tolerance; otherwise one line
// per difference.
inline QStringList differences(const Scene &expected, const Scene &actual, double tolerance = 1e-6)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Kind plus the item's address in hex, so two shapes of one kind can be told apart.
        const QString name = QStringLiteral("%1@%2").arg(it->kind).arg(quintptr(it.key()), 0, 16);
        if (!actual.contains(it.key())) {
            lines << name + QStringLiteral(" missing");
            continue;
        }
        const ShapeView &a = actual[it.key()];
        const ShapeView &e = *it;
        // parent is compared by pointer, so regrouping under a new group object counts as a
        // difference.
        if (a.kind != e.kind || a.parent != e.parent || a.content != e.content)
            lines << name + QStringLiteral(" kind, group or content differ");
        if (!near(a.rotation, e.rotation, tolerance))
            lines << name + QStringLiteral(" rotation %1 != %2").arg(a.rotation).arg(e.rotation);
        if (!near(a.rx, e.rx, tolerance) || !near(a.ry, e.ry, tolerance) ||
            a.startAngle != e.startAngle || a.endAngle != e.endAngle)
            lines << name + QStringLiteral(" radii or angles differ");
        // Outlines agree only with the same number of points, and then point by point in order.
        bool same = a.outline.size() == e.outline.size();
        for (int i = 0; same && i < e.outline.size(); ++i)
            same = near(a.outline[i].x(), e.outline[i].x(), tolerance) &&
                   near(a.outline[i].y(), e.outline[i].y(), tolerance);
        if (!same) {
            QStringList points;
            // Only the common prefix is printed; surplus points on either side are not listed.
            for (int i = 0; i < e.outline.size() && i < a.outline.size(); ++i)
                points << QStringLiteral("(%1,%2)/(%3,%4)")
                              .arg(e.outline[i].x())
                              .arg(e.outline[i].y())
                              .arg(a.outline[i].x())
                              .arg(a.outline[i].y());
            lines << name + QStringLiteral(" outline expected/actual ") + points.join(' ');
        }
    }
    for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
        // Extra items carry no address, only their kind.
        if (!expected.contains(it.key()))
            lines << QStringLiteral("%1 unexpected").arg(it->kind);
    }
    return lines;
}

} // namespace UndoSnapshot
