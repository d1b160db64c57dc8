/*
 * Writes a symbol's film by format. TXT goes to the library's own file writer. EPS, PDF, SVG and
 * EMF are built in memory from the library's vector description. BMP, PCX, GIF, TIF and PNG come
 * from a raster plot and our encoders. Every other format is refused after encoding. In-memory
 * bytes are saved through saveFilmBytes. The PDF writer, PNG encoder and raster margin marks are
 * optional function pointers in the guiFilmParts registry, and each is empty until set.
 */
#include "barcode/film/filmwriter.h"

#include "barcode/film/bmpencoder.h"
#include "barcode/film/emfwriter.h"
#include "barcode/film/epswriter.h"
#include "barcode/film/filmbars.h"
#include "barcode/film/filmerror.h"
#include "barcode/film/filmfile.h"
#include "barcode/film/filmformat.h"
#include "barcode/film/filmlocale.h"
#include "barcode/film/gifencoder.h"
#include "barcode/film/libraryfilmwriter.h"
#include "barcode/film/marginmarks.h"
#include "barcode/film/pcxencoder.h"
#include "barcode/film/rastercolours.h"
#include "barcode/film/rasterplot.h"
#include "barcode/film/svgwriter.h"
#include "barcode/film/tifencoder.h"

namespace Zint
{

namespace
{

// Puts the record's scale back when the writer is done with it.
class ScaleOverride
{
public:
    // The scale is saved before it is overwritten, so the destructor restores it on every return
    // path, early error returns included.
    ScaleOverride(zint_symbol *symbol, float scale) : m_symbol(symbol), m_saved(symbol->scale)
    {
        symbol->scale = scale;
    }
    ~ScaleOverride() { m_symbol->scale = m_saved; }
    ScaleOverride(const ScaleOverride &) = delete;
    ScaleOverride &operator=(const ScaleOverride &) = delete;

private:
    zint_symbol *m_symbol;
    float m_saved;
};

int encode(zint_symbol *symbol, const QByteArray &content)
{
    return ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(content.constData()),
                           content.size());
}

int vectorHeaderError(FilmFormat format)
{
    switch (format) {
    case FilmFormat::Eps:
        return 646;
    case FilmFormat::Emf:
        return 643;
    default:
        return 681;
    }
}

// The record holds `scale` only while the library encodes and writes.
int writeThroughLibrary(zint_symbol *symbol, const QByteArray &content, const QString &path,
                        FilmFormat format, float scale)
{
    const ScaleOverride scaleOverride(symbol, scale);
    const int code = encode(symbol, content);
    if (code >= ZINT_ERROR) {
        return code;
    }
    const int written = writeLibraryFilm(symbol, path, format);
    // A write error takes precedence; otherwise the encoder's code is returned, which may be a
    // warning.
    return written ? written : code;
}

// EPS, PDF, SVG and EMF: our writers over the library's vector description,
// built with the module factor so that one module is 0.33 mm at 100 % (for
// EPS and PDF films with a device resolution, rounded to whole dots).
int makeVectorFilm(zint_symbol *symbol, const QByteArray &content, const FilmOptions &options,
                   FilmFormat format, QByteArray *bytes)
{
    // Read before the override, because the writers need the user's magnification while the record
    // holds the module scale.
    const float settingsScale = symbol->scale;
    // SVG and EMF pass a resolution of 0, so filmModuleScale gives the plain vector scale for
    // them.
    const bool snaps = format == FilmFormat::Eps || format == FilmFormat::Pdf;
    const ScaleOverride scaleOverride(
        symbol, filmModuleScale(settingsScale, snaps ? options.deviceDpi : 0));
    // The final 0 requests no rotation.
    const int code = ZBarcode_Encode_and_Buffer_Vector(
        symbol, reinterpret_cast<const unsigned char *>(content.constData()), content.size(), 0);
    if (code >= ZINT_ERROR) {
        return code;
    }
    if (!symbol->vector) {
        return filmError(symbol, ZINT_ERROR_INVALID_DATA, "%d: Vector header NULL",
                         vectorHeaderError(format));
    }
    // The marks are added to the vector description after encoding and before any writer reads it.
    if (options.marginMarks) {
        addMarginMarks(symbol);
    }
    {
        // Scoped to this block, so the C numeric locale is left again on every exit, the PDF error
        // return included.
        const CNumericScope cNumbers;
        switch (format) {
        case FilmFormat::Eps:
            *bytes = EpsWriter(symbol, settingsScale, options).write();
            break;
        case FilmFormat::Pdf: {
            // Reported unchanged when no PDF function is registered; a registered function may set
            // its own reason.
            QString reason = QStringLiteral("no PDF writer in this program");
            const auto pdf = guiFilmParts().pdf;
            if (!pdf || !pdf(symbol, settingsScale, options, bytes, &reason)) {
                return filmError(symbol, ZINT_ERROR_FILE_ACCESS, "%d: %s",
                                 filmErrorNumbers(format).write, qPrintable(reason));
            }
            break;
        }
        case FilmFormat::Emf:
            *bytes = EmfWriter(symbol, options.bwr).write();
            break;
        // Only SVG reaches the default.
        default:
            *bytes = SvgWriter(symbol, options.bwr).write();
            break;
        }
    }
    return code;
}

QByteArray encodeRaster(const RasterImage &image, const RasterColours &colours, bool cmyk,
                        FilmFormat format)
{
    switch (format) {
    case FilmFormat::Bmp:
        return encodeBmp(image, colours);
    case FilmFormat::Pcx:
        return encodePcx(image, colours);
    case FilmFormat::Gif:
        return encodeGif(image, colours);
    case FilmFormat::Png:
        // Without a registered PNG encoder the result is empty, which makeRasterFilm reports as a
        // memory error.
        return guiFilmParts().png ? guiFilmParts().png(image, colours) : QByteArray();
    default:
        return encodeTif(image, colours, cmyk);
    }
}

// BMP, PCX, GIF, TIF, PNG: the library's raster plot with our bar-width
// reduction, then our encoders (of the library's file layouts where it has
// them).
int makeRasterFilm(zint_symbol *symbol, const QByteArray &content, const FilmOptions &options,
                   FilmFormat format, QByteArray *bytes)
{
    RasterImage image;
    const int code = plotRasterFilm(symbol, content, options.bwr, image);
    if (code >= ZINT_ERROR) {
        return code;
    }
    const auto rasterMarks = guiFilmParts().rasterMarks;
    // Raster margin marks need the registered rasterMarks function; a missing one or one returning
    // false is an error.
    if (options.marginMarks && !(rasterMarks && rasterMarks(symbol, image))) {
        return filmError(symbol, ZINT_ERROR_FILE_ACCESS, "%d: No OCR-B font for the margin marks",
                         filmErrorNumbers(format).write);
    }
    *bytes =
        encodeRaster(image, RasterColours(symbol), symbol->output_options & CMYK_COLOUR, format);
    // An empty result from any encoder is reported as a memory error.
    if (bytes->isEmpty()) {
        return filmError(symbol, ZINT_ERROR_MEMORY, "659: Insufficient memory for pixel buffer");
    }
    return code;
}

// Formats without a writer: the content is still encoded first, so its
// errors win, as in the library's print stage.
int refuse(zint_symbol *symbol, const QByteArray &content, FilmFormat format)
{
    // Encoding errors win over the unknown-format error.
    const int code = encode(symbol, content);
    if (code >= ZINT_ERROR) {
        return code;
    }
    switch (format) {
    case FilmFormat::NameTooShort:
        return filmError(symbol, ZINT_ERROR_INVALID_OPTION, "226: Unknown output format");
    default:
        return filmError(symbol, ZINT_ERROR_INVALID_OPTION, "225: Unknown output format");
    }
}

} // namespace

