#include "cli/stockfit.h"

#include "canvas/scenestock.h"
#include "items/shapeops.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>

namespace StockFit
{
namespace
{

const double slackMm = 0.05;
// A corner handle: the item stretches in both directions.
const int cornerHandle = 5;

QString millimetres(const QSizeF &size)
{
    return QCoreApplication::translate("CommandLine", "%1 × %2 mm")
        .arg(size.width(), 0, 'f', size.width() == qRound(size.width()) ? 0 : 2)
        .arg(size.height(), 0, 'f', size.height() == qRound(size.height()) ? 0 : 2);
}

// Scales every shape by `factor` about the label's top-left corner, as the
// editor's resizing does, then moves it by `offset` (points).
void scaleShapes(QGraphicsScene *scene, double factor, const QPointF &offset)
{
    for (QGraphicsItem *item : scene->items()) {
        if (item->parentItem() || !ShapeOps::isShape(item))
            continue;
        ShapeOps::commitGeometry(item);
        ShapeOps::scaleBy(item, cornerHandle, factor, factor, item->mapFromScene(QPointF(0, 0)));
        ShapeOps::commitGeometry(item);
        item->moveBy(offset.x(), offset.y());
    }
}

} // namespace

QSizeF designSizeMm(QGraphicsScene *scene)
{
    return scene->sceneRect().size() / LabelStock::pointsPerMillimetre;
}

bool tooLarge(const QSizeF &designMm, const LabelStock &stock)
{
    return designMm.width() > stock.labelWidth + slackMm ||
           designMm.height() > stock.labelHeight + slackMm;
}

bool apply(QGraphicsScene *scene, const LabelStock &stock, Mode mode, QString *problem)
{
    const QSizeF design = designSizeMm(scene);
    if (!tooLarge(design, stock) || mode == Mode::Crop) {
        SceneStock::setStock(scene, stock);
        return true;
    }
    if (mode == Mode::Refuse) {
        *problem = QCoreApplication::translate(
                       "CommandLine", "the design (%1) is larger than the label of the stock %2 "
                                      "(%3); give --fit to scale it down or --crop to print it cut "
                                      "off at the label's edges")
                       .arg(millimetres(design), stock.name, millimetres(stock.labelSize()));
        return false;
    }
    const double factor =
        std::min(stock.labelWidth / design.width(), stock.labelHeight / design.height());
    const QSizeF scaled = design * factor;
    const QPointF offset((stock.labelWidth - scaled.width()) / 2,
                         (stock.labelHeight - scaled.height()) / 2);
    scaleShapes(scene, factor, offset * LabelStock::pointsPerMillimetre);
    SceneStock::setStock(scene, stock);
    return true;
}

} // namespace StockFit
