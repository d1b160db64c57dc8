#include "data/mergesettings.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace
{

QString delimiterName(char delimiter)
{
    switch (delimiter) {
    case ',':
        return QStringLiteral("comma");
    case ';':
        return QStringLiteral("semicolon");
    case '\t':
        return QStringLiteral("tab");
    default:
        return QStringLiteral("auto");
    }
}

char delimiterFromName(const QStringRef &name)
{
    if (name == QLatin1String("comma"))
        return ',';
    if (name == QLatin1String("semicolon"))
        return ';';
    if (name == QLatin1String("tab"))
        return '\t';
    return 0;
}

QString encodingName(CsvOptions::Encoding encoding)
{
    switch (encoding) {
    case CsvOptions::Encoding::Utf8:
        return QStringLiteral("utf-8");
    case CsvOptions::Encoding::Gb18030:
        return QStringLiteral("gb18030");
    case CsvOptions::Encoding::Auto:
        break;
    }
    return QStringLiteral("auto");
}

CsvOptions::Encoding encodingFromName(const QStringRef &name)
{
    if (name == QLatin1String("utf-8"))
        return CsvOptions::Encoding::Utf8;
    if (name == QLatin1String("gb18030"))
        return CsvOptions::Encoding::Gb18030;
    return CsvOptions::Encoding::Auto;
}

QString storedPath(const QString &path, const QString &designPath)
{
    if (designPath.isEmpty() || path.isEmpty())
        return path;
    const QDir designDir = QFileInfo(designPath).absoluteDir();
    const QString relative = designDir.relativeFilePath(path);
    return relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative) ? path
                                                                                      : relative;
}

QString readPath(const QString &stored, const QString &designPath)
{
    if (stored.isEmpty() || QDir::isAbsolutePath(stored))
        return stored;
    const QDir base = designPath.isEmpty() ? QDir::current() : QFileInfo(designPath).absoluteDir();
    return QDir::cleanPath(base.absoluteFilePath(stored));
}

void writeCounter(QXmlStreamWriter &xml, const MergeCounter &counter)
{
    xml.writeStartElement(QStringLiteral("counter"));
    xml.writeAttribute(QStringLiteral("name"), counter.name);
    xml.writeAttribute(QStringLiteral("start"), QString::number(counter.start));
    xml.writeAttribute(QStringLiteral("step"), QString::number(counter.step));
    xml.writeAttribute(QStringLiteral("digits"), QString::number(counter.digits));
    xml.writeAttribute(QStringLiteral("prefix"), counter.prefix);
    xml.writeAttribute(QStringLiteral("suffix"), counter.suffix);
    xml.writeAttribute(QStringLiteral("advance"), MergeCounter::advanceName(counter.advance));
    xml.writeEndElement();
}

MergeCounter readCounter(const QXmlStreamAttributes &a)
{
    MergeCounter counter;
    counter.name = a.value(QStringLiteral("name")).toString().trimmed();
    bool ok = false;
    const qint64 start = a.value(QStringLiteral("start")).toLongLong(&ok);
    counter.start = ok ? start : 1;
    const qint64 step = a.value(QStringLiteral("step")).toLongLong(&ok);
    counter.step = ok ? step : 1;
    // A width beyond what a label can show is a damaged file, not a wish.
    counter.digits = qBound(0, a.value(QStringLiteral("digits")).toInt(), 64);
    counter.prefix = a.value(QStringLiteral("prefix")).toString();
    counter.suffix = a.value(QStringLiteral("suffix")).toString();
    counter.advance = MergeCounter::advanceFromName(a.value(QStringLiteral("advance")).toString());
    return counter;
}

} // namespace

