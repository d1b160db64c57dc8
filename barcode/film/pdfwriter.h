#pragma once

#include "barcode/film/filmbars.h"
#include "barcode/film/filmoptions.h"

#include <QByteArray>
#include <QString>

#include <zint.h>

namespace Zint
{

class FilmPrinter;
class PdfFilmFont;

// Writes the PDF film of a symbol from the library's vector description
// (built with the vector module factor): one page the size of the symbol,
// bars, modules, hexagons and rings as filled paths with the geometry and
// bar-width reduction of the EPS film, the human-readable text in OCR-B
// embedded as a subset, and nothing else: no images, no transparency, no
// white background. A spot ink becomes a Separation colour space.
class PdfWriter
{
public:
    PdfWriter(const zint_symbol *symbol, float settingsScale, const FilmOptions &options);

    // The file's bytes; false with a message when the text's font cannot be
    // found or the document cannot be made.
    bool write(QByteArray *bytes, QString *error) const;

private:
    QByteArray pageContent(PdfFilmFont *font) const;
    void writePaper(FilmPrinter &out) const;
    void writeInk(FilmPrinter &out) const;
    void writeProcessColour(FilmPrinter &out, const FilmColour &colour) const;
    void writeRectangles(FilmPrinter &out) const;
    void writeUltracodeRectangles(FilmPrinter &out) const;
    void writeRectangle(FilmPrinter &out, const FilmBar &bar) const;
    void writeHexagons(FilmPrinter &out) const;
    void writeCircles(FilmPrinter &out) const;
    void writeTexts(FilmPrinter &out, PdfFilmFont *font) const;

    const zint_symbol *m_symbol;
    const zint_vector *m_vector;
    float m_settingsScale;
    FilmOptions m_options;
    bool m_cmyk;
    FilmBars m_bars;
};

} // namespace Zint
