#include "items/graphicsitem.h"

GraphicsItem::GraphicsItem(QGraphicsItem *parent)
    : QObject(nullptr), AbstractShapeType<QGraphicsItem>(parent)
{
    createSizeHandles();
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

void GraphicsItem::placeHandles()
{
    placeSizeHandles(boundingRect());
}

QVariant GraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == QGraphicsItem::ItemSelectedHasChanged && !applySelection(value.toBool()))
        return QVariant(false);
    return QGraphicsItem::itemChange(change, value);
}

void GraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    Q_UNUSED(event)
}
