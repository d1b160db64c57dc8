#pragma once

#include "barcode/film/rastercolours.h"
#include "barcode/film/rasterimage.h"

#include <QByteArray>

namespace Zint
{

// Windows bitmap of a film's pixel buffer, as the library writes it: one bit
// per pixel with a paper/ink palette, four bits with Ultracode's colours.
QByteArray encodeBmp(const RasterImage &image, const RasterColours &colours);

} // namespace Zint
