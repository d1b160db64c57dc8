#include "app/mainwindow.h"

#include "app/autosaver.h"
#include "base/diagnostics.h"
#include "canvas/drawscene.h"
#include "document/labeldocument.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalMapper>
#include <QStatusBar>

void MainWindow::open()
{
    const QString fileName = ModalDialogs::getOpenFileName(this, tr("打开"), DrawView::lastFolder(),
                                                           DrawView::designFileFilter());
    if (fileName.isEmpty())
        return;
    DrawView::rememberFolderOf(fileName);
    openFile(fileName);
}

bool MainWindow::openFile(const QString &fileName)
{
    if (QMdiSubWindow *existing = findMdiChild(fileName)) {
        mdiArea->setActiveSubWindow(existing);
        return true;
    }
    // Read first, into a scene of its own: a file that is no readable
    // design opens no window and gives its name to no label.
    auto *document = new LabelDocument(this);
    QString reason;
    if (!document->load(fileName, &reason)) {
        delete document;
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("Cannot read file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    DrawView *child = createMdiChild(document);
    noteRecentFile(child->document()->fileName());
    statusBar()->showMessage(tr("File loaded"), 2000);
    child->show();
    return true;
}

void MainWindow::offerRecovery()
{
    const QList<RecoveryStore::Entry> entries = RecoveryStore::orphans();
    for (const RecoveryStore::Entry &entry : entries) {
        const QString when = QLocale().toString(entry.written, QLocale::ShortFormat);
        const QMessageBox::StandardButton answer = ModalDialogs::question(
            this, tr("恢复标签"),
            tr("上次未正常退出时, 标签 '%1' 有未保存的修改 (%2 自动保存)。\n"
               "打开: 恢复该标签; 丢弃: 删除恢复副本; 忽略: 下次再问。")
                .arg(entry.labelName, when),
            QMessageBox::Open | QMessageBox::Discard | QMessageBox::Ignore, QMessageBox::Open);
        if (answer == QMessageBox::Discard)
            RecoveryStore::remove(entry.designPath);
        else if (answer == QMessageBox::Open)
            openRecovered(entry);
    }
}

void MainWindow::openRecovered(const RecoveryStore::Entry &entry)
{
    auto *document = new LabelDocument(this);
    QString reason;
    if (!LabelDocument::readDesign(document->scene(), entry.designPath, &reason)) {
        delete document;
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("Cannot read file %1:\n%2.").arg(entry.designPath, reason));
        return;
    }
    DrawView *view = createMdiChild(document);
    // Under its own name where its file still exists, else untitled; either
    // way modified, so nothing is written until the user saves.
    if (!entry.originalFile.isEmpty() && QFileInfo::exists(entry.originalFile) &&
        !findMdiChild(entry.originalFile))
        view->document()->setFileName(entry.originalFile);
    else
        view->document()->setUntitled();
    view->document()->setModified(true);
    view->show();
    // The label now belongs to this process, which keeps its own copy.
    m_autosaver->saveNow(view);
    RecoveryStore::remove(entry.designPath);
}

void MainWindow::save()
{
    DrawView *view = activeMdiChild();
    if (view && view->save()) {
        noteRecentFile(view->document()->fileName());
        statusBar()->showMessage(tr("File saved"), 2000);
    }
}

void MainWindow::saveAs()
{
    DrawView *view = activeMdiChild();
    if (view && view->saveAs()) {
        noteRecentFile(view->document()->fileName());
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
        if (view && view->document()->fileName() == canonicalPath)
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
    if (window)
        mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window));
}
