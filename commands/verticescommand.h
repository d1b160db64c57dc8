#pragma once

#include <QPolygonF>
#include <QUndoCommand>

class GraphicsPolygonItem;

// The vertices of a line, polygon or curve changed at once (a flip): undo
// and redo put the whole set back.
class VerticesCommand : public QUndoCommand
{
public:
    // `item` already has `after`; the command keeps it alive while held.
    VerticesCommand(GraphicsPolygonItem *item, const QPolygonF &before, const QPolygonF &after,
                    QUndoCommand *parent = nullptr);
    ~VerticesCommand() override;

    void undo() override;
    void redo() override;

private:
    GraphicsPolygonItem *item;
    QPolygonF before;
    QPolygonF after;
};
