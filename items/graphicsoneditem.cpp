#include "items/graphicsoneditem.h"

GraphicsOnedItem::GraphicsOnedItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : BarcodeItem(rect, rounded, parent)
{
    barcode_type = 20;
    value = QStringLiteral("Marquetta2022");
}

BarcodeItem *GraphicsOnedItem::createSameKind(const QRect &rect, bool rounded) const
{
    return new GraphicsOnedItem(rect, rounded);
}
