#include "verify/symbolimage.h"

#include "barcode/symboloutline.h"

#include <QPainter>
#include <zint.h>

#include <algorithm>
#include <cmath>

namespace Verification
{
namespace
{

constexpr qint64 kMaxPixels = 40'000'000;
constexpr int kStripHeight = 12;

// The vertical centre of the bars: the first rectangle no wider than half the
// symbol (wider ones are bind bars or box sides along the top and bottom).
double barCentre(const zint_vector *vector)
{
    for (const zint_vector_rect *rect = vector->rectangles; rect; rect = rect->next) {
        if (rect->width <= vector->width / 2)
            return rect->y + rect->height / 2.0;
    }
    return vector->height / 2.0;
}

} // namespace

double moduleUnits(const zint_symbol *symbol)
{
    return std::max(0.2, double(symbol->scale) * 2.0);
}

QImage symbolImage(const zint_symbol *symbol, const SymbolImageOptions &options)
{
    const zint_vector *vector = symbol ? symbol->vector : nullptr;
    if (!vector || vector->width <= 0 || vector->height <= 0 || !(options.pixelsPerModule > 0))
        return QImage();
    const double factor = options.pixelsPerModule / moduleUnits(symbol);
    const int margin = int(std::ceil(options.marginModules * options.pixelsPerModule));
    const int symbolWidth = int(std::ceil(vector->width * factor));
    const int symbolHeight =
        options.stripOnly ? kStripHeight : int(std::ceil(vector->height * factor));
    // A strip is all bars from top to bottom: it needs paper only at the sides.
    const int marginY = options.stripOnly ? 0 : margin;
    const qint64 width = symbolWidth + 2 * qint64(margin);
    const qint64 height = symbolHeight + 2 * qint64(marginY);
    if (width * height > kMaxPixels)
        return QImage();

    QImage image(int(width), int(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, options.antialiased);
    const double top = options.stripOnly ? barCentre(vector) * factor - kStripHeight / 2.0 : 0;
    painter.translate(margin, marginY - top);
    painter.scale(factor, factor);
    SymbolOutline::Style style;
    style.bar = options.bar;
    style.space = options.space;
    style.bwr = options.bwr;
    // Ultracode's other colours are not verified; every module is a bar.
    style.ultracodeColours = false;
    SymbolOutline::paint(painter, symbol, style);
    return image;
}

} // namespace Verification
