#include "commands/rotateshapecommand.h"

#include "commands/itemholder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

RotateShapeCommand::RotateShapeCommand(QGraphicsItem *item, qreal oldAngle, QUndoCommand *parent)
    : QUndoCommand(parent), item(item), oldAngle(oldAngle), newAngle(item->rotation())
{
    ItemHolder::retain(item);
}

RotateShapeCommand::~RotateShapeCommand()
{
    ItemHolder::release(item);
}

void RotateShapeCommand::redo()
{
    item->setRotation(newAngle);
    item->update();
    setText(tr("Redo Rotate %1").arg(newAngle));
}

void RotateShapeCommand::undo()
{
    item->setRotation(oldAngle);
    if (item->scene())
        item->scene()->update();
    // Both texts name the angle the item was turned to.
    setText(tr("Undo Rotate %1").arg(newAngle));
}
