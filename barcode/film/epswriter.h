#pragma once

#include "barcode/film/filmbars.h"
#include "barcode/film/filmoptions.h"

#include <QByteArray>

#include <zint.h>

namespace Zint
{

class FilmPrinter;
struct FilmColour;
struct FilmOptions;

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
    // With a spot ink the bars go on that ink's plate and a white paper is
    // left out; with a device resolution the bars are given in device dots.
    EpsWriter(const zint_symbol *symbol, float settingsScale, const FilmOptions &options);

    // The file's bytes; the symbol must carry a vector description.
    QByteArray write() const;

private:
    void writeHeader(FilmPrinter &out) const;
    void writeProcedures(FilmPrinter &out) const;
    void writeBackground(FilmPrinter &out) const;
    void writeColour(FilmPrinter &out, const FilmColour &colour) const;
    void writeInk(FilmPrinter &out) const;
    void writeInkComments(FilmPrinter &out) const;
    void writeUltracodeColour(FilmPrinter &out, int colourIndex) const;
    void writeRectangle(FilmPrinter &out, const FilmBar &bar) const;
    void writeRectangles(FilmPrinter &out) const;
    void writeUltracodeRectangles(FilmPrinter &out) const;
    void writeHexagons(FilmPrinter &out) const;
    void writeCircles(FilmPrinter &out) const;
    void writeTexts(FilmPrinter &out) const;

    const zint_symbol *m_symbol;
    const zint_vector *m_vector;
    float m_settingsScale;
    float m_bwr;
    bool m_cmyk;
    FilmInk m_ink;
    int m_deviceDpi;
    FilmBars m_bars;
};

} // namespace Zint
