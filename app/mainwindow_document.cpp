#include "app/mainwindow.h"

#include "app/modaldialogs.h"
#include "barcode/diagnostics.h"
#include "canvas/drawscene.h"
#include "canvas/drawview.h"

#include <QDebug>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalMapper>
#include <QStatusBar>

void MainWindow::open()
{
    const QString fileName = ModalDialogs::getOpenFileName(this);
    if (!fileName.isEmpty())
        openFile(fileName);
}

bool MainWindow::openFile(const QString &fileName)
{
    if (QMdiSubWindow *existing = findMdiChild(fileName)) {
        mdiArea->setActiveSubWindow(existing);
        return true;
    }
    DrawView *child = createMdiChild();
    if (child->loadFile(fileName)) {
        noteRecentFile(child->currentFile);
        statusBar()->showMessage(tr("File loaded"), 2000);
        child->show();
        return true;
    }
    // Nothing refers to the new label yet, so its scene goes with it.
    DrawScene *scene = child->drawScene();
    if (auto *window = qobject_cast<QMdiSubWindow *>(child->parentWidget()))
        window->close();
    else
        child->close();
    scene->deleteLater();
    return false;
}

void MainWindow::save()
{
    DrawView *view = activeMdiChild();
    if (view && view->save()) {
        noteRecentFile(view->currentFile);
        statusBar()->showMessage(tr("File saved"), 2000);
    }
}

QMdiSubWindow *MainWindow::findMdiChild(const QString &fileName) const
{
    const QString canonicalPath = QFileInfo(fileName).canonicalFilePath();
    if (canonicalPath.isEmpty())
        return nullptr;
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
    for (QMdiSubWindow *window : windows) {
        auto *view = qobject_cast<DrawView *>(window->widget());
        if (view && view->currentFile == canonicalPath)
            return window;
    }
    return nullptr;
}

void MainWindow::updateWindowMenu()
{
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
    separatorAct->setVisible(!windows.isEmpty());
    const DrawView *active = activeMdiChild();
    for (int i = 0; i < windows.size(); ++i) {
        auto *child = qobject_cast<DrawView *>(windows.at(i)->widget());
        if (!child)
            continue;
        // Only the first nine entries get a keyboard mnemonic.
        const QString text =
            (i < 9 ? tr("&%1 %2") : tr("%1 %2")).arg(i + 1).arg(child->userFriendlyCurrentFile());
        QAction *action = windowMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(child == active);
        connect(action, &QAction::triggered, windowMapper, qOverload<>(&QSignalMapper::map));
        windowMapper->setMapping(action, windows.at(i));
    }
}

void MainWindow::setActiveSubWindow(QWidget *window)
{
    if (window)
        mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window));
}
