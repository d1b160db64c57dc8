#include "barcode/film/pngencoder.h"

#include "barcode/film/filmwriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QVector>

namespace Zint
{

namespace
{

QRgb rgbaOf(const FilmColour &colour)
{
    return qRgba(colour.red, colour.green, colour.blue, colour.alpha);
}

// Palette index of each pixel character; paper is 0, ink 1, Ultracode's
// module colours follow in the order the pixel buffer names them.
const char kPixelCharacters[] = {'0', '1', 'C', 'B', 'M', 'R', 'Y', 'G', 'K', 'W'};

QVector<QRgb> paletteOf(const RasterColours &colours)
{
    QVector<QRgb> palette;
    for (const char pixel : kPixelCharacters) {
        palette.append(rgbaOf(colours.of(pixel)));
    }
    return palette;
}

int indexOf(char pixel)
{
    for (int i = 0; i < int(sizeof kPixelCharacters); ++i) {
        if (kPixelCharacters[i] == pixel) {
            return i;
        }
    }
    return 1; // anything else the plot draws is ink
}

} // namespace

QByteArray encodePng(const RasterImage &image, const RasterColours &colours)
{
    QImage indexed(image.width, image.height, QImage::Format_Indexed8);
    if (indexed.isNull()) {
        return QByteArray();
    }
    indexed.setColorTable(paletteOf(colours));
    for (int y = 0; y < image.height; ++y) {
        const char *pixels = image.row(y);
        uchar *line = indexed.scanLine(y);
        for (int x = 0; x < image.width; ++x) {
            line[x] = uchar(indexOf(pixels[x]));
        }
    }
    // 72 dpi, as the other raster films.
    indexed.setDotsPerMeterX(2835);
    indexed.setDotsPerMeterY(2835);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(indexed)) {
        return QByteArray();
    }
    return bytes;
}

namespace
{

// The PNG part of the film writer (filmwriter.h).
const bool pngRegistered = [] {
    guiFilmParts().png = encodePng;
    return true;
}();

} // namespace

} // namespace Zint
