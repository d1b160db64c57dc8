// Verifying a barcode should cost at most twice painting it, so that the edit
// panel and the film dialogs can verify on every change. Compares a barcode
// item's paint (a fresh renderer set up from its settings, rendered into an
// item-sized rectangle) with verifying the same settings, from scratch and
// from an already encoded symbol (what an encode cache will hand over).
#include "barcode/barcodesettings.h"
#include "barcode/zintrenderer.h"
#include "verify/barcodeverifier.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <zint.h>

namespace
{

struct Sample {
    int symbology;
    const char *content;
    BarcodeItemKind kind;
    QRectF rect; // the item's rectangle on the label
};

const Sample kSamples[] = {
    {BARCODE_CODE128, "Marquetta2022", BarcodeItemKind::Oned, QRectF(0, 0, 300, 120)},
    {BARCODE_EANX, "6901234560015", BarcodeItemKind::Jp, QRectF(0, 0, 300, 160)},
    {BARCODE_QRCODE, "Marquetta2022", BarcodeItemKind::Twod, QRectF(0, 0, 150, 150)},
    {BARCODE_DATAMATRIX, "Marquetta2022", BarcodeItemKind::Twod, QRectF(0, 0, 150, 150)},
    {BARCODE_PDF417, "Marquetta2022", BarcodeItemKind::Twod, QRectF(0, 0, 300, 150)},
};

BarcodeSettings settingsOf(const Sample &sample)
{
    BarcodeSettings settings;
    settings.barcode_type = sample.symbology;
    settings.value = QString::fromLatin1(sample.content);
    settings.bwr = 5.0f;
    settings.font = QFont(QStringLiteral("OCRB"));
    settings.font.setPixelSize(19);
    return settings;
}

// What BarcodeItem::paint does, on an antialiased view-like target.
void paintItem(benchmark::State &state)
{
    const Sample &sample = kSamples[state.range(0)];
    const BarcodeSettings settings = settingsOf(sample);
    QImage image(sample.rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (auto _ : state) {
        Zint::QZint renderer;
        pushBarcodeSettings(renderer, settings, sample.kind, BarcodeOutput::Paint);
        renderer.render(painter, sample.rect);
    }
}

void verifySettings(benchmark::State &state)
{
    const Sample &sample = kSamples[state.range(0)];
    const BarcodeSettings settings = settingsOf(sample);
    for (auto _ : state) {
        const auto result = Verification::verifyBarcode(settings, sample.kind);
        if (result.status != Verification::Status::Equal)
            state.SkipWithError("does not verify");
    }
}

void verifyEncodedSymbol(benchmark::State &state)
{
    const Sample &sample = kSamples[state.range(0)];
    const BarcodeSettings settings = settingsOf(sample);
    Zint::QZint renderer;
    pushBarcodeSettings(renderer, settings, sample.kind, BarcodeOutput::Paint);
    renderer.encode();
    for (auto _ : state) {
        const auto result = Verification::verifyBarcode(settings, sample.kind, BarcodeOutput::Paint,
                                                        renderer.symbolRecord());
        benchmark::DoNotOptimize(result.status);
    }
}

void samples(benchmark::internal::Benchmark *bench)
{
    bench->ArgName("sample")->Unit(benchmark::kMicrosecond);
    for (int i = 0; i < int(std::size(kSamples)); ++i)
        bench->Arg(i);
}

} // namespace

BENCHMARK(paintItem)->Apply(samples);
BENCHMARK(verifySettings)->Apply(samples);
BENCHMARK(verifyEncodedSymbol)->Apply(samples);
