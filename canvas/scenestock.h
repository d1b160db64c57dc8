#pragma once

#include "stock/labelstock.h"

#include <QPainterPath>

#include <optional>

class QGraphicsScene;

// The stock of the label a scene holds. A label with stock measures the
// stock's label exactly (in points); one without keeps whatever size the
// scene has.
namespace SceneStock
{

std::optional<LabelStock> stock(const QGraphicsScene *scene);

// Sets the stock and makes the scene rectangle its label; the items stay
// where they are. Nothing removes the stock, leaving the size as it is.
void setStock(QGraphicsScene *scene, const std::optional<LabelStock> &stock);

// The outline of a label that is not a plain rectangle (rounded corners, a
// round label) in scene coordinates; nothing for a rectangular label or one
// without stock.
std::optional<QPainterPath> labelShape(const QGraphicsScene *scene);

} // namespace SceneStock
