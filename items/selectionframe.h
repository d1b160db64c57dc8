#pragma once

#include <QPainterPath>
#include <QPen>

class QGraphicsItem;
class QPainter;
class QStyleOptionGraphicsItem;

// Draws the frame of a selected shape around its bounding rectangle: a
// contrast line under a light sky blue one, both one device pixel wide.
void paintSelectionFrame(const QGraphicsItem *item, QPainter *painter,
                         const QStyleOptionGraphicsItem *option);

// Hit-test shape of an outlined path: the path plus its stroke with pen.
QPainterPath strokedShape(const QPainterPath &path, const QPen &pen);
