#pragma once

#include <QByteArray>

#include <zint.h>

namespace Zint
{

class FilmPrinter;

// Writes the SVG film of a symbol from the library's vector description,
// laid out as the library's own SVG writer with our description and OCR-B
// text. Bars lose `bwr` percent of the module as in every other film.
class SvgWriter
{
public:
    explicit SvgWriter(const zint_symbol *symbol, float bwr = 0.0f);

    // The file's bytes; the symbol must carry a vector description.
    QByteArray write() const;

private:
    void writeHeader(FilmPrinter &out) const;
    void writeBackground(FilmPrinter &out) const;
    void writeRectangles(FilmPrinter &out) const;
    void writeHexagons(FilmPrinter &out) const;
    void writeCircles(FilmPrinter &out) const;
    void writeTexts(FilmPrinter &out) const;
    void writeInkOpacity(FilmPrinter &out) const;

    const zint_symbol *m_symbol;
    const zint_vector *m_vector;
    char m_inkHex[7];
    char m_paperHex[7];
    unsigned char m_inkAlpha;
    unsigned char m_paperAlpha;
    bool m_paperHidden;
    float m_bwr;
};

} // namespace Zint
