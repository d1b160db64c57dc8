#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

class QGraphicsItem;

// Records a rotation the user has already made; the new angle is the item's
// rotation when the command is made.
class RotateShapeCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(RotateShapeCommand)
public:
    RotateShapeCommand(QGraphicsItem *item, qreal oldAngle, QUndoCommand *parent = nullptr);
    ~RotateShapeCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem *item;
    qreal oldAngle;
    qreal newAngle;
};
