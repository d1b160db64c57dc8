#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Records a move that the user has already made: one item, or every item
// selected when the command was made.
class MoveShapeCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(MoveShapeCommand)
public:
    MoveShapeCommand(QGraphicsItem *item, const QPointF &delta, QUndoCommand *parent = nullptr);
    MoveShapeCommand(QGraphicsScene *scene, const QPointF &delta, QUndoCommand *parent = nullptr);
    ~MoveShapeCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsScene *scene = nullptr; // null for a single item
    QGraphicsItem *item = nullptr;   // null for a selection move
    QList<QGraphicsItem *> items;    // selection move only
    QPointF delta;
    bool firstRedo = true;

private:
    void moveAll(const QPointF &by);
};
