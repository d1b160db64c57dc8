#pragma once

#include "barcode/film/filmformat.h"

#include <QString>

#include <zint.h>

namespace Zint
{

// Has the library's own writer (EMF, text dump) print an encoded symbol, then
// installs the result at exactly `path`. The library opens files by a byte
// name of at most 255 bytes, so it writes under a short ASCII temporary name
// and the finished file is moved into place by us; the previous file at
// `path` stays intact until then.
int writeLibraryFilm(zint_symbol *symbol, const QString &path, FilmFormat format);

} // namespace Zint
