#pragma once

#include "barcode/film/rastercolours.h"
#include "barcode/film/rasterimage.h"

#include <QByteArray>

namespace Zint
{

// GIF of a film's pixel buffer, as the library writes it: a global palette
// in order of first appearance, LZW-compressed pixels, and a transparent
// colour (GIF89a) when paper or ink has alpha 00.
QByteArray encodeGif(const RasterImage &image, const RasterColours &colours);

} // namespace Zint
