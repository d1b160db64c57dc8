#pragma once

#include "data/csvsource.h"
#include "data/mergecounter.h"
#include "data/sqlsource.h"

#include <memory>

class QXmlStreamReader;
class QXmlStreamWriter;

// The data merge of one design: where its records come from, how the file
// is read, and its counters. Stored in the design as an optional "merge"
// element; a design without one reads and writes as before.
struct MergeSettings {
    enum class Kind { None, Csv, Sql };

    Kind kind = Kind::None;
    QString csvPath; // absolute while in memory
    CsvOptions csv;
    SqlSettings sql;
    MergeCounters counters;

    bool isEmpty() const { return kind == Kind::None && counters.isEmpty(); }
    bool hasSource() const { return kind != Kind::None; }
    bool operator==(const MergeSettings &o) const
    {
        return kind == o.kind && csvPath == o.csvPath && csv == o.csv && sql == o.sql &&
               counters == o.counters;
    }
    bool operator!=(const MergeSettings &o) const { return !(*this == o); }

    // Opens the source the settings name; null with `error` filled when it
    // cannot be read.
    std::unique_ptr<DataSource> openSource(const SourceAccess &access, DataError *error) const;
};

namespace MergeSettingsXml
{

extern const char *const elementName; // "merge"

// Writes the "merge" element; a CSV path beside or below the design's
// folder is written relative to it, so that the two can move together.
// `designPath` may be empty (paths stay absolute).
void write(QXmlStreamWriter &xml, const MergeSettings &settings, const QString &designPath);
// Reads the "merge" element the reader stands on and leaves the reader
// after its end. Relative paths are taken from the design's folder.
MergeSettings read(QXmlStreamReader &xml, const QString &designPath);

} // namespace MergeSettingsXml
