#include "items/graphicslineitem.h"

#include <QPainter>

GraphicsLineItem::GraphicsLineItem(QGraphicsItem *parent) : GraphicsPolygonItem(parent)
{
    pen = QPen(Qt::black);
    // A line is edited at its vertices only.
    handles.clear();
}

QPainterPath GraphicsLineItem::outline() const
{
    QPainterPath path;
    if (points.size() >= 2) {
        path.moveTo(points.at(0));
        path.lineTo(points.at(1));
    }
    return path;
}

void GraphicsLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                             QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(pen);
    if (points.size() < 2)
        return;
    painter->drawLine(points.at(0), points.at(1));
}

QString GraphicsLineItem::kindName() const
{
    return tr("line");
}

void GraphicsLineItem::commitGeometry()
{
    initialPoints = points;
}

int GraphicsLineItem::handleCount() const
{
    return points.size() + 8;
}

QPointF GraphicsLineItem::oppositeHandlePos(int handle) const
{
    int entry = -1;
    if ((handle >= 1 && handle <= 4) || handle == 8)
        entry = 1;
    else if (handle >= 5 && handle <= 7)
        entry = 0;
    if (entry < 0 || entry >= handles.size())
        return QPointF(0, 0);
    return handles.at(entry)->pos();
}

void GraphicsLineItem::placeHandles()
{
    placeVertexHandles();
}

bool GraphicsLineItem::squareVertexHandle(int vertexNumber) const
{
    return vertexNumber == 1;
}

QString GraphicsLineItem::elementName() const
{
    return QStringLiteral("line");
}

QGraphicsItem *GraphicsLineItem::cloneItem() const
{
    auto *copy = new GraphicsLineItem;
    copyVerticesTo(copy);
    copy->initialPoints = initialPoints;
    copyCommonTo(copy);
    copy->commitGeometry();
    // Nothing else puts a copied line's handles on its vertices before the
    // next vertex drag, and handle positions anchor same-size scaling.
    copy->placeHandles();
    return copy;
}

bool GraphicsLineItem::readXml(QXmlStreamReader *xml)
{
    readVertices(xml);
    if (xml->hasError())
        return false;
    // Lines are never re-centred, but scaling (same size, resize undo) works
    // from initialPoints: without them a read line would lose its vertices.
    initialPoints = points;
    placeHandles();
    return true;
}
