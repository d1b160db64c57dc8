#include "tools/onedtool.h"

#include "items/graphicsoneditem.h"
#include "tools/newitemdefaults.h"

namespace
{

OnedTool onedBarcodeTool;

} // namespace

OnedTool::OnedTool(ShapeKind kind) : RectTool(kind)
{
}

RectLikeItem *OnedTool::createItem() const
{
    auto *newItem = new GraphicsOnedItem(initialRect(), true);
    newItem->shapeKind = toInt(kind);
    NewItemDefaults::applyBarcode(newItem);
    newItem->font = ocrbFont(20);
    return newItem;
}
