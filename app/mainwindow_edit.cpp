#include "app/mainwindow.h"

#include "base/diagnostics.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "commands/addshapecommand.h"
#include "commands/changeitemcommand.h"
#include "commands/commandstring.h"
#include "commands/controlshapecommand.h"
#include "commands/groupshapecommand.h"
#include "commands/moveshapecommand.h"
#include "commands/removeshapecommand.h"
#include "commands/resizeshapecommand.h"
#include "commands/rotateshapecommand.h"
#include "commands/ungroupshapecommand.h"
#include "document/labeldocument.h"
#include "items/graphicsitemgroup.h"
#include "items/shapemimedata.h"
#include "items/shapeops.h"
#include "view/drawview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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

// --- Recording the edits the tools announce

void MainWindow::record(DrawView *view, QUndoCommand *command)
{
    // A command made while an operation gathers its steps already belongs
    // to that operation's command.
    if (!gatheringCommand)
        view->document()->undoStack()->push(command);
}

DrawView *MainWindow::labelOf(QGraphicsItem *item) const
{
    // The signal's own scene first: edits of one label must never land in
    // the history of another that happens to be active.
    QGraphicsScene *scene = item ? item->scene() : nullptr;
    if (!scene)
        scene = qobject_cast<QGraphicsScene *>(sender());
    // A closed label's scene has no view and records nothing.
    if (auto *drawScene = qobject_cast<DrawScene *>(scene))
        return qobject_cast<DrawView *>(drawScene->view());
    return activeMdiChild();
}

void MainWindow::itemAdded(QGraphicsItem *item)
{
    DrawView *view = labelOf(item);
    if (!view)
        return;
    view->document()->undoStack()->push(new AddShapeCommand(item, item->scene()));
}

void MainWindow::itemMoved(QGraphicsItem *item, QPointF oldPosition)
{
    DrawView *view = labelOf(item);
    // The signal carries the displacement; a move by nothing is no edit.
    if (!view || oldPosition.isNull())
        return;
    // A null item stands for the selection of the label.
    if (item)
        record(view, new MoveShapeCommand(item, oldPosition, gatheringCommand));
    else if (!view->scene()->selectedItems().isEmpty())
        record(view, new MoveShapeCommand(view->scene(), oldPosition, gatheringCommand));
}

void MainWindow::itemRotate(QGraphicsItem *item, qreal oldAngle)
{
    DrawView *view = labelOf(item);
    if (!view)
        return;
    view->document()->undoStack()->push(new RotateShapeCommand(item, oldAngle));
}

void MainWindow::itemResize(QGraphicsItem *item, int handle, QPointF scale)
{
    DrawView *view = labelOf(item);
    if (!view)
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
        view->document()->setModified(true);
        return;
    }
    record(view, new ResizeShapeCommand(item, handle, scale, gatheringCommand));
}

void MainWindow::itemControl(QGraphicsItem *item, int handle, QPointF newPos, QPointF lastPos_)
{
    DrawView *view = labelOf(item);
    if (!view)
        return;
    view->document()->undoStack()->push(new ControlShapeCommand(item, handle, newPos, lastPos_));
}

// --- Edits of one item through the docks, panels and dialogs

void MainWindow::syncItemEdit()
{
    DrawView *view = activeMdiChild();
    editedLabel = view ? view->document() : nullptr;
    if (editedLabel)
        editedLabel->syncItemEdit();
}

void MainWindow::recordItemEdit(EditSource source)
{
    // The label synchronised last: the docks edit the item selected there.
    if (editedLabel)
        editedLabel->recordItemEdit(source);
}

// --- Arrangement of the selection

void MainWindow::deleteItem()
{
    qCDebug(marquettaDiag) << "deleteItem";
    DrawView *view = activeMdiChild();
    if (!view || view->scene()->selectedItems().isEmpty())
        return;
    view->document()->undoStack()->push(new RemoveShapeCommand(view->scene()));
}

