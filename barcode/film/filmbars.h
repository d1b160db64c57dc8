#pragma once

#include <zint.h>

namespace Zint
{

// Where the film draws one rectangle of the vector description, top-left
// origin, in vector units (points).
struct FilmBar {
    float x;
    float y;
    float width;
    float height;
};

// The bars of a vector film: the bar-width reduction, and with a device
// resolution the snapping of every edge to the device's dots.
//
// Without a resolution a bar keeps its place and loses `bwr` percent of its
// width, half on each side, in single precision as the films always did.
// With one, the module is already whole dots (filmModuleScale), the
// reduction is rounded to whole dots, and the bar keeps its left edge
// offset by the lower half of those dots, so both edges stay on the grid.
class FilmBars
{
public:
    FilmBars(const zint_symbol *symbol, float bwr, int deviceDpi);

    // Bars, module runs, separators and box sides are narrowed; rectangles
    // spanning more than half the symbol (bind bars) keep their width.
    FilmBar bar(const zint_vector_rect &rect) const;
    // A rectangle narrowed by `reduction` vector units (Ultracode's colours).
    FilmBar narrowed(const zint_vector_rect &rect, float reduction) const;
    float reductionOf(const zint_vector_rect &rect) const;
    // What Ultracode's coloured modules lose: the same, without the
    // half-width limit.
    float colourReduction(const zint_vector_rect &rect) const;

    // Device dots per vector unit, 0 without a resolution.
    bool snapped() const { return m_dotsPerUnit > 0.0; }
    // A length in vector units as whole dots.
    long dots(float length) const;

private:
    const zint_vector *m_vector;
    float m_bwr;
    float m_module; // vector units
    double m_dotsPerUnit;
};

// The vector scale handed to the library: one module 0.33 mm at 100 %, or,
// with a device resolution, that module rounded to whole device dots (at
// least one).
float filmModuleScale(float settingsScale, int deviceDpi);

} // namespace Zint