std::unique_ptr<DataSource> MergeSettings::openSource(const SourceAccess &access,
                                                      DataError *error) const
{
    if (kind == Kind::Csv) {
        auto source = std::make_unique<CsvSource>();
        if (source->open(csvPath, csv, error))
            return source;
    } else if (kind == Kind::Sql) {
        auto source = std::make_unique<SqlSource>();
        if (source->open(sql, access, error))
            return source;
    } else {
        *error = DataError{QString(), 0, 0, QStringLiteral("the design has no data source")};
    }
    return nullptr;
}

namespace MergeSettingsXml
{

const char *const elementName = "merge";

void write(QXmlStreamWriter &xml, const MergeSettings &settings, const QString &designPath)
{
    xml.writeStartElement(QString::fromLatin1(elementName));
    if (settings.kind == MergeSettings::Kind::Csv) {
        xml.writeStartElement(QStringLiteral("csv"));
        xml.writeAttribute(QStringLiteral("path"), storedPath(settings.csvPath, designPath));
        xml.writeAttribute(QStringLiteral("delimiter"), delimiterName(settings.csv.delimiter));
        xml.writeAttribute(QStringLiteral("header"), settings.csv.headerRow ? "1" : "0");
        xml.writeAttribute(QStringLiteral("encoding"), encodingName(settings.csv.encoding));
        xml.writeEndElement();
    } else if (settings.kind == MergeSettings::Kind::Sql) {
        const SqlSettings &sql = settings.sql;
        xml.writeStartElement(QStringLiteral("sql"));
        xml.writeAttribute(QStringLiteral("driver"), sql.driver);
        xml.writeAttribute(QStringLiteral("database"),
                           sql.isServer() ? sql.database : storedPath(sql.database, designPath));
        xml.writeAttribute(QStringLiteral("host"), sql.host);
        xml.writeAttribute(QStringLiteral("port"), QString::number(sql.port));
        xml.writeAttribute(QStringLiteral("user"), sql.user);
        // The password itself is never written; only where to find it.
        xml.writeAttribute(QStringLiteral("password_env"), sql.passwordVariable);
        xml.writeAttribute(QStringLiteral("table"), sql.table);
        xml.writeAttribute(QStringLiteral("query"), sql.query);
        xml.writeEndElement();
    }
    for (const MergeCounter &counter : settings.counters)
        writeCounter(xml, counter);
    xml.writeEndElement();
}

MergeSettings read(QXmlStreamReader &xml, const QString &designPath)
{
    MergeSettings settings;
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("csv")) {
            settings.kind = MergeSettings::Kind::Csv;
            settings.csvPath = readPath(a.value(QStringLiteral("path")).toString(), designPath);
            settings.csv.delimiter = delimiterFromName(a.value(QStringLiteral("delimiter")));
            settings.csv.headerRow = a.value(QStringLiteral("header")) != QLatin1String("0");
            settings.csv.encoding = encodingFromName(a.value(QStringLiteral("encoding")));
        } else if (xml.name() == QLatin1String("sql")) {
            settings.kind = MergeSettings::Kind::Sql;
            SqlSettings &sql = settings.sql;
            sql.driver = a.value(QStringLiteral("driver")).toString();
            if (sql.driver.isEmpty())
                sql.driver = QStringLiteral("QSQLITE");
            sql.database = a.value(QStringLiteral("database")).toString();
            if (!sql.isServer())
                sql.database = readPath(sql.database, designPath);
            sql.host = a.value(QStringLiteral("host")).toString();
            sql.port = a.value(QStringLiteral("port")).toInt();
            sql.user = a.value(QStringLiteral("user")).toString();
            sql.passwordVariable = a.value(QStringLiteral("password_env")).toString();
            sql.table = a.value(QStringLiteral("table")).toString();
            sql.query = a.value(QStringLiteral("query")).toString();
        } else if (xml.name() == QLatin1String("counter")) {
            const MergeCounter counter = readCounter(a);
            if (!counter.name.isEmpty())
                settings.counters.append(counter);
        }
        xml.skipCurrentElement();
    }
    return settings;
}

} // namespace MergeSettingsXml
