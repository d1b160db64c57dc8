#include "items/shapemimedata.h"

#include "items/shapeops.h"

#include <QGraphicsItem>

ShapeMimeData::ShapeMimeData(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        // Items that are no shapes have no copy; holding a null would only
        // trip up every paste.
        if (QGraphicsItem *copy = ShapeOps::cloneItem(item))
            m_items.append(copy);
    }
}

ShapeMimeData::~ShapeMimeData()
{
    qDeleteAll(m_items);
}
