#include "data/mergefieldlist.h"

#include "data/mergerecord.h"

namespace
{

QStringList csvColumns(const MergeSettings &settings, QString *problem)
{
    QVector<QStringList> rows;
    DataError error;
    if (!CsvSource::previewRows(settings.csvPath, settings.csv, 1, &rows, &error)) {
        *problem = error.toString();
        return QStringList();
    }
    if (rows.isEmpty())
        return QStringList();
    if (settings.csv.headerRow)
        return rows.first();
    QStringList generated;
    for (int n = 1; n <= rows.first().size(); ++n)
        generated << generatedFieldName(n);
    return generated;
}

} // namespace

MergeFieldList MergeFieldList::of(const MergeSettings &settings, const QStringList &openColumns)
{
    MergeFieldList list;
    if (!openColumns.isEmpty())
        list.columns = openColumns;
    else if (settings.kind == MergeSettings::Kind::Csv && !settings.csvPath.isEmpty())
        list.columns = csvColumns(settings, &list.problem);
    else if (settings.kind == MergeSettings::Kind::Sql)
        list.awaitsConnection = true;
    for (const MergeCounter &counter : settings.counters)
        list.counters << counter.name;
    list.builtIns = builtInFieldNames();
    return list;
}

QString MergeFieldList::fieldText(const QString &name)
{
    QString escaped;
    for (const QChar c : name) {
        if (c == QLatin1Char('$') || c == QLatin1Char(':') || c == QLatin1Char('}'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QStringLiteral("${") + escaped + QLatin1Char('}');
}
