#include "barcode/vectorplot.h"

#include <zint.h>

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace
{

// Rectangles of one colour whose top edge is where an earlier one of the
// same x and width ends are that one continued downwards. The library lists
// rows from the top, so one pass with a map from (x, width, bottom) to the
// rectangle that ends there merges every stack within a layer.
struct RunKey {
    float x;
    float width;
    float bottom;
    bool operator==(const RunKey &other) const
    {
        return x == other.x && width == other.width && bottom == other.bottom;
    }
};

struct RunKeyHash {
    size_t operator()(const RunKey &key) const
    {
        const auto bits = [](float value) {
            quint32 word = 0;
            static_assert(sizeof word == sizeof value, "float is 32 bits");
            std::memcpy(&word, &value, sizeof word);
            return size_t(word);
        };
        return bits(key.x) * 31 * 31 + bits(key.width) * 31 + bits(key.bottom);
    }
};

} // namespace

VectorPlot::VectorPlot(const zint_symbol *symbol)
{
    if (!symbol || !symbol->vector)
        return;
    struct Open {
        size_t layer;
        int index;
    };
    std::unordered_map<RunKey, Open, RunKeyHash> ends;
    for (const zint_vector_rect *rect = symbol->vector->rectangles; rect; rect = rect->next) {
        ++m_sourceCount;
        // A change of colour starts a layer, so that rectangles that overlap
        // are painted in the library's order.
        if (m_layers.empty() || m_layers.back().colour != rect->colour)
            m_layers.push_back(Layer{rect->colour, {}});
        Layer *layer = &m_layers.back();
        const size_t layerIndex = m_layers.size() - 1;
        const auto open = ends.find(RunKey{rect->x, rect->width, rect->y});
        if (open != ends.end() && open->second.layer == layerIndex) {
            QRectF &grown = layer->rectangles[open->second.index];
            grown.setHeight(grown.height() + rect->height);
            const Open moved = open->second;
            ends.erase(open);
            ends[RunKey{rect->x, rect->width, rect->y + rect->height}] = moved;
            continue;
        }
        layer->rectangles.append(QRectF(rect->x, rect->y, rect->width, rect->height));
        ends[RunKey{rect->x, rect->width, rect->y + rect->height}] =
            Open{layerIndex, int(layer->rectangles.size() - 1)};
    }
}

int VectorPlot::rectangleCount() const
{
    int count = 0;
    for (const Layer &layer : m_layers)
        count += layer.rectangles.size();
    return count;
}

namespace
{

// Symbols whose rows the vector stage draws each from its own modules only:
// no dots, hexagons or coloured modules, no text beside the rows.
bool plotsByRows(const zint_symbol *symbol)
{
    constexpr int minimumRows = 16;
    const bool composite =
        symbol->symbology >= BARCODE_EANX_CC && symbol->symbology <= BARCODE_DBAR_EXPSTK_CC;
    return symbol->rows >= minimumRows && symbol->rows <= 200 && !composite &&
           symbol->symbology != BARCODE_MAXICODE && symbol->symbology != BARCODE_ULTRA &&
           symbol->symbology != BARCODE_DOTCODE && !(symbol->output_options & BARCODE_DOTTY_MODE);
}

bool sameRect(const zint_vector_rect *a, const zint_vector_rect *b)
{
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height &&
           a->colour == b->colour;
}

// Takes the rectangles out of the record's vector, which the next plot
// would otherwise free.
zint_vector_rect *takeRectangles(zint_symbol *symbol)
{
    zint_vector_rect *list = symbol->vector->rectangles;
    symbol->vector->rectangles = nullptr;
    return list;
}

void freeList(zint_vector_rect *list)
{
    while (list) {
        zint_vector_rect *next = list->next;
        std::free(list);
        list = next;
    }
}

struct RectList {
    zint_vector_rect *head = nullptr;
    zint_vector_rect *tail = nullptr;
    void append(zint_vector_rect *rect)
    {
        rect->next = nullptr;
        (tail ? tail->next : head) = rect;
        tail = rect;
    }
};

// Plots with only the rows of a band set; the rectangles that every plot
// draws whatever the modules (borders, binding bars) are `fixed`, and are
// left out of what the band adds.
int plotBands(zint_symbol *symbol, const std::vector<unsigned char> &rows, int rowsPerBand)
{
    const size_t rowBytes = sizeof symbol->encoded_data[0];
    std::memset(symbol->encoded_data, 0, rowBytes * size_t(symbol->rows));
    int code = ZBarcode_Buffer_Vector(symbol, 0);
    if (code >= ZINT_ERROR || !symbol->vector || symbol->vector->strings)
        return -1; // text beside the rows: plotted whole
    zint_vector_rect *fixed = takeRectangles(symbol);
    RectList joined;
    for (int first = 0; first < symbol->rows; first += rowsPerBand) {
        const int last = std::min(symbol->rows, first + rowsPerBand);
        std::memset(symbol->encoded_data, 0, rowBytes * size_t(symbol->rows));
        std::memcpy(symbol->encoded_data[first], rows.data() + rowBytes * size_t(first),
                    rowBytes * size_t(last - first));
        code = ZBarcode_Buffer_Vector(symbol, 0);
        if (code >= ZINT_ERROR || !symbol->vector) {
            freeList(fixed);
            freeList(joined.head);
            return -1;
        }
        std::vector<bool> fixedSeen;
        for (zint_vector_rect *rect = takeRectangles(symbol); rect;) {
            zint_vector_rect *next = rect->next;
            bool isFixed = false;
            int index = 0;
            for (const zint_vector_rect *f = fixed; f; f = f->next, ++index) {
                if (size_t(index) >= fixedSeen.size())
                    fixedSeen.push_back(false);
                if (!fixedSeen[size_t(index)] && sameRect(f, rect)) {
                    fixedSeen[size_t(index)] = isFixed = true;
                    break;
                }
            }
            if (isFixed)
                std::free(rect);
            else
                joined.append(rect);
            rect = next;
        }
    }
    for (zint_vector_rect *rect = fixed; rect;) {
        zint_vector_rect *next = rect->next;
        joined.append(rect);
        rect = next;
    }
    symbol->vector->rectangles = joined.head;
    return code;
}

} // namespace

int encodeAndBufferVector(zint_symbol *symbol, const QByteArray &content)
{
    const int encoded = ZBarcode_Encode(
        symbol, reinterpret_cast<const unsigned char *>(content.constData()), content.size());
    if (encoded >= ZINT_ERROR)
        return encoded;
    int plotted = -1;
    if (plotsByRows(symbol)) {
        const size_t rowBytes = sizeof symbol->encoded_data[0];
        std::vector<unsigned char> rows(rowBytes * size_t(symbol->rows));
        std::memcpy(rows.data(), symbol->encoded_data, rows.size());
        // About three hundred rectangles a band: the library's time per
        // band stays small, and the bands are not so many that its pass
        // over every row costs more.
        const int rowsPerBand = std::max(1, 1200 / std::max(1, symbol->width));
        plotted = plotBands(symbol, rows, rowsPerBand);
        std::memcpy(symbol->encoded_data, rows.data(), rows.size());
    }
    if (plotted < 0)
        plotted = ZBarcode_Buffer_Vector(symbol, 0);
    return plotted ? plotted : encoded;
}
