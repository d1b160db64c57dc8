#pragma once

#include <QByteArray>

#include <zint.h>

namespace Zint
{

// Writes the Enhanced Metafile film of a symbol from the library's vector
// description (built with the vector module factor, so one unit is a point).
// Coordinates are whole hundredths of a point: the reference device has
// 7200 pixels per inch and the picture frame gives the true size, so bars
// keep their widths to 1/100 pt instead of snapping to whole points. Bars are
// narrowed by the bar-width reduction as in EPS films, and the text is set in
// the films' OCR-B font.
class EmfWriter
{
public:
    // `bwr`: bar-width reduction in percent of a bar's width.
    EmfWriter(const zint_symbol *symbol, float bwr);

    // The file's bytes; the symbol must carry a vector description.
    QByteArray write() const;

    // Logical units (and reference-device pixels) per point.
    static constexpr int kUnitsPerPoint = 100;

private:
    const zint_symbol *m_symbol;
    const zint_vector *m_vector;
    float m_bwr;
};

} // namespace Zint
