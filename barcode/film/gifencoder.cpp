/*
 * Turns a film's pixel buffer into GIF bytes. paletteOf gives each distinct pixel byte a palette
 * entry, sharing entries between bytes of equal RGB. transparentIndex and backgroundIndex pick
 * entries from that palette. encodeGif writes the header, palette, optional transparency extension
 * and image descriptor, then remaps pixels to palette indices for gifLzwCompress and splits its
 * output into data sub-blocks.
 */
#include "barcode/film/gifencoder.h"

#include "barcode/film/filmbytes.h"
#include "barcode/film/giflzw.h"

#include <vector>

namespace Zint
{

namespace
{

struct GifPalette {
    std::vector<FilmColour> colours;
    unsigned char indexOfPixel[256] = {};
    bool pixelSeen[256] = {};
    int bits = 1; // the palette has 2^bits entries

    // Matches on RGB only, so two pixel bytes of the same colour share one entry; an unseen colour
    // is appended, keeping entries in order of first appearance.
    int indexOf(const FilmColour &colour)
    {
        for (size_t i = 0; i < colours.size(); ++i) {
            const FilmColour &c = colours[i];
            if (c.red == colour.red && c.green == colour.green && c.blue == colour.blue) {
                return int(i);
            }
        }
        colours.push_back(colour);
        return int(colours.size()) - 1;
    }
};

GifPalette paletteOf(const RasterImage &image, const RasterColours &colours)
{
    GifPalette palette;
    const unsigned char *pixels = reinterpret_cast<const unsigned char *>(image.pixels.constData());
    const int count = image.width * image.height;
    for (int i = 0; i < count; ++i) {
        const unsigned char pixel = pixels[i];
        if (!palette.pixelSeen[pixel]) {
            palette.pixelSeen[pixel] = true;
            palette.indexOfPixel[pixel] =
                static_cast<unsigned char>(palette.indexOf(colours.of(static_cast<char>(pixel))));
        }
    }
    // Finds the smallest power of two that holds every entry, never below 2 entries: 3 colours
    // give bits 2 and a 4-entry palette, one slot of it padding.
    while ((1u << palette.bits) < palette.colours.size()) {
        ++palette.bits;
    }
    return palette;
}

// The colour made transparent: paper before ink, and only one that is drawn.
int transparentIndex(const GifPalette &palette, const RasterColours &colours)
{
    if (colours.paper().isTransparent() && palette.pixelSeen[static_cast<unsigned char>('0')]) {
        return palette.indexOfPixel[static_cast<unsigned char>('0')];
    }
    if (colours.ink().isTransparent() && palette.pixelSeen[static_cast<unsigned char>('1')]) {
        return palette.indexOfPixel[static_cast<unsigned char>('1')];
    }
    return -1;
}

int backgroundIndex(const GifPalette &palette)
{
    for (const unsigned char pixel : {'0', 'W'}) {
        if (palette.pixelSeen[pixel]) {
            return palette.indexOfPixel[pixel];
        }
    }
    return 0;
}

} // namespace

QByteArray encodeGif(const RasterImage &image, const RasterColours &colours)
{
    const GifPalette palette = paletteOf(image, colours);
    const int transparent = transparentIndex(palette, colours);

    QByteArray out;
    out.reserve(1024 + image.width * image.height / 4);
    // The transparency extension below needs GIF89a; without it the older header suffices.
    out.append(transparent >= 0 ? "GIF89a" : "GIF87a", 6);
    appendLittle16(out, image.width);
    appendLittle16(out, image.height);
    // 0xf0 sets the global table flag and the colour resolution. The low bits give the table size
    // as 2^(bits), so bits 2 writes 0xf1.
    out.append(char(0xf0 | (palette.bits - 1))); // global palette, 8-bit resolution
    out.append(char(backgroundIndex(palette)));
    out.append('\0');
    for (int i = 0; i < (1 << palette.bits); ++i) {
        const FilmColour colour =
            size_t(i) < palette.colours.size() ? palette.colours[size_t(i)] : FilmColour();
        out.append(char(colour.red));
        out.append(char(colour.green));
        out.append(char(colour.blue));
    }
    if (transparent >= 0) {
        // This is the graphic control extension: flag 1 marks the index in its seventh byte as
        // transparent, with a delay of zero.
        const char control[] = {'\x21', '\xf9', '\x04', '\x01', '\0', '\0', char(transparent),
                                '\0'};
        out.append(control, sizeof control);
    }
    out.append(char(0x2c));
    appendLittle16(out, 0);
    appendLittle16(out, 0);
    appendLittle16(out, image.width);
    appendLittle16(out, image.height);
    out.append('\0');

    // GIF requires a minimum code size of at least 2, even for a 2-colour palette.
    const int minimumCodeSize = palette.bits < 2 ? 2 : palette.bits;
    out.append(char(minimumCodeSize));
    std::vector<unsigned char> indices(size_t(image.width) * size_t(image.height));
    const unsigned char *pixels = reinterpret_cast<const unsigned char *>(image.pixels.constData());
    for (size_t i = 0; i < indices.size(); ++i) {
        indices[i] = palette.indexOfPixel[pixels[i]];
    }
    const std::vector<unsigned char> compressed = gifLzwCompress(indices, minimumCodeSize);
    // Compressed data goes out in sub-blocks of at most 255 bytes, each prefixed by its length. A
    // zero-length block ends the image and ';' ends the file.
    for (size_t i = 0; i < compressed.size(); i += 255) {
        const size_t block = std::min<size_t>(255, compressed.size() - i);
        out.append(char(block));
        out.append(reinterpret_cast<const char *>(compressed.data() + i), int(block));
    }
    out.append('\0');
    out.append(';');
    return out;
}

} // namespace Zint
