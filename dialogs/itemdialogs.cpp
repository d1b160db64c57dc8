#include "dialogs/itemdialogs.h"

#include "canvas/drawscene.h"
#include "dialogs/jpdialog.h"
#include "dialogs/textdialog.h"
#include "dialogs/tmdialog.h"
#include "dialogs/twoddialog.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "ui/modaldialogs.h"

namespace ItemDialogs
{
namespace
{

enum ContentKind { TextKind = 9, OnedKind = 11, TwodKind = 12, JpKind = 13 };

// Runs the dialog of type Dialog when the item really is of its class; a
// shapeKind that does not match the class opens nothing.
template <class Dialog, class Item> bool runFor(GraphicsItem *shape, QWidget *parent)
{
    auto *item = dynamic_cast<Item *>(shape);
    if (!item)
        return false;
    {
        Dialog dialog(item, parent);
        ModalDialogs::exec(&dialog);
    }
    // The dialog edited the item in place; the panels showing it follow.
    DrawScene::announceItemEdited(item);
    return true;
}

} // namespace

bool openFor(QGraphicsItem *item, QWidget *parent)
{
    auto *shape = dynamic_cast<GraphicsItem *>(item);
    if (!shape)
        return false;
    switch (shape->shapeKind) {
    case TextKind:
        return runFor<textDialog, GraphicsTextItem>(shape, parent);
    case OnedKind:
        return runFor<tmDialog, GraphicsOnedItem>(shape, parent);
    case TwodKind:
        return runFor<twodDialog, GraphicsTwodItem>(shape, parent);
    case JpKind:
        return runFor<jpDialog, GraphicsJpItem>(shape, parent);
    default:
        return false;
    }
}

} // namespace ItemDialogs
