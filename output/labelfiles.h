#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "output/labeljob.h"

class LabelRenderer;

// PDF files and pictures of labels. Every file is written whole or not at
// all: it replaces an earlier file at its path only once it is complete.
namespace LabelFiles
{

// The resolutions offered for pictures, in dots per inch; at 72 one scene
// unit (a point) is one pixel.
const QList<int> &pictureResolutions();
constexpr int defaultPictureResolution = 72;

// Pictures larger than this are refused before any memory is taken.
constexpr int maxPictureSide = 20000;                         // pixels
constexpr qint64 maxPictureBytes = qint64(400) * 1024 * 1024; // 400 MiB

// The pixel size of a picture of a label of `labelSize` points at
// `dotsPerInch`, every partial pixel counted; an empty size when the label
// is empty or the resolution is not positive, and the limits plus one when
// the size would overflow.
QSize picturePixelSize(const QSizeF &labelSize, qreal dotsPerInch);

// Whether a picture of `size` pixels stays within the limits; otherwise a
// message for the user in `errorString`.
bool pictureSizeAllowed(const QSize &size, QString *errorString);

// The label on white at `dotsPerInch` (painted at the canvas's logical
// resolution, see LabelRenderer), its resolution recorded in the picture. Null, with a message in
// `errorString`, when the label is empty, the picture would be too large or its memory cannot be
// had. With `dots` enabled the barcodes snap to dots of that resolution
// (the picture's pixels when it is the picture's own).
QImage renderPicture(const LabelRenderer &renderer, qreal dotsPerInch, QString *errorString,
                     const DotAlignment &dots = DotAlignment());
// ... painted in `context` (a run's record) instead of the output context.
QImage renderPicture(const LabelRenderer &renderer, qreal dotsPerInch, RenderContext context,
                     QString *errorString, const DotAlignment &dots = DotAlignment());

// Saves `image` in the format its suffix names (bmp, png, jpg, jpeg and the
// other formats the toolkit writes).
bool saveImage(const QImage &image, const QString &path, QString *errorString);

// Renders and saves a picture of the label.
bool writePicture(const LabelRenderer &renderer, qreal dotsPerInch, const QString &path,
                  QString *errorString, const DotAlignment &dots = DotAlignment());

// Writes the job as a PDF whose pages are those of the job's layout for
// the renderer's label (without stock: each page the label itself, at scale
// 1, without margins), exact to a ten-thousandth of a point (see
// output/pdfpagebox.h).
bool writePdf(const LabelJob &job, const QString &path, QString *errorString);

} // namespace LabelFiles
