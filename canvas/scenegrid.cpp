#include "canvas/scenegrid.h"

#include <QPainter>
#include <QPen>
#include <QRect>

void SceneGrid::paintGrid(QPainter *painter, const QRect &rect) const
{
    QPen gridPen(QColor(Qt::darkCyan), 0.2, Qt::DashLine);
    painter->setPen(gridPen);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect, Qt::white);

    // The lines stop short of the last column and row, which hold the border.
    for (int x = rect.left(); x < rect.right(); x += cellSize.width())
        painter->drawLine(x, rect.top(), x, rect.bottom());
    for (int y = rect.top(); y < rect.bottom(); y += cellSize.height())
        painter->drawLine(rect.left(), y, rect.right(), y);

    painter->setPen(QPen(Qt::black, 0.2, Qt::SolidLine));
    painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
