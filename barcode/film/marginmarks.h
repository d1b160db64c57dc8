#pragma once

#include "barcode/film/rasterimage.h"

#include <zint.h>

namespace Zint
{

// The light-margin marks of EAN/UPC symbols: a '<' at the outer edge of the
// left quiet zone and a '>' at the outer edge of the right one, where they
// keep other print out of the margins a scanner needs. EAN-13 has the '>',
// EAN-8 both; UPC-A and UPC-E have none of their own (their outer digits
// already stand in the margins), but all four take a '>' after an add-on.
// The marks are human-readable text: without text there are none.

// Whether symbols of `symbology` can carry marks (EAN-13 with ISBN, EAN-8,
// UPC-A, UPC-E; not composites or a lone add-on).
bool takesMarginMarks(int symbology);

// The output options with the library's standard quiet zones, which the
// marks stand in, for symbologies that take marks.
int withMarginMarkQuietZones(int symbology, int outputOptions);

// Appends the marks to the vector description of an encoded symbol, as
// strings of the size and baseline of the digits beside them, so that every
// writer and painting draws them in its own font with the digits.
void addMarginMarks(zint_symbol *symbol);

// Draws the marks into a raster film of an encoded symbol, as high as the
// library's digits in the image, in OCR-B. False only when the font cannot be
// read (the film is then left without marks).
bool drawMarginMarks(const zint_symbol *symbol, RasterImage &image);

// Where the marks go, in modules from the left edge of the symbol's picture
// (whitespace and quiet zones included). Both edges are outer edges of a
// quiet zone; `addOnStart` is where the add-on's bars begin (0 without one).
struct MarginMarkLayout {
    bool left = false;
    bool right = false;
    bool rightBesideAddOn = false;
    float leftEdge = 0;
    float rightEdge = 0;
    float symbolStart = 0;
    float mainEnd = 0;
    float addOnStart = 0;
};
MarginMarkLayout marginMarkLayout(const zint_symbol *symbol);

} // namespace Zint
