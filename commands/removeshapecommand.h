#pragma once

#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Takes the items selected when the command was made out of the scene.
class RemoveShapeCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(RemoveShapeCommand)
public:
    explicit RemoveShapeCommand(QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~RemoveShapeCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsScene *scene;
    QList<QGraphicsItem *> items;
};
