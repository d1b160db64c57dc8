#include "app/mainwindow.h"

#include "barcode/diagnostics.h"
#include "canvas/drawscene.h"
#include "canvas/drawview.h"
#include "commands/addshapecommand.h"
#include "commands/controlshapecommand.h"
#include "commands/groupshapecommand.h"
#include "commands/moveshapecommand.h"
#include "commands/removeshapecommand.h"
#include "commands/resizeshapecommand.h"
#include "commands/rotateshapecommand.h"
#include "commands/ungroupshapecommand.h"
#include "items/graphicsitemgroup.h"
#include "items/shapemimedata.h"
#include "items/shapeops.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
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

void MainWindow::itemAdded(QGraphicsItem *item)
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    view->modified = true;
    undoStack->push(new AddShapeCommand(item, item->scene()));
}

void MainWindow::itemMoved(QGraphicsItem *item, QPointF oldPosition)
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    view->modified = true;
    // The signal carries the displacement; a null item stands for the
    // selection of the active label.
    if (item)
        undoStack->push(new MoveShapeCommand(item, oldPosition));
    else
        undoStack->push(new MoveShapeCommand(view->scene(), oldPosition));
}

void MainWindow::itemRotate(QGraphicsItem *item, qreal oldAngle)
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    view->modified = true;
    undoStack->push(new RotateShapeCommand(item, oldAngle));
}

void MainWindow::itemResize(QGraphicsItem *item, int handle, QPointF scale)
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    view->modified = true;
    // A stretch to nothing (or by a factor that is not finite) has no
    // inverse; recording it would make its undo divide by zero.
    if (!ResizeShapeCommand::isReversible(handle, scale))
        return;
    undoStack->push(new ResizeShapeCommand(item, handle, scale));
}

void MainWindow::itemControl(QGraphicsItem *item, int handle, QPointF newPos, QPointF lastPos_)
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    view->modified = true;
    undoStack->push(new ControlShapeCommand(item, handle, newPos, lastPos_));
}

// --- Arrangement of the selection

void MainWindow::deleteItem()
{
    qCDebug(marquettaDiag) << "deleteItem";
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    view->modified = true;
    if (view->scene()->selectedItems().isEmpty())
        return;
    undoStack->push(new RemoveShapeCommand(view->scene()));
}

void MainWindow::on_actionBringToFront_triggered()
{
    DrawView *view = activeMdiChild();
    if (!view || view->scene()->selectedItems().isEmpty())
        return;
    view->modified = true;
    QGraphicsItem *item = view->scene()->selectedItems().first();
    item->setZValue(stackedZ(item, true));
}

void MainWindow::on_actionSendToBack_triggered()
{
    DrawView *view = activeMdiChild();
    if (!view || view->scene()->selectedItems().isEmpty())
        return;
    view->modified = true;
    QGraphicsItem *item = view->scene()->selectedItems().first();
    item->setZValue(stackedZ(item, false));
}

void MainWindow::on_aglin_triggered()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    view->modified = true;
    const QAction *action = qobject_cast<QAction *>(sender());
    if (!action)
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
        if (entry.action == action) {
            view->drawScene()->align(entry.type);
            return;
        }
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
    undoStack->push(new GroupShapeCommand(group, scene));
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
        undoStack->push(new UnGroupShapeCommand(group, view->scene()));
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
    undoStack->push(new RemoveShapeCommand(scene));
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
    scene->clearSelection();
    const QList<QGraphicsItem *> held = payload->shapes();
    for (QGraphicsItem *item : held) {
        QGraphicsItem *copy = ShapeOps::cloneItem(item);
        if (!copy)
            continue;
        copy->setSelected(true);
        copy->moveBy(10, 10);
        undoStack->push(new AddShapeCommand(copy, scene));
    }
}
