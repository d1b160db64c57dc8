#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;

// Records a control-point drag that the user has already made. Every signal
// of one drag carries the press point, so the merged command undoes the
// whole drag.
class ControlShapeCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ControlShapeCommand)
public:
    enum { Id = 1235 };

    ControlShapeCommand(QGraphicsItem *item, int handle, const QPointF &newPos,
                        const QPointF &lastPos, QUndoCommand *parent = nullptr);
    ~ControlShapeCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand *command) override;

    QGraphicsItem *item;
    int handle;
    QPointF lastPos; // the press point, scene coordinates
    QPointF newPos;  // scene coordinates
    bool firstRedo = true;

private:
    void moveTo(const QPointF &scenePos);
};
