#pragma once

#include <QStringList>

class QGraphicsScene;
struct MergeRecord;

// The check a single label gets before it is printed or exported: the same
// barcode check record runs make, for the contents as the label stands.
namespace LabelCheck
{

// One line per problem, "一维条码 "ABC": reason"; empty when every barcode
// of the label (contents merged with `record`, as typed when null) can be
// encoded.
QStringList problems(QGraphicsScene *scene, const MergeRecord *record = nullptr);

} // namespace LabelCheck
