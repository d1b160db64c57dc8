#pragma once

#include <QByteArray>

namespace Zint
{

// The library's intermediate pixel buffer: one character per pixel, row by
// row from the top: '0' paper, '1' ink, or for Ultracode the module colours
// 'C', 'B', 'M', 'R', 'Y', 'G', 'K', 'W'.
struct RasterImage {
    int width = 0;
    int height = 0;
    QByteArray pixels;

    char at(int x, int y) const { return pixels[y * width + x]; }
    const char *row(int y) const { return pixels.constData() + y * width; }
    char *row(int y) { return pixels.data() + y * width; }
};

} // namespace Zint