GuiFilmParts &guiFilmParts()
{
    static GuiFilmParts parts;
    return parts;
}

// PDF needs the PDF function. PNG needs the PNG encoder, plus rasterMarks when margin marks are
// asked for. The other raster formats need only rasterMarks with margin marks, and all remaining
// formats need nothing.
bool filmPartsPresent(FilmFormat format, const FilmOptions &options)
{
    const GuiFilmParts &parts = guiFilmParts();
    switch (format) {
    case FilmFormat::Pdf:
        return parts.pdf;
    case FilmFormat::Png:
        return parts.png && (!options.marginMarks || parts.rasterMarks);
    case FilmFormat::Bmp:
    case FilmFormat::Pcx:
    case FilmFormat::Gif:
    case FilmFormat::Tif:
        return !options.marginMarks || parts.rasterMarks;
    default:
        return true;
    }
}

int writeFilmFile(zint_symbol *symbol, const QByteArray &content, float bwr, const QString &path)
{
    // Default options with only the bar-width reduction set: no ink, no resolution, no margin
    // marks.
    FilmOptions options;
    options.bwr = bwr;
    return writeFilmFile(symbol, content, options, path);
}

bool filmInMemory(FilmFormat format)
{
    // Only TXT is written by the library straight to its file; every other format is built in
    // memory first.
    return format != FilmFormat::Txt;
}

int writeFilmBytes(zint_symbol *symbol, const QByteArray &content, const FilmOptions &options,
                   FilmFormat format, QByteArray *bytes)
{
    if (options.marginMarks) {
        // The marks stand in the quiet zones.
        symbol->output_options =
            withMarginMarkQuietZones(symbol->symbology, symbol->output_options);
    }
    switch (format) {
    case FilmFormat::Eps:
    case FilmFormat::Pdf:
    case FilmFormat::Svg:
    case FilmFormat::Emf:
        return makeVectorFilm(symbol, content, options, format, bytes);
    case FilmFormat::Bmp:
    case FilmFormat::Pcx:
    case FilmFormat::Gif:
    case FilmFormat::Tif:
    case FilmFormat::Png:
        return makeRasterFilm(symbol, content, options, format, bytes);
    // Txt, Unknown and NameTooShort all end here; writeFilmFile sends TXT to the library before
    // this point.
    default:
        // Text dumps are the library's, written to a file of its own.
        return refuse(symbol, content, format);
    }
}

int writeFilmFile(zint_symbol *symbol, const QByteArray &content, const FilmOptions &options,
                  const QString &path)
{
    const FilmFormat format = filmFormatOf(path);
    if (format == FilmFormat::Txt) {
        // The current scale is passed, so the override leaves it as it is.
        return writeThroughLibrary(symbol, content, path, format, symbol->scale);
    }
    QByteArray bytes;
    const int code = writeFilmBytes(symbol, content, options, format, &bytes);
    if (code >= ZINT_ERROR) {
        return code;
    }
    const int saved = saveFilmBytes(symbol, path, bytes, format);
    // A save failure replaces any warning from encoding; otherwise that warning or 0 is returned.
    return saved ? saved : code;
}

} // namespace Zint
