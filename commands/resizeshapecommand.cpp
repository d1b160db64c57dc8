#include "commands/resizeshapecommand.h"

#include "commands/commandstring.h"
#include "commands/itemholder.h"
#include "items/abstractshapetype.h"
#include "items/shapeops.h"

#include <algorithm>
#include <cmath>

namespace
{

bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool sameSize(const QSizeF &a, const QSizeF &b)
{
    return nearlyEqual(a.width(), b.width()) && nearlyEqual(a.height(), b.height());
}

int mirrorOfCorner(int handle, double sx, double sy)
{
    // Columns: both factors negative, only sy negative, every other case.
    switch (handle) {
    case 1:
        return sx < 0 && sy < 0 ? 5 : (sx > 0 && sy < 0 ? 7 : 3);
    case 3:
        return sx < 0 && sy < 0 ? 7 : (sx > 0 && sy < 0 ? 5 : 1);
    case 5:
        return sx < 0 && sy < 0 ? 1 : (sx > 0 && sy < 0 ? 3 : 7);
    case 7:
        return sx < 0 && sy < 0 ? 3 : (sx > 0 && sy < 0 ? 1 : 5);
    default:
        return 0;
    }
}

} // namespace

ResizeShapeCommand::ResizeShapeCommand(QGraphicsItem *item, int handle, const QPointF &scale,
                                       QUndoCommand *parent)
    : QUndoCommand(parent), item(item), handle(handle),
      // A drag whose first move already turns the item over is undone about
      // the mirrored handle too, merged or not.
      mirroredHandle(mirrorOf(handle, scale.x(), scale.y())), scale(scale)
{
    ItemHolder::retain(item);
    double sx = scale.x();
    double sy = scale.y();
    AbstractShape::adjustScaleFactors(handle, sx, sy);
    visitShape(item, [&](auto *shape) {
        dragStartSize = QSizeF(shape->width / std::fabs(sx), shape->height / std::fabs(sy));
    });
    setText(tr("Resize %1").arg(CommandText::kindName(item)));
}

ResizeShapeCommand::~ResizeShapeCommand()
{
    ItemHolder::release(item);
}

int ResizeShapeCommand::mirrorOf(int handle, double sx, double sy)
{
    if (!(sx < 0) && !(sy < 0))
        return 0;
    switch (handle) {
    case 2:
        return sy < 0 ? 6 : 0;
    case 6:
        return sy < 0 ? 2 : 0;
    case 4:
        return sx < 0 ? 8 : 0;
    case 8:
        return sx < 0 ? 4 : 0;
    default:
        return mirrorOfCorner(handle, sx, sy);
    }
}

bool ResizeShapeCommand::isReversible(int handle, const QPointF &scale)
{
    double sx = scale.x();
    double sy = scale.y();
    return AbstractShape::adjustScaleFactors(handle, sx, sy) && sx != 0 && sy != 0;
}

void ResizeShapeCommand::redo()
{
    // The push-time redo finds the item already stretched by the drag.
    if (!firstRedo) {
        const QPointF origin = ShapeOps::oppositeHandlePos(item, handle);
        ShapeOps::scaleBy(item, handle, scale.x(), scale.y(), origin);
        ShapeOps::commitGeometry(item);
        item->update();
    }
}

void ResizeShapeCommand::undo()
{
    const int h = mirroredHandle != 0 ? mirroredHandle : handle;
    const QPointF origin = ShapeOps::oppositeHandlePos(item, h);
    ShapeOps::scaleBy(item, h, 1 / scale.x(), 1 / scale.y(), origin);
    ShapeOps::commitGeometry(item);
    item->update();
    firstRedo = false;
}

bool ResizeShapeCommand::mergeWith(const QUndoCommand *command)
{
    if (command->id() != Id)
        return false;
    const auto *newer = static_cast<const ResizeShapeCommand *>(command);
    if (newer->item != item || newer->handle != handle ||
        !sameSize(newer->dragStartSize, dragStartSize))
        return false;
    mirroredHandle = mirrorOf(handle, newer->scale.x(), newer->scale.y());
    handle = newer->handle;
    scale = newer->scale;
    return true;
}
