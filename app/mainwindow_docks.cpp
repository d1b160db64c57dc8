#include "app/mainwindow.h"

#include <QGraphicsItem>
#include <QImage>

void MainWindow::createDocks()
{
}

void MainWindow::itemSelected()
{
}

void MainWindow::contentChanged()
{
}

void MainWindow::updatePreview()
{
}

void MainWindow::updatePreview(QGraphicsItem *)
{
}

QImage MainWindow::padPreviewImage(const QImage &image) const
{
    return image;
}
