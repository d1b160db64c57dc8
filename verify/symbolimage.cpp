#include "verify/symbolimage.h"

#include "barcode/barwidthreduction.h"

#include <QPainter>
#include <QPainterPath>
#include <zint.h>

#include <algorithm>
#include <cmath>

namespace Verification
{
namespace
{

constexpr qint64 kMaxPixels = 40'000'000;
constexpr int kStripHeight = 12;
constexpr double kHexagonHalfWidth = 0.4330127018922193; // sqrt(3) / 4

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

void paintRectangles(QPainter &painter, const zint_symbol *symbol, const QColor &bar, float bwr)
{
    const zint_vector *vector = symbol->vector;
    for (const zint_vector_rect *rect = vector->rectangles; rect; rect = rect->next) {
        const qreal cut = barReduction(rect->width, vector->width, vectorModule(symbol), bwr);
        // Ultracode's other colours are not verified; every module is a bar.
        painter.fillRect(QRectF(rect->x + cut / 2, rect->y, rect->width - cut, rect->height), bar);
    }
}

void paintHexagons(QPainter &painter, const zint_vector *vector, const QColor &bar)
{
    for (const zint_vector_hexagon *hex = vector->hexagons; hex; hex = hex->next) {
        const qreal d = hex->diameter;
        const qreal x = hex->x;
        const qreal y = hex->y;
        const qreal side = kHexagonHalfWidth * d;
        QPainterPath path(QPointF(x, y + d / 2));
        path.lineTo(x + side, y + d / 4);
        path.lineTo(x + side, y - d / 4);
        path.lineTo(x, y - d / 2);
        path.lineTo(x - side, y - d / 4);
        path.lineTo(x - side, y + d / 4);
        path.closeSubpath();
        painter.fillPath(path, bar);
    }
}

void paintCircles(QPainter &painter, const zint_vector *vector, const QColor &bar,
                  const QColor &space)
{
    for (const zint_vector_circle *circle = vector->circles; circle; circle = circle->next) {
        const QColor colour = circle->colour ? space : bar;
        if (circle->width != 0) {
            painter.setPen(QPen(colour, circle->width));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
        }
        const qreal radius = circle->diameter / 2.0;
        painter.drawEllipse(QPointF(circle->x, circle->y), radius, radius);
    }
}

} // namespace

double moduleUnits(const zint_symbol *symbol)
{
    return std::max(0.2, double(symbol->scale) * 2.0);
}

QImage symbolImage(const zint_symbol *symbol, const SymbolImageOptions &options)
{
    const zint_vector *vector = symbol ? symbol->vector : nullptr;
    if (!vector || vector->width <= 0 || vector->height <= 0)
        return QImage();
    const double factor = options.pixelsPerModule / moduleUnits(symbol);
    const int margin = options.marginModules * options.pixelsPerModule;
    const int symbolWidth = int(std::ceil(vector->width * factor));
    const int symbolHeight =
        options.stripOnly ? kStripHeight : int(std::ceil(vector->height * factor));
    // A strip is all bars from top to bottom: it needs paper only at the sides.
    const int marginY = options.stripOnly ? 0 : margin;
    const qint64 width = symbolWidth + 2 * margin;
    const qint64 height = symbolHeight + 2 * marginY;
    if (width * height > kMaxPixels)
        return QImage();

    QImage image(int(width), int(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double top = options.stripOnly ? barCentre(vector) * factor - kStripHeight / 2.0 : 0;
    painter.translate(margin, marginY - top);
    painter.scale(factor, factor);
    painter.fillRect(QRectF(0, 0, vector->width, vector->height), options.space);
    paintRectangles(painter, symbol, options.bar, options.bwr);
    paintHexagons(painter, vector, options.bar);
    paintCircles(painter, vector, options.bar, options.space);
    return image;
}

} // namespace Verification
