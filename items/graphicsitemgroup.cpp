#include "items/graphicsitemgroup.h"

#include "items/selectionframe.h"
#include "items/shapeops.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

GraphicsItemGroup::GraphicsItemGroup(QGraphicsItem *parent)
    : QObject(nullptr), AbstractShapeType<QGraphicsItemGroup>(parent)
{
    createSizeHandles();
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

QList<QGraphicsItem *> GraphicsItemGroup::shapeChildren() const
{
    QList<QGraphicsItem *> shapes;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() != QGraphicsRectItem::Type)
            shapes.append(child);
    }
    return shapes;
}

void GraphicsItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

QString GraphicsItemGroup::kindName() const
{
    return tr("group");
}

void GraphicsItemGroup::moveControlPoint(int handle, const QPointF &scenePos)
{
    // A group has no control handles.
    Q_UNUSED(handle)
    Q_UNUSED(scenePos)
}

void GraphicsItemGroup::scaleBy(int handle, double sx, double sy, const QPointF &anchor)
{
    if (!adjustScaleFactors(handle, sx, sy))
        return;
    const QList<QGraphicsItem *> children = shapeChildren();
    for (QGraphicsItem *child : children)
        ShapeOps::scaleBy(child, handle, sx, sy, child->mapFromParent(anchor));

    QTransform t;
    t.translate(anchor.x(), anchor.y());
    t.scale(sx, sy);
    t.translate(-anchor.x(), -anchor.y());
    prepareGeometryChange();
    itemsRect = t.mapRect(initialRect);
    width = itemsRect.width();
    height = itemsRect.height();
    placeHandles();
}

void GraphicsItemGroup::commitGeometry()
{
    prepareGeometryChange();
    if (itemsRect.isNull())
        itemsRect = QGraphicsItemGroup::boundingRect();
    const QPointF origin = mapToScene(transformOriginPoint());
    const QPointF centre = mapToScene(itemsRect.center());
    const QPointF d = origin - centre;
    initialRect = itemsRect;
    width = itemsRect.width();
    height = itemsRect.height();
    // The group keeps the translation in its transform and moves back by the
    // same amount, so it stays where it is on screen with its origin on the
    // centre of its geometry.
    setTransform(transform().translate(d.x(), d.y()));
    setTransformOriginPoint(itemsRect.center());
    moveBy(-d.x(), -d.y());
    const QList<QGraphicsItem *> children = shapeChildren();
    for (QGraphicsItem *child : children)
        ShapeOps::commitGeometry(child);
    placeHandles();
}

QGraphicsItem *GraphicsItemGroup::cloneItem() const
{
    auto *copy = new GraphicsItemGroup();
    const QList<QGraphicsItem *> children = shapeChildren();
    for (QGraphicsItem *child : children) {
        QGraphicsItem *childCopy = ShapeOps::cloneItem(child);
        if (!childCopy)
            continue;
        childCopy->setSelected(false);
        if (!dynamic_cast<QGraphicsItemGroup *>(childCopy->parentItem()))
            ShapeOps::addToGroup(copy, childCopy);
    }
    copyCommonTo(copy);
    copy->commitGeometry();
    copy->width = width;
    copy->height = height;
    return copy;
}

bool GraphicsItemGroup::readXml(QXmlStreamReader *xml)
{
    // The reader builds the group from its children itself.
    Q_UNUSED(xml)
    return true;
}

void GraphicsItemGroup::readGroupAttributes(const QXmlStreamAttributes &attrs)
{
    readOptionalXml(attrs, ItemAttributes::Shape);
    if (attrs.hasAttribute(QStringLiteral("z")))
        setZValue(readFiniteReal(attrs, QStringLiteral("z")));
}

bool GraphicsItemGroup::writeXml(QXmlStreamWriter *xml)
{
    const qreal angle = rotation();
    xml->writeStartElement(QStringLiteral("group"));
    xml->writeAttribute(QStringLiteral("x"), DesignFormat::real(pos().x()));
    xml->writeAttribute(QStringLiteral("y"), DesignFormat::real(pos().y()));
    xml->writeAttribute(QStringLiteral("rotate"), DesignFormat::real(angle));
    writeOptionalXml(xml, ItemAttributes::Shape);
    // Without its "z" a group would read back at 0, below anything raised.
    xml->writeAttribute(QStringLiteral("z"), DesignFormat::real(zValue()));
    // Each child is written as a top-level item would be: taken out of the
    // group (keeping its scene placement), re-centred and put back. The
    // reader rebuilds the group around the children and then turns it by
    // "rotate" about its centre, so the children are written as they lie
    // with the group unturned; written turned, they would be turned twice.
    // The group's own handles stay where they are.
    setRotation(0);
    const QList<QGraphicsItem *> children = shapeChildren();
    for (QGraphicsItem *child : children) {
        removeFromGroup(child);
        ShapeOps::commitGeometry(child);
        ShapeOps::writeXml(child, xml);
        ShapeOps::addToGroup(this, child);
    }
    setRotation(angle);
    xml->writeEndElement();
    return true;
}

void GraphicsItemGroup::placeHandles()
{
    placeSizeHandles(boundingRect());
}

QVariant GraphicsItemGroup::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == QGraphicsItem::ItemSelectedHasChanged) {
        if (!applySelection(value.toBool()))
            return QVariant(false);
        if (value.toBool())
            commitGeometry();
    }
    return QGraphicsItemGroup::itemChange(change, value);
}
