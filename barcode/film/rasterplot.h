#pragma once

#include "barcode/film/rasterimage.h"

#include <QByteArray>

#include <zint.h>

namespace Zint
{

// Encodes `content` and plots it as the library's raster print stage does
// (ZBarcode_Buffer with OUT_BUFFER_INTERMEDIATE), with the bars narrowed by
// `bwr` percent of their width in whole pixels of the film (after the
// library's resampling to scales that are not whole multiples of half a pixel
// per module).
// Returns the library's result code; the image is filled below 5. A film of
// more than maxRasterFilmPixels is refused before it is plotted.
constexpr qint64 maxRasterFilmPixels = 100LL * 1000 * 1000;
int plotRasterFilm(zint_symbol *symbol, const QByteArray &content, float bwr, RasterImage &image);

} // namespace Zint
