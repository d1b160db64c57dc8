#include "items/graphicstwoditem.h"

GraphicsTwodItem::GraphicsTwodItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : BarcodeItem(rect, rounded, parent)
{
    barcode_type = 58;
    value = QStringLiteral("Marquetta2022");
}

BarcodeItem *GraphicsTwodItem::createSameKind(const QRect &rect, bool rounded) const
{
    return new GraphicsTwodItem(rect, rounded);
}
