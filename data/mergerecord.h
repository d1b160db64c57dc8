#pragma once

#include "data/mergecounter.h"

#include <QDateTime>
#include <QHash>
#include <QSharedPointer>
#include <QStringList>

// The field names of a source with a lookup by name; shared by every record
// of a run. With duplicate names the first column wins.
class MergeFields
{
public:
    explicit MergeFields(const QStringList &names = QStringList());
    const QStringList &names() const { return m_names; }
    int indexOf(const QString &name) const { return m_index.value(name, -1); }

private:
    QStringList m_names;
    QHash<QString, int> m_index;
};

// Everything a `${…}` can refer to for one label: the record's values, the
// place of the label in the run, the counters and the time the run began.
struct MergeRecord {
    QSharedPointer<const MergeFields> fields;
    QStringList values;
    int recordIndex = 0; // 0-based; ${RECORD} shows it from 1
    int copyIndex = 0;   // 0-based; ${COPY} shows it from 1
    int copies = 1;
    int page = 1;
    QDateTime time;
    MergeCounters counters;

    // The value of a field, counter or built-in name; false when the name
    // is none of them. `format` is the date/time pattern for DATE and TIME.
    bool lookUp(const QString &name, const QString &format, QString *value) const;
};

// Names that are always known.
bool isBuiltInFieldName(const QString &name);
