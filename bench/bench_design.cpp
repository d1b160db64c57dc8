// Loading and saving a design of 10,000 mixed items, a quarter of them
// barcodes. Loading is compared with a plain QXmlStreamReader pass over the
// same file (target: at most 3 x), saving with a plain QXmlStreamWriter pass
// that writes the same elements and attributes (target: at most 3 x). The
// memory benchmark reports the peak resident memory the loaded label adds,
// per item (target: at most 10 KB): the heap in use, sampled after every
// item read.
#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsjpitem.h"
#include "items/graphicslineitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace
{

// The number of items in the generated design; the memory benchmark divides its heap deltas by it,
// and the two build-only benchmarks create this many items.
const int itemCount = 10000;

// Sizes and places vary with i: for i = 57 the rectangle is 47 x 47 at (57, 0), and for i = 1600
// it is 40 x 20 at (0, 14), because y is (i / 800) * 7 wrapped at 600.
template <typename T> void addRectLike(DrawScene &scene, int i, bool rounded)
{
    auto *item = new T(QRect(0, 0, 40 + i % 50, 20 + i % 30), rounded);
    item->setPos(i % 800, (i / 800) * 7 % 600);
    item->setZValue(i);
    scene.addItem(item);
    item->commitGeometry();
}

void addPath(DrawScene &scene, GraphicsPolygonItem *item, int i)
{
    item->setPos(i % 800, i % 600);
    item->setZValue(i);
    scene.addItem(item);
    // The four points form a 20 x 10 rectangle centred on the item's origin; readNextStartElement
    // moves the reader onto <p>, so readXml starts at that element.
    QXmlStreamReader xml("<p><point x=\"-10\" y=\"-5\"/><point x=\"10\" y=\"-5\"/>"
                         "<point x=\"10\" y=\"5\"/><point x=\"-10\" y=\"5\"/></p>");
    xml.readNextStartElement();
    item->readXml(&xml);
    // Position and stacking are set again after readXml, so the item ends with the values derived
    // from i whatever reading the points changed.
    item->setPos(i % 800, i % 600);
    item->setZValue(i);
}

// Ten kinds in turn; every fourth item is a barcode.
void addItem(DrawScene &scene, int i)
{
    // Cases 0, 4 and 8 are the barcodes, three of every twelve items; 10 and 11 fall to the
    // default line. For example, i = 12345 gives 12345 % 12 = 9, a text item.
    switch (i % 12) {
    case 0:
        return addRectLike<GraphicsOnedItem>(scene, i, true);
    case 4:
        return addRectLike<GraphicsTwodItem>(scene, i, true);
    case 8:
        return addRectLike<GraphicsJpItem>(scene, i, true);
    case 1:
    case 5:
        return addRectLike<GraphicsRectItem>(scene, i, i % 2);
    case 2:
        return addRectLike<GraphicsEllipseItem>(scene, i, false);
    case 3:
    case 9:
        return addRectLike<GraphicsTextItem>(scene, i, true);
    case 6:
        return addPath(scene, new GraphicsPolygonItem(), i);
    case 7:
        return addPath(scene, new GraphicsBezier(i % 2), i);
    default:
        return addPath(scene, new GraphicsLineItem(), i);
    }
}

// DesignWriter::write fills an in-memory buffer, and its bytes are returned, so saving can be
// timed without the file system.
QByteArray writeDesign(DrawScene &scene)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    DesignWriter::write(&scene, &buffer);
    return buffer.data();
}

// The design is generated and written only on the first call and kept in a function-local static,
// so every benchmark reads the same bytes and only the first caller pays for building them.
const QByteArray &design()
{
    static const QByteArray text = [] {
        DrawScene scene;
        scene.setSceneRect(0, 0, 800, 600);
        for (int i = 0; i < itemCount; ++i)
            addItem(scene, i);
        return writeDesign(scene);
    }();
    return text;
}

// Each call returns a fresh scene that owns the loaded items; qFatal stops the whole run if the
// design fails to read, so no benchmark times a partial load.
std::unique_ptr<DrawScene> loadDesign()
{
    auto scene = std::make_unique<DrawScene>();
    QBuffer buffer;
    buffer.setData(design());
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    DesignLoader loader(scene.get());
    if (!loader.read(&buffer))
        qFatal("the generated design does not read");
    return scene;
}

// The elements of the design as plain data, for the writer baseline.
struct Element {
    // End entries carry no name or attributes, because writeEndElement closes whichever element is
    // open.
    enum Kind { Start, End } kind;
    QString name;
    QXmlStreamAttributes attributes;
};

// Only start and end elements are kept; text, comments and the document declaration are dropped,
// so the baseline writes just elements and attributes.
const std::vector<Element> &elements()
{
    static const std::vector<Element> list = [] {
        std::vector<Element> result;
        QXmlStreamReader xml(design());
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement())
                result.push_back({Element::Start, xml.name().toString(), xml.attributes()});
            else if (xml.isEndElement())
                result.push_back({Element::End, QString(), {}});
        }
        return result;
    }();
    return list;
}

