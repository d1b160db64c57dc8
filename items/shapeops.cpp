#include "items/shapeops.h"

#include "items/abstractshapetype.h"

#include <QGraphicsItemGroup>

namespace ShapeOps
{

bool isShape(const QGraphicsItem *item)
{
    return visitShape(item, [](auto) {});
}

QString kindName(const QGraphicsItem *item)
{
    QString name;
    visitShape(item, [&](auto *shape) { name = shape->kindName(); });
    return name;
}

void moveControlPoint(QGraphicsItem *item, int handle, const QPointF &scenePos)
{
    visitShape(item, [&](auto *shape) { shape->moveControlPoint(handle, scenePos); });
}

void scaleBy(QGraphicsItem *item, int handle, double sx, double sy, const QPointF &anchor)
{
    visitShape(item, [&](auto *shape) { shape->scaleBy(handle, sx, sy, anchor); });
}

QRectF localRect(const QGraphicsItem *item)
{
    QRectF rect;
    visitShape(item, [&](auto *shape) { rect = shape->localRect(); });
    return rect;
}

void commitGeometry(QGraphicsItem *item)
{
    visitShape(item, [](auto *shape) { shape->commitGeometry(); });
}

void translateBy(QGraphicsItem *item, const QPointF &delta)
{
    visitShape(item, [&](auto *shape) { shape->translateBy(delta); });
}

QGraphicsItem *cloneItem(const QGraphicsItem *item)
{
    QGraphicsItem *copy = nullptr;
    visitShape(item, [&](auto *shape) { copy = shape->cloneItem(); });
    return copy;
}

int handleCount(const QGraphicsItem *item)
{
    int count = 0;
    visitShape(item, [&](auto *shape) { count = shape->handleCount(); });
    return count;
}

bool readXml(QGraphicsItem *item, QXmlStreamReader *xml)
{
    bool ok = false;
    visitShape(item, [&](auto *shape) { ok = shape->readXml(xml); });
    return ok;
}

bool writeXml(QGraphicsItem *item, QXmlStreamWriter *xml)
{
    bool ok = false;
    visitShape(item, [&](auto *shape) { ok = shape->writeXml(xml); });
    return ok;
}

QPointF handlePosition(const QGraphicsItem *item, int number)
{
    QPointF pos;
    visitShape(item, [&](auto *shape) { pos = shape->handlePosition(number); });
    return pos;
}

QPointF oppositeHandlePos(const QGraphicsItem *item, int handle)
{
    QPointF pos;
    visitShape(item, [&](auto *shape) { pos = shape->oppositeHandlePos(handle); });
    return pos;
}

void placeHandles(QGraphicsItem *item)
{
    visitShape(item, [](auto *shape) { shape->placeHandles(); });
}

namespace
{

void makeHandlesOfTree(QGraphicsItem *item)
{
    if (!visitShape(item, [](auto *shape) { shape->handles.items(); }))
        return;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        makeHandlesOfTree(child);
}

} // namespace

void addToGroup(QGraphicsItemGroup *group, QGraphicsItem *item)
{
    makeHandlesOfTree(item);
    group->addToGroup(item);
}

int shapeKind(const QGraphicsItem *item)
{
    int kind = -1;
    visitShape(item, [&](auto *shape) { kind = shape->shapeKind; });
    return kind;
}

BarcodeSettings *barcodeSettings(QGraphicsItem *item)
{
    BarcodeSettings *settings = nullptr;
    visitShape(item, [&](auto *shape) { settings = shape; });
    return settings;
}

} // namespace ShapeOps

int handleAt(const QGraphicsItem *item, const QPointF &scenePos)
{
    int number = 0;
    visitShape(item, [&](auto *shape) { number = shape->handleAt(scenePos); });
    return number;
}
