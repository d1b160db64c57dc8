#include "barcode/vectorplot.h"

#include <zint.h>

#include <QtGlobal>

#include <cstring>
#include <unordered_map>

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
