#pragma once

#include "data/datasource.h"

#include <QVector>

#include <functional>

// Where database records come from. What is stored in a design: never the
// password, only the name of an environment variable that holds it.
struct SqlSettings {
    QString driver = QStringLiteral("QSQLITE");
    QString database; // SQLite: the file; servers: the database name
    QString host;
    int port = 0; // 0: the driver's default
    QString user;
    QString passwordVariable; // environment variable holding the password
    QString table;            // either a table ...
    QString query;            // ... or a SELECT statement

    bool operator==(const SqlSettings &o) const
    {
        return driver == o.driver && database == o.database && host == o.host && port == o.port &&
               user == o.user && passwordVariable == o.passwordVariable && table == o.table &&
               query == o.query;
    }
    bool isServer() const { return driver != QLatin1String("QSQLITE"); }
};

// Asked for the password of a server connection when the design names no
// environment variable or the variable is not set; an empty answer connects
// without one. The application asks through its dialog seam.
using PasswordPrompt = std::function<QString(const SqlSettings &)>;

// The rows of a table or a SELECT through Qt SQL. The result is fetched once
// when the source opens; the connection is closed again right after.
class SqlSource : public DataSource
{
public:
    bool open(const SqlSettings &settings, const PasswordPrompt &prompt, DataError *error);

    QStringList fieldNames() const override { return m_fieldNames; }
    int recordCount() const override { return m_rows.size(); }
    bool record(int index, QStringList *values, DataError *error) override;
    QString description() const override { return m_description; }

    // The statement run for `settings`: the query as given, or every column
    // of the table with its name quoted by the driver.
    static QString statementFor(const SqlSettings &settings, const QString &quotedTable);

private:
    QStringList m_fieldNames;
    QVector<QStringList> m_rows;
    QString m_description;
};
