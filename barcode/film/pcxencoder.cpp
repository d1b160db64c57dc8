/*
 * Encodes a film's pixel buffer as a 24-bit PCX file. appendHeader writes the fixed 128-byte
 * header. For each row, encodePcx looks every pixel up in the colour table, splits the colours
 * into red, green and blue planes, and run-length encodes each plane on its own in that order.
 */
#include "barcode/film/pcxencoder.h"

#include "barcode/film/filmbytes.h"

#include <vector>

namespace Zint
{

namespace
{

void appendHeader(QByteArray &out, int width, int height, int bytesPerLine)
{
    out.append(char(0x0a)); // ZSoft
    out.append(char(5));    // version 3.0 with 24-bit colour
    out.append(char(1));    // run-length encoding
    out.append(char(8));    // bits per pixel and plane
    appendLittle16(out, 0);
    appendLittle16(out, 0);
    // PCX window coordinates are inclusive, so a 100-pixel-wide image stores 99 as its right edge.
    appendLittle16(out, width - 1);
    appendLittle16(out, height - 1);
    appendLittle16(out, 300);
    appendLittle16(out, 300);
    out.append(48, '\0'); // no 16-colour palette
    out.append('\0');
    out.append(char(3)); // planes: red, green, blue
    appendLittle16(out, bytesPerLine);
    appendLittle16(out, 1); // colour palette information
    appendLittle16(out, 0);
    appendLittle16(out, 0);
    out.append(54, '\0');
}

void appendRunLengthLine(QByteArray &out, const std::vector<unsigned char> &line)
{
    const size_t length = line.size();
    for (size_t i = 0; i < length;) {
        const unsigned char value = line[i];
        size_t run = 1;
        // A run stops at 63 bytes because the count has to fit in the six low bits of the 0xc0
        // marker byte.
        while (i + run < length && run < 63 && line[i + run] == value) {
            ++run;
        }
        // A lone byte below 0xc0 is written as itself. A run, or any byte whose two top bits are
        // set, needs a count byte in front, or a decoder would read the value as a count. For
        // example, three 0xff bytes become 0xc3 0xff, and a single 0xc5 becomes 0xc1 0xc5.
        if (run > 1 || value >= 0xc0) {
            out.append(char(0xc0 | run));
        }
        out.append(char(value));
        i += run;
    }
}

} // namespace

QByteArray encodePcx(const RasterImage &image, const RasterColours &colours)
{
    // Lines are padded to an even length, so width 101 gives 102 bytes. The padding byte is set to
    // 0 once and is never written afterwards, because x only reaches width - 1.
    const int bytesPerLine = image.width + (image.width & 1);
    QByteArray out;
    out.reserve(128 + image.height * bytesPerLine);
    appendHeader(out, image.width, image.height, bytesPerLine);

    std::vector<unsigned char> planes[3];
    for (auto &plane : planes) {
        plane.assign(size_t(bytesPerLine), 0);
    }
    for (int y = 0; y < image.height; ++y) {
        const char *pixels = image.row(y);
        for (int x = 0; x < image.width; ++x) {
            const FilmColour colour = colours.of(pixels[x]);
            planes[0][x] = colour.red;
            planes[1][x] = colour.green;
            planes[2][x] = colour.blue;
        }
        for (const auto &plane : planes) {
            appendRunLengthLine(out, plane);
        }
    }
    return out;
}

} // namespace Zint
