#include "items/recordverification.h"

#include "data/mergetemplate.h"
#include "items/barcodeitem.h"
#include "items/labelmerge.h"
#include "verify/barcodeverifier.h"

#include <QCoreApplication>
#include <QGraphicsScene>

#include <algorithm>

namespace RecordVerification
{
namespace
{

const int keptExamples = 5;

QString tr(const char *text)
{
    return QCoreApplication::translate("RecordVerification", text);
}

QList<BarcodeItem *> barcodesOf(QGraphicsScene *scene)
{
    QList<BarcodeItem *> barcodes;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        if (auto *barcode = dynamic_cast<BarcodeItem *>(item))
            barcodes << barcode;
    }
    return barcodes;
}

// A field the record cannot fill is a problem even when the typed text
// happens to encode.
QString mergeProblem(const BarcodeItem &barcode, const MergeRecord &record)
{
    QStringList problems;
    for (const QString &content : {barcode.value, barcode.primary}) {
        if (MergeTemplate::mayNeedMerging(content))
            MergeTemplate::cached(content).resolve(record, &problems);
    }
    return problems.join(QStringLiteral("; "));
}

void note(ItemFindings &findings, int recordIndex, const Verification::Result &result,
          const QString &problem)
{
    if (problem.isEmpty()) {
        if (findings.failedRecords == 0)
            findings.shown = result;
        return;
    }
    if (findings.failedRecords == 0) {
        findings.shown = result;
        findings.problem = problem;
    }
    ++findings.failedRecords;
    if (findings.failedExamples.size() < keptExamples)
        findings.failedExamples << recordIndex;
}

} // namespace

QString problemOf(const Verification::Result &result)
{
    if (!result.acceptable())
        return Verification::outcomeText(result);
    if (result.contrast.grade == Verification::Grade::F)
        return Verification::contrastText(result.contrast);
    return QString();
}

Summary verify(QGraphicsScene *scene, const MergeSession *session, const MergeProgress &progress)
{
    Summary summary;
    if (!scene)
        return summary;
    const QList<BarcodeItem *> barcodes = barcodesOf(scene);
    for (BarcodeItem *barcode : barcodes)
        summary.items.append(
            ItemFindings{barcode, MergeCheck::describeItem(barcode), 0, {}, {}, {}});
    summary.recordCount = session && session->isOpen() ? session->recordCount() : 0;
    summary.perRecord = summary.recordCount > 0;
    if (!summary.perRecord) {
        const MergeRecord *shown = LabelMerge::recordShown(scene);
        for (int i = 0; i < barcodes.size(); ++i) {
            const auto result = Verification::verifyBarcode(barcodes.at(i)->mergedSettings(shown),
                                                            barcodes.at(i)->barcodeKind());
            note(summary.items[i], 0, result, problemOf(result));
        }
        if (std::any_of(summary.items.cbegin(), summary.items.cend(),
                        [](const ItemFindings &f) { return f.failedRecords > 0; }))
            summary.failedRecords << 0;
        summary.recordsChecked = barcodes.isEmpty() ? 0 : 1;
        return summary;
    }
    for (int index = 0; index < summary.recordCount && !barcodes.isEmpty(); ++index) {
        if (progress && !progress(index, summary.recordCount)) {
            summary.cancelled = true;
            return summary;
        }
        MergeRecord record;
        DataError error;
        if (!session->record(index, 0, 1, 1, &record, &error)) {
            summary.sourceProblems << tr("record %1: %2").arg(index + 1).arg(error.toString());
            continue;
        }
        bool failed = false;
        for (int i = 0; i < barcodes.size(); ++i) {
            BarcodeItem *barcode = barcodes.at(i);
            const auto result = Verification::verifyBarcode(barcode->mergedSettings(&record),
                                                            barcode->barcodeKind());
            QString problem = mergeProblem(*barcode, record);
            if (problem.isEmpty())
                problem = problemOf(result);
            note(summary.items[i], index, result, problem);
            failed = failed || !problem.isEmpty();
        }
        if (failed)
            summary.failedRecords << index;
        ++summary.recordsChecked;
    }
    if (progress)
        progress(summary.recordCount, summary.recordCount);
    return summary;
}

} // namespace RecordVerification
