#include "barcode/symbolsize.h"

#include "barcode/vectorscale.h"

#include <algorithm>
#include <cmath>

namespace SymbolSize
{

double moduleUnits(float scale)
{
    // The library multiplies its module-unit description by this, with a
    // floor (see vectorscale.h); single precision as the library computes.
    return double(std::max(0.2f, vectorScale(scale) * 2.0f));
}

double moduleMillimetres(float scale)
{
    return moduleUnits(scale) * kMillimetresPerUnit;
}

int percentOf(float scale)
{
    return int(std::lround(double(scale) * 200.0));
}

float scaleOfPercent(int percent)
{
    return float(percent) / 200.0f;
}

float scaleForWidth(double wantedWidth, double symbolWidth, float scale)
{
    if (!(symbolWidth > 0) || !(wantedWidth > 0) || !std::isfinite(wantedWidth))
        return scaleOfPercent(std::clamp(percentOf(scale), kMinPercent, kMaxPercent));
    const double percent = double(scale) * 200.0 * wantedWidth / symbolWidth;
    const long whole = std::lround(std::clamp(percent, double(kMinPercent), double(kMaxPercent)));
    return scaleOfPercent(int(whole));
}

float barHeightForHeight(double wantedHeight, const Heights &measured, float newScale)
{
    const double oldModule = moduleUnits(measured.scale);
    const double newModule = moduleUnits(newScale);
    // Texts, quiet zones and borders grow with the module; only the bars'
    // own height is the user's to choose.
    const double otherModules = measured.symbol / oldModule - measured.barModules;
    const double bars = wantedHeight / newModule - otherModules;
    if (!std::isfinite(bars))
        return std::max(1.0f, float(measured.barModules));
    return float(std::max(1.0, bars));
}

} // namespace SymbolSize
