#pragma once

#include "barcode/film/filmcolour.h"

#include <zint.h>

namespace Zint
{

// The colours of the pixels of the intermediate buffer: paper and ink from
// the record, and Ultracode's fixed module colours.
class RasterColours
{
public:
    explicit RasterColours(const zint_symbol *symbol);

    FilmColour of(char pixel) const;
    const FilmColour &ink() const { return m_ink; }
    const FilmColour &paper() const { return m_paper; }
    bool ultracode() const { return m_ultracode; }

    // Ultracode palette index of a pixel: 0 paper, then cyan, blue, magenta,
    // red, yellow, green, black and white (1..8). Ink (borders, bind bars)
    // takes the fixed colour it equals, or index 9 when it equals none.
    int ultracodeIndex(char pixel) const;
    // Whether ink needs the extra Ultracode palette entry 9.
    bool ultracodeInkIsExtra() const { return m_inkUltracodeIndex == 9; }

private:
    FilmColour m_ink;
    FilmColour m_paper;
    bool m_ultracode;
    int m_inkUltracodeIndex;
};

} // namespace Zint
