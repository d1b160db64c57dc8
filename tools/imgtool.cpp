#include "tools/imgtool.h"

#include "items/graphicsimgitem.h"
#include "ui/modaldialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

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
    newItem->shapeKind = toInt(kind);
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
    const QString path = ModalDialogs::getOpenFileName(
        nullptr, QCoreApplication::translate("ImgTool", "Choose a picture"), QString(),
        QCoreApplication::translate(
            "ImgTool",
            "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.svg *.webp);;All files (*)"));
    // The label may have been closed while the dialog was open; a cancelled
    // dialog places nothing.
    if (!item || path.isEmpty())
        return false;
    // Checked through the label's picture cache, whose small decode is kept
    // for the first paint rather than decoding the whole file here.
    image->filepath = QFileInfo(path).absoluteFilePath();
    const QString problem = image->pictureError();
    if (!problem.isEmpty()) {
        image->filepath.clear();
        ModalDialogs::warning(
            nullptr, QStringLiteral("Marquetta"),
            QCoreApplication::translate("ImgTool", "Cannot use the picture %1: %2")
                .arg(QFileInfo(path).fileName(), problem));
        return false;
    }
    return true;
}
