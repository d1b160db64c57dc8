#pragma once

#include <QImage>
#include <QString>

#include <functional>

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
    QSize fileSize;    // the picture's own size, once the file declared it
};

// Decodes the picture at `path`, or explains why not.
Result load(const QString &path);

// Chooses the size to decode a picture of `full` pixels at; a size not
// smaller than `full` decodes the whole picture.
using SizeChoice = std::function<QSize(const QSize &full)>;
// The same, decoded at the size `choose` gives: a label that shows a
// scanned page a few centimetres wide need never hold the whole scan.
Result load(const QString &path, const SizeChoice &choose);

} // namespace PictureFile
