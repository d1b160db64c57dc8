#pragma once

#include <QString>

namespace Zint
{

// Film file formats, chosen by the last three characters of the output name.
enum class FilmFormat { Eps, Pdf, Svg, Emf, Bmp, Pcx, Gif, Tif, Txt, Png, Unknown, NameTooShort };

// Case-insensitive; "xeps" is EPS, as the library reads names.
FilmFormat filmFormatOf(const QString &path);

// The lower-case extension of a format ("eps"), empty for none.
const char *filmSuffix(FilmFormat format);

// Error numbers the library gives each writer for an output file that cannot be
// opened, and ours for one that cannot be completed.
struct FilmErrorNumbers {
    int open;
    int write;
};
FilmErrorNumbers filmErrorNumbers(FilmFormat format);

} // namespace Zint
