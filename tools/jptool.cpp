#include "tools/jptool.h"

#include "items/graphicsjpitem.h"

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
    newItem->shapeKind = kind;
    newItem->font = ocrbFont(19);
    return newItem;
}
