#pragma once

#include "canvas/drawtool.h"

#include <QPointer>

class GraphicsPolygonItem;

// Builds path items vertex by vertex. Each press adds a vertex one unit
// right of the pointer, and that vertex follows the pointer until the next
// press. A line is finished by the release of its first drag; polygons,
// polylines and Bezier curves by a double click, whose own press left a
// spare vertex that finishing drops again.
class PolygonTool : public DrawTool
{
public:
    explicit PolygonTool(ShapeKind kind);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    // The item under construction, null when none. Guarded: closing its
    // label or deleting it must not leave the tool with a dangling item.
    QPointer<GraphicsPolygonItem> item;

private:
    GraphicsPolygonItem *createItem() const;
    // Whether the held item is still being built in `scene`: alive, in that
    // scene and selected. Picking another tool clears the selection, so an
    // item left unfinished that way is not continued by a later press.
    bool buildingIn(const DrawScene *scene) const;
    void finish(const QPointF &scenePos, DrawScene *scene);
};
