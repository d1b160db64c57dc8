#include "tools/rotationtool.h"

#include "base/diagnostics.h"
#include "canvas/drawscene.h"
#include "items/shapeops.h"
#include "tools/selecttool.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace
{

RotationTool rotationTool;

// Not the full value of pi: every angle of this tool uses it.
const double halfTurnRadians = 3.1416;

QGraphicsItem *singleSelected(DrawScene *scene)
{
    const QList<QGraphicsItem *> items = scene->selectedItems();
    return items.size() == 1 ? items.first() : nullptr;
}

} // namespace

RotationTool::RotationTool(ShapeKind kind) : DrawTool(kind)
{
}

double RotationTool::angleFrom(const QGraphicsItem *item, const QPointF &pos)
{
    const QPointF centre = item->mapToScene(item->boundingRect().center());
    return std::atan2(pos.y() - centre.y(), pos.x() - centre.x()) * 180 / halfTurnRadians;
}

double RotationTool::rotationAfter(double currentRotation, double startAngle, double angle)
{
    double r = currentRotation + std::trunc(angle - startAngle);
    if (r > 360)
        r -= 360;
    if (r < -360)
        r += 360;
    return r;
}

void RotationTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mousePressEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    if (!overHandle)
        scene->mouseEvent(event);
    QGraphicsItem *item = singleSelected(scene);
    if (!item)
        return;
    dragHandle = handleAt(item, lastPos);
    if (dragHandle != 0) {
        startAngle = angleFrom(item, lastPos);
        selectMode = rotating;
        outline.showOver(item, scene);
        setViewCursor(scene, rotateCursor());
        return;
    }
    // Off the handles the press belongs to the selection tool.
    currentShape = ShapeKind::selection;
    if (SelectTool *select = selectionTool())
        select->mousePressEvent(event, scene);
}

void RotationTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mouseMoveEvent(event, scene);
    if (QGraphicsItem *item = singleSelected(scene)) {
        if (selectMode == rotating && dragHandle != 0) {
            outline.setRotation(
                rotationAfter(item->rotation(), startAngle, angleFrom(item, lastPos)));
            setViewCursor(scene, rotateCursor());
        } else if (handleAt(item, event->scenePos()) != 0) {
            setViewCursor(scene, rotateCursor());
            overHandle = true;
        } else {
            setViewCursor(scene, Qt::ArrowCursor);
            overHandle = false;
        }
    }
    scene->mouseEvent(event);
}

void RotationTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mouseReleaseEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    QGraphicsItem *item = singleSelected(scene);
    // A click on a handle turns nothing and leaves no undo step.
    const bool moved = !pointsEqual(lastPos, downPos);
    if (item && dragHandle != 0 && selectMode == rotating && moved) {
        const double r = rotationAfter(item->rotation(), startAngle, angleFrom(item, lastPos));
        const qreal oldAngle = item->rotation();
        item->setRotation(r);
        emit scene->itemRotate(item, oldAngle);
        qCDebug(marquettaDiag) << "rotate:" << r << item->boundingRect();
    }
    resetDrag(scene);
    scene->mouseEvent(event);
}

void RotationTool::resetDrag(DrawScene *scene)
{
    setViewCursor(scene, Qt::ArrowCursor);
    selectMode = idle;
    dragHandle = 0;
    startAngle = 0;
    overHandle = false;
    outline.clear();
}
