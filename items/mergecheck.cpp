#include "items/mergecheck.h"

#include "data/mergetemplate.h"
#include "items/barcodeitem.h"
#include "items/graphicstextitem.h"
#include "items/labelcheck.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QHash>

#include <algorithm>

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
    QString kind = QCoreApplication::translate("MergeCheck", "Text");
    if (const auto *barcode = dynamic_cast<const BarcodeItem *>(item)) {
        switch (barcode->barcodeKind()) {
        case BarcodeItemKind::Oned:
            kind = QCoreApplication::translate("MergeCheck", "1D barcode");
            break;
        case BarcodeItemKind::Twod:
            kind = QCoreApplication::translate("MergeCheck", "2D barcode");
            break;
        case BarcodeItemKind::Jp:
            kind = QCoreApplication::translate("MergeCheck", "product barcode");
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
                                   int recordIndex, const CheckOptions &options)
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
        if (options.full) {
            if (const auto *text = dynamic_cast<const GraphicsTextItem *>(item)) {
                const QString overflow = LabelCheck::textOverflow(text, record);
                if (!overflow.isEmpty())
                    messages << overflow;
            }
        }
        for (const QString &message : qAsConst(messages))
            problems.append(RecordProblem{recordIndex, describeItem(item), message});
        const auto *barcode = dynamic_cast<const BarcodeItem *>(item);
        if (!options.full || !barcode)
            continue;
        for (const QString &line :
             LabelCheck::barcodeWarnings(barcode, record, options.dotsPerInch))
            problems.append(RecordProblem{recordIndex, describeItem(item), line, true});
    }
    return problems;
}

bool checkRecords(QGraphicsScene *scene, const MergeSession &session, const QVector<int> &records,
                  QVector<RecordProblem> *problems, const MergeProgress &progress,
                  const CheckOptions &options)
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
        if (options.full) {
            // Short rows are filled up with empty values; a value beyond the
            // header is a column of the row's own.
            const int header = session.source()->headerColumns();
            int used = record.values.size();
            while (used > header && record.values.at(used - 1).isEmpty())
                --used;
            if (used > header)
                problems->append(RecordProblem{
                    records.at(i), session.source()->description(),
                    QCoreApplication::translate("MergeCheck", "%n column(s), the header has %1",
                                                nullptr, used)
                        .arg(header)});
        }
        *problems += checkRecord(scene, &record, records.at(i), options);
    }
    if (progress)
        progress(records.size(), records.size());
    return true;
}

namespace
{

// "1–3, 7, 9–12" of sorted 0-based indexes, counted from 1.
QString rangesText(const QVector<int> &indexes)
{
    QStringList parts;
    for (int i = 0; i < indexes.size();) {
        int j = i;
        while (j + 1 < indexes.size() && indexes.at(j + 1) <= indexes.at(j) + 1)
            ++j;
        const int first = indexes.at(i) + 1;
        const int last = indexes.at(j) + 1;
        parts << (first == last ? QString::number(first)
                                : QStringLiteral("%1–%2").arg(first).arg(last));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QStringList grouped(const QVector<RecordProblem> &problems)
{
    struct Group {
        const RecordProblem *first;
        QVector<int> records;
    };
    QVector<Group> groups;
    QHash<QString, int> byKey;
    for (const RecordProblem &problem : problems) {
        const QString key = problem.item + QChar(0x1f) + problem.message +
                            (problem.warning ? QLatin1Char('w') : QLatin1Char('e'));
        auto found = byKey.find(key);
        if (found == byKey.end()) {
            found = byKey.insert(key, groups.size());
            groups.append(Group{&problem, {}});
        }
        QVector<int> &records = groups[found.value()].records;
        if (records.isEmpty() || records.last() != problem.recordIndex)
            records.append(problem.recordIndex);
    }
    QStringList lines;
    for (Group &group : groups) {
        std::sort(group.records.begin(), group.records.end());
        QString line;
        if (group.records.size() == 1) {
            line = group.first->toString();
        } else {
            line = QCoreApplication::translate("MergeCheck", "records %1, %2: %3")
                       .arg(rangesText(group.records), group.first->item, group.first->message);
        }
        lines << (group.first->warning ? QStringLiteral("warning: ") + line : line);
    }
    return lines;
}

} // namespace MergeCheck
