#pragma once

#include "data/mergerecord.h"
#include "data/mergesettings.h"

#include <QDateTime>

#include <memory>

// An opened data source with the settings of its design: hands out the
// record context of any label of a run. The time of ${DATE} and ${TIME} is
// taken once, when the session opens, so every label of a run agrees.
class MergeSession
{
public:
    bool open(const MergeSettings &settings, const SourceAccess &access, DataError *error);
    // A session over a source opened elsewhere (tests, previews).
    void adopt(std::unique_ptr<DataSource> source, const MergeSettings &settings);

    bool isOpen() const { return m_source != nullptr; }
    int recordCount() const { return m_source ? m_source->recordCount() : 0; }
    QStringList fieldNames() const { return m_fields ? m_fields->names() : QStringList(); }
    const MergeFields &fields() const { return *m_fields; }
    const MergeSettings &settings() const { return m_settings; }
    DataSource *source() const { return m_source.get(); }

    // The context of copy `copyIndex` (of `copies`) of record `recordIndex`,
    // printed on page `page`.
    bool record(int recordIndex, int copyIndex, int copies, int page, MergeRecord *record,
                DataError *error) const;

private:
    MergeSettings m_settings;
    std::unique_ptr<DataSource> m_source;
    QSharedPointer<const MergeFields> m_fields;
    QDateTime m_time;
};

// A 1-based inclusive range of records, as `--records 5-20` gives it.
struct RecordRange {
    int first = 1;
    int last = -1; // -1: to the end

    // Parses "7", "5-20", "5-" or "-20"; false for anything else.
    static bool parse(const QString &text, RecordRange *range);
    // The 0-based indexes of the records of a source with `count` records.
    QVector<int> indexes(int count) const;
};
