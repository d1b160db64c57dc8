#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Puts a new item into a scene. While the item is in no scene (the addition
// was undone, or it never got there) the command owns it.
class AddShapeCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(AddShapeCommand)
public:
    AddShapeCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~AddShapeCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem *item;
    QGraphicsScene *scene;
    QPointF initialPosition;
};
