#pragma once

#include "barcode/film/rastercolours.h"
#include "barcode/film/rasterimage.h"

#include <QByteArray>

namespace Zint
{

// TIFF of a film's pixel buffer, as the library writes it: LZW strips,
// bilevel, palette or separated CMYK depending on the colours.
QByteArray encodeTif(const RasterImage &image, const RasterColours &colours, bool cmyk);

} // namespace Zint
