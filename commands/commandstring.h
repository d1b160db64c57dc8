#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QGraphicsItem;

// The texts of the undo history, in the interface language: the edit and,
// where it helps, the kind of item it touched ("添加 矩形", "删除 3 个对象").
namespace CommandText
{

// The user's name of an item's kind ("矩形", "一维码", "组合"); "对象" for
// anything unknown.
QString kindName(const QGraphicsItem *item);
// The kind of a single item, or "N 个对象" for several.
QString itemsName(const QList<QGraphicsItem *> &items);
// "(12, −3)": whole units where the value is whole, at most two decimals,
// and a true minus sign.
QString offset(const QPointF &delta);

} // namespace CommandText
