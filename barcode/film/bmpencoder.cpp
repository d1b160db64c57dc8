#include "barcode/film/bmpencoder.h"

#include "barcode/film/filmbytes.h"

namespace Zint
{

namespace
{

void appendPaletteEntry(QByteArray &out, const FilmColour &colour)
{
    out.append(char(colour.blue));
    out.append(char(colour.green));
    out.append(char(colour.red));
    out.append('\0');
}

// One row of pixels at one bit (paper 0, anything else 1) or four bits
// (Ultracode palette indices) per pixel; the rest of the row stays zero.
void packRow(unsigned char *row, const char *pixels, int width, int bitsPerPixel,
             const RasterColours &colours)
{
    if (bitsPerPixel == 1) {
        for (int x = 0; x < width; x += 8) {
            const int count = width - x < 8 ? width - x : 8;
            unsigned char byte = 0;
            for (int i = 0; i < count; ++i) {
                byte |= static_cast<unsigned char>((pixels[x + i] != '0') << (7 - i));
            }
            *row++ = byte;
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        const int index = colours.ultracodeIndex(pixels[x]);
        row[x >> 1] |= static_cast<unsigned char>((x & 1) ? index : index << 4);
    }
}

} // namespace

QByteArray encodeBmp(const RasterImage &image, const RasterColours &colours)
{
    const bool ultracode = colours.ultracode();
    const int bitsPerPixel = ultracode ? 4 : 1;
    // Ink that is none of Ultracode's colours gets an entry of its own (the
    // library writes its colour bytes as pixels then, a broken file).
    const int paletteSize = ultracode ? (colours.ultracodeInkIsExtra() ? 10 : 9) : 2;
    const int rowBytes = ((image.width * bitsPerPixel + 31) / 32) * 4;
    const int dataOffset = 14 + 40 + paletteSize * 4;
    const int fileSize = dataOffset + rowBytes * image.height;

    QByteArray out;
    out.reserve(fileSize);
    out.append("BM", 2);
    appendLittle32(out, fileSize);
    appendLittle32(out, 0);
    appendLittle32(out, dataOffset);

    appendLittle32(out, 40);
    appendLittle32(out, image.width);
    appendLittle32(out, image.height); // positive: rows bottom-up
    appendLittle16(out, 1);
    appendLittle16(out, bitsPerPixel);
    appendLittle32(out, 0); // no compression
    appendLittle32(out, 0); // image size, may be 0 uncompressed
    appendLittle32(out, 0);
    appendLittle32(out, 0);
    appendLittle32(out, paletteSize);
    appendLittle32(out, paletteSize);

    appendPaletteEntry(out, colours.paper());
    if (ultracode) {
        for (const char module : {'C', 'B', 'M', 'R', 'Y', 'G', 'K', 'W'}) {
            appendPaletteEntry(out, colours.of(module));
        }
        if (colours.ultracodeInkIsExtra()) {
            appendPaletteEntry(out, colours.ink());
        }
    } else {
        appendPaletteEntry(out, colours.ink());
    }
    out.append(rowBytes * image.height, '\0');
    unsigned char *row = reinterpret_cast<unsigned char *>(out.data()) + dataOffset;
    for (int y = image.height - 1; y >= 0; --y, row += rowBytes) {
        packRow(row, image.row(y), image.width, bitsPerPixel, colours);
    }
    return out;
}

} // namespace Zint
