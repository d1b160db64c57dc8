#include "items/graphicsimgitem.h"

#include "file/designpaths.h"
#include "file/picturecache.h"
#include "items/rendercontext.h"
#include "items/selectionframe.h"
#include "items/shapekind.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtDebug>

#include <algorithm>
#include <cmath>

GraphicsImgItem::GraphicsImgItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : RectLikeItem(rect, rounded, parent)
{
    if (rounded)
        addControlHandle(11);
}

GraphicsImgItem::~GraphicsImgItem() = default;

namespace
{

// What vector outputs (PDF, printers) get: they keep the picture at its
// decoded resolution, and print wants more dots than a screen.
constexpr qreal printDotsPerInch = 600;

// The device pixels `rect` covers when painted with `painter`.
QSize neededPixels(const QPainter *painter, const QRectF &rect)
{
    QRectF covered = painter->deviceTransform().mapRect(rect);
    const QPaintDevice *device = painter->device();
    const QPaintEngine *engine = painter->paintEngine();
    const bool raster =
        device && engine &&
        (engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::OpenGL2) &&
        device->devType() != QInternal::Printer;
    if (!raster && device && device->logicalDpiX() > 0) {
        const qreal factor = std::max<qreal>(1, printDotsPerInch / device->logicalDpiX());
        covered.setSize(covered.size() * factor);
    }
    return QSize(int(std::ceil(covered.width())), int(std::ceil(covered.height())));
}

} // namespace

void GraphicsImgItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                            QWidget *widget)
{
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    paintStretchOrigin(painter);
    const QImage image = currentImage(neededPixels(painter, m_localRect.normalized()));
    if (!image.isNull())
        painter->drawImage(m_localRect, image);
    else
        paintPlaceholder(painter);
    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

PictureCache &GraphicsImgItem::pictures()
{
    if (LabelContext *label = labelContextOf(scene()))
        return label->pictures();
    if (!m_ownPictures)
        m_ownPictures = std::make_unique<PictureCache>();
    return *m_ownPictures;
}

QString GraphicsImgItem::pictureError()
{
    return pictures().picture(filepath, QSize(1, 1)).errorText;
}

QImage GraphicsImgItem::currentImage(const QSize &needed)
{
    PictureFile::Result picture = pictures().picture(filepath, needed);
    // Once per change of the refusal, not per paint.
    if (picture.errorText != m_loggedError) {
        m_loggedError = picture.errorText;
        if (!picture.errorText.isEmpty())
            qWarning().noquote()
                << QStringLiteral("Picture not shown: %1: %2").arg(filepath, picture.errorText);
    }
    return picture.image;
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
    const QString name = filepath.isEmpty() ? tr("No picture") : QFileInfo(filepath).fileName();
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
