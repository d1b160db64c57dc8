#include "tools/jptool.h"

#include "items/graphicsjpitem.h"
#include "tools/newitemdefaults.h"

namespace
{

JpTool productBarcodeTool;

} // namespace

JpTool::JpTool(ShapeKind kind) : RectTool(kind)
{
}

RectLikeItem *JpTool::createItem() const
{
    auto *newItem = new GraphicsJpItem(initialRect(), true);
    newItem->shapeKind = toInt(kind);
    NewItemDefaults::applyBarcode(newItem);
    newItem->font = ocrbFont(19);
    return newItem;
}
