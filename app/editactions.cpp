#include "app/editactions.h"

#include "app/windowtext.h"
#include "commands/addshapecommand.h"
#include "commands/changeitemcommand.h"
#include "commands/commandstring.h"
#include "commands/groupshapecommand.h"
#include "commands/removeshapecommand.h"
#include "commands/ungroupshapecommand.h"
#include "document/labeldocument.h"
#include "document/tooledits.h"
#include "items/graphicsitemgroup.h"
#include "items/shapemimedata.h"
#include "items/shapeops.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QUndoStack>

namespace
{

constexpr int shapeItemType = QGraphicsItem::UserType + 1;
constexpr double stackStep = 0.1;

// The z value that puts item just above (or below) every shape it overlaps;
// 0 when it overlaps none.
double stackedZ(QGraphicsItem *item, bool toFront)
{
    double z = 0;
    const QList<QGraphicsItem *> colliding = item->collidingItems();
    for (QGraphicsItem *other : colliding) {
        if (other->type() != shapeItemType)
            continue;
        if (toFront && other->zValue() >= z)
            z = other->zValue() + stackStep;
        else if (!toFront && other->zValue() <= z)
            z = other->zValue() - stackStep;
    }
    return z;
}

} // namespace

EditActions::EditActions(ActiveLabel activeLabel) : m_activeLabel(std::move(activeLabel))
{
}

void EditActions::deleteSelection()
{
    LabelDocument *label = m_activeLabel();
    if (!label || label->scene()->selectedItems().isEmpty())
        return;
    label->undoStack()->push(new RemoveShapeCommand(label->scene()));
}

bool EditActions::restack(bool toFront)
{
    LabelDocument *label = m_activeLabel();
    if (!label || label->scene()->selectedItems().isEmpty())
        return false;
    QGraphicsItem *item = label->scene()->selectedItems().first();
    const ItemState before = ItemState::capture(item);
    item->setZValue(stackedZ(item, toFront));
    const ItemState after = ItemState::capture(item);
    if (after == before)
        return false;
    const QString text = toFront ? windowText("Bring %1 to front") : windowText("Send %1 to back");
    label->undoStack()->push(
        new ChangeItemCommand(item, before, after, text.arg(CommandText::kindName(item))));
    return true;
}

void EditActions::align(AlignType type)
{
    LabelDocument *label = m_activeLabel();
    if (!label)
        return;
    // Every move and stretch of one alignment is one step; one that changes
    // nothing leaves none.
    label->toolEdits()->gather(windowText("Align"), [label, type] { label->scene()->align(type); });
}

void EditActions::group()
{
    LabelDocument *label = m_activeLabel();
    if (!label)
        return;
    DrawScene *scene = label->scene();
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    GraphicsItemGroup *group = scene->createGroup(selected, true);
    label->undoStack()->push(new GroupShapeCommand(group, scene));
}

void EditActions::ungroup()
{
    LabelDocument *label = m_activeLabel();
    if (!label)
        return;
    const QList<QGraphicsItem *> selected = label->scene()->selectedItems();
    if (selected.isEmpty())
        return;
    if (auto *group = dynamic_cast<GraphicsItemGroup *>(selected.first()))
        label->undoStack()->push(new UnGroupShapeCommand(group, label->scene()));
}

void EditActions::copy()
{
    if (LabelDocument *label = m_activeLabel())
        QApplication::clipboard()->setMimeData(new ShapeMimeData(label->scene()->selectedItems()));
}

void EditActions::cut()
{
    LabelDocument *label = m_activeLabel();
    if (!label)
        return;
    QGraphicsScene *scene = label->scene();
    // The payload makes its own copies, so it is built while the items are
    // still at hand; no intermediate copies are needed.
    auto *payload = new ShapeMimeData(scene->selectedItems());
    if (!scene->selectedItems().isEmpty())
        label->undoStack()->push(new RemoveShapeCommand(scene));
    if (payload->shapes().isEmpty())
        delete payload;
    else
        QApplication::clipboard()->setMimeData(payload);
}

void EditActions::paste()
{
    LabelDocument *label = m_activeLabel();
    if (!label)
        return;
    const auto *payload =
        qobject_cast<const ShapeMimeData *>(QApplication::clipboard()->mimeData());
    if (!payload)
        return;
    QGraphicsScene *scene = label->scene();
    QList<QGraphicsItem *> copies;
    for (QGraphicsItem *item : payload->shapes()) {
        if (QGraphicsItem *copy = ShapeOps::cloneItem(item))
            copies << copy;
    }
    if (copies.isEmpty())
        return;
    scene->clearSelection();
    // One paste is one step, however many items it brings.
    auto *paste = new QUndoCommand(windowText("Paste %1").arg(CommandText::itemsName(copies)));
    for (QGraphicsItem *copy : qAsConst(copies)) {
        copy->setSelected(true);
        copy->moveBy(10, 10);
        new AddShapeCommand(copy, scene, paste);
    }
    label->undoStack()->push(paste);
}
