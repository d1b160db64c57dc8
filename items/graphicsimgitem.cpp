#include "items/graphicsimgitem.h"

#include "items/selectionframe.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

GraphicsImgItem::GraphicsImgItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : RectLikeItem(rect, rounded, parent)
{
    if (rounded)
        addControlHandle(11);
}

void GraphicsImgItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                            QWidget *widget)
{
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    paintStretchOrigin(painter);
    const QImage &image = currentImage();
    if (!image.isNull())
        painter->drawImage(m_localRect, image);
    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

const QImage &GraphicsImgItem::currentImage()
{
    // A stat per paint is cheap next to decoding the file; a replaced file
    // changes its size or its times.
    const QFileInfo info(filepath);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.lastModified();
    const QDateTime metadataChanged = info.metadataChangeTime();
    if (m_cache.path != filepath || m_cache.size != size || m_cache.modified != modified ||
        m_cache.metadataChanged != metadataChanged) {
        m_cache.path = filepath;
        m_cache.size = size;
        m_cache.modified = modified;
        m_cache.metadataChanged = metadataChanged;
        m_cache.image = size >= 0 ? QImage(filepath) : QImage();
    }
    return m_cache.image;
}

QString GraphicsImgItem::kindName() const
{
    return QStringLiteral("AbstractType");
}

QGraphicsItem *GraphicsImgItem::cloneItem() const
{
    auto *copy = new GraphicsImgItem(m_localRect.toRect(), rounded);
    copyRectLikeTo(copy);
    copy->filepath = filepath;
    copy->commitGeometry();
    return copy;
}

bool GraphicsImgItem::writeXml(QXmlStreamWriter *xml)
{
    if (writeRectLikeStart(xml, QStringLiteral("img")))
        xml->writeAttribute(QStringLiteral("filepath"), filepath);
    writeRectLikeEnd(xml);
    return true;
}

bool GraphicsImgItem::readXml(QXmlStreamReader *xml)
{
    if (readRectLikeStart(xml, QStringLiteral("img"))) {
        filepath = DesignFormat::readString(xml->attributes(), QStringLiteral("filepath"));
        shapeKind = 10;
    }
    readRectLikeEnd(xml);
    return true;
}
