#include "items/graphicstextitem.h"

#include "items/rendercontext.h"
#include "items/selectionframe.h"
#include "items/shapekind.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

GraphicsTextItem::GraphicsTextItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : RectLikeItem(rect, rounded, parent)
{
}

void GraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                             QWidget *widget)
{
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    paintStretchOrigin(painter);
    painter->setFont(font);
    painter->setPen(brush.color());
    painter->drawText(m_localRect, Qt::AlignCenter,
                      mergedWith(renderContextFor(this, painter).record, value));
    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

QString GraphicsTextItem::effectiveValue() const
{
    return mergedWith(recordShownFor(this), value);
}

QGraphicsItem *GraphicsTextItem::cloneItem() const
{
    auto *copy = new GraphicsTextItem(m_localRect.toRect(), rounded);
    copyRectLikeTo(copy);
    copy->commitGeometry();
    return copy;
}

bool GraphicsTextItem::writeXml(QXmlStreamWriter *xml)
{
    if (writeRectLikeStart(xml, QStringLiteral("text"))) {
        xml->writeAttribute(QStringLiteral("value"), value);
        xml->writeAttribute(QStringLiteral("brush"), DesignFormat::color(brush.color()));
        xml->writeAttribute(QStringLiteral("font"), DesignFormat::font(font));
    }
    writeRectLikeEnd(xml, ItemAttributes::Text);
    return true;
}

bool GraphicsTextItem::readXml(QXmlStreamReader *xml)
{
    if (readRectLikeStart(xml, QStringLiteral("text"))) {
        const QXmlStreamAttributes attrs = xml->attributes();
        value = DesignFormat::readString(attrs, QStringLiteral("value"));
        brush.setColor(DesignFormat::readColor(attrs, QStringLiteral("brush")));
        DesignFormat::applyFont(font, DesignFormat::readString(attrs, QStringLiteral("font")));
        shapeKind = toInt(ShapeKind::text);
    }
    readRectLikeEnd(xml, ItemAttributes::Text);
    return true;
}
