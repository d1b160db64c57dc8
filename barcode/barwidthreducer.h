#pragma once

#include "barcode/film/rasterimage.h"

#include <zint.h>

#include <vector>

namespace Zint
{

// Narrows the bars of a symbol drawn by the library's default raster plot in
// whole pixels. Every maximal run of dark modules in a module row loses the
// same R = bwr/100 * (pixels per module) rounded to the nearest whole pixel
// (halves up), as ink gain widens every bar alike, and keeps at least one
// pixel; the left edge gives up floor(R/2) pixels, the right edge the rest.
// A reduction below half a pixel leaves the runs as they are. The
// guard-bar extensions of EAN/UPC symbols lose the same as their bars.
// Text, borders and bind bars stay as drawn.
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

    // The two halves of reduce(), for plots that are resampled: locate() finds
    // the bars in the plot at `moduleSize` pixels per module, apply() narrows
    // them in `target`, the plot resampled nearest-neighbour by `scale` (1 for
    // the plot itself), so that the rounding works on the film's own pixels.
    bool locate(const RasterImage &image);
    void apply(RasterImage &target, float scale) const;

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
    // A dark run in the located plot's pixels; `fixedCut` is the guard
    // extensions' reduction in plot pixels, negative for a bar's percentage.
    struct PixelRun {
        int begin;
        int end;
        float fixedCut;
    };

    bool module(int row, int column) const;
    bool rowMatches(const RasterImage &image, int y, int row, const Segment &segment) const;
    bool segmentHasInk(int row, const Segment &segment) const;
    int findOffset(const RasterImage &image);
    int matchingRow(const RasterImage &image, int y, const Segment &segment, int hint) const;
    void collectRow(int y, int row, const Segment &segment);
    void collectGuardExtensions(const RasterImage &image, int lastBarRow);
    std::vector<Run> guardRuns() const;
    PixelRun pixelRun(const Run &run, float fixedCut) const;

    const zint_symbol *m_symbol;
    float m_bwr;
    int m_si;
    int m_x0 = -1;
    int m_mainWidth; // EAN/UPC: modules before the add-on
    std::vector<Segment> m_segments;
    int m_plotWidth = 0;
    std::vector<std::vector<PixelRun>> m_rowRuns; // per pixel row of the plot
};

// Whole pixels taken off a run of `width` pixels for a reduction of `cut`
// pixels: the cut rounded half up, leaving at least one pixel.
int wholePixelCut(int width, double cut);

// True when a bar-width reduction of `bwr` percent takes no pixel off any bar
// of up to `widestBarModules` modules in a raster film at `scale` (0.5 is
// 100 %): the film then carries the bars at full width.
bool rasterReductionVanishes(float scale, float bwr, int widestBarModules = 4);

} // namespace Zint
