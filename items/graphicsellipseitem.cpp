#include "items/graphicsellipseitem.h"

#include "file/designlimits.h"
#include "items/selectionframe.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The angle maths of this item has always used this value of pi; handle
// positions and dragged angles depend on it.
constexpr double kPi = 3.14159;
} // namespace

GraphicsEllipseItem::GraphicsEllipseItem(const QRect &rect, bool rounded)
    : GraphicsRectItem(rect, false)
{
    Q_UNUSED(rounded) // an ellipse never has rounded corners
    addControlHandle(9);
    addControlHandle(10);
    GraphicsEllipseItem::placeHandles();
}

int GraphicsEllipseItem::arcSpan() const
{
    const int span = std::abs(endAngle - startAngle);
    return span > 360 ? 360 : span;
}

QRectF GraphicsEllipseItem::boundingRect() const
{
    return shape().controlPointRect();
}

QPainterPath GraphicsEllipseItem::shape() const
{
    QPainterPath path;
    if (m_localRect.isNull())
        return path;
    const int span = arcSpan();
    if (span % 360 != 0) {
        path.moveTo(m_localRect.center());
        path.arcTo(m_localRect, arcStart(), span);
    } else {
        path.addEllipse(m_localRect);
    }
    path.closeSubpath();
    return path;
}

void GraphicsEllipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                QWidget *)
{
    painter->setPen(pen);
    painter->setBrush(QBrush(brush.color()));
    const int span = arcSpan();
    if (span % 360 != 0)
        painter->drawPie(m_localRect, arcStart() * 16, span * 16);
    else
        painter->drawEllipse(m_localRect);
    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

QString GraphicsEllipseItem::kindName() const
{
    return tr("ellipse");
}

void GraphicsEllipseItem::normaliseAngles(int &start, int &end)
{
    if (start > end)
        start -= 360;
    if (start > end)
        std::swap(start, end);
    if (std::abs(end - start) > 360) {
        start = 40;
        end = 400;
    }
}

void GraphicsEllipseItem::moveControlPoint(int handle, const QPointF &scenePos)
{
    const QPointF p = mapFromScene(scenePos);
    const QPointF c = m_localRect.center();
    const int angle = int(std::atan2(p.y() - c.y(), p.x() - c.x()) * (-180) / kPi);
    if (handle == 9)
        startAngle = angle;
    else if (handle == 10)
        endAngle = angle;
    prepareGeometryChange();
    normaliseAngles(startAngle, endAngle);
    placeHandles();
}

void GraphicsEllipseItem::placeHandles()
{
    placeSizeHandles(boundingRect());
    const QPointF e = m_localRect.center();
    const auto onArc = [&](int degrees) {
        const double a = -degrees * kPi / 180;
        return QPointF(e.x() + (width / 2) * std::cos(a), e.y() + (height / 2) * std::sin(a));
    };
    for (SizeHandleRect *h : handles.existing()) {
        if (h->number == 9)
            h->setPos(onArc(startAngle));
        else if (h->number == 10)
            h->setPos(onArc(endAngle));
    }
}

QGraphicsItem *GraphicsEllipseItem::cloneItem() const
{
    auto *copy = new GraphicsEllipseItem(m_localRect.toRect(), false);
    copyCommonTo(copy);
    copy->startAngle = startAngle;
    copy->endAngle = endAngle;
    copy->commitGeometry();
    return copy;
}

bool GraphicsEllipseItem::readXml(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes attrs = xml->attributes();
    // Beyond two turns an angle draws nothing new, and the span arithmetic
    // would overflow.
    const auto angle = [&attrs](const char *name) {
        const int value = DesignFormat::readInt(attrs, QString::fromLatin1(name));
        return std::min(std::max(value, -DesignLimits::maxArcAngle), DesignLimits::maxArcAngle);
    };
    startAngle = angle("startAngle");
    endAngle = angle("spanAngle");
    readRectLikeEnd(xml);
    return true;
}

bool GraphicsEllipseItem::writeXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("ellipse"));
    xml->writeAttribute(QStringLiteral("startAngle"), QString::number(startAngle));
    xml->writeAttribute(QStringLiteral("spanAngle"), QString::number(endAngle));
    writeRectLikeEnd(xml);
    return true;
}
