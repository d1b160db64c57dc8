#pragma once

#include "items/graphicsitem.h"

#include <QPainterPath>
#include <QPolygonF>

// A closed polygon filled with a horizontal gradient of its fill colour. Its
// geometry is a list of vertices, each with its own control handle (number
// 9 + index); the eight size handles scale all vertices together. It is also
// the base of the open path kinds (polyline, Bezier curve) and of lines.
class GraphicsPolygonItem : public GraphicsItem
{
public:
    explicit GraphicsPolygonItem(QGraphicsItem *parent = nullptr);

    // Adds a vertex at a scene position, with its control handle shown.
    virtual void appendPoint(const QPointF &scenePos);
    // Ends vertex input. Drops a spare last vertex that the drawing tool left
    // behind (a final click without movement); the position is not used.
    virtual void finishPoints(const QPointF &scenePos);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QString kindName() const override;
    void moveControlPoint(int handle, const QPointF &scenePos) override;
    void scaleBy(int handle, double sx, double sy, const QPointF &anchor) override;
    void commitGeometry() override;
    QGraphicsItem *cloneItem() const override;
    bool readXml(QXmlStreamReader *xml) override;
    bool writeXml(QXmlStreamWriter *xml) override;
    void placeHandles() override;

    // Puts the vertices (in item coordinates) in place, as one edit.
    void setVertices(const QPolygonF &vertices);

    QPolygonF points;        // vertices in item coordinates
    QPolygonF initialPoints; // points at the last commit or vertex move; base of scaleBy

protected:
    // The geometric outline before the pen is added for hit testing.
    virtual QPainterPath outline() const;
    // Whether the handle of a new vertex is drawn square; only a line's first.
    virtual bool squareVertexHandle(int vertexNumber) const;
    // Name of the design-file element.
    virtual QString elementName() const;
    // Re-centres the vertices on the transform origin without moving them on
    // screen; lines never do this.
    void recentre();
    // localRect, width and height follow the vertices.
    void updateDerivedRect();
    // Puts every vertex handle on its vertex.
    void placeVertexHandles();
    // Copies the vertices into copy with one hidden handle per vertex.
    void copyVerticesTo(GraphicsPolygonItem *copy) const;
    // Reads the common attributes and the "point" children of the element.
    void readVertices(QXmlStreamReader *xml);
};
