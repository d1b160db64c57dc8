#pragma once

#include "items/mergecheck.h"
#include "verify/verification.h"

#include <QPointer>

class BarcodeItem;
class QGraphicsScene;

// Reading back every barcode of a label on every record of its data source,
// as the labels of a print run would carry them.
namespace RecordVerification
{

// What one barcode item gave over the records checked.
struct ItemFindings {
    QPointer<BarcodeItem> item;
    QString description; // kind and typed content, as reports name items
    int failedRecords = 0;
    QVector<int> failedExamples; // the first few failing records, 0-based
    // The result of the first failing record, or of the last record when
    // none failed; with its problem in words.
    Verification::Result shown;
    QString problem;
};

struct Summary {
    bool perRecord = false;      // false: the contents as the canvas shows them
    int recordCount = 0;         // records of the source
    int recordsChecked = 0;      // fewer when cancelled
    QVector<ItemFindings> items; // front to back, as films are written
    QVector<int> failedRecords;  // 0-based, in order
    QStringList sourceProblems;  // records that could not be read
    bool cancelled = false;

    bool allPassed() const { return failedRecords.isEmpty() && sourceProblems.isEmpty(); }
};

// The problem of a result in words; empty when it reads back as it should
// and its colours contrast enough.
QString problemOf(const Verification::Result &result);

// Verifies the barcodes of `scene` merged with each record of `session`;
// without a session, or one without records, the contents as the canvas
// shows them. `progress` is told of every record and may stop the work.
Summary verify(QGraphicsScene *scene, const MergeSession *session,
               const MergeProgress &progress = {});

} // namespace RecordVerification
