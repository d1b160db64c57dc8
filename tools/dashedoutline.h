#pragma once

#include <QPointF>
#include <QPointer>

class QGraphicsItem;
class QGraphicsPathItem;
class QGraphicsScene;

// The dashed outline that stands in for an item while it is moved or turned:
// a path item built from the item's shape and placed exactly over it. It is
// in the scene only while the drag lasts. The scene may be destroyed during
// a drag (its label closed); the outline then went with it, which is why
// the scene is held by a guarded pointer.
class DashedOutline
{
public:
    DashedOutline() = default;
    DashedOutline(const DashedOutline &) = delete;
    DashedOutline &operator=(const DashedOutline &) = delete;

    // Replaces any previous outline by a new one over `item` in `scene`.
    void showOver(const QGraphicsItem *item, QGraphicsScene *scene);
    // Takes the outline out of its scene and deletes it, if there is one.
    void clear();

    bool isShown() const;
    // Null while no outline is shown.
    QGraphicsPathItem *pathItem() const;
    void setPos(const QPointF &pos);
    void setRotation(qreal degrees);

private:
    template <class Change> void repaintAround(QGraphicsPathItem *outline, Change change);

    QGraphicsPathItem *path = nullptr;
    QPointer<QGraphicsScene> pathScene;
};
