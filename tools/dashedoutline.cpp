#include "tools/dashedoutline.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPen>

void DashedOutline::showOver(const QGraphicsItem *item, QGraphicsScene *scene)
{
    clear();
    if (!item || !scene)
        return;
    auto *outline = new QGraphicsPathItem(item->shape());
    QPen pen;
    pen.setStyle(Qt::DashLine);
    outline->setPen(pen);
    outline->setBrush(Qt::NoBrush);
    outline->setPos(item->pos());
    outline->setTransformOriginPoint(item->transformOriginPoint());
    outline->setTransform(item->transform());
    outline->setRotation(item->rotation());
    outline->setScale(item->scale());
    outline->setZValue(item->zValue());
    scene->addItem(outline);
    path = outline;
    pathScene = scene;
}

void DashedOutline::clear()
{
    if (!path)
        return;
    // Without its scene the outline was deleted along with the scene.
    if (pathScene) {
        pathScene->removeItem(path);
        delete path;
    }
    path = nullptr;
    pathScene = nullptr;
}

bool DashedOutline::isShown() const
{
    return pathItem() != nullptr;
}

QGraphicsPathItem *DashedOutline::pathItem() const
{
    return pathScene ? path : nullptr;
}

void DashedOutline::setPos(const QPointF &pos)
{
    if (QGraphicsPathItem *outline = pathItem())
        repaintAround(outline, [&] { outline->setPos(pos); });
}

void DashedOutline::setRotation(qreal degrees)
{
    if (QGraphicsPathItem *outline = pathItem())
        repaintAround(outline, [&] { outline->setRotation(degrees); });
}

template <class Change> void DashedOutline::repaintAround(QGraphicsPathItem *outline, Change change)
{
    // Where the outline was and where it goes are painted again in full:
    // left to the views' own bookkeeping, pieces of the old dashes stayed
    // on the canvas as trails.
    const QRectF before = outline->sceneBoundingRect();
    change();
    pathScene->update((before | outline->sceneBoundingRect()).adjusted(-2, -2, 2, 2));
}
