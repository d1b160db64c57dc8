#include "output/zplraster.h"

#include "items/abstractshapetype.h"
#include "output/labelrenderer.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace Zpl
{
namespace
{

// `item` and the visible shapes inside it, in the order they are painted;
// handles and frames are no shapes and stay out.
QList<QGraphicsItem *> shapesToPaint(QGraphicsItem *item)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *candidate : item->scene()->items(
             item->sceneBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)) {
        if ((candidate == item || item->isAncestorOf(candidate)) && candidate->isVisible() &&
            visitShape(candidate, [](const auto *) {}))
            shapes << candidate;
    }
    if (!shapes.contains(item) && item->isVisible())
        shapes.prepend(item);
    return shapes;
}

// The smallest rectangle holding every dark pixel of `image`; empty when
// there is none.
QRect inkedArea(const QImage &mono)
{
    int top = mono.height(), bottom = -1, left = mono.width(), right = -1;
    for (int y = 0; y < mono.height(); ++y) {
        const uchar *line = mono.constScanLine(y);
        for (int x = 0; x < mono.width(); ++x) {
            if (((line[x >> 3] >> (7 - (x & 7))) & 1) == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

Raster rasterItem(QGraphicsItem *item, const RenderContext &context, const QTransform &sceneToDots,
                  const QRect &labelDots, bool dither)
{
    const QRect area =
        sceneToDots.mapRect(item->sceneBoundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1) &
        labelDots;
    if (area.isEmpty() || !item->scene())
        return {};
    QImage canvas(area.size(), QImage::Format_RGB32);
    if (canvas.isNull())
        return {};
    canvas.fill(Qt::white);
    // Fonts are resolved at the canvas's logical resolution, as on every
    // output (see LabelRenderer).
    const int dotsPerMeter = qRound(LabelRenderer::canvasDotsPerInch() / 0.0254);
    canvas.setDotsPerMeterX(dotsPerMeter);
    canvas.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        const QTransform toCanvas =
            sceneToDots * QTransform::fromTranslate(-area.left(), -area.top());
        const LabelContext::OutputScope output(labelContextOf(item->scene()), &painter, context);
        QStyleOptionGraphicsItem option;
        for (QGraphicsItem *shape : shapesToPaint(item)) {
            painter.save();
            painter.setWorldTransform(shape->sceneTransform() * toCanvas);
            option.state = QStyle::State_None;
            option.exposedRect = shape->boundingRect();
            shape->paint(&painter, &option, nullptr);
            painter.restore();
        }
    }
    const QImage mono = canvas.convertToFormat(
        QImage::Format_Mono, (dither ? Qt::DiffuseDither : Qt::ThresholdDither) | Qt::MonoOnly);
    // Format_Mono's colour table decides which bit is black; made 1 here.
    QImage black = mono;
    if (qGray(mono.color(1)) > qGray(mono.color(0)))
        black.invertPixels();
    black.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    const QRect inked = inkedArea(black);
    if (inked.isEmpty())
        return {};
    return {black.copy(inked), area.topLeft() + inked.topLeft()};
}

} // namespace Zpl
