#include "barcode/film/filmformat.h"

namespace Zint
{

namespace
{

const struct {
    const char *ext;
    FilmFormat format;
} formatTable[] = {
    {"eps", FilmFormat::Eps}, {"pdf", FilmFormat::Pdf}, {"svg", FilmFormat::Svg},
    {"emf", FilmFormat::Emf}, {"bmp", FilmFormat::Bmp}, {"pcx", FilmFormat::Pcx},
    {"gif", FilmFormat::Gif}, {"tif", FilmFormat::Tif}, {"txt", FilmFormat::Txt},
    {"png", FilmFormat::Png},
};

} // namespace

FilmFormat filmFormatOf(const QString &path)
{
    if (path.size() < 4) {
        return FilmFormat::NameTooShort;
    }
    const QString ext = path.right(3).toLower();
    for (const auto &entry : formatTable) {
        if (ext == QLatin1String(entry.ext)) {
            return entry.format;
        }
    }
    return FilmFormat::Unknown;
}

const char *filmSuffix(FilmFormat format)
{
    for (const auto &entry : formatTable) {
        if (entry.format == format) {
            return entry.ext;
        }
    }
    return "";
}

FilmErrorNumbers filmErrorNumbers(FilmFormat format)
{
    // Open numbers are the library's; the library does not report incomplete
    // writes (except for TIF), so those numbers are ours, next to the open ones.
    switch (format) {
    case FilmFormat::Eps:
        return {645, 647};
    case FilmFormat::Pdf:
        // The library writes no PDF: both numbers are ours.
        return {690, 692};
    case FilmFormat::Svg:
        return {680, 682};
    case FilmFormat::Emf:
        return {640, 644};
    case FilmFormat::Bmp:
        return {601, 603};
    case FilmFormat::Pcx:
        return {621, 622};
    case FilmFormat::Gif:
        return {611, 615};
    case FilmFormat::Tif:
        return {672, 674};
    case FilmFormat::Png:
        return {632, 638};
    case FilmFormat::Txt:
        return {201, 202};
    default:
        return {0, 0};
    }
}

} // namespace Zint
