#include "tools/twodtool.h"

#include "items/graphicstwoditem.h"
#include "tools/newitemdefaults.h"

namespace
{

TwodTool twodBarcodeTool;

} // namespace

TwodTool::TwodTool(ShapeKind kind) : RectTool(kind)
{
}

RectLikeItem *TwodTool::createItem() const
{
    auto *newItem = new GraphicsTwodItem(initialRect(), true);
    newItem->shapeKind = toInt(kind);
    NewItemDefaults::applyBarcode(newItem);
    return newItem;
}
