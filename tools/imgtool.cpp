#include "tools/imgtool.h"

#include "app/modaldialogs.h"
#include "items/graphicsimgitem.h"

namespace
{

ImgTool imageTool;

} // namespace

ImgTool::ImgTool(ShapeKind kind) : RectTool(kind)
{
}

RectLikeItem *ImgTool::createItem() const
{
    auto *newItem = new GraphicsImgItem(initialRect(), true);
    newItem->shapeKind = kind;
    return newItem;
}

const char *ImgTool::removalNote() const
{
    return "ImgTool removeItem:";
}

bool ImgTool::completeItem()
{
    if (!item)
        return false;
    auto *image = static_cast<GraphicsImgItem *>(item.data());
    if (!image->filepath.isEmpty())
        return true;
    const QString path = ModalDialogs::getOpenFileName(nullptr);
    // The label may have been closed while the dialog was open.
    if (!item)
        return false;
    image->filepath = path;
    return true;
}
