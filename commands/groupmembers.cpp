#include "commands/groupmembers.h"

#include "commands/itemholder.h"
#include "items/graphicsitemgroup.h"
#include "items/shapeops.h"

#include <QGraphicsScene>

namespace GroupMembers
{

void takeOut(GraphicsItemGroup *group, bool commit)
{
    const QList<QGraphicsItem *> children = group->shapeChildren();
    for (QGraphicsItem *child : children) {
        child->setSelected(true);
        group->removeFromGroup(child);
        if (commit)
            ShapeOps::commitGeometry(child);
    }
}

void putBack(GraphicsItemGroup *group, const QList<QGraphicsItem *> &items, QGraphicsScene *scene)
{
    for (QGraphicsItem *item : items) {
        item->setSelected(false);
        if (!dynamic_cast<QGraphicsItemGroup *>(item->parentItem()))
            ShapeOps::addToGroup(group, item);
    }
    group->setSelected(true);
    if (!group->scene())
        scene->addItem(group);
    scene->update();
}

void retainAll(GraphicsItemGroup *group, const QList<QGraphicsItem *> &items)
{
    ItemHolder::retain(group);
    for (QGraphicsItem *item : items)
        ItemHolder::retain(item);
}

void releaseAll(GraphicsItemGroup *group, const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        ItemHolder::release(item);
    ItemHolder::release(group);
}

} // namespace GroupMembers
