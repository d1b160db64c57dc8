#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Reading PDF files back with poppler's tools (pdftoppm, pdfinfo).
namespace PdfPages
{

// Whether pdftoppm and pdfinfo can be run.
bool available();

// The first page rasterised at `dpi`; null when it cannot be read.
QImage rasterise(const QString &pdf, int dpi);
// Page `page` (from 1) rasterised at `dpi`; null when it cannot be read.
QImage rasterisePage(const QString &pdf, int dpi, int page);

// The size of the first page in points; empty when it cannot be read.
QSizeF pageSize(const QString &pdf);

// The media box of page `page` (from 1) in points, as poppler reads it (to
// a hundredth of a point); null when it cannot be read.
QRectF mediaBox(const QString &pdf, int page);

// The number of pages; 0 when the file cannot be read.
int pageCount(const QString &pdf);

} // namespace PdfPages
