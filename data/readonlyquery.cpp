#include "data/readonlyquery.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace ReadOnlyQuery
{
namespace
{

const char sqliteDriver[] = "QSQLITE";
const char postgresDriver[] = "QPSQL";
const Oid postgresBoolean = 16;

// The native handle behind a Qt SQL object, when it has the type named.
template <typename Handle> Handle nativeHandle(const QVariant &variant, const char *typeName)
{
    if (!variant.isValid() || qstrcmp(variant.typeName(), typeName) != 0)
        return nullptr;
    return *static_cast<Handle const *>(variant.constData());
}

// Pragmas that only report. Those about one table or index take its name
// as their argument; the others set a value when given one.
bool isReportingPragma(const char *name, const char *argument)
{
    static const char *const aboutObject[] = {
        "table_info", "table_xinfo", "table_list",       "index_list",
        "index_info", "index_xinfo", "foreign_key_list",
    };
    static const char *const reportingWithoutValue[] = {
        "encoding",     "collation_list", "function_list", "pragma_list",
        "user_version", "schema_version", "page_size",     "page_count",
    };
    if (!name)
        return false;
    for (const char *allowed : aboutObject) {
        if (sqlite3_stricmp(name, allowed) == 0)
            return true;
    }
    for (const char *allowed : reportingWithoutValue) {
        if (sqlite3_stricmp(name, allowed) == 0)
            return argument == nullptr;
    }
    return false;
}

// SQLite asks this for every action a statement would take, while the
// statement is prepared; anything but reading makes the preparation fail.
int authorizeReading(void *, int action, const char *first, const char *second, const char *,
                     const char *)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // load_extension would run code from any file; first is unused here,
        // the function's name is the second argument.
        return second && sqlite3_stricmp(second, "load_extension") == 0 ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_PRAGMA:
        return isReportingPragma(first, second) ? SQLITE_OK : SQLITE_DENY;
    default:
        // Writing, schema changes, ATTACH and DETACH, transactions and
        // everything SQLite may add later.
        return SQLITE_DENY;
    }
}

bool fetchSqlite(QSqlDatabase &db, const QString &statement, QStringList *fieldNames,
                 QVector<QStringList> *rows, QString *message)
{
    sqlite3 *handle = nativeHandle<sqlite3 *>(db.driver()->handle(), "sqlite3*");
    if (!handle) {
        *message = QStringLiteral("the SQLite connection cannot be held to reading");
        return false;
    }
    sqlite3_set_authorizer(handle, authorizeReading, nullptr);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        *message = query.lastError().text();
        return false;
    }
    // VACUUM asks the authorizer nothing, yet writes a whole copy of the
    // database with VACUUM INTO; SQLite itself tells whether a prepared
    // statement writes.
    auto *prepared = nativeHandle<sqlite3_stmt *>(query.result()->handle(), "sqlite3_stmt*");
    if (!prepared || !sqlite3_stmt_readonly(prepared)) {
        *message = QStringLiteral("the query does not only read; only reading is allowed");
        return false;
    }
    if (!query.exec()) {
        *message = query.lastError().text();
        return false;
    }
    const QSqlRecord columns = query.record();
    for (int i = 0; i < columns.count(); ++i)
        fieldNames->append(columns.fieldName(i));
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < columns.count(); ++i)
            values << query.value(i).toString();
        rows->append(values);
    }
    if (query.lastError().isValid()) {
        *message = query.lastError().text();
        return false;
    }
    return true;
}

struct ResultDeleter {
    void operator()(PGresult *result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

QString postgresError(PGconn *connection, const PGresult *result)
{
    const char *text = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    return QString::fromUtf8(text).trimmed();
}

QString postgresValue(const PGresult *result, int row, int column)
{
    if (PQgetisnull(result, row, column))
        return QString();
    const char *text = PQgetvalue(result, row, column);
    // As the toolkit's driver gave booleans, which designs already compare.
    if (PQftype(result, column) == postgresBoolean)
        return QLatin1String(text[0] == 't' ? "true" : "false");
    return QString::fromUtf8(text, PQgetlength(result, row, column));
}

bool fetchPostgres(QSqlDatabase &db, const QString &statement, QStringList *fieldNames,
                   QVector<QStringList> *rows, QString *message)
{
    PGconn *connection = nativeHandle<PGconn *>(db.driver()->handle(), "PGconn*");
    if (!connection) {
        *message = QStringLiteral("the PostgreSQL connection cannot be held to reading");
        return false;
    }
    // The session was asked to be read-only when it connected; a server
    // that did not take the option is not used.
    Result setting(PQexec(connection, "SHOW default_transaction_read_only"));
    if (PQresultStatus(setting.get()) != PGRES_TUPLES_OK || PQntuples(setting.get()) != 1 ||
        qstrcmp(PQgetvalue(setting.get(), 0, 0), "on") != 0) {
        *message = QStringLiteral("the server session could not be made read-only");
        return false;
    }
    // A prepared statement takes exactly one statement: "SELECT ...; DROP
    // ..." is refused by the server before anything runs. The toolkit's own
    // preparation would send the text through the simple protocol, which
    // runs every statement in it.
    const QByteArray text = statement.toUtf8();
    Result prepared(PQprepare(connection, "", text.constData(), 0, nullptr));
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
        *message = postgresError(connection, prepared.get());
        return false;
    }
    Result result(PQexecPrepared(connection, "", 0, nullptr, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        *message = PQresultStatus(result.get()) == PGRES_COMMAND_OK
                       ? QStringLiteral("the query returns no rows")
                       : postgresError(connection, result.get());
        return false;
    }
    const int columns = PQnfields(result.get());
    for (int i = 0; i < columns; ++i)
        fieldNames->append(QString::fromUtf8(PQfname(result.get(), i)));
    const int count = PQntuples(result.get());
    rows->reserve(count);
    for (int row = 0; row < count; ++row) {
        QStringList values;
        for (int column = 0; column < columns; ++column)
            values << postgresValue(result.get(), row, column);
        rows->append(values);
    }
    return true;
}

} // namespace

bool isSupported(const QString &driver)
{
    return driver == QLatin1String(sqliteDriver) || driver == QLatin1String(postgresDriver);
}

QString connectOptions(const QString &driver)
{
    if (driver == QLatin1String(sqliteDriver))
        return QStringLiteral("QSQLITE_OPEN_READONLY");
    // Every transaction of the session, also the implicit one of a single
    // statement, starts read-only.
    return QStringLiteral("connect_timeout=15 options='-c default_transaction_read_only=on'");
}

bool fetch(QSqlDatabase &db, const QString &statement, QStringList *fieldNames,
           QVector<QStringList> *rows, QString *message)
{
    fieldNames->clear();
    rows->clear();
    const QString driver = db.driverName();
    if (driver == QLatin1String(sqliteDriver))
        return fetchSqlite(db, statement, fieldNames, rows, message);
    if (driver == QLatin1String(postgresDriver))
        return fetchPostgres(db, statement, fieldNames, rows, message);
    *message = QStringLiteral("the database driver %1 is not supported").arg(driver);
    return false;
}

} // namespace ReadOnlyQuery
