#include "barcode/bmpencoder.h"

#include "barcode/filmbytes.h"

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

void appendRow(QByteArray &out, const char *pixels, int width, int bitsPerPixel, int rowBytes,
               const RasterColours &colours)
{
    const int start = out.size();
    out.append(rowBytes, '\0');
    unsigned char *row = reinterpret_cast<unsigned char *>(out.data() + start);
    for (int x = 0; x < width; ++x) {
        if (bitsPerPixel == 1) {
            if (pixels[x] != '0') {
                row[x >> 3] |= 0x80 >> (x & 7);
            }
        } else {
            const int index = colours.ultracodeIndex(pixels[x]);
            row[x >> 1] |= (x & 1) ? index : index << 4;
        }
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
    for (int y = image.height - 1; y >= 0; --y) {
        appendRow(out, image.row(y), image.width, bitsPerPixel, rowBytes, colours);
    }
    return out;
}

} // namespace Zint
