#include "items/graphicsimgitem.h"

#include "file/designpaths.h"
#include "file/picturefile.h"
#include "items/selectionframe.h"
#include "items/shapekind.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtDebug>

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
    else
        paintPlaceholder(painter);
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
        PictureFile::Result picture = PictureFile::load(filepath);
        m_cache.image = picture.image;
        m_cache.errorText = picture.errorText;
        // Once per change of the file, not per paint: the cache holds the
        // refusal until the file or the path changes.
        if (!picture.errorText.isEmpty())
            qWarning().noquote()
                << QStringLiteral("Picture not shown: %1: %2").arg(filepath, picture.errorText);
    }
    return m_cache.image;
}

void GraphicsImgItem::paintPlaceholder(QPainter *painter) const
{
    // A crossed box with the file name, so a missing or refused picture is
    // seen rather than leaving an invisible item on the label.
    const QRectF box = m_localRect.normalized();
    if (box.isEmpty())
        return;
    painter->save();
    QPen outline(QColor(128, 128, 128));
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(QColor(240, 240, 240));
    painter->drawRect(box);
    painter->drawLine(box.topLeft(), box.bottomRight());
    painter->drawLine(box.topRight(), box.bottomLeft());
    const QString name = filepath.isEmpty() ? tr("无图片") : QFileInfo(filepath).fileName();
    QFont font = painter->font();
    font.setPixelSize(qBound(6, int(box.height() / 6), 14));
    painter->setFont(font);
    const QString shown = QFontMetricsF(font).elidedText(name, Qt::ElideMiddle, box.width() - 4);
    painter->setPen(QColor(64, 64, 64));
    painter->drawText(box, Qt::AlignCenter, shown);
    painter->restore();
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
        xml->writeAttribute(QStringLiteral("filepath"), DesignPaths::toStored(filepath));
    writeRectLikeEnd(xml);
    return true;
}

bool GraphicsImgItem::readXml(QXmlStreamReader *xml)
{
    if (readRectLikeStart(xml, QStringLiteral("img"))) {
        filepath = DesignPaths::fromStored(
            DesignFormat::readString(xml->attributes(), QStringLiteral("filepath")));
        shapeKind = toInt(ShapeKind::img);
    }
    readRectLikeEnd(xml);
    return true;
}
