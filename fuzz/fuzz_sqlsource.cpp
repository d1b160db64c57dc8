// libFuzzer harness for SQL source settings: the first byte chooses whether
// the rest is a --data address (postgresql://…, FILE?table=…, FILE?query=…)
// or the attributes of a design's "sql" element. The settings read are
// written back into a design and read again (they must stay the same), and
// a SQLite source's statement runs on a fixture database, which must come
// out byte for byte unchanged: a source only ever reads.
#include "data/datasourcetext.h"
#include "data/mergesettings.h"
#include "data/sourcetrust.h"
#include "data/sqlsource.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

namespace
{

QCoreApplication *application = nullptr;
QString folder;
QString fixture;
QByteArray fixtureHash;

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void makeFixture()
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(fixture);
        if (!db.open())
            abort();
        QSqlQuery query(db);
        for (const char *statement :
             {"CREATE TABLE parts (sku TEXT, name TEXT, qty INTEGER)",
              "INSERT INTO parts VALUES ('A-1', 'bolt', 250), ('B-2', '螺母', 500)",
              "CREATE TABLE customers (id INTEGER PRIMARY KEY, secret TEXT)",
              "INSERT INTO customers VALUES (1, 'keep me')"}) {
            if (!query.exec(QString::fromUtf8(statement)))
                abort();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    fixtureHash = hashOf(fixture);
}

QByteArray written(const MergeSettings &settings)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    MergeSettingsXml::write(xml, settings, folder + QStringLiteral("/design.xml"));
    xml.writeEndDocument();
    return bytes;
}

MergeSettings readBack(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement())
        return MergeSettings();
    return MergeSettingsXml::read(xml, folder + QStringLiteral("/design.xml"));
}

MergeSettings fromElement(const QByteArray &attributes)
{
    QByteArray element = "<merge><sql " + attributes + "/></merge>";
    QXmlStreamReader xml(element);
    if (!xml.readNextStartElement())
        return MergeSettings();
    return MergeSettingsXml::read(xml, folder + QStringLiteral("/design.xml"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(silenceMessages);
    application = new QCoreApplication(*argc, *argv);
    folder = QDir::temp().filePath(QStringLiteral("fuzz-sqlsource-%1").arg(getpid()));
    QDir().mkpath(folder);
    fixture = folder + QStringLiteral("/fixture.sqlite");
    QFile::remove(fixture);
    makeFixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    MergeSettings settings;
    if (data[0] & 1) {
        settings = fromElement(rest);
    } else {
        QString error;
        const bool parsed = DataSourceText::parse(QString::fromUtf8(rest), &settings, &error);
        if (!parsed && error.isEmpty())
            abort(); // a refusal must say why
        if (!parsed)
            return 0;
    }
    if (settings.kind != MergeSettings::Kind::Sql)
        return 0;
    // Never a password in what was read; identities and notices for any
    // settings.
    SourceTrust::identity(settings.sql);
    SourceTrust::ignoredPasswordNotice(settings.sql);

    // Written and read back once, the settings are at rest.
    const MergeSettings once = readBack(written(settings));
    const MergeSettings twice = readBack(written(once));
    if (once != twice)
        abort();

    if (settings.sql.isServer())
        return 0; // servers need consent, which the harness never gives
    SqlSettings sql = settings.sql;
    sql.database = fixture;
    SqlSource source;
    DataError error;
    if (!source.open(sql, SourceAccess(), &error) && error.message.isEmpty())
        abort();
    if (hashOf(fixture) != fixtureHash)
        abort(); // the statement changed the database
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (left != QStringList{QStringLiteral("fixture.sqlite")})
        abort(); // VACUUM INTO or ATTACH made a file
    return 0;
}
