#include "commands/addshapecommand.h"

#include "commands/commandstring.h"
#include "commands/itemholder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddShapeCommand::AddShapeCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent), item(item), scene(scene), initialPosition(item->pos())
{
    ItemHolder::retain(item);
    setText(tr("Add %1").arg(CommandText::kindName(item)));
}

AddShapeCommand::~AddShapeCommand()
{
    ItemHolder::release(item);
}

void AddShapeCommand::redo()
{
    // The item comes back as the undone commands left it. Its position is
    // not set back to initialPosition: later edits may have re-centred it,
    // moving its origin and compensating in its transform, and undoing them
    // restores what the user sees, not that split.
    if (!item->scene())
        scene->addItem(item);
    scene->update();
}

void AddShapeCommand::undo()
{
    scene->removeItem(item);
    scene->update();
}
