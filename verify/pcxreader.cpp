#include "verify/pcxreader.h"

#include <vector>

namespace
{

int little16(const QByteArray &file, int offset)
{
    return static_cast<unsigned char>(file[offset]) | static_cast<unsigned char>(file[offset + 1])
                                                          << 8;
}

} // namespace

QImage readFilmPcx(const QByteArray &file)
{
    if (file.size() < 128 || file[0] != 0x0a || file[2] != 1 || file[3] != 8 || file[65] != 3) {
        return QImage();
    }
    const int width = little16(file, 8) - little16(file, 4) + 1;
    const int height = little16(file, 10) - little16(file, 6) + 1;
    const int bytesPerLine = little16(file, 66);
    if (width <= 0 || height <= 0 || bytesPerLine < width) {
        return QImage();
    }
    QImage image(width, height, QImage::Format_RGB32);
    std::vector<unsigned char> line(size_t(bytesPerLine) * 3);
    int offset = 128;
    for (int y = 0; y < height; ++y) {
        size_t filled = 0;
        while (filled < line.size()) {
            if (offset >= file.size()) {
                return QImage();
            }
            unsigned char byte = static_cast<unsigned char>(file[offset++]);
            size_t count = 1;
            if (byte >= 0xc0) {
                count = byte & 0x3f;
                if (offset >= file.size()) {
                    return QImage();
                }
                byte = static_cast<unsigned char>(file[offset++]);
            }
            for (size_t i = 0; i < count && filled < line.size(); ++i) {
                line[filled++] = byte;
            }
        }
        QRgb *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            pixels[x] = qRgb(line[size_t(x)], line[size_t(bytesPerLine + x)],
                             line[size_t(2 * bytesPerLine + x)]);
        }
    }
    return image;
}
