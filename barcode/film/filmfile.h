#pragma once

#include "barcode/film/filmformat.h"

#include <QByteArray>
#include <QString>

#include <zint.h>

namespace Zint
{

// Writes a finished film file at exactly `path` (any characters, any length
// the file system takes). The file is replaced only once it is complete: a
// failed write leaves the previous file intact. Returns 0, or the
// library-style error code with its text in symbol->errtxt.
int saveFilmBytes(zint_symbol *symbol, const QString &path, const QByteArray &bytes,
                  FilmFormat format);

// Reports that the film file for `format` could not be opened, in the text the
// library gives that writer. Returns the error code.
int reportFilmOpenFailure(zint_symbol *symbol, FilmFormat format, int systemError);

} // namespace Zint
