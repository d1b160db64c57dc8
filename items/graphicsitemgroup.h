#pragma once

#include "items/abstractshapetype.h"

#include <QObject>

// A group of shapes that is moved, scaled, rotated and saved as one item. It
// owns its children through Qt's parent-child relation. Its geometry is
// itemsRect (returned by boundingRect); its own localRect stays null.
class GraphicsItemGroup : public QObject, public AbstractShapeType<QGraphicsItemGroup>
{
    Q_OBJECT
    Q_PROPERTY(QColor pen READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brush READ brushColor WRITE setBrushColor)
    Q_PROPERTY(double width READ getWidth WRITE setWidth)
    Q_PROPERTY(double height READ getHeight WRITE setHeight)
    Q_PROPERTY(QPointF position READ position WRITE setPosition)

public:
    enum { Type = QGraphicsItem::UserType + 2 };

    explicit GraphicsItemGroup(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override { return itemsRect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    QString kindName() const override;
    void moveControlPoint(int handle, const QPointF &scenePos) override;
    void scaleBy(int handle, double sx, double sy, const QPointF &anchor) override;
    void commitGeometry() override;
    QGraphicsItem *cloneItem() const override;
    int handleCount() const override { return 8; }
    bool readXml(QXmlStreamReader *xml) override;
    // The optional attributes of a "group" element, once the reader has
    // built the group around its children: outline, fill and "z".
    void readGroupAttributes(const QXmlStreamAttributes &attrs);
    // Writes a "group" element with the children inside it, in scene terms;
    // every child is re-centred (committed) on the way.
    bool writeXml(QXmlStreamWriter *xml) override;
    void placeHandles() override;

    // The grouped shapes, without handles.
    QList<QGraphicsItem *> shapeChildren() const;

    QRectF itemsRect;   // the group's geometry
    QRectF initialRect; // itemsRect at the last commitGeometry, base of scaleBy

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};
