#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>

class QGraphicsItem;

// Records a stretch by a size handle that the user has already made. The
// signals of one drag merge into one command holding the scale of the whole
// drag, relative to its start.
class ResizeShapeCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ResizeShapeCommand)
public:
    enum { Id = 1234 };

    ResizeShapeCommand(QGraphicsItem *item, int handle, const QPointF &scale,
                       QUndoCommand *parent = nullptr);
    ~ResizeShapeCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand *command) override;

    // The handle that stands where `handle` stood before a drag that turned
    // the item over (a negative factor); 0 when the item was not turned over.
    static int mirrorOf(int handle, double sx, double sy);
    // False when the stretch cannot be reversed: a factor that the handle
    // uses is 0 (the geometry collapsed) or not finite.
    static bool isReversible(int handle, const QPointF &scale);

    QGraphicsItem *item;
    int handle;
    // The item's size before the drag (its size divided by the factors).
    // Signals of one drag share it; a later drag of the same handle starts
    // from another size and must stay a step of its own.
    QSizeF dragStartSize;
    int mirroredHandle;
    QPointF scale;
    bool firstRedo = true;
};
