#pragma once

#include "barcode/barcodesettingspush.h"
#include "verify/verification.h"

#include <QImage>

struct BarcodeSettings;

// Verifies a film file just written for a barcode: raster films (BMP, PCX,
// GIF, TIF, PNG) are decoded from the file itself, SVG films as Qt SVG draws
// them; EPS and EMF films, which we cannot draw, are verified from the vector
// description their writer was given. Text dumps are not pictures and
// cannot be verified.
namespace Verification
{

Result verifyFilmFile(const QString &path, const BarcodeSettings &settings, BarcodeItemKind kind);

// The picture of a raster or SVG film file over white paper, with at least
// `pixelsPerModule` pixels per module for a symbol `modules` wide. Null when
// the file cannot be read as a picture.
QImage filmPicture(const QString &path, int modules, double moduleUnits, int pixelsPerModule = 4);

} // namespace Verification
