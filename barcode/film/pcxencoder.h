#pragma once

#include "barcode/film/rastercolours.h"
#include "barcode/film/rasterimage.h"

#include <QByteArray>

namespace Zint
{

// ZSoft PCX of a film's pixel buffer, as the library writes it: 24-bit colour
// in three run-length encoded planes per row, 300 dpi.
QByteArray encodePcx(const RasterImage &image, const RasterColours &colours);

} // namespace Zint
