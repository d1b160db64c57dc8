#include "commands/addshapecommand.h"

#include "commands/commandstring.h"
#include "commands/itemholder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddShapeCommand::AddShapeCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent), item(item), scene(scene), initialPosition(item->pos())
{
    ItemHolder::retain(item);
}

AddShapeCommand::~AddShapeCommand()
{
    ItemHolder::release(item);
}

void AddShapeCommand::redo()
{
    if (!item->scene())
        scene->addItem(item);
    item->setPos(initialPosition);
    scene->update();
    setText(tr("Redo Add %1").arg(createCommandString(item, initialPosition)));
}

void AddShapeCommand::undo()
{
    scene->removeItem(item);
    scene->update();
    setText(tr("Undo Add %1").arg(createCommandString(item, initialPosition)));
}
