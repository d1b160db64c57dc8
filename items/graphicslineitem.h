#pragma once

#include "items/graphicspolygonitem.h"

// A straight segment between the first two vertices. Lines have no size
// handles: the vertex handles alone edit them (the first drawn square), and
// their geometry is never re-centred. Vertices after the second are kept
// (and written to the design file) but neither drawn nor hit-tested.
class GraphicsLineItem : public GraphicsPolygonItem
{
public:
    explicit GraphicsLineItem(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QString kindName() const override;
    void commitGeometry() override;
    int handleCount() const override;
    QPointF oppositeHandlePos(int handle) const override;
    void placeHandles() override;
    QGraphicsItem *cloneItem() const override;
    bool readXml(QXmlStreamReader *xml) override;

protected:
    QPainterPath outline() const override;
    bool squareVertexHandle(int vertexNumber) const override;
    QString elementName() const override;
};
