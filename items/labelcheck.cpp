#include "items/labelcheck.h"

#include "items/barcodeitem.h"
#include "items/mergecheck.h"

#include <QGraphicsScene>

namespace LabelCheck
{

QStringList problems(QGraphicsScene *scene, const MergeRecord *record)
{
    QStringList lines;
    if (!scene)
        return lines;
    for (QGraphicsItem *item : MergeCheck::mergeableItems(scene)) {
        const auto *barcode = dynamic_cast<const BarcodeItem *>(item);
        if (!barcode)
            continue;
        const QString error = barcode->encodeError(record);
        if (!error.isEmpty())
            lines << QStringLiteral("%1: %2").arg(MergeCheck::describeItem(item), error);
    }
    return lines;
}

} // namespace LabelCheck
