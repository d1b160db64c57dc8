#pragma once

#include "data/mergesession.h"

#include <QVector>

#include <functional>

class QGraphicsItem;
class QGraphicsScene;

// A record that cannot be printed as it is: which record, which item, why.
struct RecordProblem {
    int recordIndex = 0; // 0-based
    QString item;
    QString message;
    // Prints, but likely to scan badly (sizes, quiet zones): reported, but
    // no reason to refuse the record.
    bool warning = false;
    // "record 12, 一维条码 "${sku}": …"
    QString toString() const;
};

// How much a record check looks at.
struct CheckOptions {
    // Besides what stops a record from printing, what prints wrong: text
    // that does not fit its box, rows with more columns than the header,
    // barcodes outside their size limits (warnings).
    bool full = false;
    int dotsPerInch = 0; // the output's resolution for the barcodes' dots; 0 unknown
};

// Reports progress; returning false stops the work.
using MergeProgress = std::function<bool(int done, int total)>;

namespace MergeCheck
{

// The names the design's contents use that the source, the counters and the
// built-in names do not know (defaults excepted), sorted.
QStringList unknownNames(QGraphicsScene *scene, const MergeSession &session);

// What is wrong with the label merged with `record` (contents as typed when
// null): modifiers that cannot take a value, unknown names, barcodes whose
// merged content their symbology rejects.
QVector<RecordProblem> checkRecord(QGraphicsScene *scene, const MergeRecord *record,
                                   int recordIndex, const CheckOptions &options = {});

// Checks the label merged with each record in turn; the label on screen
// keeps the record it shows. Records that cannot be read are problems too.
// False when `progress` stopped the check.
bool checkRecords(QGraphicsScene *scene, const MergeSession &session, const QVector<int> &records,
                  QVector<RecordProblem> *problems, const MergeProgress &progress = {},
                  const CheckOptions &options = {});

// Each problem once, in the order first found, with the records it affects:
// "records 1–100000, 文本 "${x}": unknown field x"; a warning's line starts
// with "warning: ".
QStringList grouped(const QVector<RecordProblem> &problems);

// The text and barcode items of a scene whose contents merging can change,
// groups included, topmost first.
QList<QGraphicsItem *> mergeableItems(QGraphicsScene *scene);
// The typed content of a text or barcode item; empty for other items.
QString typedContent(const QGraphicsItem *item);
// How an item is named in reports: its kind and its typed content.
QString describeItem(const QGraphicsItem *item);

} // namespace MergeCheck
