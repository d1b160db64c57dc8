#include "items/rectlikeitem.h"

#include "items/rendercontext.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

RectLikeItem::RectLikeItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : GraphicsItem(parent), rounded(rounded)
{
    width = rect.width();
    height = rect.height();
    m_localRect = QRectF(rect);
    // The constructed rectangle is the first stretch base; without one the
    // first drag of a new item would collapse it to nothing.
    initialRect = m_localRect;
    if (rounded) {
        addControlHandle(9);
        addControlHandle(10);
    }
    RectLikeItem::placeHandles();
}

QPainterPath RectLikeItem::shape() const
{
    QPainterPath path;
    if (rounded)
        path.addRoundedRect(m_localRect, xRadius(), yRadius(), Qt::AbsoluteSize);
    else
        path.addRect(m_localRect);
    return path;
}

QString RectLikeItem::kindName() const
{
    return tr("rectangle");
}

void RectLikeItem::setRounded(bool on)
{
    rounded = on;
    if (on && !handles.contains(9)) {
        addControlHandle(9);
        addControlHandle(10);
    }
}

void RectLikeItem::moveControlPoint(int handle, const QPointF &scenePos)
{
    const QPointF p = mapFromParent(scenePos);
    const QRectF r = m_localRect;
    if (handle == 9) {
        int v = int(p.y());
        if (v > r.center().y())
            v = int(r.center().y());
        if (r.top() > v)
            v = int(r.top());
        int hi = int(r.height());
        if (hi == 0)
            hi = 1;
        const float diff = float(std::fabs(r.top() - v));
        ry = double(diff / float(hi));
    } else if (handle == 10) {
        int v = int(p.x());
        if (v < r.center().x())
            v = int(r.center().x());
        if (r.right() < v)
            v = int(r.right());
        int wi = int(r.width());
        if (wi == 0)
            wi = 1;
        const float diff = float(std::fabs(r.right() - v));
        rx = double(diff / float(wi));
    } else if (handle == 11) {
        controlPoint11 = p;
    }
    prepareGeometryChange();
    placeHandles();
}

void RectLikeItem::scaleBy(int handle, double sx, double sy, const QPointF &anchor)
{
    if (!adjustScaleFactors(handle, sx, sy))
        return;
    stretchOrigin = anchor;
    QTransform t;
    t.translate(anchor.x(), anchor.y());
    t.scale(sx, sy);
    t.translate(-anchor.x(), -anchor.y());
    prepareGeometryChange();
    m_localRect = t.mapRect(initialRect);
    width = m_localRect.width();
    height = m_localRect.height();
    placeHandles();
}

void RectLikeItem::commitGeometry()
{
    const QPointF origin = mapToScene(transformOriginPoint());
    const QPointF centre = mapToScene(m_localRect.center());
    if (!parentItem()) {
        // Re-centre the rectangle on the item's origin and move the item by
        // the same amount, so nothing moves on screen.
        prepareGeometryChange();
        m_localRect = QRectF(-width / 2, -height / 2, width, height);
        width = m_localRect.width();
        height = m_localRect.height();
        const QPointF d = origin - centre;
        setTransform(transform().translate(d.x(), d.y()));
        setTransformOriginPoint(m_localRect.center());
        moveBy(-d.x(), -d.y());
        setTransform(transform().translate(-d.x(), -d.y()));
        stretchOrigin = QPointF(0, 0);
        placeHandles();
    }
    initialRect = m_localRect;
}

void RectLikeItem::placeHandles()
{
    const QRectF r = boundingRect();
    placeSizeHandles(r);
    if (!rounded)
        return;
    for (SizeHandleRect *h : handles.existing()) {
        if (h->number == 9)
            h->setPos(r.right(), r.top() + r.height() * ry);
        else if (h->number == 10)
            h->setPos(r.right() - r.width() * rx, r.top());
    }
}

void RectLikeItem::paintStretchOrigin(QPainter *painter) const
{
    if (!renderContextFor(this, painter).editingAids)
        return;
    const double ox = stretchOrigin.x();
    const double oy = stretchOrigin.y();
    painter->setPen(Qt::blue);
    painter->drawLine(QLine(int(ox - 6), int(oy), int(ox + 6), int(oy)));
    painter->drawLine(QLine(int(ox), int(oy + 6), int(ox), int(oy - 6)));
}

void RectLikeItem::copyRectLikeTo(RectLikeItem *copy) const
{
    copyCommonTo(copy);
    copy->ry = ry;
    copy->rx = rx;
}

bool RectLikeItem::writeRectLikeStart(QXmlStreamWriter *xml, const QString &roundedName) const
{
    xml->writeStartElement(rounded ? roundedName : QStringLiteral("rect"));
    if (rounded) {
        xml->writeAttribute(QStringLiteral("rx"), DesignFormat::real(rx));
        xml->writeAttribute(QStringLiteral("ry"), DesignFormat::real(ry));
    }
    return rounded;
}

void RectLikeItem::writeRectLikeEnd(QXmlStreamWriter *xml, ItemAttributes::Family ownFamily)
{
    writeRectLikeAttributes(xml, ownFamily);
    xml->writeEndElement();
}

void RectLikeItem::writeRectLikeAttributes(QXmlStreamWriter *xml, ItemAttributes::Family ownFamily)
{
    writeOptionalXml(xml, rounded ? ownFamily : ItemAttributes::Shape);
    writeCommonXml(xml);
}

bool RectLikeItem::readRectLikeStart(QXmlStreamReader *xml, const QString &roundedName)
{
    setRounded(xml->name() == roundedName);
    if (rounded) {
        const QXmlStreamAttributes attrs = xml->attributes();
        // Radii are fractions of the sides; beyond half a side the corners
        // draw as at half, but the radius handles would sit far off the item
        // and stretch the scene around them.
        rx = std::clamp(readFiniteReal(attrs, QStringLiteral("rx")), 0.0, 0.5);
        ry = std::clamp(readFiniteReal(attrs, QStringLiteral("ry")), 0.0, 0.5);
    }
    return rounded;
}

void RectLikeItem::readRectLikeEnd(QXmlStreamReader *xml, ItemAttributes::Family ownFamily)
{
    readOptionalXml(xml->attributes(), rounded ? ownFamily : ItemAttributes::Shape);
    readCommonXml(xml);
    // The stored position is that of the rectangle's centre (items are saved
    // committed); centring the rectangle before the commit keeps the item
    // from drifting by half its construction rectangle at every reload.
    m_localRect = QRectF(-width / 2, -height / 2, width, height);
    commitGeometry();
    xml->skipCurrentElement();
}
