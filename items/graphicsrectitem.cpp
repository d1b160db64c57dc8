#include "items/graphicsrectitem.h"

#include "items/selectionframe.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

GraphicsRectItem::GraphicsRectItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : RectLikeItem(rect, rounded, parent)
{
}

void GraphicsRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen);
    painter->setBrush(brush);
    if (rounded)
        painter->drawRoundedRect(m_localRect, xRadius(), yRadius(), Qt::AbsoluteSize);
    else
        painter->drawRect(m_localRect.toRect());
    paintStretchOrigin(painter);
    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

QGraphicsItem *GraphicsRectItem::cloneItem() const
{
    auto *copy = new GraphicsRectItem(m_localRect.toRect(), rounded);
    copyRectLikeTo(copy);
    copy->commitGeometry();
    return copy;
}

bool GraphicsRectItem::readXml(QXmlStreamReader *xml)
{
    readRectLikeStart(xml, QStringLiteral("roundrect"));
    readRectLikeEnd(xml);
    return true;
}

bool GraphicsRectItem::writeXml(QXmlStreamWriter *xml)
{
    writeRectLikeStart(xml, QStringLiteral("roundrect"));
    writeRectLikeEnd(xml);
    return true;
}
