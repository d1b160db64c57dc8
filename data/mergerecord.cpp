#include "data/mergerecord.h"

#include "data/mergefieldlist.h"

MergeFields::MergeFields(const QStringList &names) : m_names(names)
{
    for (int i = names.size() - 1; i >= 0; --i)
        m_index.insert(names.at(i), i);
}

const QStringList &builtInFieldNames()
{
    static const QStringList builtIns = {QStringLiteral("RECORD"), QStringLiteral("COPY"),
                                         QStringLiteral("PAGE"), QStringLiteral("DATE"),
                                         QStringLiteral("TIME")};
    return builtIns;
}

bool isBuiltInFieldName(const QString &name)
{
    return builtInFieldNames().contains(name);
}

bool MergeRecord::lookUp(const QString &name, const QString &format, QString *value) const
{
    // Counters first: the user defined them for this design. Then the
    // source's columns, then the built-in names.
    for (const MergeCounter &counter : counters) {
        if (counter.name == name) {
            *value = counter.valueAt(recordIndex, copyIndex, copies);
            return true;
        }
    }
    const int column = fields ? fields->indexOf(name) : -1;
    if (column >= 0) {
        *value = column < values.size() ? values.at(column) : QString();
        return true;
    }
    if (name == QLatin1String("RECORD"))
        *value = QString::number(recordIndex + 1);
    else if (name == QLatin1String("COPY"))
        *value = QString::number(copyIndex + 1);
    else if (name == QLatin1String("PAGE"))
        *value = QString::number(page);
    else if (name == QLatin1String("DATE"))
        *value = time.date().toString(format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format);
    else if (name == QLatin1String("TIME"))
        *value = time.time().toString(format.isEmpty() ? QStringLiteral("HH:mm") : format);
    else
        return false;
    return true;
}
