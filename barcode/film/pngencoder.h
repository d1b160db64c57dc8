#pragma once

#include "barcode/film/rastercolours.h"
#include "barcode/film/rasterimage.h"

#include <QByteArray>

namespace Zint
{

// A PNG file of the raster plot: an indexed image with the plot's colours
// (paper first), their alpha kept, so a transparent paper stays transparent.
// Empty when the image cannot be encoded.
QByteArray encodePng(const RasterImage &image, const RasterColours &colours);

} // namespace Zint
