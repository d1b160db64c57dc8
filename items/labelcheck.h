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

// One line per barcode that prints outside the limits of its symbology and
// application (barcode/symbollimits.h): X-dimension out of range, bars too
// low, a quiet zone cut by the label's edge or covered by another item, and,
// when `dotsPerInch` is known (> 0), a module under two printer dots. Such
// barcodes print, but are likely to scan badly.
QStringList warnings(QGraphicsScene *scene, const MergeRecord *record = nullptr,
                     int dotsPerInch = 0);

} // namespace LabelCheck

class BarcodeItem;
class GraphicsTextItem;

namespace LabelCheck
{

// The warnings of one barcode item, without its name; the quiet zones are
// checked when it is in a scene.
QStringList barcodeWarnings(const BarcodeItem *barcode, const MergeRecord *record, int dotsPerInch);

// Why the text of `text` merged with `record` (as typed when null) does not
// fit its box, with the size it needs; empty when it fits. Text is drawn
// centred and unclipped, so what does not fit runs over its neighbours.
QString textOverflow(const GraphicsTextItem *text, const MergeRecord *record);

} // namespace LabelCheck
