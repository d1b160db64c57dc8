#include "commands/changeitemcommand.h"

#include "commands/itemholder.h"

ChangeItemCommand::ChangeItemCommand(QGraphicsItem *item, const ItemState &before,
                                     const ItemState &after, const QString &text, int mergeKey,
                                     QUndoCommand *parent)
    : QUndoCommand(text, parent), item(item), before(before), after(after), mergeKey(mergeKey)
{
    ItemHolder::retain(item);
}

ChangeItemCommand::~ChangeItemCommand()
{
    ItemHolder::release(item);
}

void ChangeItemCommand::undo()
{
    before.apply(item);
    firstRedo = false;
}

void ChangeItemCommand::redo()
{
    // The push-time redo finds the item already edited.
    if (!firstRedo)
        after.apply(item);
}

bool ChangeItemCommand::mergeWith(const QUndoCommand *command)
{
    if (command->id() != Id)
        return false;
    const auto *newer = static_cast<const ChangeItemCommand *>(command);
    if (newer->item != item || newer->mergeKey != mergeKey)
        return false;
    after = newer->after;
    return true;
}
