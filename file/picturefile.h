#pragma once

#include <QImage>
#include <QString>

// Reading the picture of an image item. A design can name any path: a FIFO
// or a device would block or never end, a directory cannot be read, and a
// small compressed file can declare a picture of billions of pixels. Only
// regular files are opened, and the size the file declares is checked
// against the limits below before anything is decoded.
namespace PictureFile
{

constexpr qint64 maxPixels = 100LL * 1000 * 1000; // 100 megapixels
constexpr qint64 maxBytes = 512LL * 1024 * 1024;  // file size and decoded size
constexpr int bytesPerDecodedPixel = 4;           // 32-bit ARGB

struct Result {
    QImage image;      // null when refused or unreadable
    QString errorText; // why, for the user or the log; empty on success
};

// Decodes the picture at `path`, or explains why not.
Result load(const QString &path);

} // namespace PictureFile
