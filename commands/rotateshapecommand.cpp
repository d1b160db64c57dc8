#include "commands/rotateshapecommand.h"

#include "commands/commandstring.h"
#include "commands/itemholder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

RotateShapeCommand::RotateShapeCommand(QGraphicsItem *item, qreal oldAngle, QUndoCommand *parent)
    : QUndoCommand(parent), item(item), oldAngle(oldAngle), newAngle(item->rotation())
{
    ItemHolder::retain(item);
    setText(tr("Rotate %1").arg(CommandText::kindName(item)));
}

RotateShapeCommand::~RotateShapeCommand()
{
    ItemHolder::release(item);
}

void RotateShapeCommand::redo()
{
    item->setRotation(newAngle);
    item->update();
}

void RotateShapeCommand::undo()
{
    item->setRotation(oldAngle);
    if (item->scene())
        item->scene()->update();
}
