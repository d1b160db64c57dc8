#pragma once

#include <QByteArray>

#include <zint.h>

namespace Zint
{

// Font of the human-readable text in vector films: OCR-B, bold when bold
// text is asked for, except on EAN/UPC symbols unless small text is too (the
// library's rule for its own font).
QByteArray filmFontName(const zint_symbol *symbol);
bool filmTextIsBold(const zint_symbol *symbol);

// Whether any human-readable string has a byte above 127, which needs the
// PostScript font re-encoded to ISO Latin-1.
bool filmTextsNeedLatin1(const zint_vector *vector);

// A UTF-8 string as the contents of a PostScript string literal: Latin-1
// bytes, with '(', ')' and '\' escaped; characters beyond Latin-1 dropped.
QByteArray postScriptString(const unsigned char *utf8);

// A UTF-8 string escaped for XML character data.
QByteArray xmlEscaped(const unsigned char *utf8);

} // namespace Zint
