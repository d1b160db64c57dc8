#include "data/sqlsource.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace
{

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("marquetta-data-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString passwordFor(const SqlSettings &settings, const PasswordPrompt &prompt)
{
    if (!settings.passwordVariable.isEmpty()) {
        const QByteArray variable = settings.passwordVariable.toLocal8Bit();
        if (qEnvironmentVariableIsSet(variable.constData()))
            return qEnvironmentVariable(variable.constData());
    }
    return (settings.isServer() && prompt) ? prompt(settings) : QString();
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

bool SqlSource::open(const SqlSettings &settings, const PasswordPrompt &prompt, DataError *error)
{
    m_description = describe(settings);
    m_fieldNames.clear();
    m_rows.clear();
    *error = DataError{m_description, 0, 0, QString()};
    if (!QSqlDatabase::isDriverAvailable(settings.driver)) {
        error->message =
            QStringLiteral("the database driver %1 is not installed").arg(settings.driver);
        return false;
    }
    if (settings.table.isEmpty() && settings.query.trimmed().isEmpty()) {
        error->message = QStringLiteral("neither a table nor a query is given");
        return false;
    }
    const QString connection = nextConnectionName();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(settings.driver, connection);
        db.setDatabaseName(settings.database);
        if (settings.isServer()) {
            db.setHostName(settings.host);
            if (settings.port > 0)
                db.setPort(settings.port);
            db.setUserName(settings.user);
            db.setPassword(passwordFor(settings, prompt));
        } else {
            // Reading records must never create or change the database.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        }
        if (!db.open()) {
            // The driver's text may name the user and host, never the password.
            error->message = db.lastError().text();
        } else {
            const QString quoted =
                db.driver()->escapeIdentifier(settings.table, QSqlDriver::TableName);
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(statementFor(settings, quoted))) {
                error->message = query.lastError().text();
            } else {
                const QSqlRecord columns = query.record();
                for (int i = 0; i < columns.count(); ++i)
                    m_fieldNames << columns.fieldName(i);
                while (query.next()) {
                    QStringList values;
                    for (int i = 0; i < columns.count(); ++i)
                        values << query.value(i).toString();
                    m_rows.append(values);
                }
                ok = !query.lastError().isValid();
                if (!ok)
                    error->message = query.lastError().text();
            }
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
