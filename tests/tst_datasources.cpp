/*
 * Tests the CSV and SQL data sources: parsing, delimiter and encoding detection, header handling,
 * error positions, user overrides and random access for CSV; reading, faults, refusal of writing
 * statements, and refusal of pipes and folders for SQLite; and a scratch PostgreSQL server reached
 * through a password prompt and a consent check. Each source is opened with open, then read
 * through fieldNames, recordCount and record, and each failure is reported in a DataError.
 * sqliteFaults and sqliteReadsOnly reuse parts.sqlite, which sqlite() writes into the shared
 * temporary directory, so they depend on the slots running in the order they are declared. Several
 * cases require QSqlDatabase::connectionNames to be empty afterwards, so the sources must drop
 * their connections.
 */
#include "support/testmain.h"

#include "data/csvsource.h"
#include "data/sqlsource.h"
#include "support/scratchpostgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(CsvOptions)

namespace
{

using Rows = QVector<QStringList>;

// Writes `bytes` to `name` in `dir` and returns the full path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A short write also counts as failure; qFatal stops the whole run because every later check
    // would read a wrong fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

// Reads every record by index in order.
Rows allRecords(CsvSource &source)
{
    Rows rows;
    for (int i = 0; i < source.recordCount(); ++i) {
        QStringList values;
        DataError error;
        // A failing record becomes one "<error: ...>" value, so the comparison shows the error
        // text in place of the record instead of stopping at the first failure.
        if (!source.record(i, &values, &error))
            values = QStringList{QStringLiteral("<error: %1>").arg(error.toString())};
        rows << values;
    }
    return rows;
}

QByteArray gb18030(const QString &text)
{
    // Builds GB18030 fixture bytes from readable text.
    return QTextCodec::codecForName("GB18030")->fromUnicode(text);
}

} // namespace

class TestDataSources : public QObject
{
    Q_OBJECT

private slots:
    void csvFile_data();
    void csvFile();
    void csvFaults_data();
    void csvFaults();
    void csvOverrides();
    void csvRandomAccessMatchesSequential();
    void sqlite();
    void sqliteFaults();
    void sqliteReadsOnly_data();
    void sqliteReadsOnly();
    void pipesAndFoldersAreRefused_data();
    void pipesAndFoldersAreRefused();
    void postgresql();

private:
    QTemporaryDir m_dir;
};

