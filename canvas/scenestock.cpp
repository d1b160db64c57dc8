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

} // namespace SceneStock
