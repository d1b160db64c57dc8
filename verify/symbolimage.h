#pragma once

#include <QColor>
#include <QImage>

struct zint_symbol;

// The library's vector description of an encoded symbol drawn into an image
// for reading, by the painter that prints it (symboloutline.h): bars,
// hexagons and dots in the bar colour over the space colour, the bar-width
// reduction applied, with white paper around it. The human-readable text is
// left out: readers do not look at it.
namespace Verification
{

struct SymbolImageOptions {
    QColor bar = Qt::black;
    QColor space = Qt::white;
    float bwr = 0; // percent of the module
    // Pixels per module; at an output's resolution this is the module in
    // printer dots, rarely a whole number.
    double pixelsPerModule = 4;
    int marginModules = 10;
    // Only a strip across the middle of the bars, for symbols of one row.
    bool stripOnly = false;
    // Printer dots are inked or not: off, every pixel is bar or space, as
    // a printer at this resolution puts them.
    bool antialiased = true;
};

// Size of one module in the symbol's vector units.
double moduleUnits(const zint_symbol *symbol);

// Null image when the symbol has no vector description or the picture would
// be unreasonably large.
QImage symbolImage(const zint_symbol *symbol, const SymbolImageOptions &options);

} // namespace Verification
