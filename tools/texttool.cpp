#include "tools/texttool.h"

#include "items/graphicstextitem.h"
#include "tools/newitemdefaults.h"

namespace
{

TextTool textTool;

} // namespace

TextTool::TextTool(ShapeKind kind) : RectTool(kind)
{
}

RectLikeItem *TextTool::createItem() const
{
    auto *newItem = new GraphicsTextItem(initialRect(), true);
    newItem->shapeKind = toInt(kind);
    newItem->font = ocrbFont(20);
    NewItemDefaults::applyText(newItem);
    return newItem;
}

const char *TextTool::removalNote() const
{
    return "TextTool removeItem:";
}
