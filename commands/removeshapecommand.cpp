#include "commands/removeshapecommand.h"

#include "commands/commandstring.h"
#include "commands/itemholder.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>

namespace
{
bool insideGroup(const QGraphicsItem *item)
{
    return dynamic_cast<QGraphicsItemGroup *>(item->parentItem()) != nullptr;
}
} // namespace

RemoveShapeCommand::RemoveShapeCommand(QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent), scene(scene), items(scene->selectedItems())
{
    for (QGraphicsItem *item : qAsConst(items))
        ItemHolder::retain(item);
    setText(tr("Delete %1").arg(CommandText::itemsName(items)));
}

RemoveShapeCommand::~RemoveShapeCommand()
{
    for (QGraphicsItem *item : qAsConst(items))
        ItemHolder::release(item);
}

void RemoveShapeCommand::redo()
{
    for (QGraphicsItem *item : qAsConst(items)) {
        if (!insideGroup(item))
            scene->removeItem(item);
    }
}

void RemoveShapeCommand::undo()
{
    for (QGraphicsItem *item : qAsConst(items)) {
        if (!insideGroup(item))
            scene->addItem(item);
    }
    scene->update();
}
