#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

// Decodes a PNG straight to a smaller size, a row at a time: the toolkit's
// reader decodes the whole picture first (a 10,000 × 10,000 scan is 400 MB
// before it is made small), this one holds one row of the file and the
// result. Each pixel of the result is the average of the file's pixels it
// covers. Interlaced files cannot be read by rows; for them, and for
// anything that is no PNG, a null image is returned and the caller decodes
// as usual.
namespace PngScaled
{

QImage read(QIODevice *device, const QSize &size);

} // namespace PngScaled
