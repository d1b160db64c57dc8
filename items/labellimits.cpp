// The size and quiet-zone half of the label check.
#include "items/labelcheck.h"

#include "barcode/symbollimits.h"
#include "items/barcodeitem.h"
#include "items/graphicsitem.h"
#include "items/mergecheck.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainterPath>

namespace LabelCheck
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("LabelCheck", text);
}

QString nameOf(const QGraphicsItem *item)
{
    if (dynamic_cast<const BarcodeItem *>(item) || !MergeCheck::typedContent(item).isEmpty())
        return MergeCheck::describeItem(item);
    return tr("shape");
}

bool related(const QGraphicsItem *a, const QGraphicsItem *b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// The shapes of the label that could print over the zone, topmost first.
QList<QGraphicsItem *> printedShapes(QGraphicsScene *scene)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        if (item->type() == GraphicsItem::Type && item->isVisible())
            shapes << item;
    }
    return shapes;
}

struct Zone {
    QPainterPath ring;         // the quiet zones, bars cut out, in scene coordinates
    QPolygonF outline;         // the zone's outer edge, in scene coordinates
    bool paintsItself = false; // the symbol's own opaque background covers it
};

// What covers the zone: items above the barcode, and items below where the
// barcode does not paint the zone itself.
QStringList coveringItems(const BarcodeItem *barcode, const Zone &zone)
{
    QStringList names;
    QGraphicsScene *scene = barcode->scene();
    bool above = true;
    for (QGraphicsItem *other : printedShapes(scene)) {
        if (other == barcode) {
            above = false;
            continue;
        }
        if (related(other, barcode) || (!above && zone.paintsItself))
            continue;
        const QPainterPath shape = other->sceneTransform().map(other->shape());
        if (shape.intersects(zone.ring))
            names << nameOf(other);
    }
    return names;
}

QStringList quietZoneWarnings(const BarcodeItem *barcode, const BarcodeItem::PrintedSymbol &printed,
                              const SymbolLimits::QuietZones &quiet)
{
    QStringList lines;
    if (!barcode->scene() || !quiet.any())
        return lines;
    const double m = printed.moduleUnits;
    const double sides = printed.boxed ? 0 : 1;
    const QRectF zone = printed.bars.adjusted(-quiet.left * m * sides, -quiet.top * m,
                                              quiet.right * m * sides, quiet.bottom * m);
    Zone z;
    z.outline = barcode->mapToScene(zone);
    QPainterPath outer;
    outer.addPolygon(z.outline);
    QPainterPath bars;
    bars.addPolygon(barcode->mapToScene(printed.bars));
    z.ring = outer.subtracted(bars);
    const QColor space = barcode->Kbrush.color();
    z.paintsItself = printed.painted.contains(zone) && barcode->Kbrush.style() != Qt::NoBrush &&
                     space.alpha() == 255;
    // Half a hundredth of a unit: a zone that ends at the edge is not cut.
    const QRectF label = barcode->scene()->sceneRect().adjusted(-0.005, -0.005, 0.005, 0.005);
    if (!label.contains(z.outline.boundingRect()))
        lines << tr("quiet zone cut by the label's edge (%1 / %2 modules needed left / right)")
                     .arg(quiet.left)
                     .arg(quiet.right);
    const QStringList covering = coveringItems(barcode, z);
    if (!covering.isEmpty())
        lines << tr("quiet zone covered by %1").arg(covering.join(tr(", ")));
    return lines;
}

} // namespace

QStringList barcodeWarnings(const BarcodeItem *barcode, const MergeRecord *record, int dotsPerInch)
{
    const std::optional<BarcodeItem::PrintedSymbol> printed = barcode->printedSymbol(record);
    if (!printed)
        return {}; // the content check reports it
    const BarcodeSettings settings = barcode->mergedSettings(record);
    const bool composite = !settings.primary.isEmpty();
    const auto limits = SymbolLimits::limitsFor(
        settings.barcode_type, composite ? settings.primary : settings.value,
        (settings.inputMode & 7) == 2, SymbolLimits::Application(settings.application));
    const double mmPerUnit = SymbolSize::kMillimetresPerUnit;
    SymbolLimits::Printed measured;
    measured.moduleMm = printed->moduleUnits * mmPerUnit;
    measured.barHeightMm = printed->barModules * measured.moduleMm;
    measured.lengthMm = printed->bars.width() * mmPerUnit;
    QStringList lines = SymbolLimits::warnings(limits, measured, dotsPerInch);
    if (limits)
        lines += quietZoneWarnings(barcode, *printed, limits->quiet);
    return lines;
}

QStringList warnings(QGraphicsScene *scene, const MergeRecord *record, int dotsPerInch)
{
    QStringList lines;
    if (!scene)
        return lines;
    for (QGraphicsItem *item : MergeCheck::mergeableItems(scene)) {
        const auto *barcode = dynamic_cast<const BarcodeItem *>(item);
        if (!barcode)
            continue;
        for (const QString &line : barcodeWarnings(barcode, record, dotsPerInch))
            lines << QStringLiteral("%1: %2").arg(MergeCheck::describeItem(item), line);
    }
    return lines;
}

} // namespace LabelCheck
