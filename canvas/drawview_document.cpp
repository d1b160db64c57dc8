#include "canvas/drawview.h"

#include <QCloseEvent>

bool DrawView::maybeSave()
{
    return true;
}

void DrawView::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}
