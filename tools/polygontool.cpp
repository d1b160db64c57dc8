#include "tools/polygontool.h"

#include "canvas/drawscene.h"
#include "items/graphicsbezier.h"
#include "items/graphicslineitem.h"
#include "items/graphicspolygonitem.h"
#include "tools/newitemdefaults.h"

#include <QGraphicsSceneMouseEvent>

namespace
{

PolygonTool lineTool(ShapeKind::line);
PolygonTool bezierTool(ShapeKind::bezier);
PolygonTool polygonTool(ShapeKind::polygon);
PolygonTool polylineTool(ShapeKind::polyline);

// Each new vertex starts this far right of the press that made it.
const QPointF vertexOffset(1, 0);

} // namespace

PolygonTool::PolygonTool(ShapeKind kind) : DrawTool(kind)
{
}

GraphicsPolygonItem *PolygonTool::createItem() const
{
    GraphicsPolygonItem *newItem = nullptr;
    switch (kind) {
    case ShapeKind::line:
        newItem = new GraphicsLineItem;
        break;
    case ShapeKind::bezier:
        newItem = new GraphicsBezier(true);
        break;
    case ShapeKind::polyline:
        newItem = new GraphicsBezier(false);
        break;
    default:
        newItem = new GraphicsPolygonItem;
        break;
    }
    NewItemDefaults::applyShape(newItem);
    return newItem;
}

bool PolygonTool::buildingIn(const DrawScene *scene) const
{
    return item && item->scene() == scene && item->isSelected();
}

void PolygonTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mousePressEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    if (!buildingIn(scene)) {
        // An item left unfinished stays in its label as it is.
        GraphicsPolygonItem *newItem = createItem();
        item = newItem;
        newItem->setPos(downPos);
        scene->addItem(newItem);
        newItem->appendPoint(downPos);
        newItem->setSelected(true);
    }
    item->appendPoint(downPos + vertexOffset);
    selectMode = sizing;
    dragHandle = item->handleCount();
}

void PolygonTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    lastPos = event->scenePos();
    setViewCursor(scene, Qt::CrossCursor);
    if (buildingIn(scene) && dragHandle != 0 && selectMode == sizing)
        item->moveControlPoint(dragHandle, lastPos);
}

void PolygonTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    downPos = event->scenePos();
    lastPos = event->scenePos();
    if (kind == ShapeKind::line && event->button() == Qt::LeftButton && buildingIn(scene))
        finish(event->scenePos(), scene);
}

void PolygonTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (kind != ShapeKind::line && event->button() == Qt::LeftButton && buildingIn(scene))
        finish(event->scenePos(), scene);
}

void PolygonTool::finish(const QPointF &scenePos, DrawScene *scene)
{
    GraphicsPolygonItem *done = item;
    item = nullptr;
    done->finishPoints(scenePos);
    done->commitGeometry();
    emit scene->itemAdded(done);
    selectMode = idle;
    dragHandle = 0;
    currentShape = ShapeKind::selection;
}
