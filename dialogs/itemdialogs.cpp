#include "dialogs/itemdialogs.h"

#include <QGraphicsItem>

namespace ItemDialogs
{

// The item classes and their dialogs are not in the tree yet; until they are,
// no item has a dialog to open.
bool openFor(QGraphicsItem *item, QWidget *parent)
{
    Q_UNUSED(item);
    Q_UNUSED(parent);
    return false;
}

} // namespace ItemDialogs
