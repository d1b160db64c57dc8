#include "items/itemgeometry.h"

#include "barcode/barcodesettings.h"
#include "items/barcodeitem.h"
#include "items/rectlikeitem.h"
#include "items/shapeops.h"

#include <QGraphicsItem>

#include <cmath>

namespace
{

QPointF centreInScene(const QGraphicsItem *item)
{
    return item->mapToScene(ShapeOps::localRect(item).center());
}

// The nominal size every shape keeps (a group's is that of its box).
QSizeF nominalSize(const QGraphicsItem *item)
{
    const QRectF local = ShapeOps::localRect(item);
    if (auto *rectLike = dynamic_cast<const RectLikeItem *>(item))
        return QSizeF(rectLike->width, rectLike->height);
    return local.size();
}

} // namespace

ItemGeometry ItemGeometry::of(const QGraphicsItem *item)
{
    ItemGeometry geometry;
    const QSizeF size = nominalSize(item);
    const QPointF centre = centreInScene(item);
    geometry.width = size.width();
    geometry.height = size.height();
    geometry.x = centre.x() - size.width() / 2;
    geometry.y = centre.y() - size.height() / 2;
    geometry.angle = item->rotation();
    return geometry;
}

bool ItemGeometry::isResizable(const QGraphicsItem *item)
{
    // A barcode's box follows its symbol, sized by its magnification,
    // unless it is fitted into the box.
    if (auto *barcode = dynamic_cast<const BarcodeItem *>(item))
        return barcode->fitToBox;
    return dynamic_cast<const RectLikeItem *>(item) != nullptr;
}

void ItemGeometry::applyTo(QGraphicsItem *item) const
{
    const ItemGeometry now = of(item);
    auto *rectLike = isResizable(item) ? dynamic_cast<RectLikeItem *>(item) : nullptr;
    if (rectLike && width > 0 && height > 0 && (width != now.width || height != now.height)) {
        const QPointF centre = centreInScene(item);
        rectLike->width = width;
        rectLike->height = height;
        rectLike->commitGeometry();
        // Resizing keeps the centre; the corner is placed below.
        const QPointF moved = centreInScene(item);
        item->moveBy(centre.x() - moved.x(), centre.y() - moved.y());
    }
    if (angle != now.angle && std::isfinite(angle)) {
        const QPointF centre = centreInScene(item);
        item->setRotation(std::fmod(angle, 360.0));
        const QPointF turned = centreInScene(item);
        item->moveBy(centre.x() - turned.x(), centre.y() - turned.y());
    }
    // The size the item settled on decides where its centre goes.
    const QSizeF size = nominalSize(item);
    const QPointF wanted(x + size.width() / 2, y + size.height() / 2);
    const QPointF centre = centreInScene(item);
    if (std::isfinite(wanted.x()) && std::isfinite(wanted.y()))
        item->moveBy(wanted.x() - centre.x(), wanted.y() - centre.y());
}

namespace GeometryUnits
{

double fromPoints(double points, Unit unit)
{
    return unit == Unit::Inch ? points / 72.0 : points * 25.4 / 72.0;
}

double toPoints(double value, Unit unit)
{
    return unit == Unit::Inch ? value * 72.0 : value * 72.0 / 25.4;
}

} // namespace GeometryUnits
