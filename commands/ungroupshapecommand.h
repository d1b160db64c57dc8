#pragma once

#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

class GraphicsItemGroup;
class QGraphicsItem;
class QGraphicsScene;

// Dissolves a group into its shapes, which stay where they are on the label.
class UnGroupShapeCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(UnGroupShapeCommand)
public:
    UnGroupShapeCommand(GraphicsItemGroup *group, QGraphicsScene *scene,
                        QUndoCommand *parent = nullptr);
    ~UnGroupShapeCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items; // the group's shapes when the command was made
    GraphicsItemGroup *group;
    QGraphicsScene *scene;
};
