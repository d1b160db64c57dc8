#include "items/graphicspolygonitem.h"

#include "file/designlimits.h"
#include "items/selectionframe.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

GraphicsPolygonItem::GraphicsPolygonItem(QGraphicsItem *parent) : GraphicsItem(parent)
{
    pen = QPen(Qt::black);
}

void GraphicsPolygonItem::appendPoint(const QPointF &scenePos)
{
    points.append(mapFromScene(scenePos));
    const int n = points.size();
    // The vertices show their handles while they are being placed.
    handles.items();
    SizeHandleRect *h = addControlHandle(n + 8, !squareVertexHandle(n));
    h->setState(HandleActive);
}

void GraphicsPolygonItem::finishPoints(const QPointF &scenePos)
{
    Q_UNUSED(scenePos)
    const int n = points.size();
    if (n > 2) {
        const QPointF last = points.at(n - 1);
        const QPointF before = points.at(n - 2);
        // The drawing tool puts each new vertex one unit right of the click.
        const bool spare = last == before || (last.x() == before.x() + 1 && last.y() == before.y());
        if (spare && !handles.isEmpty()) {
            handles.removeLast();
            points.removeLast();
        }
    }
    initialPoints = points;
}

QRectF GraphicsPolygonItem::boundingRect() const
{
    return shape().controlPointRect();
}

QPainterPath GraphicsPolygonItem::outline() const
{
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath GraphicsPolygonItem::shape() const
{
    return strokedShape(outline(), pen);
}

void GraphicsPolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                QWidget *widget)
{
    Q_UNUSED(widget)
    const QColor c = brush.color();
    const QRectF r = boundingRect();
    QLinearGradient gradient(r.topLeft(), r.topRight());
    gradient.setColorAt(0, c.darker(150));
    gradient.setColorAt(0.5, c.lighter(200));
    gradient.setColorAt(1, c.darker(150));
    // A polygon without fill shows only its outline.
    if (brush.style() == Qt::NoBrush)
        painter->setBrush(Qt::NoBrush);
    else
        painter->setBrush(gradient);
    painter->setPen(pen);
    painter->drawPolygon(points, Qt::OddEvenFill);
    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

QString GraphicsPolygonItem::kindName() const
{
    return tr("polygon");
}

void GraphicsPolygonItem::moveControlPoint(int handle, const QPointF &scenePos)
{
    const int index = handle - 9;
    if (index < 0 || index >= points.size())
        return;
    points[index] = mapFromScene(scenePos);
    prepareGeometryChange();
    updateDerivedRect();
    initialPoints = points;
    placeHandles();
}

void GraphicsPolygonItem::scaleBy(int handle, double sx, double sy, const QPointF &anchor)
{
    if (!adjustScaleFactors(handle, sx, sy))
        return;
    QTransform t;
    t.translate(anchor.x(), anchor.y());
    t.scale(sx, sy);
    t.translate(-anchor.x(), -anchor.y());
    prepareGeometryChange();
    points = t.map(initialPoints);
    updateDerivedRect();
    placeHandles();
}

void GraphicsPolygonItem::setVertices(const QPolygonF &vertices)
{
    prepareGeometryChange();
    points = vertices;
    initialPoints = vertices;
    updateDerivedRect();
    placeHandles();
    update();
}

void GraphicsPolygonItem::commitGeometry()
{
    if (!parentItem())
        recentre();
    initialPoints = points;
}

void GraphicsPolygonItem::recentre()
{
    QPolygonF scenePoints = mapToScene(points);
    const QPointF d = mapToScene(transformOriginPoint()) - mapToScene(boundingRect().center());
    scenePoints.translate(d);
    prepareGeometryChange();
    points = mapFromScene(scenePoints);
    updateDerivedRect();
    // The vertices moved by d on screen; moving the item back by d keeps
    // every vertex where the user sees it.
    setTransform(transform().translate(d.x(), d.y()));
    moveBy(-d.x(), -d.y());
    setTransform(transform().translate(-d.x(), -d.y()));
    placeHandles();
}

void GraphicsPolygonItem::updateDerivedRect()
{
    m_localRect = points.boundingRect();
    width = m_localRect.width();
    height = m_localRect.height();
}

void GraphicsPolygonItem::placeHandles()
{
    placeSizeHandles(boundingRect());
    placeVertexHandles();
}

void GraphicsPolygonItem::placeVertexHandles()
{
    for (SizeHandleRect *h : handles.existing()) {
        const int index = h->number - 9;
        if (index >= 0 && index < points.size())
            h->setPos(points.at(index));
    }
}

bool GraphicsPolygonItem::squareVertexHandle(int vertexNumber) const
{
    Q_UNUSED(vertexNumber)
    return false;
}

QString GraphicsPolygonItem::elementName() const
{
    return QStringLiteral("polygon");
}

void GraphicsPolygonItem::copyVerticesTo(GraphicsPolygonItem *copy) const
{
    copy->width = width;
    copy->height = height;
    copy->points = points;
    for (int i = 0; i < points.size(); ++i)
        copy->addControlHandle(9 + i, !copy->squareVertexHandle(i + 1));
}

QGraphicsItem *GraphicsPolygonItem::cloneItem() const
{
    auto *copy = new GraphicsPolygonItem;
    copyVerticesTo(copy);
    copyCommonTo(copy);
    copy->commitGeometry();
    return copy;
}

bool GraphicsPolygonItem::writeXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(elementName());
    writeOptionalXml(xml, ItemAttributes::Shape);
    writeCommonXml(xml);
    for (const QPointF &p : qAsConst(points)) {
        xml->writeStartElement(QStringLiteral("point"));
        xml->writeAttribute(QStringLiteral("x"), DesignFormat::real(p.x()));
        xml->writeAttribute(QStringLiteral("y"), DesignFormat::real(p.y()));
        xml->writeEndElement();
    }
    xml->writeEndElement();
    return true;
}

void GraphicsPolygonItem::readVertices(QXmlStreamReader *xml)
{
    readOptionalXml(xml->attributes(), ItemAttributes::Shape);
    readCommonXml(xml);
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("point")) {
            if (points.size() == DesignLimits::maxVertices) {
                xml->raiseError(QStringLiteral("Element \"%1\" at line %2 has more than %3 points")
                                    .arg(elementName())
                                    .arg(xml->lineNumber())
                                    .arg(DesignLimits::maxVertices));
                return;
            }
            const QXmlStreamAttributes attrs = xml->attributes();
            points.append(QPointF(DesignFormat::readReal(attrs, QStringLiteral("x")),
                                  DesignFormat::readReal(attrs, QStringLiteral("y"))));
            const int n = points.size();
            addControlHandle(n + 8, !squareVertexHandle(n));
        }
        xml->skipCurrentElement();
    }
}

bool GraphicsPolygonItem::readXml(QXmlStreamReader *xml)
{
    readVertices(xml);
    if (xml->hasError())
        return false;
    commitGeometry();
    return true;
}
