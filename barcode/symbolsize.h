#pragma once

#include <QSizeF>

// A barcode's printed size follows from its magnification: at scale 0.5
// (100 %) one module is 0.33 mm, and a scene unit is a point, as in the
// films. These helpers turn a box the user drags into the magnification and
// bar height that print a symbol of that size, and back into what the panels
// show.
namespace SymbolSize
{

constexpr double kModuleMillimetres = 0.33; // at 100 %
constexpr double kMillimetresPerUnit = 25.4 / 72.0;
// Magnifications offered by dragging; outside them the library either
// stops shrinking the symbol (its vector floor) or makes films no press
// takes.
constexpr int kMinPercent = 25;
constexpr int kMaxPercent = 1000;

// Scene units one module covers at `scale`, as the library builds it.
double moduleUnits(float scale);
double moduleMillimetres(float scale);
// The magnification in whole percent (scale 0.5 is 100 %).
int percentOf(float scale);
float scaleOfPercent(int percent);

// The scale whose symbol is `wantedWidth` units wide when the symbol is
// `symbolWidth` units wide at `scale`: in whole percent, within the range
// above.
float scaleForWidth(double wantedWidth, double symbolWidth, float scale);

// A symbol's height split into what bar height changes and what it does
// not (texts, quiet zones, borders), measured at one magnification.
struct Heights {
    double symbol = 0;     // the symbol's height, units
    double barModules = 0; // the library's bar height, modules
    float scale = 0.5f;
};
// The bar height, in modules, that makes the symbol `wantedHeight` units
// high at `newScale`; never under one module.
float barHeightForHeight(double wantedHeight, const Heights &measured, float newScale);

} // namespace SymbolSize
