#include "commands/controlshapecommand.h"

#include "commands/commandstring.h"
#include "commands/itemholder.h"
#include "items/shapeops.h"

#include <QGraphicsItem>

ControlShapeCommand::ControlShapeCommand(QGraphicsItem *item, int handle, const QPointF &newPos,
                                         const QPointF &lastPos, QUndoCommand *parent)
    : QUndoCommand(parent), item(item), handle(handle), lastPos(lastPos), newPos(newPos)
{
    ItemHolder::retain(item);
    setText(tr("Adjust %1 control point").arg(CommandText::kindName(item)));
}

ControlShapeCommand::~ControlShapeCommand()
{
    ItemHolder::release(item);
}

void ControlShapeCommand::moveTo(const QPointF &scenePos)
{
    if (!item)
        return;
    ShapeOps::moveControlPoint(item, handle, scenePos);
    ShapeOps::commitGeometry(item);
    item->update();
}

void ControlShapeCommand::redo()
{
    // The push-time redo finds the point already dragged by the user.
    if (!firstRedo)
        moveTo(newPos);
}

void ControlShapeCommand::undo()
{
    moveTo(lastPos);
    firstRedo = false;
}

bool ControlShapeCommand::mergeWith(const QUndoCommand *command)
{
    if (command->id() != Id)
        return false;
    const auto *newer = static_cast<const ControlShapeCommand *>(command);
    // Every signal of one drag carries its press point; another press point
    // is another drag and stays a step of its own.
    if (newer->item != item || newer->handle != handle || newer->lastPos != lastPos)
        return false;
    handle = newer->handle;
    lastPos = newer->lastPos;
    newPos = newer->newPos;
    return true;
}
