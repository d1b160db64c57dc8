#include "barcode/film/tifencoder.h"

#include "barcode/film/filmbytes.h"
#include "barcode/film/tiflzw.h"

#include <algorithm>
#include <vector>

namespace Zint
{

namespace
{

enum Photometric { WhiteIsZero = 0, BlackIsZero = 1, Rgb = 2, Palette = 3, Separated = 5 };

// How the pixels are stored, chosen from the colours as the library does.
struct TifLayout {
    Photometric photometric = Palette;
    int bitsPerSample = 8;
    int samplesPerPixel = 1;
    bool alpha = false;                // last sample is (associated) alpha
    std::vector<FilmColour> colourMap; // palette layouts
    int paletteIndex[256] = {};        // pixel character -> palette index
};

bool isRgb(const FilmColour &colour, unsigned char red, unsigned char green, unsigned char blue)
{
    return colour.red == red && colour.green == green && colour.blue == blue &&
           colour.alpha == 0xff;
}

FilmColour fixedColour(const RasterColours &colours, char pixel)
{
    return colours.of(pixel);
}

TifLayout layoutOf(const RasterColours &colours, bool cmyk)
{
    TifLayout layout;
    layout.alpha = colours.ink().alpha != 0xff || colours.paper().alpha != 0xff;
    if (cmyk) {
        layout.photometric = Separated;
        layout.samplesPerPixel = layout.alpha ? 5 : 4;
        return layout;
    }
    if (colours.ultracode()) {
        if (layout.alpha) {
            layout.photometric = Rgb;
            layout.samplesPerPixel = 4;
            return layout;
        }
        // White, the seven module colours, then paper and ink.
        const char order[] = {'W', 'C', 'B', 'M', 'R', 'Y', 'G', 'K', '0', '1'};
        for (size_t i = 0; i < sizeof order; ++i) {
            layout.colourMap.push_back(fixedColour(colours, order[i]));
            layout.paletteIndex[static_cast<unsigned char>(order[i])] = int(i);
        }
        layout.bitsPerSample = 4;
        return layout;
    }
    if (!layout.alpha) {
        if (isRgb(colours.ink(), 0, 0, 0) && isRgb(colours.paper(), 0xff, 0xff, 0xff)) {
            layout.photometric = WhiteIsZero;
            layout.bitsPerSample = 1;
            return layout;
        }
        if (isRgb(colours.ink(), 0xff, 0xff, 0xff) && isRgb(colours.paper(), 0, 0, 0)) {
            layout.photometric = BlackIsZero;
            layout.bitsPerSample = 1;
            return layout;
        }
    }
    layout.colourMap = {colours.paper(), colours.ink()};
    layout.paletteIndex[static_cast<unsigned char>('1')] = 1;
    layout.bitsPerSample = layout.alpha ? 8 : 4;
    layout.samplesPerPixel = layout.alpha ? 2 : 1;
    return layout;
}

int bytesPerRow(const TifLayout &layout, int width)
{
    return (width * layout.bitsPerSample * layout.samplesPerPixel + 7) / 8;
}

// Appends one row of samples.
void appendRow(std::vector<unsigned char> &out, const char *pixels, int width,
               const TifLayout &layout, const RasterColours &colours)
{
    const size_t start = out.size();
    out.resize(start + size_t(bytesPerRow(layout, width)), 0);
    unsigned char *row = out.data() + start;
    for (int x = 0; x < width; ++x) {
        const char pixel = pixels[x];
        switch (layout.photometric) {
        case WhiteIsZero:
        case BlackIsZero:
            if (pixel == '1') {
                row[x >> 3] |= 0x80 >> (x & 7);
            }
            break;
        case Palette:
            if (layout.bitsPerSample == 4) {
                const int index = layout.paletteIndex[static_cast<unsigned char>(pixel)];
                row[x >> 1] |= (x & 1) ? index : index << 4;
            } else {
                *row++ = static_cast<unsigned char>(
                    layout.paletteIndex[static_cast<unsigned char>(pixel)]);
                *row++ = colours.of(pixel).alpha;
            }
            break;
        case Rgb: {
            const FilmColour colour = colours.of(pixel);
            *row++ = colour.red;
            *row++ = colour.green;
            *row++ = colour.blue;
            *row++ = colour.alpha;
            break;
        }
        case Separated: {
            const FilmColour colour = colours.of(pixel);
            const unsigned char brightest = std::max({colour.red, colour.green, colour.blue});
            *row++ = static_cast<unsigned char>(brightest - colour.red);
            *row++ = static_cast<unsigned char>(brightest - colour.green);
            *row++ = static_cast<unsigned char>(brightest - colour.blue);
            *row++ = static_cast<unsigned char>(0xff - brightest);
            if (layout.alpha) {
                *row++ = colour.alpha;
            }
            break;
        }
        }
    }
}

// A directory entry and, when its value does not fit in four bytes, the
// value's bytes, written after the directory.
struct TifEntry {
    int tag;
    int type; // 3 SHORT, 4 LONG, 5 RATIONAL
    std::vector<uint32_t> values;
};

void appendValue(QByteArray &out, int type, uint32_t value)
{
    if (type == 3) {
        appendLittle16(out, value);
    } else {
        appendLittle32(out, value);
    }
}

QByteArray directory(const std::vector<TifEntry> &entries, uint32_t offset)
{
    QByteArray ifd;
    QByteArray extra;
    const uint32_t extraOffset = offset + 2 + uint32_t(entries.size()) * 12 + 4;
    appendLittle16(ifd, uint32_t(entries.size()));
    for (const TifEntry &entry : entries) {
        appendLittle16(ifd, uint32_t(entry.tag));
        appendLittle16(ifd, uint32_t(entry.type));
        const uint32_t count =
            uint32_t(entry.type == 5 ? entry.values.size() / 2 : entry.values.size());
        appendLittle32(ifd, count);
        QByteArray value;
        for (const uint32_t v : entry.values) {
            appendValue(value, entry.type, v);
        }
        if (value.size() <= 4) {
            value.append(4 - value.size(), '\0');
            ifd.append(value);
        } else {
            appendLittle32(ifd, extraOffset + uint32_t(extra.size()));
            extra.append(value);
        }
    }
    appendLittle32(ifd, 0); // no further directory
    return ifd + extra;
}

std::vector<uint32_t> colourMapValues(const std::vector<FilmColour> &map, int bits)
{
    const size_t entries = size_t(1) << bits;
    std::vector<uint32_t> values(entries * 3, 0);
    for (size_t i = 0; i < map.size() && i < entries; ++i) {
        values[i] = map[i].red * 257u;
        values[entries + i] = map[i].green * 257u;
        values[2 * entries + i] = map[i].blue * 257u;
    }
    return values;
}

} // namespace

QByteArray encodeTif(const RasterImage &image, const RasterColours &colours, bool cmyk)
{
    const TifLayout layout = layoutOf(colours, cmyk);
    const int pixelsPerByte = layout.bitsPerSample < 8 ? 8 / layout.bitsPerSample : 1;
    int rowsPerStrip = 8192 * pixelsPerByte / std::max(1, image.width * layout.samplesPerPixel);
    rowsPerStrip = std::max(1, std::min(rowsPerStrip, image.height));
    const int strips = image.height > 0 ? (image.height + rowsPerStrip - 1) / rowsPerStrip : 0;

    QByteArray out("II\x2a\0\0\0\0\0", 8);
    std::vector<uint32_t> offsets;
    std::vector<uint32_t> counts;
    std::vector<unsigned char> strip;
    for (int s = 0; s < strips; ++s) {
        strip.clear();
        const int firstRow = s * rowsPerStrip;
        const int lastRow = std::min(image.height, firstRow + rowsPerStrip);
        for (int y = firstRow; y < lastRow; ++y) {
            appendRow(strip, image.row(y), image.width, layout, colours);
        }
        const std::vector<unsigned char> packed = tifLzwCompress(strip.data(), strip.size());
        offsets.push_back(uint32_t(out.size()));
        counts.push_back(uint32_t(packed.size()));
        out.append(reinterpret_cast<const char *>(packed.data()), int(packed.size()));
    }
    if (out.size() & 1) {
        out.append('\0'); // the directory starts on a word boundary
    }
    const uint32_t directoryOffset = uint32_t(out.size());
    out[4] = char(directoryOffset & 0xff);
    out[5] = char((directoryOffset >> 8) & 0xff);
    out[6] = char((directoryOffset >> 16) & 0xff);
    out[7] = char((directoryOffset >> 24) & 0xff);

    std::vector<TifEntry> entries;
    entries.push_back({256, 3, {uint32_t(image.width)}});
    entries.push_back({257, 3, {uint32_t(image.height)}});
    if (layout.bitsPerSample != 1) {
        entries.push_back({258, 3,
                           std::vector<uint32_t>(size_t(layout.samplesPerPixel),
                                                 uint32_t(layout.bitsPerSample))});
    }
    entries.push_back({259, 3, {5}}); // LZW
    entries.push_back({262, 3, {uint32_t(layout.photometric)}});
    entries.push_back({273, 4, offsets});
    if (layout.samplesPerPixel != 1) {
        entries.push_back({277, 3, {uint32_t(layout.samplesPerPixel)}});
    }
    entries.push_back({278, 4, {uint32_t(rowsPerStrip)}});
    entries.push_back({279, 4, counts});
    entries.push_back({282, 5, {72, 1}});
    entries.push_back({283, 5, {72, 1}});
    entries.push_back({296, 3, {2}}); // inch
    if (layout.photometric == Palette) {
        entries.push_back({320, 3, colourMapValues(layout.colourMap, layout.bitsPerSample)});
    }
    if (layout.alpha) {
        entries.push_back({338, 3, {1}}); // associated alpha
    }
    out.append(directory(entries, directoryOffset));
    return out;
}

} // namespace Zint
