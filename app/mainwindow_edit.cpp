// The edit and arrange menus and the docks, which the window hands to the
// objects doing the work.
#include "app/mainwindow.h"

#include "app/editactions.h"
#include "app/selectiondocks.h"
#include "base/diagnostics.h"
#include "view/drawview.h"

#include <QAction>

LabelDocument *MainWindow::activeLabel() const
{
    DrawView *view = activeMdiChild();
    return view ? view->document() : nullptr;
}

void MainWindow::createDocks()
{
    docks = new SelectionDocks(this, undoGroup, [this] { return activeLabel(); });
}

void MainWindow::itemSelected()
{
    docks->showSelection();
}

void MainWindow::deleteItem()
{
    qCDebug(marquettaDiag) << "deleteItem";
    editActions->deleteSelection();
}

void MainWindow::on_actionBringToFront_triggered()
{
    if (editActions->restack(true))
        docks->syncItemEdit();
}

void MainWindow::on_actionSendToBack_triggered()
{
    if (editActions->restack(false))
        docks->syncItemEdit();
}

void MainWindow::on_aglin_triggered()
{
    const QAction *action = qobject_cast<QAction *>(sender());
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
        if (action && entry.action == action)
            editActions->align(entry.type);
    }
}

void MainWindow::on_group_triggered()
{
    editActions->group();
}

void MainWindow::on_unGroup_triggered()
{
    editActions->ungroup();
}

void MainWindow::on_copy()
{
    editActions->copy();
}

void MainWindow::on_cut()
{
    editActions->cut();
}

void MainWindow::on_paste()
{
    editActions->paste();
}
