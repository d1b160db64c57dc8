#include "commands/itemholder.h"

#include <QGraphicsItem>
#include <QHash>
#include <QObject>
#include <QPointer>

namespace
{

struct Holding {
    int count = 0;
    // Every shape is also a QObject; the guard tells whether the item still
    // exists when the last holder lets go.
    QPointer<QObject> alive;
    bool guarded = false;
};

QHash<const QGraphicsItem *, Holding> &holdings()
{
    static QHash<const QGraphicsItem *, Holding> table;
    return table;
}

} // namespace

namespace ItemHolder
{

void retain(QGraphicsItem *item)
{
    if (!item)
        return;
    Holding &holding = holdings()[item];
    if (holding.count == 0) {
        auto *object = dynamic_cast<QObject *>(item);
        holding.alive = object;
        holding.guarded = object != nullptr;
    }
    ++holding.count;
}

void release(QGraphicsItem *item)
{
    auto it = holdings().find(item);
    if (!item || it == holdings().end())
        return;
    if (--it->count > 0)
        return;
    const bool exists = !it->guarded || !it->alive.isNull();
    holdings().erase(it);
    if (exists && !item->scene() && !item->parentItem())
        delete item;
}

} // namespace ItemHolder
