#include "file/pngscaled.h"

#include <QIODevice>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace PngScaled
{
namespace
{

void readData(png_structp png, png_bytep data, png_size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length))
        png_error(png, "short read");
}

void onError(png_structp png, png_const_charp)
{
    longjmp(png_jmpbuf(png), 1);
}

void onWarning(png_structp, png_const_charp)
{
}

// Sums of the alpha-weighted channels and of alpha for one row of the result.
struct RowSums {
    std::vector<quint64> channels; // 4 per pixel: b, g, r, a
    std::vector<quint32> counts;
    explicit RowSums(int width) : channels(size_t(width) * 4, 0), counts(size_t(width), 0) {}
    void clear()
    {
        std::fill(channels.begin(), channels.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
    }
};

void addRow(RowSums &sums, const png_byte *rgba, int fileWidth, int width)
{
    for (int x = 0; x < fileWidth; ++x) {
        const int out = int(qint64(x) * width / fileWidth);
        const png_byte *pixel = rgba + 4 * x;
        const quint32 alpha = pixel[3];
        quint64 *sum = &sums.channels[size_t(out) * 4];
        sum[0] += pixel[2] * alpha;
        sum[1] += pixel[1] * alpha;
        sum[2] += pixel[0] * alpha;
        sum[3] += alpha;
        ++sums.counts[size_t(out)];
    }
}

void storeRow(const RowSums &sums, QRgb *line, int width)
{
    // Colours weighted by their alpha, so that transparent pixels lend no
    // colour to the edges of what they border.
    for (int x = 0; x < width; ++x) {
        const quint64 count = sums.counts[size_t(x)];
        const quint64 *sum = &sums.channels[size_t(x) * 4];
        const quint64 alpha = sum[3];
        if (count == 0 || alpha == 0) {
            line[x] = 0;
            continue;
        }
        const auto channel = [alpha](quint64 weighted) {
            return int((weighted + alpha / 2) / alpha);
        };
        line[x] = qRgba(channel(sum[2]), channel(sum[1]), channel(sum[0]),
                        int((alpha + count / 2) / count));
    }
}

// The decoding proper; kept apart so that nothing with a destructor lives
// in the frame longjmp leaves.
bool decode(png_structp png, png_infop info, const QSize &size, QImage *image,
            std::vector<png_byte> *row, RowSums *sums)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    png_uint_32 fileWidth = 0;
    png_uint_32 fileHeight = 0;
    int depth = 0;
    int colourType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &fileWidth, &fileHeight, &depth, &colourType, &interlace, nullptr,
                 nullptr);
    if (interlace != PNG_INTERLACE_NONE || fileWidth == 0 || fileHeight == 0 ||
        png_uint_32(size.width()) > fileWidth || png_uint_32(size.height()) > fileHeight)
        return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(fileWidth) * 4)
        return false;
    row->resize(size_t(fileWidth) * 4);
    sums->channels.assign(size_t(size.width()) * 4, 0);
    sums->counts.assign(size_t(size.width()), 0);
    int outRow = 0;
    for (png_uint_32 y = 0; y < fileHeight; ++y) {
        png_read_row(png, row->data(), nullptr);
        const int target = int(quint64(y) * size.height() / fileHeight);
        if (target != outRow) {
            storeRow(*sums, reinterpret_cast<QRgb *>(image->scanLine(outRow)), size.width());
            sums->clear();
            outRow = target;
        }
        addRow(*sums, row->data(), int(fileWidth), size.width());
    }
    storeRow(*sums, reinterpret_cast<QRgb *>(image->scanLine(outRow)), size.width());
    return true;
}

} // namespace

QImage read(QIODevice *device, const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    const qint64 start = device->pos();
    png_byte signature[8] = {};
    if (device->read(reinterpret_cast<char *>(signature), 8) != 8 ||
        png_sig_cmp(signature, 0, 8) != 0) {
        device->seek(start);
        return QImage();
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QImage image(size, QImage::Format_ARGB32);
    std::vector<png_byte> row;
    RowSums sums(0);
    bool ok = false;
    if (png && info && !image.isNull()) {
        png_set_read_fn(png, device, readData);
        png_set_sig_bytes(png, 8);
        // Declared sizes are checked by the caller before it gets here.
        png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
        ok = decode(png, info, size, &image, &row, &sums);
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    if (!ok) {
        device->seek(start);
        return QImage();
    }
    return image;
}

} // namespace PngScaled