void MainWindow::restack(bool toFront)
{
    DrawView *view = activeMdiChild();
    if (!view || view->scene()->selectedItems().isEmpty())
        return;
    QGraphicsItem *item = view->scene()->selectedItems().first();
    const ItemState before = ItemState::capture(item);
    item->setZValue(stackedZ(item, toFront));
    const ItemState after = ItemState::capture(item);
    if (after == before)
        return;
    const QString text = toFront ? tr("置顶 %1") : tr("置底 %1");
    view->document()->undoStack()->push(
        new ChangeItemCommand(item, before, after, text.arg(CommandText::kindName(item))));
    syncItemEdit();
}

void MainWindow::on_actionBringToFront_triggered()
{
    restack(true);
}

void MainWindow::on_actionSendToBack_triggered()
{
    restack(false);
}

void MainWindow::on_aglin_triggered()
{
    DrawView *view = activeMdiChild();
    const QAction *action = qobject_cast<QAction *>(sender());
    if (!view || !action)
        return;
    const struct {
        QAction *action;
        AlignType type;
    } types[] = {
        {alignTopAct, AlignType::top},           {alignHCenterAct, AlignType::hcenter},
        {alignVCenterAct, AlignType::vcenter},   {alignBottomAct, AlignType::bottom},
        {alignLeftAct, AlignType::left},         {alignRightAct, AlignType::right},
        {alignHorzEvenAct, AlignType::horzeven}, {alignVertEvenAct, AlignType::verteven},
        {alignWidthAct, AlignType::width},       {alignHeightAct, AlignType::height},
        {alignAllAct, AlignType::all},
    };
    for (const auto &entry : types) {
        if (entry.action != action)
            continue;
        // Every move and stretch of one alignment is one step; one that
        // changes nothing leaves none.
        auto *macro = new QUndoCommand(tr("对齐"));
        gatheringCommand = macro;
        view->drawScene()->align(entry.type);
        gatheringCommand = nullptr;
        if (macro->childCount() > 0)
            view->document()->undoStack()->push(macro);
        else
            delete macro;
        return;
    }
}

void MainWindow::on_group_triggered()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    DrawScene *scene = view->drawScene();
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    GraphicsItemGroup *group = scene->createGroup(selected, true);
    view->document()->undoStack()->push(new GroupShapeCommand(group, scene));
}

void MainWindow::on_unGroup_triggered()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    const QList<QGraphicsItem *> selected = view->scene()->selectedItems();
    if (selected.isEmpty())
        return;
    if (auto *group = dynamic_cast<GraphicsItemGroup *>(selected.first()))
        view->document()->undoStack()->push(new UnGroupShapeCommand(group, view->scene()));
}

// --- Clipboard

void MainWindow::on_copy()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    QApplication::clipboard()->setMimeData(new ShapeMimeData(view->scene()->selectedItems()));
}

void MainWindow::on_cut()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    QGraphicsScene *scene = view->scene();
    // The payload makes its own copies, so it is built while the items are
    // still at hand; no intermediate copies are needed.
    auto *payload = new ShapeMimeData(scene->selectedItems());
    if (!scene->selectedItems().isEmpty())
        view->document()->undoStack()->push(new RemoveShapeCommand(scene));
    if (payload->shapes().isEmpty())
        delete payload;
    else
        QApplication::clipboard()->setMimeData(payload);
}

void MainWindow::on_paste()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    const auto *payload =
        qobject_cast<const ShapeMimeData *>(QApplication::clipboard()->mimeData());
    if (!payload)
        return;
    QGraphicsScene *scene = view->scene();
    const QList<QGraphicsItem *> held = payload->shapes();
    QList<QGraphicsItem *> copies;
    for (QGraphicsItem *item : held) {
        if (QGraphicsItem *copy = ShapeOps::cloneItem(item))
            copies << copy;
    }
    if (copies.isEmpty())
        return;
    scene->clearSelection();
    // One paste is one step, however many items it brings.
    auto *paste = new QUndoCommand(tr("粘贴 %1").arg(CommandText::itemsName(copies)));
    for (QGraphicsItem *copy : qAsConst(copies)) {
        copy->setSelected(true);
        copy->moveBy(10, 10);
        new AddShapeCommand(copy, scene, paste);
    }
    view->document()->undoStack()->push(paste);
}
