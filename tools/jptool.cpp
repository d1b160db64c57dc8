#include "tools/jptool.h"

#include "barcode/symbollimits.h"
#include "barcode/symbolsize.h"
#include "items/graphicsjpitem.h"
#include "tools/newitemdefaults.h"

#include <algorithm>
#include <cmath>

namespace
{

JpTool productBarcodeTool;

// The drag that draws a barcode sets its bar height as well. A retail
// symbol drawn lower than its standard allows starts at the lowest height
// it allows instead, so that a new label prints without a warning.
void raiseToLeastBarHeight(BarcodeItem *barcode)
{
    const std::optional<SymbolLimits::Limits> limits =
        SymbolLimits::limitsFor(barcode->barcode_type, barcode->value, false,
                                SymbolLimits::Application(barcode->application));
    const std::optional<BarcodeItem::PrintedSymbol> printed = barcode->printedSymbol(nullptr);
    if (!limits || !printed)
        return;
    const double moduleMm = SymbolSize::moduleMillimetres(barcode->scale);
    const double least = std::max(limits->minBarModules, limits->minBarMm / moduleMm);
    if (printed->barModules >= least - 0.005)
        return;
    // The box grows down from where the drag started it.
    const QPointF corner = barcode->sceneBoundingRect().topLeft();
    barcode->barHeight = float(std::ceil(least * 10.0) / 10.0);
    barcode->followSymbol();
    barcode->moveBy(corner.x() - barcode->sceneBoundingRect().left(),
                    corner.y() - barcode->sceneBoundingRect().top());
}

} // namespace

JpTool::JpTool(ShapeKind kind) : RectTool(kind)
{
}

RectLikeItem *JpTool::createItem() const
{
    auto *newItem = new GraphicsJpItem(initialRect(), true);
    newItem->shapeKind = toInt(kind);
    NewItemDefaults::applyRetailBarcode(newItem);
    newItem->font = ocrbFont(19);
    return newItem;
}

bool JpTool::completeItem()
{
    if (auto *barcode = dynamic_cast<BarcodeItem *>(item.data()))
        raiseToLeastBarHeight(barcode);
    return true;
}
