#pragma once

#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

class GraphicsItemGroup;
class QGraphicsItem;
class QGraphicsScene;

// Records a grouping: the group has already been built and added to the
// scene when the command is made.
class GroupShapeCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(GroupShapeCommand)
public:
    GroupShapeCommand(GraphicsItemGroup *group, QGraphicsScene *scene,
                      QUndoCommand *parent = nullptr);
    ~GroupShapeCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items; // the grouped shapes
    GraphicsItemGroup *group;
    QGraphicsScene *scene;
    bool regroup = false;
};
