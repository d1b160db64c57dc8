#include "items/mergecheck.h"

#include "data/mergetemplate.h"
#include "items/barcodeitem.h"
#include "items/graphicstextitem.h"

#include <QCoreApplication>
#include <QGraphicsScene>

QString RecordProblem::toString() const
{
    return QCoreApplication::translate("MergeCheck", "record %1, %2: %3")
        .arg(recordIndex + 1)
        .arg(item, message);
}

namespace MergeCheck
{

QList<QGraphicsItem *> mergeableItems(QGraphicsScene *scene)
{
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        if (dynamic_cast<BarcodeItem *>(item) || dynamic_cast<GraphicsTextItem *>(item))
            result << item;
    }
    return result;
}

QString typedContent(const QGraphicsItem *item)
{
    if (const auto *barcode = dynamic_cast<const BarcodeItem *>(item))
        return barcode->getValue();
    if (const auto *text = dynamic_cast<const GraphicsTextItem *>(item))
        return text->getValue();
    return QString();
}

QString describeItem(const QGraphicsItem *item)
{
    QString kind = QCoreApplication::translate("MergeCheck", "文本");
    if (const auto *barcode = dynamic_cast<const BarcodeItem *>(item)) {
        switch (barcode->barcodeKind()) {
        case BarcodeItemKind::Oned:
            kind = QCoreApplication::translate("MergeCheck", "一维条码");
            break;
        case BarcodeItemKind::Twod:
            kind = QCoreApplication::translate("MergeCheck", "二维条码");
            break;
        case BarcodeItemKind::Jp:
            kind = QCoreApplication::translate("MergeCheck", "商品条码");
            break;
        }
    }
    return QStringLiteral("%1 \"%2\"").arg(kind, typedContent(item));
}

QStringList unknownNames(QGraphicsScene *scene, const MergeSession &session)
{
    const MergeFields noFields;
    const MergeFields &fields = session.isOpen() ? session.fields() : noFields;
    QStringList unknown;
    for (QGraphicsItem *item : mergeableItems(scene)) {
        const QString content = typedContent(item);
        if (!MergeTemplate::mayNeedMerging(content))
            continue;
        for (const QString &name :
             MergeTemplate::cached(content).unknownNames(fields, session.settings().counters)) {
            if (!unknown.contains(name))
                unknown << name;
        }
    }
    unknown.sort();
    return unknown;
}

QVector<RecordProblem> checkRecord(QGraphicsScene *scene, const MergeRecord *record,
                                   int recordIndex)
{
    QVector<RecordProblem> problems;
    for (QGraphicsItem *item : mergeableItems(scene)) {
        const QString content = typedContent(item);
        QStringList messages;
        if (record && MergeTemplate::mayNeedMerging(content))
            MergeTemplate::cached(content).resolve(*record, &messages);
        if (const auto *barcode = dynamic_cast<const BarcodeItem *>(item)) {
            const QString error = barcode->encodeError(record);
            if (!error.isEmpty())
                messages << error;
        }
        for (const QString &message : qAsConst(messages))
            problems.append(RecordProblem{recordIndex, describeItem(item), message});
    }
    return problems;
}

bool checkRecords(QGraphicsScene *scene, const MergeSession &session, const QVector<int> &records,
                  QVector<RecordProblem> *problems, const MergeProgress &progress)
{
    for (int i = 0; i < records.size(); ++i) {
        if (progress && !progress(i, records.size()))
            return false;
        MergeRecord record;
        DataError error;
        if (!session.record(records.at(i), 0, 1, 1, &record, &error)) {
            problems->append(
                RecordProblem{records.at(i), session.source()->description(), error.toString()});
            continue;
        }
        *problems += checkRecord(scene, &record, records.at(i));
    }
    if (progress)
        progress(records.size(), records.size());
    return true;
}

} // namespace MergeCheck
