#include "canvas/scenestock.h"

#include <QGraphicsScene>
#include <QVariant>

namespace SceneStock
{
namespace
{
const char *const stockProperty = "labelStock";
}

std::optional<LabelStock> stock(const QGraphicsScene *scene)
{
    const QVariant value = scene->property(stockProperty);
    if (!value.canConvert<LabelStock>())
        return std::nullopt;
    return value.value<LabelStock>();
}

void setStock(QGraphicsScene *scene, const std::optional<LabelStock> &stock)
{
    if (!stock) {
        scene->setProperty(stockProperty, QVariant());
        return;
    }
    scene->setProperty(stockProperty, QVariant::fromValue(*stock));
    scene->setSceneRect(QRectF(QPointF(0, 0), stock->labelSizeInPoints()));
}

std::optional<QPainterPath> labelShape(const QGraphicsScene *scene)
{
    const std::optional<LabelStock> labelStock = stock(scene);
    if (!labelStock || labelStock->shape == LabelStock::Rect)
        return std::nullopt;
    QPainterPath path;
    const QRectF label = scene->sceneRect();
    if (labelStock->shape == LabelStock::Ellipse) {
        path.addEllipse(label);
    } else {
        const qreal radius = labelStock->cornerRadius * LabelStock::pointsPerMillimetre;
        path.addRoundedRect(label, radius, radius);
    }
    return path;
}

} // namespace SceneStock