void TestDataSources::csvFile_data()
{
    // The columns are: the file's bytes, the expected field names, the expected records and the
    // delimiter detection should find.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Rows>("records");
    QTest::addColumn<char>("delimiter");

    const QStringList abc{"a", "b", "c"};
    // A final line break is optional; a quoted field keeps its delimiter and turns a doubled quote
    // into one quote.
    QTest::newRow("plain, no final break") << QByteArray("a,b,c\n1,2,3\n4,5,6") << abc
                                           << Rows{{"1", "2", "3"}, {"4", "5", "6"}} << ',';
    QTest::newRow("quotes, embedded delimiter, doubled quote")
        << QByteArray("a,b,c\n\"x,y\",\"say \"\"hi\"\"\",3\n") << abc
        << Rows{{"x,y", "say \"hi\"", "3"}} << ',';
    // Line breaks inside quotes are kept exactly, CRLF included, while CRLF ends a record outside
    // quotes.
    QTest::newRow("embedded line breaks, CRLF")
        << QByteArray("a,b,c\r\n\"line 1\r\nline 2\",2,3\r\n4,\"\n\",6\r\n") << abc
        << Rows{{"line 1\r\nline 2", "2", "3"}, {"4", "\n", "6"}} << ',';
    // The BOM is not part of the first field name.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF名称,数量\n螺丝,5\n")
                                    << QStringList{"名称", "数量"} << Rows{{"螺丝", "5"}} << ',';
    QTest::newRow("UTF-8 without BOM") << QByteArray("名称,数量\n螺丝,5\n")
                                       << QStringList{"名称", "数量"} << Rows{{"螺丝", "5"}} << ',';
    QTest::newRow("GB18030 detected")
        << gb18030(QStringLiteral("名称,数量\n螺丝,5\n垫圈,12\n")) << QStringList{"名称", "数量"}
        << Rows{{"螺丝", "5"}, {"垫圈", "12"}} << ',';
    // The semicolon wins even though the field "1,5" holds a comma; likewise the tab wins over the
    // comma in "2, 3".
    QTest::newRow("semicolon detected")
        << QByteArray("a;b;c\n1,5;2;3\n") << abc << Rows{{"1,5", "2", "3"}} << ';';
    QTest::newRow("tab detected") << QByteArray("a\tb\tc\n1\t2, 3\t4\n") << abc
                                  << Rows{{"1", "2, 3", "4"}} << '\t';
    // Short rows are padded with empty fields, a longer row adds a generated name for its extra
    // column, and the blank line yields no record: three records in all.
    QTest::newRow("ragged rows read as empty fields")
        << QByteArray("a,b,c\n1\n1,2,3,4\n\n5,6\n") << QStringList{"a", "b", "c", "列4"}
        << Rows{{"1", "", "", ""}, {"1", "2", "3", "4"}, {"5", "6", "", ""}} << ',';
    // An empty file has no names and no records; its delimiter is not checked, see below.
    QTest::newRow("empty file") << QByteArray() << QStringList() << Rows() << ',';
    QTest::newRow("header only") << QByteArray("a,b,c\n") << abc << Rows() << ',';
    // Header names are trimmed, and blank ones are named by their position.
    QTest::newRow("blank header names generated")
        << QByteArray(" sku ,,\n1,2,3\n") << QStringList{"sku", "列2", "列3"}
        << Rows{{"1", "2", "3"}} << ',';
}

void TestDataSources::csvFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(Rows, records);
    QFETCH(char, delimiter);

    CsvSource source;
    DataError error;
    const QString path = writeFile(m_dir, QStringLiteral("table.csv"), bytes);
    QVERIFY2(source.open(path, CsvOptions(), &error), qPrintable(error.toString()));
    QCOMPARE(source.fieldNames(), names);
    QCOMPARE(source.recordCount(), records.size());
    QCOMPARE(allRecords(source), records);
    // Only a non-empty file gives detection anything to look at.
    if (!bytes.isEmpty())
        QCOMPARE(source.delimiter(), delimiter);
}

void TestDataSources::csvFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CsvOptions>("options");
    QTest::addColumn<QString>("where"); // file:line:column after the directory
    QTest::addColumn<QString>("message");

    CsvOptions utf8;
    utf8.encoding = CsvOptions::Encoding::Utf8;
    QTest::newRow("unterminated quote")
        << QByteArray("a,b\n1,2\n3,\"open\nstill open\n") << CsvOptions()
        << QStringLiteral("bad.csv:3:3") << QStringLiteral("not closed");
    QTest::newRow("not UTF-8 when UTF-8 is asked for")
        << QByteArray("a,b\n1,2\n名\xff称,3\n") << utf8 << QStringLiteral("bad.csv:3:2")
        << QStringLiteral("UTF-8");
    QTest::newRow("not GB18030 either")
        << QByteArray("a,b\n\x81\x30\xff,2\n") << CsvOptions() << QStringLiteral("bad.csv:2:1")
        << QStringLiteral("GB18030");
}

