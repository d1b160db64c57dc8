#include "app/mainwindow.h"

#include "canvas/drawview.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

void MainWindow::open()
{
}

void MainWindow::save()
{
}

QMdiSubWindow *MainWindow::findMdiChild(const QString &) const
{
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
    separatorAct->setVisible(!mdiArea->subWindowList().isEmpty());
}

void MainWindow::setActiveSubWindow(QWidget *window)
{
    if (window)
        mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window));
}

void MainWindow::printPreview(QPrinter *)
{
}

void MainWindow::printToPrinter()
{
}

void MainWindow::printToImage()
{
}

void MainWindow::printToPdf()
{
}

void MainWindow::printReview()
{
}
