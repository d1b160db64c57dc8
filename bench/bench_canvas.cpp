// Painting costs of the label canvas: a ruler repaints on every scroll step,
// zoom and pointer move, and the label background on every exposure.
#include "canvas/drawscene.h"
#include "document/labeldocument.h"
#include "view/drawview.h"
#include "view/qtrulebar.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

QtRuleBar *horizontalRuler(DrawView *view)
{
    for (QtRuleBar *bar : view->findChildren<QtRuleBar *>()) {
        if (bar->orientation == Qt::Horizontal)
            return bar;
    }
    return nullptr;
}

void BM_RulerPaint(benchmark::State &state)
{
    LabelDocument document;
    DrawView view(&document);
    view.resize(1400, 900);
    QtRuleBar *ruler = horizontalRuler(&view);
    // Zoomed out so that the range spans thousands of units.
    ruler->setRange(0, double(state.range(0)), double(state.range(0)));
    QImage image(ruler->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ruler->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_RulerPaint)->Arg(1400)->Arg(100000);

void BM_LabelBackground(benchmark::State &state)
{
    DrawScene scene;
    scene.setSceneRect(0, 0, 800, 600);
    scene.setBackgroundBrush(Qt::darkGray);
    QImage image(1000, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 1000, 800), QRectF(-100, -100, 1000, 800));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_LabelBackground);

} // namespace
