#include "commands/commandstring.h"

#include <QCoreApplication>

QString createCommandString(QGraphicsItem *item, const QPointF &pos)
{
    Q_UNUSED(item)
    return QCoreApplication::translate("ShapeCommand", "Item at (%1, %2)")
        .arg(pos.x())
        .arg(pos.y());
}
