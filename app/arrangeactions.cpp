#include "app/arrangeactions.h"

#include "app/windowtext.h"
#include "canvas/drawscene.h"
#include "commands/changeitemcommand.h"
#include "commands/commandstring.h"
#include "commands/itemstate.h"
#include "commands/verticescommand.h"
#include "document/labeldocument.h"
#include "items/graphicspolygonitem.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QUndoStack>

#include <cmath>
#include <vector>

namespace
{

// Turns within (-360, 360), as the rotation tool keeps them.
double normalisedTurn(double degrees)
{
    return std::fmod(degrees, 360.0);
}

QPointF centreInScene(const QGraphicsItem *item)
{
    return item->mapToScene(item->boundingRect().center());
}

// Moves `item` so that its centre lies at `centre`, whatever its turn.
void moveCentreTo(QGraphicsItem *item, const QPointF &centre)
{
    const QPointF now = centreInScene(item);
    item->moveBy(centre.x() - now.x(), centre.y() - now.y());
}

// The active label's selection, or nothing.
QList<QGraphicsItem *> selectionOf(const LabelDocument *label)
{
    return label ? label->scene()->selectedItems() : QList<QGraphicsItem *>();
}

QRectF selectionBounds(const QList<QGraphicsItem *> &items)
{
    QRectF bounds;
    for (const QGraphicsItem *item : items)
        bounds |= item->mapRectToScene(item->boundingRect());
    return bounds;
}

QPointF mirrored(const QPointF &point, const QPointF &centre, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? QPointF(2 * centre.x() - point.x(), point.y())
                                         : QPointF(point.x(), 2 * centre.y() - point.y());
}

// Records the items' changes since `before` as the children of `step` and
// pushes it; drops it when nothing changed.
void recordChanges(LabelDocument *label, const QList<QGraphicsItem *> &items,
                   const std::vector<ItemState> &before, QUndoCommand *step)
{
    for (int i = 0; i < items.size(); ++i) {
        const ItemState after = ItemState::capture(items.at(i));
        if (after != before[size_t(i)])
            new ChangeItemCommand(items.at(i), before[size_t(i)], after, QString(), -1, step);
    }
    if (step->childCount() == 0) {
        delete step;
        return;
    }
    label->undoStack()->push(step);
}

std::vector<ItemState> statesOf(const QList<QGraphicsItem *> &items)
{
    std::vector<ItemState> states;
    for (QGraphicsItem *item : items)
        states.push_back(ItemState::capture(item));
    return states;
}

} // namespace

ArrangeActions::ArrangeActions(ActiveLabel activeLabel) : m_activeLabel(std::move(activeLabel))
{
}

void ArrangeActions::selectAll()
{
    LabelDocument *label = m_activeLabel();
    if (!label)
        return;
    for (QGraphicsItem *item : label->scene()->items()) {
        // Parts of a group and the items' handles follow their parent.
        if (!item->parentItem() && (item->flags() & QGraphicsItem::ItemIsSelectable))
            item->setSelected(true);
    }
}

void ArrangeActions::rotate(double degrees)
{
    LabelDocument *label = m_activeLabel();
    const QList<QGraphicsItem *> items = selectionOf(label);
    if (items.isEmpty())
        return;
    const std::vector<ItemState> before = statesOf(items);
    for (QGraphicsItem *item : items) {
        // The turn is about the item's centre, wherever its origin lies.
        const QPointF centre = centreInScene(item);
        item->setRotation(normalisedTurn(item->rotation() + degrees));
        moveCentreTo(item, centre);
    }
    recordChanges(label, items, before,
                  new QUndoCommand(windowText("Rotate %1").arg(CommandText::itemsName(items))));
}

void ArrangeActions::flip(Qt::Orientation orientation)
{
    LabelDocument *label = m_activeLabel();
    const QList<QGraphicsItem *> items = selectionOf(label);
    if (items.isEmpty())
        return;
    const QPointF centre = selectionBounds(items).center();
    const std::vector<ItemState> before = statesOf(items);
    auto *step =
        new QUndoCommand((orientation == Qt::Horizontal ? windowText("Flip %1 horizontally")
                                                        : windowText("Flip %1 vertically"))
                             .arg(CommandText::itemsName(items)));
    for (QGraphicsItem *item : items) {
        // A mirror image of a turned shape is the mirrored shape turned the
        // other way.
        const QPointF target = mirrored(centreInScene(item), centre, orientation);
        const QPointF localCentre = item->boundingRect().center();
        item->setRotation(normalisedTurn(-item->rotation()));
        moveCentreTo(item, target);
        if (auto *shape = dynamic_cast<GraphicsPolygonItem *>(item)) {
            const QPolygonF old = shape->points;
            QPolygonF flipped;
            for (const QPointF &point : old)
                flipped << mirrored(point, localCentre, orientation);
            shape->setVertices(flipped);
            new VerticesCommand(shape, old, flipped, step);
        }
    }
    recordChanges(label, items, before, step);
}

void ArrangeActions::centreOnLabel(Qt::Orientation orientation)
{
    LabelDocument *label = m_activeLabel();
    const QList<QGraphicsItem *> items = selectionOf(label);
    if (items.isEmpty())
        return;
    const QPointF offset = label->scene()->sceneRect().center() - selectionBounds(items).center();
    const QPointF move =
        orientation == Qt::Horizontal ? QPointF(offset.x(), 0) : QPointF(0, offset.y());
    const std::vector<ItemState> before = statesOf(items);
    for (QGraphicsItem *item : items)
        item->moveBy(move.x(), move.y());
    recordChanges(label, items, before,
                  new QUndoCommand(windowText("Centre %1").arg(CommandText::itemsName(items))));
}
