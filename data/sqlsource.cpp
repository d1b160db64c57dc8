#include "data/sqlsource.h"

#include "data/readonlyquery.h"
#include "data/regularfile.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

namespace
{

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("marquetta-data-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A server is connected to only with the user's consent; a file must be a
// regular file, so that a pipe in its place cannot hang the reader.
bool mayConnect(const SqlSettings &settings, const SourceAccess &access, QString *message)
{
    if (!settings.isServer())
        return RegularFile::check(settings.database, message);
    if (!access.consent) {
        *message = QStringLiteral("connecting to a database server named by a design needs the "
                                  "user's consent");
        return false;
    }
    return access.consent(settings, message);
}

QString describe(const SqlSettings &settings)
{
    QString where = settings.database;
    if (settings.isServer()) {
        where = QStringLiteral("%1 %2@%3/%4")
                    .arg(settings.driver, settings.user, settings.host, settings.database);
    }
    return settings.table.isEmpty() ? where : where + QStringLiteral(" (%1)").arg(settings.table);
}

} // namespace

QString SqlSource::statementFor(const SqlSettings &settings, const QString &quotedTable)
{
    return settings.query.trimmed().isEmpty() ? QStringLiteral("SELECT * FROM %1").arg(quotedTable)
                                              : settings.query;
}

bool SqlSource::open(const SqlSettings &settings, const SourceAccess &access, DataError *error)
{
    m_description = describe(settings);
    m_fieldNames.clear();
    m_rows.clear();
    *error = DataError{m_description, 0, 0, QString()};
    if (!ReadOnlyQuery::isSupported(settings.driver)) {
        error->message = QStringLiteral("the database driver %1 is not supported (use QSQLITE or "
                                        "QPSQL)")
                             .arg(settings.driver);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(settings.driver)) {
        error->message =
            QStringLiteral("the database driver %1 is not installed").arg(settings.driver);
        return false;
    }
    if (settings.table.isEmpty() && settings.query.trimmed().isEmpty()) {
        error->message = QStringLiteral("neither a table nor a query is given");
        return false;
    }
    if (!mayConnect(settings, access, &error->message))
        return false;
    const QString connection = nextConnectionName();
    bool ok = false;
    QString password;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(settings.driver, connection);
        db.setDatabaseName(settings.database);
        if (settings.isServer()) {
            db.setHostName(settings.host);
            if (settings.port > 0)
                db.setPort(settings.port);
            db.setUserName(settings.user);
            password = access.password ? access.password(settings) : QString();
            db.setPassword(password);
        }
        // Reading records must never create or change the database.
        db.setConnectOptions(ReadOnlyQuery::connectOptions(settings.driver));
        const bool connected = db.open();
        if (settings.isServer() && access.outcome)
            access.outcome(settings, password, connected);
        if (!connected) {
            // The driver's text may name the user and host, never the password.
            error->message = db.lastError().text();
        } else {
            const QString quoted =
                db.driver()->escapeIdentifier(settings.table, QSqlDriver::TableName);
            ok = ReadOnlyQuery::fetch(db, statementFor(settings, quoted), &m_fieldNames, &m_rows,
                                      &error->message);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool SqlSource::record(int index, QStringList *values, DataError *error)
{
    if (index < 0 || index >= m_rows.size()) {
        *error =
            DataError{m_description, 0, 0, QStringLiteral("there is no record %1").arg(index + 1)};
        return false;
    }
    *values = m_rows.at(index);
    return true;
}
