#include "canvas/drawscene.h"

#include "items/graphicsitemgroup.h"
#include "items/shapeops.h"

namespace
{

// The nearest item that is an ancestor of the first item and an ancestor (or
// the item itself) of every other item; null when there is none or when
// there is only one item.
QGraphicsItem *commonAncestor(const QList<QGraphicsItem *> &items)
{
    QGraphicsItem *first = items.first();
    if (!first->parentItem() || items.size() < 2)
        return nullptr;
    QList<QGraphicsItem *> ancestors;
    for (QGraphicsItem *parent = first->parentItem(); parent; parent = parent->parentItem())
        ancestors.append(parent);

    QGraphicsItem *common = nullptr;
    for (int i = 1; i < items.size(); ++i) {
        common = nullptr;
        for (QGraphicsItem *item = items.at(i); item && !common; item = item->parentItem()) {
            if (ancestors.contains(item))
                common = item;
        }
        if (!common)
            return nullptr;
    }
    return common;
}

} // namespace

GraphicsItemGroup *DrawScene::createGroup(const QList<QGraphicsItem *> &items, bool addToScene)
{
    if (items.isEmpty())
        return nullptr;
    QGraphicsItem *parent = commonAncestor(items);
    auto *group = new GraphicsItemGroup(parent);
    if (!parent && addToScene)
        addItem(group);
    for (QGraphicsItem *item : items) {
        item->setSelected(false);
        // Items already inside a group stay where they are.
        if (!dynamic_cast<QGraphicsItemGroup *>(item->parentItem()))
            ShapeOps::addToGroup(group, item);
    }
    group->commitGeometry();
    return group;
}
