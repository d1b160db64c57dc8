#include "tools/onedtool.h"

#include "items/graphicsoneditem.h"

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
    newItem->shapeKind = kind;
    newItem->font = ocrbFont(20);
    return newItem;
}
