#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

struct LabelStock;

class QIODevice;
class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;

// The document level of a design file: the header, the "canvas" element
// with the label size, and the dispatch of the item elements inside it by
// name. Each item kind reads and writes its own element; this layer knows
// nothing of items and talks to them through DesignSink and a write callback.

namespace DesignDocument
{
extern const char *const docType; // "<!DOCTYPE Marquetta2022>"
extern const char *const canvasElement;
} // namespace DesignDocument

// The item elements a design file may hold; anything else is skipped.
enum class DesignElement {
    Unknown,
    Rect,
    RoundRect,
    Ellipse,
    Text,
    Img,
    Oned,
    Twod,
    Jp,
    Polygon,
    Bezier,
    Polyline,
    Line,
    Group,
};

// Case-sensitive lookup of an element name.
DesignElement designElementFromName(const QStringRef &name);
QString designElementName(DesignElement element);

// Writes the items of the canvas, topmost first.
using DesignItemsWriter = std::function<void(QXmlStreamWriter &xml)>;

// Writes the whole document (declaration, document type, canvas element
// with the label size, the label's stock when it has one, the items) to
// `device`. With a stock the canvas carries the label size rounded to whole
// points for readers that know no stock; the stock holds the exact size.
void writeDesignDocument(QIODevice *device, const QSizeF &canvasSize,
                         const DesignItemsWriter &writeItems, const LabelStock *stock = nullptr);

// Writes the document to `path` atomically: the file is replaced only once
// the whole document has been written, so a failed save leaves any earlier
// file untouched. On failure returns false and fills `errorString`.
bool saveDesignFile(const QString &path, const QSizeF &canvasSize,
                    const DesignItemsWriter &writeItems, QString *errorString,
                    const LabelStock *stock = nullptr);

// Receives what DesignReader finds. Groups arrive as a bracket of
// beginGroup/endGroup around their children; endGroup is called for every
// beginGroup, also when the document ends in an error.
class DesignSink
{
public:
    virtual ~DesignSink();
    virtual void setCanvasSize(int width, int height) = 0;
    // The label's stock, the canvas's optional first child; sinks that only
    // want the items ignore it.
    virtual void setStock(const LabelStock &stock);
    // The reader stands on the start element of a known item element (not a
    // group); the sink reads it and leaves the reader after its end element.
    virtual void readItem(DesignElement element, QXmlStreamReader &xml) = 0;
    virtual void beginGroup(double rotation) = 0;
    virtual void endGroup() = 0;
    // The reader stands on a "group" element. Sinks that keep the group's
    // optional attributes override this; by default it passes the rotation
    // to beginGroup.
    virtual void beginGroupElement(const QXmlStreamAttributes &attributes);
    // The reader stands on an element of the canvas that is no item. A sink
    // that knows it reads it, leaves the reader after its end element and
    // returns true; otherwise the element is skipped with its content.
    virtual bool readCanvasExtra(QXmlStreamReader &xml);
};

class DesignReader
{
public:
    explicit DesignReader(DesignSink &sink) : m_sink(sink) {}

    // Reads a whole document. When its root element is "canvas", the label
    // size and the items go to the sink; another root reads nothing. Returns
    // false when the XML is not well formed; items read before the error have
    // reached the sink. errorString() then says what went wrong.
    bool read(QIODevice *device);
    bool read(QXmlStreamReader &xml);
    QString errorString() const { return m_errorString; }
    // Line of the error, 0 when there was none.
    qint64 errorLine() const { return m_errorLine; }
    qint64 errorColumn() const { return m_errorColumn; }

    // Reads the item elements below the current element up to its end,
    // skipping unknown elements with all their content at every level.
    void readItems(QXmlStreamReader &xml);

    // Groups nested deeper than this stop the reader with an error: building
    // each level re-commits everything below it, so a file of a few hundred
    // nested groups would keep the application busy for minutes.
    static constexpr int maxGroupDepth = 64;

private:
    // Reads the canvas's first child when it is the label's stock. When it
    // is something else the reader stands on its start; when the canvas has
    // no child, on the canvas's end.
    enum class StockOutcome { Read, OnFirstItem, CanvasEnded };
    StockOutcome readStock(QXmlStreamReader &xml);
    // readItems(), starting on the current start element when `onFirstItem`.
    void readItemsFrom(QXmlStreamReader &xml, bool onFirstItem);

    DesignSink &m_sink;
    QString m_errorString;
    qint64 m_errorLine = 0;
    qint64 m_errorColumn = 0;
};
