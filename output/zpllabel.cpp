/*
 * Turns a label scene into one ZPL format. Scene units go to dots through a translate-then-scale
 * map that puts the scene rect's top-left corner at dot 0,0. Each visible shape, in paint order,
 * is first tried as a native command at its placement. When it has no right-angle placement or the
 * command refuses it, the shape is rasterised in a copy of the context and sent as a graphic
 * field. beginLabel comes before the first item and endLabel after the last.
 */
#include "output/zpllabel.h"

#include "canvas/scenestock.h"
#include "items/barcodeitem.h"
#include "items/graphicsimgitem.h"
#include "items/graphicsitemgroup.h"
#include "output/labelrenderer.h"
#include "output/zplbarcode.h"
#include "output/zplplacement.h"
#include "output/zplraster.h"
#include "output/zplshapes.h"
#include "output/zplwriter.h"

#include <QGraphicsScene>

#include <cmath>

namespace Zpl
{
namespace
{

QTransform sceneToDots(QGraphicsScene *scene, int dotsPerInch)
{
    const QRectF label = scene->sceneRect();
    const double scale = dotsPerInch / LabelRenderer::pointsPerInch;
    return QTransform::fromTranslate(-label.left(), -label.top()) *
           QTransform::fromScale(scale, scale);
}

// The shapes printed one by one: every single shape (groups only hold
// them), visible, in the order they are painted.
QList<QGraphicsItem *> printedShapes(QGraphicsScene *scene)
{
    QList<QGraphicsItem *> shapes;
    // Ascending order is paint order, so a later graphic or field overprints an earlier one just
    // as it does on screen.
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (item->isVisible() && dynamic_cast<AbstractShape *>(item))
            shapes << item;
    }
    return shapes;
}

bool writeNative(QGraphicsItem *item, const RenderContext &context, const Placement &placement,
                 Writer &writer)
{
    if (auto *barcode = dynamic_cast<BarcodeItem *>(item))
        return writeNativeBarcode(*barcode, context.record, placement, writer);
    return writeNativeShape(item, context.record, placement, writer);
}

} // namespace

QSize labelDots(QGraphicsScene *scene, int dotsPerInch)
{
    const QSizeF size = scene->sceneRect().size() * (dotsPerInch / LabelRenderer::pointsPerInch);
    // Subtracting 1e-6 keeps rounding noise from adding a dot: 406.0000001 gives 406, while 406.3
    // gives 407.
    return QSize(int(std::ceil(size.width() - 1e-6)), int(std::ceil(size.height() - 1e-6)));
}

void writeLabel(QGraphicsScene *scene, const RenderContext &context, int dotsPerInch,
                Writer &writer, int *native, int *pictures)
{
    const QTransform toDots = sceneToDots(scene, dotsPerInch);
    const QSize size = labelDots(scene, dotsPerInch);
    RenderContext pictureContext = context;
    pictureContext.editingAids = false;
    pictureContext.dots = DotGrid::Device{1.0, nullptr}; // painted in dots: barcodes snap to them
    // A roll with a gap: gap sensing. Without one the printer's own media
    // setting stands (a roll of unknown gap is not made continuous).
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    writer.beginLabel(size, stock && stock->kind == LabelStock::Roll && stock->gap > 0);
    for (QGraphicsItem *item : printedShapes(scene)) {
        const std::optional<Placement> placement = placementOf(*item, toDots);
        // A shape with no right-angle placement, or one refused by its native writer, falls
        // through to rasterising.
        if (placement && writeNative(item, pictureContext, *placement, writer)) {
            if (native)
                ++*native;
            continue;
        }
        const bool photo = dynamic_cast<GraphicsImgItem *>(item) != nullptr;
        const Raster raster =
            rasterItem(item, pictureContext, toDots, QRect(QPoint(0, 0), size), photo);
        // A raster with no picture adds nothing and is not counted.
        if (raster.picture.isNull())
            continue;
        writer.graphic(raster.at, raster.picture);
        if (pictures)
            ++*pictures;
    }
    writer.endLabel();
}

} // namespace Zpl
