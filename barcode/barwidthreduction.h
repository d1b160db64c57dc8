#pragma once

#include <algorithm>

struct zint_symbol;

// Bar-width reduction for film, as print production takes it: ink gain
// widens every bar by the same amount, so every bar, dark module run,
// separator and box side loses the same width, `bwr` percent of the module
// (X), half on each side, and stays centred on its nominal position. A
// one-module bar loses what it always lost; wider bars keep their ratios to
// it. Rectangles wider than half the symbol (bind bars spanning the symbol)
// are not bars and keep their width. Returns the total amount to take off,
// never more than the bar.
inline float barReduction(float barWidth, float symbolWidth, float module, float bwr)
{
    if (barWidth > symbolWidth / 2)
        return 0.0f;
    return std::min(barWidth, bwr / 100.0f * module);
}

// The module, in vector units, of a symbol whose vector description the
// library built at the record's scale (it multiplies by this, with a floor).
inline float vectorModule(const zint_symbol *symbol);

#include <zint.h>

inline float vectorModule(const zint_symbol *symbol)
{
    return std::max(0.2f, symbol->scale * 2.0f);
}