void TestDataSources::csvFaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(CsvOptions, options);
    QFETCH(QString, where);
    QFETCH(QString, message);

    CsvSource source;
    DataError error;
    const QString path = writeFile(m_dir, QStringLiteral("bad.csv"), bytes);
    QVERIFY(!source.open(path, options, &error));
    const QString text = error.toString();
    // The message must begin with the file's full path, then the line and column, then a colon.
    QVERIFY2(text.startsWith(m_dir.path() + QLatin1Char('/') + where + QLatin1Char(':')),
             qPrintable(text));
    QVERIFY2(text.contains(message), qPrintable(text));

    // The same source is opened again after a failed open; a missing file must be named in the
    // error.
    QVERIFY(!source.open(m_dir.filePath(QStringLiteral("missing.csv")), options, &error));
    QVERIFY(error.toString().contains(QStringLiteral("missing.csv")));
}

void TestDataSources::csvOverrides()
{
    // Semicolons would win detection; the user says it is a comma file
    // without a header row, in GB18030 although it would decode as UTF-8.
    const QByteArray bytes = "a;b,c;d\n1;2,3;4\n";
    const QString path = writeFile(m_dir, QStringLiteral("override.csv"), bytes);
    CsvOptions options;
    options.delimiter = ',';
    options.headerRow = false;
    options.encoding = CsvOptions::Encoding::Gb18030;
    CsvSource source;
    DataError error;
    QVERIFY2(source.open(path, options, &error), qPrintable(error.toString()));
    // Without a header row both lines are records, and the names are generated by position.
    QCOMPARE(source.fieldNames(), (QStringList{"列1", "列2"}));
    QCOMPARE(allRecords(source), (Rows{{"a;b", "c;d"}, {"1;2", "3;4"}}));
    // The encoding given in the options is the one reported, not a detected one.
    QCOMPARE(source.encoding(), CsvOptions::Encoding::Gb18030);
}

void TestDataSources::csvRandomAccessMatchesSequential()
{
    // Records of varied shape over several read chunks; any record read on
    // its own equals the same record read in order.
    QByteArray bytes = "id,text,note\n";
    // Text lengths vary with i % 37, and every record with i divisible by 3 has a quoted line
    // break and quotes; every line ends in CRLF.
    Rows expected;
    for (int i = 0; i < 5000; ++i) {
        const QString text = QStringLiteral("值 %1").arg(i) + QString(i % 37, QLatin1Char('x'));
        const QString note = i % 3 ? QStringLiteral("a,b") : QStringLiteral("line\nbreak \"q\"");
        QString quotedNote = note;
        quotedNote.replace(QLatin1String("\""), QLatin1String("\"\""));
        // Quotes are doubled for CSV, so `break "q"` is written as `break ""q""` inside the quoted
        // field.
        bytes += QStringLiteral("%1,%2,\"%3\"\r\n").arg(i).arg(text, quotedNote).toUtf8();
        expected << QStringList{QString::number(i), text, note};
    }
    const QString path = writeFile(m_dir, QStringLiteral("big.csv"), bytes);
    CsvSource source;
    DataError error;
    QVERIFY2(source.open(path, CsvOptions(), &error), qPrintable(error.toString()));
    QCOMPARE(source.recordCount(), expected.size());
    // The indices jump forward and back, including both ends.
    for (const int i : {4999, 0, 2500, 1, 4998, 1234}) {
        QStringList values;
        QVERIFY(source.record(i, &values, &error));
        QCOMPARE(values, expected.at(i));
    }
    QCOMPARE(allRecords(source), expected);
    QStringList none;
    // 5000 is one past the last index and must fail.
    QVERIFY(!source.record(5000, &none, &error));
}

