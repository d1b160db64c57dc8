#include "app/mainwindow.h"

#include <QGraphicsItem>

void MainWindow::deleteItem()
{
}

void MainWindow::itemMoved(QGraphicsItem *, QPointF)
{
}

void MainWindow::itemAdded(QGraphicsItem *)
{
}

void MainWindow::itemRotate(QGraphicsItem *, qreal)
{
}

void MainWindow::itemResize(QGraphicsItem *, int, QPointF)
{
}

void MainWindow::itemControl(QGraphicsItem *, int, QPointF, QPointF)
{
}

void MainWindow::on_actionBringToFront_triggered()
{
}

void MainWindow::on_actionSendToBack_triggered()
{
}

void MainWindow::on_aglin_triggered()
{
}

void MainWindow::on_group_triggered()
{
}

void MainWindow::on_unGroup_triggered()
{
}

void MainWindow::on_copy()
{
}

void MainWindow::on_paste()
{
}

void MainWindow::on_cut()
{
}
