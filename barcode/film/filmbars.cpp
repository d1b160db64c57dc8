#include "barcode/film/filmbars.h"

#include "barcode/barwidthreduction.h"
#include "barcode/vectorscale.h"

#include <algorithm>
#include <cmath>

namespace Zint
{

namespace
{

constexpr double kPointsPerInch = 72.0;

} // namespace

FilmBars::FilmBars(const zint_symbol *symbol, float bwr, int deviceDpi)
    : m_vector(symbol->vector), m_bwr(bwr), m_module(vectorModule(symbol)),
      m_dotsPerUnit(deviceDpi > 0 ? deviceDpi / kPointsPerInch : 0.0)
{
}

// The same width off every bar: bwr percent of the module.
float FilmBars::reductionOf(const zint_vector_rect &rect) const
{
    return barReduction(rect.width, m_vector->width, m_module, m_bwr);
}

float FilmBars::colourReduction(const zint_vector_rect &rect) const
{
    return barReduction(rect.width, 2.0f * m_vector->width, m_module, m_bwr);
}

FilmBar FilmBars::bar(const zint_vector_rect &rect) const
{
    return narrowed(rect, reductionOf(rect));
}

long FilmBars::dots(float length) const
{
    return std::lround(double(length) * m_dotsPerUnit);
}

FilmBar FilmBars::narrowed(const zint_vector_rect &rect, float reduction) const
{
    if (!snapped()) {
        return {rect.x + reduction / 2.0f, rect.y, rect.width - reduction, rect.height};
    }
    // Edges rather than sizes are rounded, so that touching rectangles
    // still touch; a bar never loses its last dot.
    const long left = dots(rect.x);
    const long right = dots(rect.x + rect.width);
    const long top = dots(rect.y);
    const long bottom = dots(rect.y + rect.height);
    const long removed = std::min(dots(reduction), std::max(0L, right - left - 1));
    const double unit = 1.0 / m_dotsPerUnit;
    return {float((left + removed / 2) * unit), float(top * unit),
            float((right - left - removed) * unit), float((bottom - top) * unit)};
}

float filmModuleScale(float settingsScale, int deviceDpi)
{
    const float scale = vectorScale(settingsScale);
    if (deviceDpi <= 0) {
        return scale;
    }
    // The library draws one module max(0.2, 2 * scale) points wide.
    const double module = std::max(0.2, 2.0 * double(scale));
    const double dot = kPointsPerInch / deviceDpi;
    const double moduleDots = std::max(1.0, std::round(module / dot));
    return float(moduleDots * dot / 2.0);
}

} // namespace Zint
