#include "items/graphicsjpitem.h"

GraphicsJpItem::GraphicsJpItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : BarcodeItem(rect, rounded, parent)
{
    barcode_type = 13;
    value = QStringLiteral("6901234560015");
}

BarcodeItem *GraphicsJpItem::createSameKind(const QRect &rect, bool rounded) const
{
    return new GraphicsJpItem(rect, rounded);
}
