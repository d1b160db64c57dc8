#pragma once

#include "data/datasource.h"

#include <QVector>

#include <functional>

// Where database records come from. A design never holds a password; older
// designs name an environment variable for it (`password_env`), which is
// read and written back unchanged but never used: a design from elsewhere
// could name any variable and send its value to a server of its choice.
struct SqlSettings {
    QString driver = QStringLiteral("QSQLITE");
    QString database; // SQLite: the file; servers: the database name
    QString host;
    int port = 0; // 0: the driver's default
    QString user;
    QString passwordVariable; // kept from older designs, never used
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

// Asked for the password of a server connection; an empty answer connects
// without one. The window asks through its dialog seam, the command line
// reads the variable the user names with --db-password-env.
using PasswordPrompt = std::function<QString(const SqlSettings &)>;

// Asked before a server named by a design is connected to; false refuses,
// with the reason in `refusal`.
using SourceConsent = std::function<bool(const SqlSettings &, QString *refusal)>;

// Told whether the server took the password `password` gave for a
// connection: a password is remembered only once a server accepted it, and
// a remembered one the server refuses is forgotten.
using PasswordOutcome =
    std::function<void(const SqlSettings &, const QString &password, bool accepted)>;

// What connecting to a server needs from the user: consent, then the
// password. Without a consent function servers are refused; files
// (SQLite) need neither.
struct SourceAccess {
    SourceAccess(PasswordPrompt password = PasswordPrompt(),
                 SourceConsent consent = SourceConsent())
        : password(std::move(password)), consent(std::move(consent))
    {
    }
    PasswordPrompt password;
    SourceConsent consent;
    PasswordOutcome outcome;
};

// The rows of a table or a SELECT through Qt SQL. The result is fetched once
// when the source opens; the connection is closed again right after.
class SqlSource : public DataSource
{
public:
    // Reads every row through ReadOnlyQuery: a statement that could write,
    // or more than one statement, is refused.
    bool open(const SqlSettings &settings, const SourceAccess &access, DataError *error);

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
