#include "commands/moveshapecommand.h"

#include "commands/commandstring.h"
#include "commands/itemholder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

MoveShapeCommand::MoveShapeCommand(QGraphicsItem *item, const QPointF &delta, QUndoCommand *parent)
    : QUndoCommand(parent), item(item), delta(delta)
{
    ItemHolder::retain(item);
    setText(tr("Move %1").arg(CommandText::offset(delta)));
}

MoveShapeCommand::MoveShapeCommand(QGraphicsScene *scene, const QPointF &delta,
                                   QUndoCommand *parent)
    : QUndoCommand(parent), scene(scene), items(scene->selectedItems()), delta(delta)
{
    for (QGraphicsItem *each : qAsConst(items))
        ItemHolder::retain(each);
    setText(tr("Move %1").arg(CommandText::offset(delta)));
}

MoveShapeCommand::~MoveShapeCommand()
{
    ItemHolder::release(item);
    for (QGraphicsItem *each : qAsConst(items))
        ItemHolder::release(each);
}

void MoveShapeCommand::moveAll(const QPointF &by)
{
    if (item) {
        item->moveBy(by.x(), by.y());
        if (item->scene())
            item->scene()->update();
    } else if (!items.isEmpty()) {
        for (QGraphicsItem *each : qAsConst(items))
            each->moveBy(by.x(), by.y());
        scene->update();
    }
}

void MoveShapeCommand::redo()
{
    // The push-time redo finds the items already moved by the user.
    if (!firstRedo)
        moveAll(delta);
}

void MoveShapeCommand::undo()
{
    moveAll(-delta);
    firstRedo = false;
}