void TestDataSources::sqlite()
{
    const QString path = m_dir.filePath(QStringLiteral("parts.sqlite"));
    {
        // The fixture connection lives in its own scope, so the QSqlDatabase and the query are
        // destroyed before removeDatabase drops the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // A table name with a space and non-ASCII characters makes the source quote identifiers.
        QVERIFY(q.exec("CREATE TABLE \"零件 表\" (sku TEXT, 名称 TEXT, qty INTEGER)"));
        QVERIFY(q.exec("INSERT INTO \"零件 表\" VALUES ('A1','螺丝',5),('B2','垫圈',NULL),"
                       "('C3','螺母',12)"));
    }
    QSqlDatabase::removeDatabase("fixture");

    SqlSettings settings;
    settings.database = path;
    settings.table = QStringLiteral("零件 表");
    SqlSource source;
    DataError error;
    // A default PasswordPrompt is enough for SQLite, which asks for no password.
    QVERIFY2(source.open(settings, PasswordPrompt(), &error), qPrintable(error.toString()));
    QCOMPARE(source.fieldNames(), (QStringList{"sku", "名称", "qty"}));
    QCOMPARE(source.recordCount(), 3);
    QStringList values;
    QVERIFY(source.record(1, &values, &error));
    // The NULL qty of the second row reads as an empty string.
    QCOMPARE(values, (QStringList{"B2", "垫圈", ""}));

    settings.table.clear();
    // With the table cleared the source runs this query instead; only the row with qty 12 passes
    // the filter, giving 24.
    settings.query = QStringLiteral("SELECT qty * 2 AS twice FROM \"零件 表\" WHERE qty > 6");
    QVERIFY2(source.open(settings, PasswordPrompt(), &error), qPrintable(error.toString()));
    QCOMPARE(source.fieldNames(), QStringList{"twice"});
    QVERIFY(source.record(0, &values, &error));
    QCOMPARE(values, QStringList{"24"});
    // No connection may be left open after the reads.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestDataSources::sqliteFaults()
{
    SqlSettings settings;
    SqlSource source;
    DataError error;
    settings.database = m_dir.filePath(QStringLiteral("absent.sqlite"));
    settings.table = QStringLiteral("t");
    // Opening a file that does not exist must fail, not create an empty database.
    QVERIFY(!source.open(settings, PasswordPrompt(), &error));
    // Reading never creates a database.
    QVERIFY(!QFile::exists(settings.database));

    settings.database = m_dir.filePath(QStringLiteral("parts.sqlite"));
    // parts.sqlite exists from sqlite(); the query itself must fail and give a message.
    settings.query = QStringLiteral("SELECT nonsense FROM nowhere");
    QVERIFY(!source.open(settings, PasswordPrompt(), &error));
    QVERIFY(!error.message.isEmpty());

    // An unknown driver has to be named in the message.
    settings.driver = QStringLiteral("QNOSUCHDRIVER");
    QVERIFY(!source.open(settings, PasswordPrompt(), &error));
    QVERIFY(error.message.contains(QStringLiteral("QNOSUCHDRIVER")));
}

void TestDataSources::sqliteReadsOnly_data()
{
    QTest::addColumn<QString>("query");
    // Each would write: a copy of the database where the design chooses,
    // another database file, code from a library, the file's own header.
    QTest::newRow("vacuum into") << QStringLiteral("VACUUM INTO '%1'");
    QTest::newRow("vacuum") << QStringLiteral("VACUUM");
    QTest::newRow("attach") << QStringLiteral("ATTACH DATABASE '%1' AS other");
    QTest::newRow("load_extension") << QStringLiteral("SELECT load_extension('%1')");
    QTest::newRow("writing pragma") << QStringLiteral("PRAGMA user_version = 7");
    QTest::newRow("journal pragma") << QStringLiteral("PRAGMA journal_mode = DELETE");
    QTest::newRow("delete") << QStringLiteral("DELETE FROM \"零件 表\"");
    QTest::newRow("two statements")
        << QStringLiteral("SELECT sku FROM \"零件 表\"; DELETE FROM \"零件 表\"");
    QTest::newRow("create") << QStringLiteral("CREATE TABLE more (a)");
}

void TestDataSources::sqliteReadsOnly()
{
    QFETCH(QString, query);
    const QString path = m_dir.filePath(QStringLiteral("parts.sqlite"));
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere.sqlite"));
    // A file left by an earlier row would otherwise hide whether this row wrote one.
    QFile::remove(elsewhere);
    // A snapshot of the database's bytes; after a refused statement the file must be byte-for-byte
    // the same. A non-empty snapshot also confirms the fixture exists.
    const QByteArray before = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!before.isEmpty());

    SqlSettings settings;
    settings.database = path;
    settings.query = query.contains(QLatin1String("%1")) ? query.arg(elsewhere) : query;
    SqlSource source;
    DataError error;
    // Every statement in the table must be refused with a message, not just fail quietly.
    QVERIFY(!source.open(settings, PasswordPrompt(), &error));
    QVERIFY(!error.message.isEmpty());
    QVERIFY2(!QFile::exists(elsewhere), qPrintable(settings.query));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);

    // Reading, also a pragma that only reports, still works.
    settings.query = QStringLiteral("PRAGMA table_info(\"零件 表\")");
    // The same source must still open afterwards with a reading statement.
    QVERIFY2(source.open(settings, PasswordPrompt(), &error), qPrintable(error.toString()));
    // table_info gives one row per column, and the table has three.
    QCOMPARE(source.recordCount(), 3);
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestDataSources::pipesAndFoldersAreRefused_data()
{
    // `csv` chooses the source type, `fifo` chooses a pipe or a folder, and `expected` is the word
    // the message must contain.
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("expected");
    QTest::newRow("csv fifo") << true << true << QStringLiteral("pipe");
    QTest::newRow("csv folder") << true << false << QStringLiteral("folder");
    QTest::newRow("sqlite fifo") << false << true << QStringLiteral("pipe");
    QTest::newRow("sqlite folder") << false << false << QStringLiteral("folder");
}

