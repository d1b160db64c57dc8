#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QLabel;

// The barcode preview shown by the film dialogs and the design preview: the
// item's bitmap film file on a white canvas with dimension marks that give
// the symbol's width and height in millimetres.
namespace FilmPreview
{

// Millimetres per library vector unit (the vector units are points).
constexpr double MillimetresPerUnit = 0.35277778;

// Writes a film file to the path it is given and reports success; barcode
// items pass their writeFilmFile.
using FilmWriter = std::function<bool(const QString &path)>;

// Has `writer` write the bitmap film into the preview file and loads that
// file back. The result of the write is ignored on purpose: when it fails the
// file still holds the last bitmap that was written successfully. A missing
// or unreadable file gives a null image.
QImage writeAndLoadBitmap(const FilmWriter &writer);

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

// The whole preview picture: the bitmap padded, with dimension marks for a
// symbol of `vectorWidth` x `vectorHeight` vector units.
QImage annotatedCanvas(const QImage &bitmap, double vectorWidth, double vectorHeight);

} // namespace FilmPreview
