#include "document/tooledits.h"

#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "commands/addshapecommand.h"
#include "commands/controlshapecommand.h"
#include "commands/moveshapecommand.h"
#include "commands/resizeshapecommand.h"
#include "commands/rotateshapecommand.h"
#include "document/labeldocument.h"

#include <QGraphicsItem>
#include <QUndoStack>

ToolEdits::ToolEdits(LabelDocument *document) : QObject(document), m_document(document)
{
    DrawScene *scene = document->scene();
    connect(scene, &DrawScene::itemAdded, this, &ToolEdits::itemAdded);
    connect(scene, &DrawScene::itemMoved, this, &ToolEdits::itemMoved);
    connect(scene, &DrawScene::itemRotate, this, &ToolEdits::itemRotated);
    connect(scene, &DrawScene::itemResize, this, &ToolEdits::itemResized);
    connect(scene, &DrawScene::itemControl, this, &ToolEdits::controlPointMoved);
}

bool ToolEdits::recording() const
{
    // A closed label's history is gone and records nothing.
    return m_document->undoStack() != nullptr;
}

void ToolEdits::record(QUndoCommand *command)
{
    if (!m_gathering)
        m_document->undoStack()->push(command);
}

void ToolEdits::beginGathering(const QString &title)
{
    m_gathering = new QUndoCommand(title);
}

void ToolEdits::endGathering()
{
    QUndoCommand *gathered = m_gathering;
    m_gathering = nullptr;
    if (gathered->childCount() > 0 && recording())
        m_document->undoStack()->push(gathered);
    else
        delete gathered;
}

void ToolEdits::itemAdded(QGraphicsItem *item)
{
    if (recording())
        m_document->undoStack()->push(new AddShapeCommand(item, item->scene()));
}

void ToolEdits::itemMoved(QGraphicsItem *item, const QPointF &oldPosition)
{
    // The signal carries the displacement; a move by nothing is no edit.
    if (!recording() || oldPosition.isNull())
        return;
    // A null item stands for the selection of the label.
    DrawScene *scene = m_document->scene();
    if (item)
        record(new MoveShapeCommand(item, oldPosition, m_gathering));
    else if (!scene->selectedItems().isEmpty())
        record(new MoveShapeCommand(scene, oldPosition, m_gathering));
}

void ToolEdits::itemRotated(QGraphicsItem *item, qreal oldAngle)
{
    if (recording())
        m_document->undoStack()->push(new RotateShapeCommand(item, oldAngle));
}

void ToolEdits::itemResized(QGraphicsItem *item, int handle, const QPointF &scale)
{
    if (!recording())
        return;
    // The drag that creates an item sizes it too; that belongs to the
    // addition announced at its end, so that one drawn item is one step.
    if (DrawTool::currentShape != ShapeKind::selection &&
        DrawTool::currentShape != ShapeKind::rotation && DrawTool::selectMode == sizing)
        return;
    // A stretch to nothing (or by a factor that is not finite) has no
    // inverse; recording it would make its undo divide by zero. The label
    // has still changed.
    if (!ResizeShapeCommand::isReversible(handle, scale)) {
        m_document->setModified(true);
        return;
    }
    record(new ResizeShapeCommand(item, handle, scale, m_gathering));
}

void ToolEdits::controlPointMoved(QGraphicsItem *item, int handle, const QPointF &newPos,
                                  const QPointF &lastPos)
{
    if (recording())
        m_document->undoStack()->push(new ControlShapeCommand(item, handle, newPos, lastPos));
}
