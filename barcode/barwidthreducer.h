#pragma once

#include "barcode/rasterimage.h"

#include <zint.h>

#include <vector>

namespace Zint
{

// Narrows the bars of a symbol drawn by the library's default raster plot.
// Every maximal run of dark modules in a module row, n modules from column c,
// is redrawn from pixel trunc(c*si + x0 + r/2), trunc(n*si - r) pixels wide,
// where r = bwr/100 * n*si, but never narrower than one pixel; the guard-bar
// extensions of EAN/UPC symbols use their own, smaller reduction. Text,
// borders and bind bars stay as drawn.
//
// The library publishes neither the symbol's offset nor its row positions in
// the pixel buffer, so the reducer finds them: a pixel row belongs to a module
// row when it shows exactly that row's modules, at the offset where the first
// such row is found.
class BarWidthReducer
{
public:
    BarWidthReducer(const zint_symbol *symbol, float bwr, int moduleSize);

    // Returns false (and leaves the image alone) when the symbol cannot be
    // found in the image.
    bool reduce(RasterImage &image);

    int symbolOffset() const { return m_x0; }

private:
    struct Segment {
        int begin;
        int end; // one past the last module column
    };
    struct Run {
        int column;
        int length;
    };

    bool module(int row, int column) const;
    bool rowMatches(const RasterImage &image, int y, int row, const Segment &segment) const;
    bool segmentHasInk(int row, const Segment &segment) const;
    int findOffset(const RasterImage &image);
    int matchingRow(const RasterImage &image, int y, const Segment &segment, int hint) const;
    void reduceRow(RasterImage &image, int y, int row, const Segment &segment) const;
    void redrawRun(char *pixels, const Run &run, float reducedStart, float reducedLength) const;
    void reduceGuardExtensions(RasterImage &image, int lastBarRow) const;
    std::vector<Run> guardRuns() const;

    const zint_symbol *m_symbol;
    float m_bwr;
    int m_si;
    int m_x0 = -1;
    int m_mainWidth; // EAN/UPC: modules before the add-on
    std::vector<Segment> m_segments;
};

} // namespace Zint
