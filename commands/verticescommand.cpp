#include "commands/verticescommand.h"

#include "commands/itemholder.h"
#include "items/graphicspolygonitem.h"

VerticesCommand::VerticesCommand(GraphicsPolygonItem *item, const QPolygonF &before,
                                 const QPolygonF &after, QUndoCommand *parent)
    : QUndoCommand(parent), item(item), before(before), after(after)
{
    ItemHolder::retain(item);
}

VerticesCommand::~VerticesCommand()
{
    ItemHolder::release(item);
}

void VerticesCommand::undo()
{
    item->setVertices(before);
}

void VerticesCommand::redo()
{
    item->setVertices(after);
}
