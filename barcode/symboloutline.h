#pragma once

#include <QColor>

class QPainter;
class VectorPlot;
struct zint_symbol;

// The one painter of a symbol's bars and shapes: the library's vector
// rectangles (with the bar-width reduction), hexagons and circles, in the
// painter's coordinates in vector units. The canvas, print and PDF paint
// through it, and so does verification, so that what is read is what
// prints. The human-readable text is not its part.
namespace SymbolOutline
{

struct Style {
    QColor bar = Qt::black;
    QColor space = Qt::white;
    // Percent of the module taken off every bar, run, separator and box
    // side (barwidthreduction.h).
    float bwr = 0;
    // Device dots per vector unit when the bars' edges must stay on dots:
    // the reduction is then a whole, even number of dots. 0 for none.
    double dotsPerUnit = 0;
    // Ultracode's coloured modules in their colours; off, every module is
    // painted in the bar colour (readers see one ink).
    bool ultracodeColours = true;
};

void paint(QPainter &painter, const zint_symbol *symbol, const Style &style);
// The same with the symbol's rectangles already merged (vectorplot.h), for
// painters that paint one encoding many times.
void paint(QPainter &painter, const zint_symbol *symbol, const VectorPlot &plot,
           const Style &style);

} // namespace SymbolOutline
