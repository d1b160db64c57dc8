#pragma once

#include "data/mergesettings.h"

#include <QString>

// The data source a user names in one line of text, as the command line's
// --data takes it:
//   rows.csv                                   a CSV or TSV file
//   parts.sqlite?table=parts                   a SQLite file (told by its
//   parts.db?query=SELECT sku FROM parts        header, whatever its name)
//   postgresql://user@host:5432/db?table=parts  a PostgreSQL server
//   postgresql://user@host/db?query=SELECT…
// Query values are URL-encoded where they hold '&', '#' or '%'. A password
// is never part of the text: it would show in process lists and shell
// histories.
namespace DataSourceText
{

// Fills `settings` (kind, path or SQL settings) from `text`, keeping its
// counters and CSV options for a CSV file; false with the reason.
bool parse(const QString &text, MergeSettings *settings, QString *error);

// Whether the file at `path` starts as a SQLite database does.
bool isSqliteFile(const QString &path);

} // namespace DataSourceText
