#include "barcode/symboloutline.h"

#include "barcode/barwidthreduction.h"
#include "barcode/vectorplot.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <zint.h>

#include <cmath>

namespace SymbolOutline
{
namespace
{

constexpr double kHexagonHalfWidth = 0.4330127018922193; // sqrt(3) / 4

// Colour indices of the library's vector rectangles (Ultracode colours).
QColor rectangleColour(int index, const QColor &barColour)
{
    switch (index) {
    case -1:
        return barColour;
    case 1:
        return Qt::cyan;
    case 2:
        return Qt::blue;
    case 3:
        return Qt::magenta;
    case 4:
        return Qt::red;
    case 5:
        return Qt::yellow;
    case 6:
        return Qt::green;
    case 8:
        return Qt::white;
    default:
        return Qt::black;
    }
}

// `value` in `unit`s; within a ten-thousandth of a whole number (the
// library's single-precision positions), that number.
qreal inUnits(qreal value, qreal unit)
{
    if (unit == 1.0)
        return value;
    const qreal units = value / unit;
    const qreal whole = std::round(units);
    return std::abs(units - whole) < 1e-4 ? whole : units;
}

// On a raster device, without antialiasing and under a transform that only
// scales and moves, QPainter::drawRects() runs each rectangle through the
// scan converter; its corners mapped to device pixels and filled as device
// rectangles cover the very same pixels at half the cost, which is most of
// what painting a matrix symbol of many modules costs.
bool fillsOnDevice(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster &&
           !painter.testRenderHint(QPainter::Antialiasing) &&
           painter.combinedTransform().type() <= QTransform::TxScale && painter.opacity() == 1.0;
}

void fillOnDevice(QPainter &painter, const QVector<QRectF> &rects, const QColor &colour)
{
    const QTransform toDevice = painter.combinedTransform();
    painter.save();
    painter.resetTransform();
    for (const QRectF &rect : rects)
        painter.fillRect(QRectF(toDevice.map(rect.topLeft()), toDevice.map(rect.bottomRight())),
                         colour);
    painter.restore();
}

// Every bar, border side and separator loses the same width about its
// centre line; rectangles spanning more than half the symbol keep theirs.
// One fill per layer: a painter call per module costs a state change each,
// and in a PDF a graphics state each. PDF pages (files and printers) get the
// rectangles in modules, mostly whole numbers: a Data Matrix's thousands of
// rectangles then take a third of the bytes in the page.
void paintRectangles(QPainter &painter, const zint_symbol *symbol, const VectorPlot &plot,
                     const Style &style)
{
    const zint_vector *vector = symbol->vector;
    const float module = vectorModule(symbol);
    const QPaintEngine *engine = painter.paintEngine();
    // Not when edges are put on printer dots: a PDF keeps the scale to a few
    // decimals only, which moves the edges off the dots again.
    const bool inModules = engine && engine->type() == QPaintEngine::Pdf && style.dotsPerUnit <= 0;
    const qreal unit = inModules ? qreal(module) : 1.0;
    painter.save();
    if (inModules)
        painter.scale(unit, unit);
    painter.setPen(Qt::NoPen);
    QVector<QRectF> cut;
    for (const VectorPlot::Layer &layer : plot.layers()) {
        cut.resize(layer.rectangles.size());
        for (int i = 0; i < layer.rectangles.size(); ++i) {
            const QRectF &rect = layer.rectangles.at(i);
            qreal reduction = barReduction(float(rect.width()), vector->width, module, style.bwr);
            if (style.dotsPerUnit > 0)
                reduction = std::round(reduction * style.dotsPerUnit / 2) * 2 / style.dotsPerUnit;
            cut[i] = QRectF(inUnits(rect.x() + reduction / 2, unit), inUnits(rect.y(), unit),
                            inUnits(rect.width() - reduction, unit), inUnits(rect.height(), unit));
        }
        const QColor colour =
            style.ultracodeColours ? rectangleColour(layer.colour, style.bar) : style.bar;
        if (style.dotsPerUnit > 0) {
            // Edges on printer dots: filled one by one, as a PDF then keeps
            // each rectangle's own corners.
            for (const QRectF &rect : qAsConst(cut))
                painter.fillRect(rect, colour);
            continue;
        }
        if (fillsOnDevice(painter)) {
            fillOnDevice(painter, cut, colour);
            continue;
        }
        painter.setBrush(colour);
        painter.drawRects(cut);
    }
    painter.restore();
}

void paintHexagons(QPainter &painter, const zint_vector *vector, const QColor &bar)
{
    const zint_vector_hexagon *hexagon = vector->hexagons;
    if (!hexagon)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QBrush brush(bar);
    for (; hexagon; hexagon = hexagon->next) {
        const qreal d = hexagon->diameter;
        const qreal x = hexagon->x;
        const qreal y = hexagon->y;
        const qreal side = kHexagonHalfWidth * d;
        QPainterPath path(QPointF(x, y + d / 2));
        path.lineTo(x + side, y + d / 4);
        path.lineTo(x + side, y - d / 4);
        path.lineTo(x, y - d / 2);
        path.lineTo(x - side, y - d / 4);
        path.lineTo(x - side, y + d / 4);
        path.closeSubpath();
        painter.fillPath(path, brush);
    }
}

// A circle with an outline width is a ring; without one it is a disc of the
// exact diameter (no cosmetic outline around it).
void paintCircles(QPainter &painter, const zint_vector *vector, const Style &style)
{
    const zint_vector_circle *circle = vector->circles;
    if (!circle)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (; circle; circle = circle->next) {
        const QColor colour = circle->colour ? style.space : style.bar;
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

void paint(QPainter &painter, const zint_symbol *symbol, const Style &style)
{
    paint(painter, symbol, VectorPlot(symbol), style);
}

void paint(QPainter &painter, const zint_symbol *symbol, const VectorPlot &plot, const Style &style)
{
    if (!symbol || !symbol->vector)
        return;
    painter.fillRect(QRectF(0, 0, symbol->vector->width, symbol->vector->height), style.space);
    paintRectangles(painter, symbol, plot, style);
    paintHexagons(painter, symbol->vector, style.bar);
    paintCircles(painter, symbol->vector, style);
}

} // namespace SymbolOutline
