#include "barcode/barwidthreducer.h"

#include "barcode/diagnostics.h"

#include <QDebug>

#include <algorithm>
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

void BarWidthReducer::redrawRun(char *pixels, const Run &run, float reducedStart,
                                float reducedLength) const
{
    const int begin = m_x0 + run.column * m_si;
    const int end = begin + run.length * m_si;
    std::memset(pixels + begin, kPaper, size_t(end - begin));
    // A reduction never widens a bar beyond its modules, and never erases
    // it: at one pixel per module (100 %) any reduction of a single-module
    // bar would otherwise truncate it to nothing and break the symbol.
    const int start = std::min(std::max(begin, int(reducedStart)), end - 1);
    const int length = std::max(1, int(reducedLength));
    const int stop = std::min(end, start + length);
    std::memset(pixels + start, kInk, size_t(stop - start));
}

void BarWidthReducer::reduceRow(RasterImage &image, int y, int row, const Segment &segment) const
{
    char *pixels = image.row(y);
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
        const float width = float(run.length * m_si);
        const float reduction = m_bwr / 100.0f * width;
        redrawRun(pixels, run, float(run.column * m_si + m_x0) + reduction / 2.0f,
                  width - reduction);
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

void BarWidthReducer::reduceGuardExtensions(RasterImage &image, int lastBarRow) const
{
    const std::vector<Run> runs = guardRuns();
    if (runs.empty()) {
        return;
    }
    const int descent = int(float(m_si) * m_symbol->guard_descent);
    const float reduction = std::min(m_bwr, 10.0f) / 100.0f * float(descent);
    for (int y = lastBarRow + 1; y <= lastBarRow + descent && y < image.height; ++y) {
        char *pixels = image.row(y);
        const bool extended = std::all_of(runs.begin(), runs.end(), [&](const Run &run) {
            const char *begin = pixels + m_x0 + run.column * m_si;
            return std::all_of(begin, begin + run.length * m_si,
                               [](char pixel) { return pixel == kInk; });
        });
        if (!extended) {
            return;
        }
        for (const Run &run : runs) {
            redrawRun(pixels, run, float(run.column * m_si + m_x0) + reduction / 2.0f,
                      float(run.length * m_si) - reduction);
        }
    }
}

bool BarWidthReducer::reduce(RasterImage &image)
{
    if (m_symbol->rows <= 0 || m_symbol->width <= 0 || m_mainWidth * m_si > image.width) {
        return false;
    }
    if (findOffset(image) < 0) {
        qCDebug(marquettaDiag) << "bwr raster: symbol not found in pixel buffer"
                               << m_symbol->symbology;
        return false;
    }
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
            reduceRow(image, y, row, segment);
            if (s == 0 && row == m_symbol->rows - 1) {
                lastBarRow = y;
            }
        }
    }
    if (lastBarRow >= 0) {
        reduceGuardExtensions(image, lastBarRow);
    }
    return true;
}

} // namespace Zint
