#pragma once

#include "barcode/film/filmcolour.h"

#include <QByteArray>

namespace Zint
{

// The ink the bars are printed in. Without a name the bars are in the
// symbol's process colour (RGB, or CMYK with the CMYK flag); with one they
// go on a plate of their own (a Separation colour space), and `alternate`
// is the CMYK colour that stands in for the ink on screens and proofs.
struct FilmInk {
    QByteArray name;
    FilmCmyk alternate{0.0f, 0.0f, 0.0f, 1.0f};

    bool isSpot() const { return !name.isEmpty(); }
};

// What a film adds to the symbol record: the bar-width reduction, the ink,
// the resolution of the output device (0: none given) and the light-margin
// marks of EAN/UPC symbols.
struct FilmOptions {
    float bwr = 0.0f;
    FilmInk ink;
    int deviceDpi = 0;
    bool marginMarks = false;
};

// Whether a film draws the paper (the space colour) under the symbol. A
// transparent paper never; with a spot ink not a white one either, which
// would only knock the process plates out under the bars: the paper itself is
// white, so a background is drawn only where the user chose a colour for it.
inline bool filmDrawsPaper(const FilmColour &paper, const FilmInk &ink)
{
    if (paper.isTransparent()) {
        return false;
    }
    const bool white = paper.red == 0xff && paper.green == 0xff && paper.blue == 0xff;
    return !(white && ink.isSpot());
}

// Device resolutions a film can be snapped to.
constexpr int kMinDeviceDpi = 72;
constexpr int kMaxDeviceDpi = 12000;

} // namespace Zint
