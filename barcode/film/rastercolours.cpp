#include "barcode/film/rastercolours.h"

namespace Zint
{

namespace
{

FilmColour opaque(unsigned char red, unsigned char green, unsigned char blue)
{
    FilmColour colour;
    colour.red = red;
    colour.green = green;
    colour.blue = blue;
    return colour;
}

const unsigned char kUltracodeRgb[9][3] = {{0, 0, 0},     {0, 255, 255}, {0, 0, 255},
                                           {255, 0, 255}, {255, 0, 0},   {255, 255, 0},
                                           {0, 255, 0},   {0, 0, 0},     {255, 255, 255}};

int fixedModuleIndex(char pixel)
{
    switch (pixel) {
    case 'C':
        return 1;
    case 'B':
        return 2;
    case 'M':
        return 3;
    case 'R':
        return 4;
    case 'Y':
        return 5;
    case 'G':
        return 6;
    case 'K':
        return 7;
    case 'W':
        return 8;
    default:
        return 0;
    }
}

int ultracodeIndexOfColour(const FilmColour &colour)
{
    for (int index = 1; index <= 8; ++index) {
        const unsigned char *rgb = kUltracodeRgb[index];
        if (colour.red == rgb[0] && colour.green == rgb[1] && colour.blue == rgb[2]) {
            return index;
        }
    }
    return 9;
}

} // namespace

RasterColours::RasterColours(const zint_symbol *symbol)
    : m_ink(FilmColour::fromHex(symbol->fgcolour)), m_paper(FilmColour::fromHex(symbol->bgcolour)),
      m_ultracode(symbol->symbology == BARCODE_ULTRA),
      m_inkUltracodeIndex(ultracodeIndexOfColour(m_ink))
{
}

int RasterColours::ultracodeIndex(char pixel) const
{
    return pixel == '1' ? m_inkUltracodeIndex : fixedModuleIndex(pixel);
}

FilmColour RasterColours::of(char pixel) const
{
    if (pixel == '0') {
        return m_paper;
    }
    if (pixel == '1' || !m_ultracode) {
        return m_ink;
    }
    const unsigned char *c = kUltracodeRgb[fixedModuleIndex(pixel)];
    return opaque(c[0], c[1], c[2]);
}

} // namespace Zint
