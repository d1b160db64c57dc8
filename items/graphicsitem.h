#pragma once

#include "items/abstractshapetype.h"

#include <QObject>

// Base of every single shape item (everything but groups): a QObject so that
// the property panel can list and edit its Qt properties, plus the shape
// template over QGraphicsItem. It creates the eight size handles; the kinds
// add their control handles. All kinds share one item type, 65537, and are
// told apart by class.
class GraphicsItem : public QObject, public AbstractShapeType<QGraphicsItem>
{
    Q_OBJECT
    Q_PROPERTY(QColor pen READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brush READ brushColor WRITE setBrushColor)
    Q_PROPERTY(double width READ getWidth WRITE setWidth)
    Q_PROPERTY(double height READ getHeight WRITE setHeight)
    Q_PROPERTY(QPointF position READ position WRITE setPosition)

public:
    enum { Type = QGraphicsItem::UserType + 1 };

    explicit GraphicsItem(QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }
    void placeHandles() override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // Shapes have no context menu of their own; the event ends here.
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
};
