#pragma once

#include "barcode/film/filmformat.h"
#include "barcode/film/filmoptions.h"

#include <QByteArray>
#include <QString>

#include <zint.h>

namespace Zint
{

// Writes the film file for a symbol record prepared exactly as for painting
// (its scale is the settings' scale, not yet multiplied by the module factor).
// Encodes `content` (UTF-8) itself and writes the file at exactly `path`; the
// writer is chosen by the last three characters of `path`, ignoring case.
// `bwr` is the bar-width reduction in percent of each bar's width.
// Returns the library-style result code (< 5 success, 1..4 warnings) and, on
// failure, leaves the library-style error text in symbol->errtxt. A file that
// cannot be written completely leaves any previous file at `path` intact.
int writeFilmFile(zint_symbol *symbol, const QByteArray &content, float bwr, const QString &path);
// The same with a film's further options: the ink and device resolution
// reach the EPS and PDF films, the margin marks every format with text.
int writeFilmFile(zint_symbol *symbol, const QByteArray &content, const FilmOptions &options,
                  const QString &path);

// Whether writeFilmBytes() makes films of `format` (all but the library's
// text dumps, which it writes to files itself).
bool filmInMemory(FilmFormat format);
// The film's bytes instead of a file, for callers that write many films
// themselves. Same result codes and errors as writeFilmFile().
int writeFilmBytes(zint_symbol *symbol, const QByteArray &content, const FilmOptions &options,
                   FilmFormat format, QByteArray *bytes);

struct RasterImage;
class RasterColours;

// The film parts that need Qt's GUI library, PoDoFo or HarfBuzz: PDF films,
// PNG films and the margin marks drawn on raster films. Each file registers
// its part from a static object, so that a program that does not link it
// (the engine's film program) writes every other film without loading those
// libraries; it asks filmPartsPresent() first.
struct GuiFilmParts {
    bool (*pdf)(zint_symbol *symbol, float settingsScale, const FilmOptions &options,
                QByteArray *bytes, QString *error) = nullptr;
    QByteArray (*png)(const RasterImage &image, const RasterColours &colours) = nullptr;
    bool (*rasterMarks)(const zint_symbol *symbol, RasterImage &image) = nullptr;
};
GuiFilmParts &guiFilmParts();
// Whether this program holds every part a film of `format` with `options`
// needs.
bool filmPartsPresent(FilmFormat format, const FilmOptions &options);

} // namespace Zint
