#pragma once

#include "commands/itemstate.h"

#include <QCoreApplication>
#include <QUndoCommand>

class QGraphicsItem;

// Records an edit of one item that has already been made (through the
// content editor, a panel, a dialog, the property panel or the stacking
// order): undo puts the state before it back, redo the state after it.
// Edits of one session (a run of keystrokes in the content editor, the
// steps of one spin box) merge into one step when they share a merge key.
class ChangeItemCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ChangeItemCommand)
public:
    enum { Id = 1236 };

    ChangeItemCommand(QGraphicsItem *item, const ItemState &before, const ItemState &after,
                      const QString &text, int mergeKey = -1, QUndoCommand *parent = nullptr);
    ~ChangeItemCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return mergeKey < 0 ? -1 : Id; }
    bool mergeWith(const QUndoCommand *command) override;

    QGraphicsItem *item;

private:
    ItemState before;
    ItemState after;
    int mergeKey;
    bool firstRedo = true;
};
