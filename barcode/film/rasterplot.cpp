#include "barcode/film/rasterplot.h"

#include "barcode/barwidthreducer.h"
#include "barcode/film/filmerror.h"

#include <algorithm>
#include <cmath>

namespace Zint
{

namespace
{

// Puts back the record fields the plot changes for its own purposes.
class RecordOverride
{
public:
    explicit RecordOverride(zint_symbol *symbol)
        : m_symbol(symbol), m_scale(symbol->scale), m_options(symbol->output_options),
          m_showText(symbol->show_hrt)
    {
    }
    ~RecordOverride()
    {
        m_symbol->scale = m_scale;
        m_symbol->output_options = m_options;
        m_symbol->show_hrt = m_showText;
    }
    RecordOverride(const RecordOverride &) = delete;
    RecordOverride &operator=(const RecordOverride &) = delete;

private:
    zint_symbol *m_symbol;
    float m_scale;
    int m_options;
    int m_showText;
};

// The film's pixels as the encoded symbol will have them at `scale` (two
// pixels per module at scale 1), from its size in modules with the white
// space, border and a margin for quiet zones and text. An estimate a little
// above the plot's size, made before the plot takes any memory.
double estimatedPixels(const zint_symbol *symbol, float scale)
{
    constexpr int quietAllowance = 2 * 10;
    const double border = (symbol->output_options & (BARCODE_BIND | BARCODE_BOX))
                              ? 2.0 * std::max(0, symbol->border_width)
                              : 0.0;
    const double width =
        symbol->width + 2.0 * std::max(0, symbol->whitespace_width) + border + quietAllowance;
    const double height = std::max<double>(symbol->height, symbol->rows) +
                          2.0 * std::max(0, symbol->whitespace_height) + border +
                          (symbol->show_hrt ? quietAllowance : 0);
    const double perModule = 2.0 * std::max(0.5f, scale);
    return width * perModule * height * perModule;
}

// Encodes, then plots unless the film would be larger than the limit: a
// small design must not be able to make a film of gigabytes.
int encodeAndBuffer(zint_symbol *symbol, const QByteArray &content, RasterImage &image,
                    float filmScale)
{
    int code = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(content.constData()),
                               content.size());
    if (code >= ZINT_ERROR)
        return code;
    const double pixels = estimatedPixels(symbol, filmScale);
    if (pixels > double(maxRasterFilmPixels)) {
        return filmError(symbol, ZINT_ERROR_MEMORY,
                         "659: Film too large (about %.0f megapixels, at most %lld)", pixels / 1e6,
                         static_cast<long long>(maxRasterFilmPixels / 1000000));
    }
    const int buffered = ZBarcode_Buffer(symbol, 0);
    code = buffered ? buffered : code;
    if (code < ZINT_ERROR) {
        image.width = symbol->bitmap_width;
        image.height = symbol->bitmap_height;
        image.pixels =
            QByteArray(reinterpret_cast<const char *>(symbol->bitmap), image.width * image.height);
    }
    return code;
}

// Symbols the default plot draws with rectangles of whole modules; dotted
// symbols (DotCode always is) and MaxiCode have plots of their own, and
// Ultracode's coloured modules keep their width.
bool hasReducibleBars(const zint_symbol *symbol)
{
    return symbol->symbology != BARCODE_MAXICODE && symbol->symbology != BARCODE_ULTRA &&
           symbol->symbology != BARCODE_DOTCODE && !(symbol->output_options & BARCODE_DOTTY_MODE);
}

// The library's nearest-neighbour resampling of a plot made at two pixels
// per module to a scale that is not a whole number of half pixels.
RasterImage resampled(const RasterImage &source, float scale)
{
    RasterImage target;
    target.width = int(float(source.width) * scale);
    target.height = int(float(source.height) * scale);
    target.pixels.resize(target.width * target.height);
    char *out = target.pixels.data();
    for (int y = 0; y < target.height; ++y) {
        const char *in = source.row(int(float(y) / scale));
        for (int x = 0; x < target.width; ++x) {
            *out++ = in[int(float(x) / scale)];
        }
    }
    return target;
}

} // namespace

int plotRasterFilm(zint_symbol *symbol, const QByteArray &content, float bwr, RasterImage &image)
{
    const RecordOverride restore(symbol);
    symbol->output_options |= OUT_BUFFER_INTERMEDIATE;
    if (bwr == 0.0f || !hasReducibleBars(symbol)) {
        return encodeAndBuffer(symbol, content, image, symbol->scale);
    }
    const float scale = std::max(0.5f, symbol->scale);
    const float doubled = scale * 2.0f;
    const bool whole = doubled == std::floor(doubled);
    if (!whole) {
        // The plot below is made at scale 1, so the library would not see
        // a scale out of its range.
        if (!(symbol->scale >= 0.01f && symbol->scale <= 100.0f)) {
            return filmError(symbol, ZINT_ERROR_INVALID_OPTION,
                             "227: Scale out of range (0.01 to 100)");
        }
        // Plotted at two pixels per module, then resampled; the library
        // draws no text below scale 1.
        symbol->scale = 1.0f;
        if (scale < 1.0f) {
            symbol->show_hrt = 0;
        }
    }
    const int code = encodeAndBuffer(symbol, content, image, scale);
    if (code >= ZINT_ERROR) {
        return code;
    }
    // Between whole pixel sizes the bars are found in the plot and narrowed
    // after resampling, so that whole pixels come off the film's own runs.
    BarWidthReducer reducer(symbol, bwr, whole ? int(doubled) : 2);
    if (!reducer.locate(image)) {
        return code;
    }
    if (!whole) {
        image = resampled(image, scale);
    }
    reducer.apply(image, whole ? 1.0f : scale);
    return code;
}

} // namespace Zint
