#include "barcode/barwidthreducer.h"

#include "base/diagnostics.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zint
{

namespace
{

const char kInk = '1';
const char kPaper = '0';

// Digits of the main EAN/UPC symbol (before any add-on) in the
// human-readable text.
int mainDigits(const zint_symbol *symbol)
{
    int digits = 0;
    for (const unsigned char *c = symbol->text; *c && *c != '+'; ++c) {
        if (*c >= '0' && *c <= '9') {
            ++digits;
        }
    }
    return digits;
}

enum class GuardLayout { None, Ean13, Ean8, UpcA, UpcE };

GuardLayout guardLayoutOf(const zint_symbol *symbol)
{
    switch (symbol->symbology) {
    case BARCODE_EANX:
    case BARCODE_EANX_CHK:
    case BARCODE_EANX_CC:
    case BARCODE_ISBNX:
        switch (mainDigits(symbol)) {
        case 13:
            return GuardLayout::Ean13;
        case 8:
            return GuardLayout::Ean8;
        default:
            return GuardLayout::None; // a lone add-on
        }
    case BARCODE_UPCA:
    case BARCODE_UPCA_CHK:
    case BARCODE_UPCA_CC:
        return GuardLayout::UpcA;
    case BARCODE_UPCE:
    case BARCODE_UPCE_CHK:
    case BARCODE_UPCE_CC:
        return GuardLayout::UpcE;
    default:
        return GuardLayout::None;
    }
}

int mainWidthOf(GuardLayout layout, int symbolWidth)
{
    switch (layout) {
    case GuardLayout::Ean13:
    case GuardLayout::UpcA:
        return std::min(95, symbolWidth);
    case GuardLayout::Ean8:
        return std::min(67, symbolWidth);
    case GuardLayout::UpcE:
        return std::min(51, symbolWidth);
    default:
        return symbolWidth;
    }
}

} // namespace

BarWidthReducer::BarWidthReducer(const zint_symbol *symbol, float bwr, int moduleSize)
    : m_symbol(symbol), m_bwr(bwr), m_si(moduleSize),
      m_mainWidth(mainWidthOf(guardLayoutOf(symbol), symbol->width))
{
    // An add-on is matched on its own: its bars start lower than the main
    // symbol's, below the add-on's text.
    m_segments.push_back({0, m_mainWidth});
    if (m_mainWidth < symbol->width) {
        m_segments.push_back({m_mainWidth, symbol->width});
    }
}

bool BarWidthReducer::module(int row, int column) const
{
    return (m_symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

bool BarWidthReducer::segmentHasInk(int row, const Segment &segment) const
{
    for (int c = segment.begin; c < segment.end; ++c) {
        if (module(row, c)) {
            return true;
        }
    }
    return false;
}

bool BarWidthReducer::rowMatches(const RasterImage &image, int y, int row,
                                 const Segment &segment) const
{
    const char *pixels = image.row(y) + m_x0;
    for (int c = segment.begin; c < segment.end; ++c) {
        const char expected = module(row, c) ? kInk : kPaper;
        const char *modulePixels = pixels + c * m_si;
        for (int i = 0; i < m_si; ++i) {
            if (modulePixels[i] != expected) {
                return false;
            }
        }
    }
    return true;
}

int BarWidthReducer::findOffset(const RasterImage &image)
{
    const Segment &segment = m_segments.front();
    const int lastOffset = image.width - segment.end * m_si;
    for (int row = 0; row < m_symbol->rows; ++row) {
        if (!segmentHasInk(row, segment)) {
            continue;
        }
        for (int y = 0; y < image.height; ++y) {
            for (m_x0 = 0; m_x0 <= lastOffset; ++m_x0) {
                if (rowMatches(image, y, row, segment)) {
                    return m_x0;
                }
            }
        }
    }
    m_x0 = -1;
    return m_x0;
}

int BarWidthReducer::matchingRow(const RasterImage &image, int y, const Segment &segment,
                                 int hint) const
{
    // Rows come top to bottom, each over several pixel rows.
    for (int row = hint; row < std::min(hint + 2, m_symbol->rows); ++row) {
        if (rowMatches(image, y, row, segment)) {
            return row;
        }
    }
    for (int row = 0; row < m_symbol->rows; ++row) {
        if (rowMatches(image, y, row, segment)) {
            return row;
        }
    }
    return -1;
}

BarWidthReducer::PixelRun BarWidthReducer::pixelRun(const Run &run, float fixedCut) const
{
    const int begin = m_x0 + run.column * m_si;
    return {begin, begin + run.length * m_si, fixedCut};
}

void BarWidthReducer::collectRow(int y, int row, const Segment &segment)
{
    std::vector<PixelRun> &runs = m_rowRuns[size_t(y)];
    for (int c = segment.begin; c < segment.end;) {
        if (!module(row, c)) {
            ++c;
            continue;
        }
        Run run{c, 0};
        while (c < segment.end && module(row, c)) {
            ++run.length;
            ++c;
        }
        runs.push_back(pixelRun(run, -1.0f));
    }
}

std::vector<BarWidthReducer::Run> BarWidthReducer::guardRuns() const
{
    std::vector<Run> runs;
    auto single = [&runs](std::initializer_list<int> columns) {
        for (int column : columns) {
            runs.push_back({column, 1});
        }
    };
    switch (guardLayoutOf(m_symbol)) {
    case GuardLayout::Ean13:
        single({0, 2, 46, 48, 92, 94});
        break;
    case GuardLayout::Ean8:
        single({0, 2, 32, 34, 64, 66});
        break;
    case GuardLayout::UpcE:
        single({0, 2, 46, 48, 50});
        break;
    case GuardLayout::UpcA: {
        // The first and last digits descend with the guards.
        const int row = m_symbol->rows - 1;
        for (const Segment outer : {Segment{0, 11}, Segment{85, 96}}) {
            for (int c = outer.begin; c < std::min(outer.end, m_symbol->width);) {
                if (!module(row, c)) {
                    ++c;
                    continue;
                }
                Run run{c, 0};
                while (c < outer.end && module(row, c)) {
                    ++run.length;
                    ++c;
                }
                runs.push_back(run);
            }
            if (outer.begin == 0) {
                single({46, 48});
            }
        }
        break;
    }
    case GuardLayout::None:
        break;
    }
    return runs;
}

void BarWidthReducer::collectGuardExtensions(const RasterImage &image, int lastBarRow)
{
    const std::vector<Run> runs = guardRuns();
    if (runs.empty()) {
        return;
    }
    const int descent = int(float(m_si) * m_symbol->guard_descent);
    for (int y = lastBarRow + 1; y <= lastBarRow + descent && y < image.height; ++y) {
        const char *pixels = image.row(y);
        const bool extended = std::all_of(runs.begin(), runs.end(), [&](const Run &run) {
            const char *begin = pixels + m_x0 + run.column * m_si;
            return std::all_of(begin, begin + run.length * m_si,
                               [](char pixel) { return pixel == kInk; });
        });
        if (!extended) {
            return;
        }
        for (const Run &run : runs) {
            m_rowRuns[size_t(y)].push_back(pixelRun(run, -1.0f));
        }
    }
}

bool BarWidthReducer::locate(const RasterImage &image)
{
    m_rowRuns.clear();
    if (m_symbol->rows <= 0 || m_symbol->width <= 0 || m_mainWidth * m_si > image.width) {
        return false;
    }
    if (findOffset(image) < 0) {
        qCDebug(marquettaDiag) << "bwr raster: symbol not found in pixel buffer"
                               << m_symbol->symbology;
        return false;
    }
    m_plotWidth = image.width;
    m_rowRuns.assign(size_t(image.height), {});
    std::vector<int> hints(m_segments.size(), 0);
    int lastBarRow = -1;
    for (int y = 0; y < image.height; ++y) {
        for (size_t s = 0; s < m_segments.size(); ++s) {
            const Segment &segment = m_segments[s];
            if (m_x0 + segment.end * m_si > image.width) {
                continue;
            }
            const int row = matchingRow(image, y, segment, hints[s]);
            if (row < 0) {
                continue;
            }
            hints[s] = row;
            collectRow(y, row, segment);
            if (s == 0 && row == m_symbol->rows - 1) {
                lastBarRow = y;
            }
        }
    }
    if (lastBarRow >= 0) {
        collectGuardExtensions(image, lastBarRow);
    }
    return true;
}

namespace
{

// For each plot column (and one past the last), the first target column the
// library's nearest-neighbour resampling fills from it or a later one.
std::vector<int> firstTargetColumns(int plotWidth, int targetWidth, float scale)
{
    std::vector<int> first(size_t(plotWidth) + 1, targetWidth);
    for (int x = targetWidth - 1; x >= 0; --x) {
        const int source = std::min(plotWidth, int(float(x) / scale));
        first[size_t(source)] = x;
    }
    for (int s = plotWidth - 1; s >= 0; --s) {
        first[size_t(s)] = std::min(first[size_t(s)], first[size_t(s) + 1]);
    }
    return first;
}

void redraw(char *pixels, int begin, int end, int cut)
{
    const int width = end - begin;
    const int kept = width - cut;
    std::memset(pixels + begin, kPaper, size_t(width));
    std::memset(pixels + begin + cut / 2, kInk, size_t(kept));
}

} // namespace

void BarWidthReducer::apply(RasterImage &target, float scale) const
{
    if (m_rowRuns.empty()) {
        return;
    }
    const bool same = scale == 1.0f;
    const std::vector<int> first =
        same ? std::vector<int>() : firstTargetColumns(m_plotWidth, target.width, scale);
    auto column = [&](int plotColumn) { return same ? plotColumn : first[size_t(plotColumn)]; };
    const double modulePixels = double(m_si) * double(scale);
    for (int y = 0; y < target.height; ++y) {
        const int plotRow = same ? y : int(float(y) / scale);
        if (plotRow < 0 || size_t(plotRow) >= m_rowRuns.size()) {
            continue;
        }
        char *pixels = target.row(y);
        for (const PixelRun &run : m_rowRuns[size_t(plotRow)]) {
            const int begin = column(run.begin);
            const int end = column(run.end);
            // The same share of the film's module off every run. Multiplied
            // first, then divided: 5 % of 10 pixels is exactly the half
            // pixel that rounds up.
            const double cut = run.fixedCut < 0.0f ? double(m_bwr) * modulePixels / 100.0
                                                   : double(run.fixedCut) * double(scale);
            const int whole = wholePixelCut(end - begin, cut);
            if (whole > 0) {
                redraw(pixels, begin, end, whole);
            }
        }
    }
}

bool BarWidthReducer::reduce(RasterImage &image)
{
    if (!locate(image)) {
        return false;
    }
    apply(image, 1.0f);
    return true;
}

int wholePixelCut(int width, double cut)
{
    if (width <= 1) {
        return 0;
    }
    const int rounded = int(std::floor(cut + 0.5));
    return std::max(0, std::min(rounded, width - 1));
}

bool rasterReductionVanishes(float scale, float bwr, int widestBarModules)
{
    if (bwr <= 0.0f) {
        return false;
    }
    // Pixels per module of the film; between whole sizes the resampled bars
    // are at most one pixel wider than the product.
    const double perModule = double(std::max(0.5f, scale)) * 2.0;
    for (int modules = 1; modules <= widestBarModules; ++modules) {
        const int widest = int(std::ceil(perModule * modules - 1e-9));
        if (wholePixelCut(widest, double(bwr) * perModule / 100.0) > 0) {
            return false;
        }
    }
    return true;
}

} // namespace Zint
