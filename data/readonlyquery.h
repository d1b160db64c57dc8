#pragma once

#include <QStringList>
#include <QVector>

class QSqlDatabase;

// The statement of a design runs with the user's rights on the user's
// database, so it is held to reading: one statement, in a session that
// cannot write. What each driver needs for that lives here.
namespace ReadOnlyQuery
{

// The drivers a design may name; the others cannot be held to reading.
bool isSupported(const QString &driver);

// Connection options that make the session read-only from its start:
// SQLite opens the file read-only, PostgreSQL starts every transaction
// read-only. Also bounds the wait for a server that does not answer.
QString connectOptions(const QString &driver);

// Runs `statement` on the open connection `db` and fetches every row as
// text. Refuses a statement that could write or that holds more than one
// statement: on SQLite an authorizer on the connection allows reading only
// (no VACUUM INTO, ATTACH, load_extension or writing pragmas), on
// PostgreSQL the statement goes through the extended protocol, which takes
// one statement only, in a read-only transaction. False with `message`.
bool fetch(QSqlDatabase &db, const QString &statement, QStringList *fieldNames,
           QVector<QStringList> *rows, QString *message);

} // namespace ReadOnlyQuery
