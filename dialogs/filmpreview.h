#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QGraphicsItem;
class QLabel;

// The barcode preview shown by the film dialogs and the design preview: the
// item's bitmap film file on a white canvas with dimension marks that give
// the symbol's width and height in millimetres.
namespace FilmPreview
{

// Millimetres per library vector unit (the vector units are points).
constexpr double MillimetresPerUnit = 0.35277778;

// The most pixels a preview's film has; larger symbols are previewed at a
// smaller magnification (their size labels still give the true size).
constexpr qint64 MaxPreviewPixels = 2 * 1000 * 1000;

// Writes a film file to the path it is given and reports success; barcode
// items pass their writeFilmFile.
using FilmWriter = std::function<bool(const QString &path)>;
// The same, giving the library's message when it fails.
using ReportingFilmWriter = std::function<bool(const QString &path, QString *error)>;

// Has `writer` write the bitmap film into the preview file and loads that
// file back. A failed write gives a null image (the file may still hold an
// earlier symbol, which must not pass for this one), as does a missing or
// unreadable file.
QImage writeAndLoadBitmap(const FilmWriter &writer);

// The preview of a barcode item: its film bitmap with dimension marks for
// its current size, or, when the content cannot be encoded, a placeholder
// with the library's message.
QImage itemPreview(QGraphicsItem *item, const ReportingFilmWriter &writer);

// What the preview shows instead of a symbol: a crossed frame and the
// message, wrapped.
QImage errorCanvas(const QString &message);

// Paints `item` once off screen so that the size it stores of its symbol
// is that of its current settings, not of its last paint on the canvas.
void refreshPaintedSize(QGraphicsItem *item);

// A premultiplied ARGB canvas 40 pixels wider and higher than `bitmap`,
// filled white, with `bitmap` drawn at (30, 30). A null bitmap gives a
// 40 x 40 white canvas.
QImage padPreviewImage(const QImage &bitmap);

// A size in vector units as millimetres with two decimals: "12.34mm".
QString millimetreText(double units);

// Draws the width and height marks with their labels onto `canvas`, in black:
// the width along the top edge, the height along the left edge.
void drawDimensionMarks(QImage &canvas, const QString &widthText, const QString &heightText);

// Shows `canvas` in `label`: at its own size when the label is at least 10
// pixels wider and higher, otherwise shrunk to the label keeping its aspect
// ratio with smooth scaling.
void showInLabel(QLabel *label, const QImage &canvas);

// The whole preview picture: the bitmap with dimension marks for a symbol of
// `vectorWidth` x `vectorHeight` vector units, the height label in a margin
// of its own left of the bitmap and the width label above it, so that no
// label covers the symbol however small it is.
QImage annotatedCanvas(const QImage &bitmap, double vectorWidth, double vectorHeight);

} // namespace FilmPreview
