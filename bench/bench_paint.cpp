// Painting barcode items that do not change, as the canvas repaints them
// while something else is dragged: one item (Code 128 with its text, QR
// codes of 13 and 200 characters, EAN-13) against a direct fill of the same
// rectangles, and a label of 200 barcodes (100 Code 128, 100 QR codes of 50
// characters) against the direct fills of all their symbols. Targets: an item
// within 1.2 x its direct fill, the label within 1.3 x.
#include "barcode/barcodesettingspush.h"
#include "barcode/zintrenderer.h"
#include "canvas/drawscene.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstwoditem.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

QString repeatedText(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("Marquetta2022 label film ");
    return text.left(length);
}

std::unique_ptr<BarcodeItem> makeItem(int sample, const QRect &rect)
{
    std::unique_ptr<BarcodeItem> item;
    switch (sample) {
    case 0:
        item = std::make_unique<GraphicsOnedItem>(rect, false);
        item->value = QStringLiteral("Marquetta2022");
        break;
    case 1:
        item = std::make_unique<GraphicsTwodItem>(rect, false);
        item->value = QStringLiteral("Marquetta2022");
        break;
    case 2:
        item = std::make_unique<GraphicsTwodItem>(rect, false);
        item->value = repeatedText(200);
        break;
    case 3:
        item = std::make_unique<GraphicsJpItem>(rect, false);
        item->value = QStringLiteral("6901234560015");
        break;
    default:
        item = std::make_unique<GraphicsTwodItem>(rect, false);
        item->value = repeatedText(50);
        break;
    }
    // The text font the drawing tools and the design reader give 1D and
    // product items.
    QFont font(QStringLiteral("OCRB"));
    font.setWeight(QFont::Bold);
    font.setPixelSize(19);
    item->font = font;
    item->Tbrush = QBrush(Qt::black);
    item->Kbrush = QBrush(Qt::white);
    return item;
}

// The library's rectangles of the symbol an item paints, fitted into its
// rectangle the same way, filled with QPainter: the floor for painting it.
struct DirectFill {
    QVector<QRectF> rects;
    qreal width = 0;
    qreal height = 0;

    explicit DirectFill(const BarcodeItem &item)
    {
        zint_symbol *symbol = ZBarcode_Create();
        symbol->symbology = item.barcode_type;
        symbol->input_mode = UNICODE_MODE;
        symbol->output_options = BARCODE_QUIET_ZONES;
        symbol->scale = 0.5f;
        const QByteArray content = item.value.toUtf8();
        ZBarcode_Encode_and_Buffer_Vector(
            symbol, reinterpret_cast<const unsigned char *>(content.constData()), content.size(),
            0);
        width = symbol->vector->width;
        height = symbol->vector->height;
        for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
            rects << QRectF(r->x, r->y, r->width, r->height);
        ZBarcode_Delete(symbol);
    }

    void paint(QPainter &painter, const QRectF &target) const
    {
        const qreal factor = qMin(target.width() / width, target.height() / height);
        painter.save();
        painter.translate(target.x() + (target.width() - width * factor) / 2,
                          target.y() + (target.height() - height * factor) / 2);
        painter.scale(factor, factor);
        painter.fillRect(QRectF(0, 0, width, height), Qt::white);
        for (const QRectF &rect : rects)
            painter.fillRect(rect, Qt::black);
        painter.restore();
    }
};

const QRect kItemRect(-400, -300, 800, 600);

QImage targetImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The view paints the label's background under an item before the item, so
// each paint starts from the same pixels; the clearing is not timed.
void clearUntimed(benchmark::State &state, QImage &image)
{
    state.PauseTiming();
    std::fill_n(reinterpret_cast<QRgb *>(image.bits()), size_t(image.width()) * image.height(),
                qRgb(255, 255, 255));
    state.ResumeTiming();
}

void itemPaint(benchmark::State &state)
{
    const std::unique_ptr<BarcodeItem> item = makeItem(int(state.range(0)), kItemRect);
    QImage image = targetImage(kItemRect.size());
    QPainter painter(&image);
    painter.translate(400, 300);
    QStyleOptionGraphicsItem option;
    for (auto _ : state) {
        clearUntimed(state, image);
        item->paint(&painter, &option);
    }
}

// What painting an item cost before items kept their symbol: a new renderer
// set up and encoding at every paint.
void itemPaintEncodingEveryTime(benchmark::State &state)
{
    const std::unique_ptr<BarcodeItem> item = makeItem(int(state.range(0)), kItemRect);
    QImage image = targetImage(kItemRect.size());
    QPainter painter(&image);
    painter.translate(400, 300);
    for (auto _ : state) {
        Zint::QZint renderer;
        pushBarcodeSettings(renderer, static_cast<const BarcodeSettings &>(*item),
                            item->barcodeKind(), BarcodeOutput::Paint);
        renderer.render(painter, kItemRect);
    }
}

void itemDirectFill(benchmark::State &state)
{
    const std::unique_ptr<BarcodeItem> item = makeItem(int(state.range(0)), kItemRect);
    const DirectFill fill(*item);
    QImage image = targetImage(kItemRect.size());
    QPainter painter(&image);
    painter.translate(400, 300);
    for (auto _ : state) {
        clearUntimed(state, image);
        fill.paint(painter, kItemRect);
    }
}

// 200 barcodes of 150 x 75 units in a 10 x 20 grid on a 1500 x 1500 label.
const int kLabelBarcodes = 200;
const QSize kLabelSize(1500, 1500);

QPointF gridPlace(int i)
{
    return QPointF(75 + 150 * (i % 10), 37.5 + 75 * (i / 10));
}

int labelSample(int i)
{
    return i % 2 ? 4 : 0; // QR of 50 characters, Code 128
}

void labelRepaint(benchmark::State &state)
{
    DrawScene scene;
    scene.setSceneRect(QRectF(QPointF(0, 0), kLabelSize));
    for (int i = 0; i < kLabelBarcodes; ++i) {
        BarcodeItem *item = makeItem(labelSample(i), QRect(-75, -37, 150, 75)).release();
        item->setPos(gridPlace(i));
        scene.addItem(item);
    }
    QImage image = targetImage(kLabelSize);
    for (auto _ : state) {
        QPainter painter(&image);
        scene.render(&painter, QRectF(QPointF(0, 0), kLabelSize), scene.sceneRect());
    }
}

void labelDirectFill(benchmark::State &state)
{
    std::vector<DirectFill> fills;
    for (int i = 0; i < kLabelBarcodes; ++i)
        fills.emplace_back(*makeItem(labelSample(i), QRect(-75, -37, 150, 75)));
    QImage image = targetImage(kLabelSize);
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 0; i < kLabelBarcodes; ++i)
            fills[size_t(i)].paint(painter,
                                   QRectF(gridPlace(i) - QPointF(75, 37), QSizeF(150, 75)));
    }
}

} // namespace

BENCHMARK(itemPaint)->ArgName("sample")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(itemPaintEncodingEveryTime)
    ->ArgName("sample")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(itemDirectFill)->ArgName("sample")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(labelRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(labelDirectFill)->Unit(benchmark::kMillisecond);
