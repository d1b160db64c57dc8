#pragma once

#include <QByteArray>
#include <QRectF>
#include <QVector>

#include <vector>

struct zint_symbol;

// The library's vector rectangles of one symbol, ready to paint in a few
// calls: grouped by colour and with runs of equal width stacked in
// consecutive rows merged into one rectangle. A matrix symbol of thousands
// of modules is then a few thousand rectangles filled in one call per colour
// rather than one painter call (and, in a PDF, one graphics state) each.
// Merging only stacks rectangles of the same x and width, so the bar-width
// reduction, which depends on a rectangle's width, cuts them as it cut the
// pieces.
class VectorPlot
{
public:
    struct Layer {
        int colour = -1; // the library's colour index (-1 the bar colour)
        QVector<QRectF> rectangles;
    };

    VectorPlot() = default;
    // Empty for a symbol without a vector description.
    explicit VectorPlot(const zint_symbol *symbol);

    const std::vector<Layer> &layers() const { return m_layers; }
    // The library's rectangles and those painted, for a look at the merge.
    int sourceCount() const { return m_sourceCount; }
    int rectangleCount() const;

private:
    std::vector<Layer> m_layers;
    int m_sourceCount = 0;
};

// ZBarcode_Encode_and_Buffer_Vector() for painting, with the same result
// code and the same vector description, its rectangles possibly in another
// order. The library's vector stage takes time that grows with the square
// of a symbol's rectangles (a Data Matrix of 3,000 digits takes 25 ms, its
// encoding 2 ms); a large matrix symbol is therefore plotted a band of rows
// at a time, the other rows cleared, and the bands' rectangles joined.
int encodeAndBufferVector(zint_symbol *symbol, const QByteArray &content);
