// Data merge print runs. The reference label holds one Code 128, one QR
// code of about 40 characters and two text fields. BM_MergedRunPdf merges
// 10,000 CSV records into it and writes one PDF page per label;
// BM_PreparedPdf writes the same 10,000 labels with their contents set
// directly, without a source or templates. Targets: merged ≤ 1.2 × prepared,
// and at least 500 labels per second (the labels_per_second counter).
// scripts/merge-memory.sh compares the peak memory of 1,000- and
// 100,000-record runs of the command line.
#include "app/mergerun.h"
#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "data/mergetemplate.h"
#include "items/barcodeitem.h"
#include "items/graphicstextitem.h"
#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "output/pagelayout.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Used for the rows of the CSV, for the prepared contents and for the labels_per_second counters.
const int recordCount = 10000;

// Barcode type 20 marks the one-dimensional barcode; BM_PreparedPdf tells the two barcodes apart
// by it. The placeholders name the CSV columns, and qty is formatted with %05d.
const QByteArray referenceDesign =
    "<canvas width=\"400\" height=\"250\">"
    "<oned rx=\"0\" ry=\"0\" barcode_type=\"20\" value=\"${sku}\" t_brush=\"ff000000\" "
    "k_brush=\"ffffffff\" rotate=\"0\" x=\"120\" y=\"60\" z=\"0\" width=\"200\" height=\"80\"/>"
    "<twod rx=\"0\" ry=\"0\" barcode_type=\"58\" value=\"https://example.com/p/${sku}?l=${lot}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"320\" y=\"160\" z=\"0\" "
    "width=\"120\" height=\"120\"/>"
    "<text rx=\"0\" ry=\"0\" value=\"${name}\" brush=\"ff000000\" font=\"Sans,12,0,0,0,0\" "
    "rotate=\"0\" x=\"120\" y=\"140\" z=\"0\" width=\"200\" height=\"30\"/>"
    "<text rx=\"0\" ry=\"0\" value=\"数量 ${qty:%05d}\" brush=\"ff000000\" "
    "font=\"Sans,12,0,0,0,0\" rotate=\"0\" x=\"120\" y=\"200\" z=\"0\" width=\"200\" "
    "height=\"30\"/></canvas>";

struct Row {
    QString sku, name, qty, lot;
};

Row rowAt(int i)
{
    // For i = 1234 this gives "SKU0001234", "螺丝 M4" (3 + 1234 % 9), qty "234" (1234 % 500) and lot
    // "L12" (1234 / 100).
    return Row{QStringLiteral("SKU%1").arg(i, 7, 10, QLatin1Char('0')),
               QStringLiteral("螺丝 M%1").arg(3 + i % 9), QString::number(i % 500),
               QStringLiteral("L%1").arg(i / 100)};
}

void loadReference(DrawScene &scene)
{
    QBuffer buffer;
    buffer.setData(referenceDesign);
    buffer.open(QIODevice::ReadOnly);
    DesignLoader(&scene).read(&buffer);
}

QString writeCsv(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("rows.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The header names match the placeholders of the design; the fields contain no commas, so they
    // are written unquoted, as UTF-8.
    file.write("sku,name,qty,lot\n");
    for (int i = 0; i < recordCount; ++i) {
        const Row r = rowAt(i);
        file.write(QStringLiteral("%1,%2,%3,%4\n").arg(r.sku, r.name, r.qty, r.lot).toUtf8());
    }
    return path;
}

void BM_MergedRunPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    DrawScene scene(nullptr);
    loadReference(scene);
    MergeSettings settings;
    settings.kind = MergeSettings::Kind::Csv;
    settings.csvPath = writeCsv(dir);
    MergeSession session;
    DataError error;
    // The CSV is opened once, outside the timed loop; only the merged print run itself is timed.
    if (!session.open(settings, PasswordPrompt(), &error))
        state.SkipWithError(qPrintable(error.toString()));
    MergeRun::Plan plan;
    plan.records = RecordRange().indexes(session.recordCount());
    QString message;
    for (auto _ : state) {
        if (MergeRun::writePdf(&scene, session, plan, dir.filePath("run.pdf"), {}, &message) !=
            MergeRun::Outcome::Written)
            state.SkipWithError(qPrintable(message));
    }
    // kIsRate divides by the elapsed time: two iterations of 10,000 labels in 8 seconds report
    // 2,500 labels per second.
    state.counters["labels_per_second"] =
        benchmark::Counter(double(recordCount) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_PreparedPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    DrawScene scene(nullptr);
    loadReference(scene);
    // The contents of every label, worked out beforehand.
    QVector<QStringList> labels;
    for (int i = 0; i < recordCount; ++i) {
        const Row r = rowAt(i);
        labels << QStringList{
            r.sku, QStringLiteral("https://example.com/p/%1?l=%2").arg(r.sku, r.lot), r.name,
            QStringLiteral("数量 %1").arg(r.qty.toInt(), 5, 10, QLatin1Char('0'))};
    }
    BarcodeItem *oned = nullptr;
    BarcodeItem *twod = nullptr;
    QList<GraphicsTextItem *> texts;
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder)) {
        if (auto *b = dynamic_cast<BarcodeItem *>(item))
            (b->getBarcodeType() == 20 ? oned : twod) = b;
        if (auto *t = dynamic_cast<GraphicsTextItem *>(item))
            texts << t;
    }
    // Ordered by their template values, so texts[0] holds "${name}" and texts[1] holds the
    // quantity.
    std::sort(texts.begin(), texts.end(), [](GraphicsTextItem *a, GraphicsTextItem *b) {
        return a->getValue() < b->getValue();
    });
    const LabelRenderer renderer(&scene);
    const SingleLabelLayout layout;
    LabelJob job;
    job.renderer = &renderer;
    job.layout = &layout;
    job.labelCount = recordCount;
    // Called with the label's index before that label is drawn; it only sets the four contents,
    // doing no merging.
    job.prepareLabel = [&](int i) {
        oned->setValue(labels[i][0]);
        twod->setValue(labels[i][1]);
        texts[0]->setValue(labels[i][2]); // "${name}" sorts before "数量 …"
        texts[1]->setValue(labels[i][3]);
    };
    QString message;
    for (auto _ : state) {
        if (!LabelFiles::writePdf(job, dir.filePath("prepared.pdf"), &message))
            state.SkipWithError(qPrintable(message));
    }
    state.counters["labels_per_second"] =
        benchmark::Counter(double(recordCount) * state.iterations(), benchmark::Counter::kIsRate);
}

// The merging alone: resolving the four contents of every record, without
// drawing.
void BM_ResolveOnly(benchmark::State &state)
{
    QTemporaryDir dir;
    MergeSettings settings;
    settings.kind = MergeSettings::Kind::Csv;
    settings.csvPath = writeCsv(dir);
    MergeSession session;
    DataError error;
    // The result of open is not checked, unlike in BM_MergedRunPdf.
    session.open(settings, PasswordPrompt(), &error);
    const QStringList contents = {"${sku}", "https://example.com/p/${sku}?l=${lot}", "${name}",
                                  "数量 ${qty:%05d}"};
    for (auto _ : state) {
        for (int i = 0; i < recordCount; ++i) {
            MergeRecord record;
            session.record(i, 0, 1, i + 1, &record, &error);
            for (const QString &content : contents)
                benchmark::DoNotOptimize(MergeTemplate::cached(content).resolve(record));
        }
    }
}

// Two iterations, each writing a PDF of 10,000 pages.
BENCHMARK(BM_MergedRunPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PreparedPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ResolveOnly)->Unit(benchmark::kMillisecond);

} // namespace