void BM_PlainParse(benchmark::State &state)
{
    const QByteArray &text = design();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        QXmlStreamReader xml(&buffer);
        // Attributes are counted so that the reader must build each attribute list, as the loader
        // does.
        int attributes = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                attributes += xml.attributes().size();
        }
        benchmark::DoNotOptimize(attributes);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_Load(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<DrawScene> scene = loadDesign();
        // Destroying the scene and its items is paused, so only reading the design is timed.
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * design().size());
}

void BM_PlainWrite(benchmark::State &state)
{
    const std::vector<Element> &list = elements();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly | QIODevice::Text);
        QXmlStreamWriter xml(&buffer);
        // Auto formatting is on, so the indentation and newlines this writer adds are part of the
        // baseline's cost.
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        for (const Element &element : list) {
            if (element.kind == Element::End) {
                xml.writeEndElement();
                continue;
            }
            xml.writeStartElement(element.name);
            xml.writeAttributes(element.attributes);
        }
        xml.writeEndDocument();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

void BM_Save(benchmark::State &state)
{
    // The scene is loaded once outside the loop, and each iteration serializes it to memory again.
    std::unique_ptr<DrawScene> scene = loadDesign();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeDesign(*scene).size());
}

void BM_SaveToFile(benchmark::State &state)
{
    std::unique_ptr<DrawScene> scene = loadDesign();
    QTemporaryDir dir;
    // Each iteration overwrites the same file; the temporary folder and the file are removed when
    // the function returns.
    const QString path = dir.filePath(QStringLiteral("design.xml"));
    for (auto _ : state) {
        QString error;
        if (!DesignWriter::save(scene.get(), path, &error))
            state.SkipWithError(qPrintable(error));
    }
}

// Heap bytes in use (glibc).
double heapInUseKb()
{
    // uordblks counts bytes in allocated heap chunks and hblkhd bytes in memory-mapped blocks, so
    // their sum covers large allocations too.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024;
}

// The heap a loaded label holds, and the highest heap use seen while it
// loads (sampled after each item element).
class PeakSink : public DesignLoader
{
public:
    using DesignLoader::DesignLoader;
    double peakKb = 0;
    // peakKb is an absolute heap size, not a delta; the benchmark subtracts its own baseline. Heap
    // use is sampled only after each item, so a peak inside one item's reading is missed.
    void readItem(DesignElement element, QXmlStreamReader &xml) override
    {
        DesignLoader::readItem(element, xml);
        peakKb = qMax(peakKb, heapInUseKb());
    }
};

void BM_LoadPeakMemory(benchmark::State &state)
{
    const QByteArray &text = design();
    double peakPerItemKb = 0;
    double heldPerItemKb = 0;
    for (auto _ : state) {
        // The baseline is taken before the scene exists, so the scene's own allocation counts. For
        // example, a peak of 52,000 KB over a baseline of 12,000 KB gives 4 KB per item.
        const double before = heapInUseKb();
        auto scene = std::make_unique<DrawScene>();
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        PeakSink loader(scene.get());
        loader.read(&buffer);
        peakPerItemKb = (loader.peakKb - before) / itemCount;
        // Sampled while the loader and the buffer are still alive, so their memory counts as held.
        heldPerItemKb = (heapInUseKb() - before) / itemCount;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["peak_KB_per_item"] = peakPerItemKb;
    state.counters["held_KB_per_item"] = heldPerItemKb;
    state.counters["design_KB"] = text.size() / 1024.0;
}

// Parts of the cost, for diagnosis: the stacking-order walk of the writer
// and building the items without reading them.
void BM_StackingOrder(benchmark::State &state)
{
    std::unique_ptr<DrawScene> scene = loadDesign();
    // Each iteration asks the scene for every item, sorted topmost first; the size is kept only so
    // that the call is not dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(scene->items(Qt::DescendingOrder).size());
}

void BM_BuildItemsOnly(benchmark::State &state)
{
    for (auto _ : state) {
        auto scene = std::make_unique<DrawScene>();
        for (int i = 0; i < itemCount; ++i)
            scene->addItem(DesignLoader::createItem(DesignElement((i % 12) + 1)));
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

void BM_ConstructItemsOnly(benchmark::State &state)
{
    std::vector<QGraphicsItem *> items(itemCount);
    for (auto _ : state) {
        for (int i = 0; i < itemCount; ++i)
            items[i] = DesignLoader::createItem(DesignElement((i % 12) + 1));
        state.PauseTiming();
        // The items are in no scene, so they are deleted here, untimed, and their pointers are
        // overwritten on the next iteration.
        qDeleteAll(items);
        state.ResumeTiming();
    }
}

// A single iteration, so the counters come from one load; the design itself is built by the
// design() call before the timed loop.
BENCHMARK(BM_LoadPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StackingOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildItemsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructItemsOnly)->Unit(benchmark::kMillisecond);

} // namespace
