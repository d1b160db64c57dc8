#pragma once

#include <QPointF>
#include <QString>

class QGraphicsItem;

// "Item at (x, y)" for the texts of the add command; the item itself does
// not enter the text.
QString createCommandString(QGraphicsItem *item, const QPointF &pos);
