#pragma once

#include "items/graphicspolygonitem.h"

// An open path through its vertices: straight lines (a polyline) or, when
// curved, cubic Bezier segments that take vertices 1-2-3, 4-5-6, ... as
// control, control and end point. Vertices left over at the end are joined
// with straight lines. Selected, it also shows its control polygon.
class GraphicsBezier : public GraphicsPolygonItem
{
public:
    explicit GraphicsBezier(bool curved, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QString kindName() const override;
    QGraphicsItem *cloneItem() const override;
    bool readXml(QXmlStreamReader *xml) override;

    // The drawn path of the vertices; empty without vertices.
    static QPainterPath pathThrough(const QPolygonF &points, bool curved);

    bool curved; // Bezier segments instead of straight lines

protected:
    QPainterPath outline() const override;
    QString elementName() const override;
};
