#include "items/graphicstextitem.h"

#include "items/rendercontext.h"
#include "items/selectionframe.h"
#include "items/shapekind.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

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
    const QString text = mergedWith(renderContextFor(this, painter).record, value);
    painter->setFont(m_shrinkToFit ? fittedFont(painter, font, m_localRect, text) : font);
    painter->setPen(brush.color());
    painter->drawText(m_localRect, Qt::AlignCenter, text);
    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

QString GraphicsTextItem::effectiveValue() const
{
    return mergedWith(recordShownFor(this), value);
}

QFont GraphicsTextItem::fittedFont(QPainter *painter, QFont font, const QRectF &box,
                                   const QString &text)
{
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return font;
    const bool inPixels = font.pixelSize() > 0;
    double size = inPixels ? font.pixelSize() : font.pointSizeF();
    // Glyph metrics do not scale exactly with the size (hinting, whole
    // pixels): scale by the overflow, then step down until it fits.
    for (int attempt = 0; attempt < 24; ++attempt) {
        painter->setFont(font);
        const QRectF needed = painter->boundingRect(box, Qt::AlignCenter, text);
        const double factor =
            std::min(box.width() / needed.width(), box.height() / needed.height());
        if (factor >= 1.0 || size <= 1.0)
            break;
        size = std::max(1.0, std::min(size * factor, size - (inPixels ? 1.0 : 0.25)));
        if (inPixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
    }
    return font;
}

QGraphicsItem *GraphicsTextItem::cloneItem() const
{
    auto *copy = new GraphicsTextItem(m_localRect.toRect(), rounded);
    copyRectLikeTo(copy);
    copy->m_shrinkToFit = m_shrinkToFit;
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
    writeRectLikeAttributes(xml, ItemAttributes::Text);
    // Last, and only when on: designs that do not use it are saved as before.
    if (rounded && m_shrinkToFit)
        xml->writeAttribute(QStringLiteral("shrink_to_fit"), QStringLiteral("1"));
    xml->writeEndElement();
    return true;
}

bool GraphicsTextItem::readXml(QXmlStreamReader *xml)
{
    if (readRectLikeStart(xml, QStringLiteral("text"))) {
        const QXmlStreamAttributes attrs = xml->attributes();
        value = DesignFormat::readString(attrs, QStringLiteral("value"));
        brush.setColor(DesignFormat::readColor(attrs, QStringLiteral("brush")));
        DesignFormat::applyFont(font, DesignFormat::readString(attrs, QStringLiteral("font")));
        m_shrinkToFit = attrs.value(QStringLiteral("shrink_to_fit")) == QLatin1String("1");
        shapeKind = toInt(ShapeKind::text);
    }
    readRectLikeEnd(xml, ItemAttributes::Text);
    return true;
}
