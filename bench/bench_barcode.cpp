// Painting a barcode item costs one library encoding plus our painting.
// Compares (a) the library's encode + vector build, (b) our render into an
// 800 × 600 image and (c) a plain QPainter fill of the same rectangles; the
// renderer should stay within 1.3 × (a + c).
#include "barcode/vectorscale.h"
#include "barcode/zintrenderer.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstring>

namespace
{

struct Sample {
    int symbology;
    QByteArray content;
};

QByteArray longContent()
{
    QByteArray text;
    while (text.size() < 200)
        text += "Marquetta2022 label film ";
    return text.left(200);
}

Sample sampleOf(int index)
{
    switch (index) {
    case 0:
        return {BARCODE_CODE128, "Marquetta2022"};
    case 1:
        return {BARCODE_QRCODE, "Marquetta2022"};
    default:
        return {BARCODE_QRCODE, longContent()};
    }
}

const QRectF kTarget(0, 0, 800, 600);

// Second argument: 0 plain ARGB32, 1 premultiplied ARGB32 (what widget
// backing stores and most paint targets use; blending is cheaper there).
QImage targetImage(const benchmark::State &state)
{
    QImage image(kTarget.size().toSize(),
                 state.range(1) ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

zint_symbol *encodeVector(const Sample &sample)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = sample.symbology;
    symbol->input_mode = UNICODE_MODE;
    symbol->scale = vectorScale(0.5f);
    ZBarcode_Encode_and_Buffer_Vector(
        symbol, reinterpret_cast<const unsigned char *>(sample.content.constData()),
        sample.content.size(), 0);
    return symbol;
}

void libraryEncodeAndVector(benchmark::State &state)
{
    const Sample sample = sampleOf(int(state.range(0)));
    for (auto _ : state) {
        zint_symbol *symbol = encodeVector(sample);
        benchmark::DoNotOptimize(symbol->vector);
        ZBarcode_Delete(symbol);
    }
}

QFont itemFont()
{
    QFont font(QStringLiteral("OCRB")); // as a new 1D item has it
    font.setWeight(QFont::Bold);
    font.setPixelSize(20);
    return font;
}

// What a barcode item does on every paint: a fresh renderer, set up, render.
void paintWithRenderer(benchmark::State &state, bool showText)
{
    const Sample sample = sampleOf(int(state.range(0)));
    QImage image = targetImage(state);
    QPainter painter(&image);
    const QFont font = itemFont();
    for (auto _ : state) {
        Zint::QZint zint;
        zint.setSymbol(sample.symbology);
        zint.setText(QString::fromUtf8(sample.content));
        zint.setScale(0.5f);
        zint.setBwr(5.0f);
        zint.setFont(font);
        zint.setShowText(showText);
        zint.render(painter, kTarget);
    }
}

void rendererPaint(benchmark::State &state)
{
    paintWithRenderer(state, true);
}

// Without the human-readable text, whose cost is Qt's text drawing.
void rendererPaintWithoutText(benchmark::State &state)
{
    paintWithRenderer(state, false);
}

// The same rectangles filled directly, fitted the same way: the floor for
// painting them with QPainter.
void directFill(benchmark::State &state)
{
    const Sample sample = sampleOf(int(state.range(0)));
    zint_symbol *symbol = encodeVector(sample);
    const qreal width = symbol->vector->width;
    const qreal height = symbol->vector->height;
    QVector<QRectF> rects;
    for (const zint_vector_rect *rect = symbol->vector->rectangles; rect; rect = rect->next)
        rects << QRectF(rect->x, rect->y, rect->width, rect->height);
    ZBarcode_Delete(symbol);

    const qreal factor = qMin(kTarget.width() / width, kTarget.height() / height);
    QImage image = targetImage(state);
    QPainter painter(&image);
    for (auto _ : state) {
        painter.save();
        painter.translate((kTarget.width() - width * factor) / 2,
                          (kTarget.height() - height * factor) / 2);
        painter.scale(factor, factor);
        painter.fillRect(QRectF(0, 0, width, height), Qt::white);
        for (const QRectF &rect : rects)
            painter.fillRect(rect, Qt::black);
        painter.restore();
    }
}

void sampleArguments(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"sample", "premultiplied"})->Unit(benchmark::kMicrosecond);
    for (int premultiplied : {0, 1}) {
        for (int sample : {0, 1, 2})
            bench->Args({sample, premultiplied});
    }
}

} // namespace

BENCHMARK(libraryEncodeAndVector)
    ->ArgName("sample")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(rendererPaint)->Apply(sampleArguments);
BENCHMARK(directFill)->Apply(sampleArguments);
BENCHMARK(rendererPaintWithoutText)->Apply(sampleArguments);
