#pragma once

#include "canvas/drawtool.h"
#include "tools/dashedoutline.h"

class QGraphicsItem;

// Turns the single selected item by dragging one of its handles around the
// item's centre. While the drag lasts only a dashed outline turns; the item
// takes the new angle on release. A press away from the handles switches to
// the selection tool, and that same press starts its move.
class RotationTool : public DrawTool
{
public:
    explicit RotationTool(ShapeKind kind = ShapeKind::rotation);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    // Angle in degrees of `pos` seen from the centre of the item's bounding
    // rectangle, with the constant 3.1416 in the conversion.
    static double angleFrom(const QGraphicsItem *item, const QPointF &pos);
    // The item's rotation plus the whole degrees turned since `startAngle`,
    // wrapped once into -360 ... 360.
    static double rotationAfter(double currentRotation, double startAngle, double angle);

    double startAngle = 0;
    DashedOutline outline;

private:
    void resetDrag(DrawScene *scene);
};
