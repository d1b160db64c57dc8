#pragma once

#include <QByteArray>

#include <zint.h>

namespace Zint
{

class FilmPrinter;
struct FilmColour;

// Writes the Encapsulated PostScript film of a symbol from the library's
// vector description (built with the vector module factor), laid out as the
// library's own EPS writer with our header comments and OCR-B text, and with
// bars narrowed by the bar-width reduction.
class EpsWriter
{
public:
    // `settingsScale` is the magnification before the module factor (0.5 is
    // 100 %); `bwr` the bar-width reduction in percent of a bar's width.
    EpsWriter(const zint_symbol *symbol, float settingsScale, float bwr);

    // The file's bytes; the symbol must carry a vector description.
    QByteArray write() const;

private:
    void writeHeader(FilmPrinter &out) const;
    void writeProcedures(FilmPrinter &out) const;
    void writeBackground(FilmPrinter &out) const;
    void writeColour(FilmPrinter &out, const FilmColour &colour) const;
    void writeUltracodeColour(FilmPrinter &out, int colourIndex) const;
    void writeRectangle(FilmPrinter &out, const zint_vector_rect &rect, float reduction) const;
    void writeRectangles(FilmPrinter &out) const;
    void writeUltracodeRectangles(FilmPrinter &out) const;
    void writeHexagons(FilmPrinter &out) const;
    void writeCircles(FilmPrinter &out) const;
    void writeTexts(FilmPrinter &out) const;
    float reductionOf(const zint_vector_rect &rect) const;

    const zint_symbol *m_symbol;
    const zint_vector *m_vector;
    float m_settingsScale;
    float m_bwr;
    bool m_cmyk;
};

} // namespace Zint
