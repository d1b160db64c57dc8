// Where a barcode's bars print inside its item, for the checks of sizes and
// quiet zones (labellimits.cpp).
#include "items/barcodeitem.h"

#include "barcode/zintrenderer.h"

#include <zint.h>

#include <algorithm>

namespace
{

// The bounding box of the library's dark shapes, in vector units. With a
// bind or box border its horizontal strips are left out: they span the
// quiet zones they hold.
QRectF darkExtent(const zint_symbol *symbol, bool bordered)
{
    QRectF extent;
    const auto unite = [&extent](const QRectF &r) { extent = extent.isNull() ? r : extent | r; };
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next) {
        if (bordered && r->width > 3 * r->height)
            continue;
        unite(QRectF(r->x, r->y, r->width, r->height));
    }
    for (const zint_vector_hexagon *h = symbol->vector->hexagons; h; h = h->next)
        unite(QRectF(h->x - h->diameter / 2, h->y - h->diameter / 2, h->diameter, h->diameter));
    for (const zint_vector_circle *c = symbol->vector->circles; c; c = c->next)
        unite(QRectF(c->x - c->diameter / 2, c->y - c->diameter / 2, c->diameter, c->diameter));
    return extent;
}

} // namespace

std::optional<BarcodeItem::PrintedSymbol>
BarcodeItem::printedSymbol(const MergeRecord *record) const
{
    Zint::QZint renderer;
    pushSettings(renderer, BarcodeOutput::Paint, record);
    const zint_symbol *symbol = renderer.encode() ? renderer.symbolRecord() : nullptr;
    if (!symbol || !symbol->vector || renderer.vectorWidth() <= 0 || renderer.vectorHeight() <= 0)
        return std::nullopt;
    const QRectF target = symbolTarget(renderer);
    const double width = renderer.vectorWidth();
    const double height = renderer.vectorHeight();
    // As the renderer paints: kept in proportion and centred in the target.
    const double factor = std::min(target.width() / width, target.height() / height);
    const QPointF origin(target.x() + (target.width() - width * factor) / 2,
                         target.y() + (target.height() - height * factor) / 2);
    const auto toItem = [&](const QRectF &r) {
        return QRectF(origin + r.topLeft() * factor, r.size() * factor);
    };
    const bool bordered = renderer.borderBits() & (BARCODE_BIND | BARCODE_BOX);
    PrintedSymbol printed;
    printed.moduleUnits = SymbolSize::moduleUnits(scale) * factor;
    printed.bars = toItem(darkExtent(symbol, bordered));
    printed.painted = toItem(QRectF(0, 0, width, height));
    printed.barModules = symbol->height;
    printed.boxed = renderer.borderBits() & BARCODE_BOX;
    return printed;
}