void TestDataSources::pipesAndFoldersAreRefused()
{
    QFETCH(bool, csv);
    QFETCH(bool, fifo);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows"));
    // The pipe is created with owner-only permissions; a non-zero result fails the row before any
    // source runs.
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(path));
    // Opening a FIFO for reading waits for a writer; nothing writes here,
    // so a reader that opened it would hang the test.
    DataError error;
    bool opened = false;
    if (csv) {
        CsvSource source;
        opened = source.open(path, CsvOptions(), &error);
    } else {
        SqlSettings settings;
        settings.database = path;
        settings.table = QStringLiteral("t");
        SqlSource source;
        opened = source.open(settings, PasswordPrompt(), &error);
    }
    QVERIFY(!opened);
    QVERIFY2(error.toString().contains(expected), qPrintable(error.toString()));
    // The message must also name the refused path.
    QVERIFY(error.toString().contains(path));
}

void TestDataSources::postgresql()
{
    // Skips when the Qt driver is missing, or below when the server's programs are not installed;
    // any other start failure fails the test.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        QSKIP("The Qt PostgreSQL driver is not installed");
    ScratchPostgres server;
    QString why;
    if (!server.start(&why)) {
        if (why.contains(QStringLiteral("not installed")))
            QSKIP(qPrintable(why));
        QFAIL(qPrintable(QStringLiteral("the scratch server did not start: ") + why));
    }
    {
        // The fixture tables are written through a scoped connection that is removed before the
        // source runs.
        QSqlDatabase db = server.connection("pgfixture");
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE parts (sku text, name text, qty int)"));
        QVERIFY(q.exec("INSERT INTO parts VALUES ('A1','螺丝',5),('B2','垫圈',7)"));
    }
    QSqlDatabase::removeDatabase("pgfixture");

    SqlSettings settings;
    settings.driver = QStringLiteral("QPSQL");
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.port;
    settings.database = QStringLiteral("postgres");
    settings.user = QStringLiteral("tester");
    settings.table = QStringLiteral("parts");
    settings.passwordVariable = QStringLiteral("MARQUETTA_TEST_PG_PASSWORD");
    SqlSource source;
    DataError error;

    // The variable an older design names is never read: without a prompt
    // the connection has no password and fails.
    qputenv("MARQUETTA_TEST_PG_PASSWORD", "geheim-7");
    // A consent check that always agrees, so only the password decides the later outcomes.
    const SourceConsent consenting = [](const SqlSettings &, QString *) { return true; };
    QVERIFY(!source.open(settings, SourceAccess(PasswordPrompt(), consenting), &error));
    qunsetenv("MARQUETTA_TEST_PG_PASSWORD");

    // Without consent nothing is asked and nothing connects.
    int prompts = 0;
    // The prompt counts its calls and always answers a wrong password.
    const PasswordPrompt counting = [&prompts](const SqlSettings &) {
        ++prompts;
        return QStringLiteral("wrong");
    };
    // A SourceAccess made from a prompt alone gets no consent: open fails and the prompt is never
    // called.
    QVERIFY(!source.open(settings, SourceAccess(counting), &error));
    QCOMPARE(prompts, 0);
    // A refusing check writes its reason, which must become the error message word for word.
    const SourceConsent refusing = [](const SqlSettings &, QString *refusal) {
        *refusal = QStringLiteral("not trusted");
        return false;
    };
    QVERIFY(!source.open(settings, SourceAccess(counting, refusing), &error));
    QCOMPARE(prompts, 0);
    QCOMPARE(error.message, QStringLiteral("not trusted"));

    // A wrong answer of the prompt fails without the password in the message.
    QVERIFY(!source.open(settings, SourceAccess(counting, consenting), &error));
    // With consent given the prompt runs exactly once, and the wrong answer fails.
    QCOMPARE(prompts, 1);
    QVERIFY(!error.toString().contains(QStringLiteral("wrong")));

    // Prompts with the password that matches the server's user and always consents.
    const SourceAccess right([](const SqlSettings &) { return QStringLiteral("geheim-7"); },
                             consenting);
    QVERIFY2(source.open(settings, right, &error), qPrintable(error.toString()));
    QCOMPARE(source.fieldNames(), (QStringList{"sku", "name", "qty"}));
    QStringList values;
    QVERIFY(source.record(1, &values, &error));
    QCOMPARE(values, (QStringList{"B2", "垫圈", "7"}));

    settings.table.clear();
    // Ordered by sku, A1 comes first; its qty of 5 is not over 6, so the boolean column reads as
    // "false".
    settings.query =
        QStringLiteral("SELECT upper(sku) AS s, qty > 6 AS many FROM parts ORDER BY sku");
    QVERIFY2(source.open(settings, right, &error), qPrintable(error.toString()));
    QCOMPARE(source.recordCount(), 2);
    QVERIFY(source.record(0, &values, &error));
    QCOMPARE(values, (QStringList{"A1", "false"}));

    // A design's statement never writes, however it is dressed up.
    const QStringList destructive = {
        "SELECT sku FROM parts; DROP TABLE parts",
        "DROP TABLE parts",
        "DELETE FROM parts RETURNING sku",
        "WITH gone AS (DELETE FROM parts RETURNING sku) SELECT sku FROM gone",
        "CREATE TABLE more AS SELECT * FROM parts",
        "SET default_transaction_read_only = off",
        "SELECT 1; SET default_transaction_read_only = off; DROP TABLE parts",
    };
    // Every statement must be refused, whether it writes directly, through a CTE, after a harmless
    // first statement or by turning off read-only mode.
    for (const QString &statement : destructive) {
        settings.query = statement;
        QVERIFY2(!source.open(settings, right, &error), qPrintable(statement));
    }
    {
        // A separate connection checks the effect: parts still has its 2 rows and no table named
        // more exists.
        QSqlDatabase db = server.connection("pgcheck");
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT count(*) FROM parts"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QVERIFY(q.exec("SELECT count(*) FROM pg_tables WHERE tablename = 'more'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
    QSqlDatabase::removeDatabase("pgcheck");
}

MARQUETTA_TEST_MAIN(TestDataSources)
#include "tst_datasources.moc"
