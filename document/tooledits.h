#pragma once

#include <QObject>
#include <QPointF>

class DrawScene;
class LabelDocument;
class QGraphicsItem;
class QUndoCommand;

// Turns what the drawing tools announce on a label's scene (an item added,
// moved, rotated, stretched, a control point dragged) into steps of that
// label's history. Each label records its own scene only, so an edit never
// lands in the history of another label that happens to be active.
class ToolEdits : public QObject
{
    Q_OBJECT
public:
    explicit ToolEdits(LabelDocument *document);

    // Runs `operation` (an alignment, say) so that every step it announces
    // becomes a child of one command titled `title`; that command is
    // recorded when it holds any step and dropped otherwise.
    template <typename Operation> void gather(const QString &title, Operation operation)
    {
        beginGathering(title);
        operation();
        endGathering();
    }

private:
    void beginGathering(const QString &title);
    void endGathering();
    // Pushes `command`, unless an operation gathers its steps: the command
    // was then made as a child of the gathering one.
    void record(QUndoCommand *command);
    bool recording() const;

    void itemAdded(QGraphicsItem *item);
    void itemMoved(QGraphicsItem *item, const QPointF &oldPosition);
    void itemRotated(QGraphicsItem *item, qreal oldAngle);
    void itemResized(QGraphicsItem *item, int handle, const QPointF &scale);
    void controlPointMoved(QGraphicsItem *item, int handle, const QPointF &newPos,
                           const QPointF &lastPos);

    LabelDocument *m_document;
    QUndoCommand *m_gathering = nullptr;
};
