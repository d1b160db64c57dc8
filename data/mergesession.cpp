#include "data/mergesession.h"

#include <QRegularExpression>

bool MergeSession::open(const MergeSettings &settings, const SourceAccess &access, DataError *error)
{
    std::unique_ptr<DataSource> source = settings.openSource(access, error);
    if (!source)
        return false;
    adopt(std::move(source), settings);
    return true;
}

void MergeSession::adopt(std::unique_ptr<DataSource> source, const MergeSettings &settings)
{
    m_settings = settings;
    m_source = std::move(source);
    m_fields.reset(new MergeFields(m_source ? m_source->fieldNames() : QStringList()));
    m_time = QDateTime::currentDateTime();
}

bool MergeSession::record(int recordIndex, int copyIndex, int copies, int page, MergeRecord *record,
                          DataError *error) const
{
    record->fields = m_fields;
    record->recordIndex = recordIndex;
    record->copyIndex = copyIndex;
    record->copies = copies;
    record->page = page;
    record->time = m_time;
    record->counters = m_settings.counters;
    if (!m_source) {
        record->values.clear();
        return true;
    }
    return m_source->record(recordIndex, &record->values, error);
}

bool RecordRange::parse(const QString &text, RecordRange *range)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d*)\\s*(-?)\\s*(\\d*)\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(3).isEmpty()))
        return false;
    bool ok = true;
    RecordRange parsed;
    if (!m.captured(1).isEmpty())
        parsed.first = m.captured(1).toInt(&ok);
    if (!ok || parsed.first < 1)
        return false;
    if (m.captured(2).isEmpty()) {
        parsed.last = parsed.first;
    } else if (!m.captured(3).isEmpty()) {
        parsed.last = m.captured(3).toInt(&ok);
        if (!ok || parsed.last < parsed.first)
            return false;
    }
    *range = parsed;
    return true;
}

QVector<int> RecordRange::indexes(int count) const
{
    QVector<int> result;
    const int end = last < 0 ? count : std::min(last, count);
    for (int n = first; n <= end; ++n)
        result.append(n - 1);
    return result;
}
