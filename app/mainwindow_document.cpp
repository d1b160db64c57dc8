/*
 * Forwards the file actions (open, save, save as and crash recovery) to documentActions. It also
 * finds the label view already showing a given file, activates a view, and rebuilds the Window
 * menu. That menu holds fixed actions followed by one checkable entry per open label, each mapped
 * through windowMapper to its sub-window. setActiveSubWindow accepts a sub-window given as a plain
 * widget.
 */
#include "app/mainwindow.h"

#include "document/labeldocument.h"
#include "view/drawview.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalMapper>

void MainWindow::open()
{
    documentActions->open();
}

bool MainWindow::openFile(const QString &fileName)
{
    return documentActions->openFile(fileName);
}

void MainWindow::offerRecovery()
{
    documentActions->offerRecovery();
}

void MainWindow::save()
{
    documentActions->save();
}

void MainWindow::saveAs()
{
    documentActions->saveAs();
}

// canonicalFilePath is empty for a file that does not exist, which gives null. The comparison is
// against each document's stored fileName, so a match also needs that name to be in canonical
// form.
DrawView *MainWindow::labelShowing(const QString &fileName) const
{
    const QString canonicalPath = QFileInfo(fileName).canonicalFilePath();
    if (canonicalPath.isEmpty())
        return nullptr;
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
    for (QMdiSubWindow *window : windows) {
        auto *view = qobject_cast<DrawView *>(window->widget());
        if (view && view->document()->fileName() == canonicalPath)
            return view;
    }
    return nullptr;
}

void MainWindow::activate(DrawView *view)
{
    // Walks every sub-window, so a view that is not in the MDI area changes nothing.
    for (QMdiSubWindow *window : mdiArea->subWindowList()) {
        if (window->widget() == view)
            mdiArea->setActiveSubWindow(window);
    }
}

void MainWindow::updateWindowMenu()
{
    // The menu is emptied and rebuilt each time, so entries for closed windows disappear and new
    // ones are numbered in the current order.
    windowMenu->clear();
    windowMenu->addAction(closeAct);
    windowMenu->addAction(closeAllAct);
    windowMenu->addSeparator();
    windowMenu->addAction(tileAct);
    windowMenu->addAction(cascadeAct);
    windowMenu->addSeparator();
    windowMenu->addAction(nextAct);
    windowMenu->addAction(previousAct);
    windowMenu->addAction(separatorAct);

    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
    // The separator before the window list shows only when at least one window is open.
    separatorAct->setVisible(!windows.isEmpty());
    const DrawView *active = activeMdiChild();
    for (int i = 0; i < windows.size(); ++i) {
        auto *child = qobject_cast<DrawView *>(windows.at(i)->widget());
        if (!child)
            continue;
        // Only the first nine entries get a keyboard mnemonic.
        const QString text =
            (i < 9 ? tr("&%1 %2") : tr("%1 %2")).arg(i + 1).arg(child->document()->displayName());
        QAction *action = windowMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(child == active);
        connect(action, &QAction::triggered, windowMapper, qOverload<>(&QSignalMapper::map));
        windowMapper->setMapping(action, windows.at(i));
    }
}

void MainWindow::setActiveSubWindow(QWidget *window)
{
    // Null is ignored. A widget that is not a QMdiSubWindow casts to null.
    if (window)
        mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window));
}
