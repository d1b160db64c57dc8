#include "data/datasourcetext.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace DataSourceText
{
namespace
{

const char sqliteHeader[] = "SQLite format 3"; // followed by a NUL

bool isServerUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

// "?table=NAME" or "?query=SELECT…", exactly one of them; false with the
// reason for anything else.
bool takeTableOrQuery(const QUrlQuery &query, SqlSettings *sql, const QString &text, QString *error)
{
    sql->table = query.queryItemValue(QStringLiteral("table"), QUrl::FullyDecoded);
    sql->query = query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded);
    for (const auto &item : query.queryItems()) {
        if (item.first != QLatin1String("table") && item.first != QLatin1String("query")) {
            *error = QStringLiteral("'%1' is not known in '--data %2' (use ?table=NAME or "
                                    "?query=SELECT…)")
                         .arg(item.first, text);
            return false;
        }
    }
    if (sql->table.isEmpty() == sql->query.trimmed().isEmpty()) {
        *error = QStringLiteral("'--data %1' needs either ?table=NAME or ?query=SELECT… after "
                                "the database")
                     .arg(text);
        return false;
    }
    return true;
}

bool parseServer(const QString &text, MergeSettings *settings, QString *error)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid()) {
        *error =
            QStringLiteral("'--data %1' is not a valid address: %2").arg(text, url.errorString());
        return false;
    }
    if (!url.password().isEmpty()) {
        *error = QStringLiteral("'--data' does not take a password in the address, where it "
                                "would show in process lists; name a variable holding it with "
                                "--db-password-env");
        return false;
    }
    SqlSettings sql;
    sql.driver = QStringLiteral("QPSQL");
    sql.host = url.host();
    sql.port = url.port(0);
    sql.user = url.userName(QUrl::FullyDecoded);
    sql.database = url.path(QUrl::FullyDecoded).mid(1);
    if (sql.database.isEmpty()) {
        *error = QStringLiteral("'--data %1' names no database (postgresql://user@host/DATABASE)")
                     .arg(text);
        return false;
    }
    if (!takeTableOrQuery(QUrlQuery(url), &sql, text, error))
        return false;
    settings->kind = MergeSettings::Kind::Sql;
    settings->sql = sql;
    return true;
}

bool parseSqliteFile(const QString &path, const QString &query, const QString &text,
                     MergeSettings *settings, QString *error)
{
    SqlSettings sql;
    sql.driver = QStringLiteral("QSQLITE");
    sql.database = QFileInfo(path).absoluteFilePath();
    // The query part is taken as the one of a URL: '+' stays a plus.
    if (!takeTableOrQuery(QUrlQuery(query), &sql, text, error))
        return false;
    settings->kind = MergeSettings::Kind::Sql;
    settings->sql = sql;
    return true;
}

} // namespace

bool isSqliteFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.read(sizeof(sqliteHeader)) == QByteArray(sqliteHeader, sizeof(sqliteHeader));
}

bool parse(const QString &text, MergeSettings *settings, QString *error)
{
    if (isServerUrl(text))
        return parseServer(text, settings, error);
    // A file; a SQLite one names its table or query after a '?'.
    const int mark = text.lastIndexOf(QLatin1Char('?'));
    const bool whole = QFileInfo::exists(text) || mark < 0;
    const QString path = whole ? text : text.left(mark);
    if (isSqliteFile(path))
        return parseSqliteFile(path, whole ? QString() : text.mid(mark + 1), text, settings, error);
    if (!whole && QFileInfo::exists(path)) {
        *error = QStringLiteral("%1 is not a SQLite database, so it takes no '?%2'")
                     .arg(path, text.mid(mark + 1));
        return false;
    }
    if (settings->kind != MergeSettings::Kind::Csv)
        settings->csv = CsvOptions();
    settings->kind = MergeSettings::Kind::Csv;
    settings->csvPath = QFileInfo(text).absoluteFilePath();
    return true;
}

} // namespace DataSourceText
