#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/scratchpostgres.h"

#include "data/datasourcetext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

// Runs a script or a warehouse system starts: records from SQLite and
// PostgreSQL, progress in logs, failures that say why, and a design put on
// a smaller stock.
namespace
{

// A 60 x 40 mm label of a Code 128 of the sku.
const QByteArray mergedDesign =
    "<canvas width=\"170\" height=\"113\">\n"
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"${sku}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"85\" y=\"56\" z=\"0\" "
    "width=\"150\" height=\"80\"/>\n"
    "</canvas>\n";

// A 100 x 60 mm label filled by a Code 128.
const QByteArray largeDesign =
    "<canvas width=\"283\" height=\"170\">\n"
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"FIT-ME\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"141\" y=\"85\" z=\"0\" "
    "width=\"260\" height=\"150\"/>\n"
    "</canvas>\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The first number of "N records checked".
int recordsChecked(const QString &out)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(\\d+) records checked")).match(out);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

class TestScriptedRuns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_design;
    QString m_sqlite;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase();
    void dataTakesSqliteFiles_data();
    void dataTakesSqliteFiles();
    void dataTakesPostgresql();
    void progressLinesGoToLogs();
    void failuresNameTheirReason_data();
    void failuresNameTheirReason();
    void smallerStockNeedsFitOrCrop_data();
    void smallerStockNeedsFitOrCrop();
};

void TestScriptedRuns::initTestCase()
{
    m_design = path(QStringLiteral("merged.xml"));
    QVERIFY(writeFile(m_design, mergedDesign));
    QVERIFY(writeFile(path(QStringLiteral("large.xml")), largeDesign));
    QVERIFY(writeFile(path(QStringLiteral("rows.csv")), "sku\nC-1\nC-2\n"));
    QVERIFY(writeFile(path(QStringLiteral("a-file")), "in the way\n"));
    // The SQLite fixture: three parts, one of them out of stock.
    m_sqlite = path(QStringLiteral("parts.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fixture");
        db.setDatabaseName(m_sqlite);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE parts (sku text, qty int)"));
        QVERIFY(query.exec("INSERT INTO parts VALUES ('S-1', 0), ('S-2', 5), ('S-3', 12)"));
    }
    QSqlDatabase::removeDatabase("fixture");
}

void TestScriptedRuns::dataTakesSqliteFiles_data()
{
    QTest::addColumn<QString>("data"); // after the database's path
    QTest::addColumn<int>("records");  // -1: refused
    QTest::addColumn<QString>("errorHas");
    QTest::newRow("table") << "?table=parts" << 3 << "";
    QTest::newRow("query with a plus and an encoded ampersand")
        << "?query=SELECT sku FROM parts WHERE qty+1 > 1 AND sku <> 'x%26y'" << 2 << "";
    QTest::newRow("neither table nor query") << "" << -1 << "needs either ?table=NAME";
    QTest::newRow("both table and query")
        << "?table=parts&query=SELECT 1" << -1 << "needs either ?table=NAME";
    QTest::newRow("unknown parameter") << "?sheet=parts" << -1 << "'sheet' is not known";
    QTest::newRow("a statement that writes") << "?query=DELETE FROM parts" << -1 << "parts.db";
}

void TestScriptedRuns::dataTakesSqliteFiles()
{
    QFETCH(QString, data);
    QFETCH(int, records);
    QFETCH(QString, errorHas);
    const CommandResult result = runCommand(
        {QStringLiteral("--check"), m_design, QStringLiteral("--data"), m_sqlite + data});
    QCOMPARE(recordsChecked(result.out), records);
    QCOMPARE(result.code, records < 0 ? 1 : 0);
    QVERIFY2(result.err.contains(errorHas), qPrintable(result.err));
    // Nothing a design-less run reads may change the file.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "count");
    db.setDatabaseName(m_sqlite);
    QVERIFY(db.open());
    QSqlQuery count(QStringLiteral("SELECT count(*) FROM parts"), db);
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 3);
    count.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("count");
}

void TestScriptedRuns::dataTakesPostgresql()
{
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
        QSqlDatabase db = server.connection("pgfixture");
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE parts (sku text, qty int)"));
        QVERIFY(query.exec("INSERT INTO parts VALUES ('PG-1', 1), ('PG-2', 0), ('PG-3', 4)"));
    }
    QSqlDatabase::removeDatabase("pgfixture");
    const QString server_ =
        QStringLiteral("postgresql://tester@127.0.0.1:%1/postgres").arg(server.port);
    qputenv("MARQUETTA_TEST_PG_SECRET", "geheim-7");
    const QStringList password = {QStringLiteral("--db-password-env"),
                                  QStringLiteral("MARQUETTA_TEST_PG_SECRET")};

    // Not on the trusted list: refused until --trust-source.
    CommandResult result =
        runCommand(QStringList{"--check", m_design, "--data", server_ + "?table=parts"} + password);
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.contains(QStringLiteral("--trust-source")), qPrintable(result.err));

    result = runCommand(
        QStringList{"--check", m_design, "--data", server_ + "?table=parts", "--trust-source"} +
        password);
    QVERIFY2(result.code == 0, qPrintable(result.err));
    QCOMPARE(recordsChecked(result.out), 3);

    // A query, and the labels it gives.
    const QString pattern = path(QStringLiteral("pg-%d.png"));
    result = runCommand(QStringList{"--export", m_design, pattern, "--dpi", "300", "--data",
                                    server_ + "?query=SELECT sku FROM parts WHERE qty > 0",
                                    "--trust-source"} +
                        password);
    QVERIFY2(result.code == 0, qPrintable(result.err));
    QCOMPARE(BarcodeDecoder::decode(QImage(path(QStringLiteral("pg-1.png")))).text,
             QStringLiteral("PG-1"));
    QCOMPARE(BarcodeDecoder::decode(QImage(path(QStringLiteral("pg-2.png")))).text,
             QStringLiteral("PG-3"));
    QVERIFY(!QFile::exists(path(QStringLiteral("pg-3.png"))));

    // Without the password the server refuses; a password in the address
    // is refused before anything connects.
    result =
        runCommand({"--check", m_design, "--data", server_ + "?table=parts", "--trust-source"});
    QCOMPARE(result.code, 1);
    result = runCommand({"--check", m_design, "--data",
                         QStringLiteral("postgresql://tester:geheim-7@127.0.0.1:%1/postgres"
                                        "?table=parts")
                             .arg(server.port),
                         "--trust-source"});
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.contains(QStringLiteral("--db-password-env")), qPrintable(result.err));
    qunsetenv("MARQUETTA_TEST_PG_SECRET");
}

// With --progress a log gets lines while the run goes on, not only on a
// terminal; the interval is shortened for the test.
void TestScriptedRuns::progressLinesGoToLogs()
{
    QByteArray rows = "sku\n";
    for (int row = 1; row <= 400; ++row)
        rows += "P-" + QByteArray::number(row) + '\n';
    QVERIFY(writeFile(path(QStringLiteral("many.csv")), rows));
    qputenv("MARQUETTA_PROGRESS_INTERVAL_MS", "1");
    const CommandResult result = runCommand(
        {QStringLiteral("--export"), m_design, path(QStringLiteral("many.pdf")),
         QStringLiteral("--data"), path(QStringLiteral("many.csv")), QStringLiteral("--progress")});
    qunsetenv("MARQUETTA_PROGRESS_INTERVAL_MS");
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const QRegularExpression line(
        QStringLiteral("^marquetta: writing (\\d+)/400 labels, [0-9.]+ labels/s, (about .* left|"
                       "done in .*)$"),
        QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator lines = line.globalMatch(result.err);
    int count = 0;
    int last = -1;
    bool increasing = true;
    while (lines.hasNext()) {
        const QRegularExpressionMatch match = lines.next();
        increasing = increasing && match.captured(1).toInt() > last;
        last = match.captured(1).toInt();
        ++count;
    }
    QVERIFY2(count >= 3, qPrintable(result.err));
    QVERIFY(increasing);
    QCOMPARE(last, 400);
    QVERIFY(result.err.contains(QStringLiteral("writing 400/400 labels")) &&
            result.err.contains(QStringLiteral("done in")));
    QVERIFY(result.err.contains(QStringLiteral("checking 400/400 labels")));

    // Without --progress and without a terminal, the log stays quiet.
    const CommandResult quiet =
        runCommand({QStringLiteral("--export"), m_design, path(QStringLiteral("many.pdf")),
                    QStringLiteral("--data"), path(QStringLiteral("many.csv"))});
    QCOMPARE(quiet.code, 0);
    QVERIFY2(!quiet.err.contains(QStringLiteral("labels")), qPrintable(quiet.err));
}

void TestScriptedRuns::failuresNameTheirReason_data()
{
    QTest::addColumn<QStringList>("arguments"); // DIR stands for the test's folder
    QTest::addColumn<QString>("reasonHas");
    const QString missing = QStringLiteral("the folder DIR/no-such-folder does not exist");
    const QString inTheWay = QStringLiteral("DIR/a-file is a file, not a folder");
    const QStringList merged = {"--data", "DIR/rows.csv"};
    struct Row {
        const char *name;
        QStringList arguments;
        QString reason;
    };
    const Row rows[] = {
        {"PDF into a missing folder",
         {"--export", "DIR/large.xml", "DIR/no-such-folder/x.pdf"},
         missing},
        {"picture into a missing folder",
         {"--export", "DIR/large.xml", "DIR/no-such-folder/x.png"},
         missing},
        {"design into a missing folder",
         {"--export", "DIR/large.xml", "DIR/no-such-folder/x.xml"},
         missing},
        {"ZPL under a file", {"--export", "DIR/large.xml", "DIR/a-file/x.zpl"}, inTheWay},
        {"merged PDF into a missing folder",
         QStringList{"--export", "DIR/merged.xml", "DIR/no-such-folder/x.pdf"} + merged, missing},
        {"merged ZPL into a missing folder",
         QStringList{"--export", "DIR/merged.xml", "DIR/no-such-folder/x.zpl"} + merged, missing},
        {"merged pictures into a missing folder",
         QStringList{"--export", "DIR/merged.xml", "DIR/no-such-folder/x-%d.png"} + merged,
         missing},
        {"merged pictures under a file",
         QStringList{"--export", "DIR/merged.xml", "DIR/a-file/x-%d.png"} + merged, inTheWay},
        {"films under a file", {"--films", "DIR/large.xml", "DIR/a-file/films"}, inTheWay},
        {"merged films under a file",
         QStringList{"--films", "DIR/merged.xml", "DIR/a-file/films"} + merged, inTheWay},
        {"film into a missing folder",
         {"--film", "DIR/no-such-folder/x.eps", "--type", "20", "--value", "A"},
         missing},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.arguments << row.reason;
}

void TestScriptedRuns::failuresNameTheirReason()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reasonHas);
    arguments.replaceInStrings(QStringLiteral("DIR"), m_dir.path());
    reasonHas.replace(QStringLiteral("DIR"), m_dir.path());
    const CommandResult result = runCommand(arguments);
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.contains(reasonHas), qPrintable(result.err));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("no-such-folder"))));
}

void TestScriptedRuns::smallerStockNeedsFitOrCrop_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("decoded"); // "" when nothing or no whole barcode is written
    QTest::newRow("smaller, no word") << "50x30mm"
                                      << "" << 1 << "";
    QTest::newRow("smaller, --fit") << "50x30mm"
                                    << "--fit" << 0 << "FIT-ME";
    QTest::newRow("smaller, --crop") << "50x30mm"
                                     << "--crop" << 0 << "";
    QTest::newRow("only lower, --fit") << "120x40mm"
                                       << "--fit" << 0 << "FIT-ME";
    QTest::newRow("larger, no word needed") << "120x80mm"
                                            << "" << 0 << "FIT-ME";
    QTest::newRow("--fit and --crop") << "50x30mm"
                                      << "--fit --crop" << 2 << "";
    QTest::newRow("--fit without --stock") << ""
                                           << "--fit" << 2 << "";
}

void TestScriptedRuns::smallerStockNeedsFitOrCrop()
{
    QFETCH(QString, stock);
    QFETCH(QString, flag);
    QFETCH(int, code);
    QFETCH(QString, decoded);
    const QString picture = path(QStringLiteral("on-stock.png"));
    QFile::remove(picture);
    QStringList arguments = {QStringLiteral("--export"), path(QStringLiteral("large.xml")), picture,
                             QStringLiteral("--dpi"), QStringLiteral("300")};
    if (!stock.isEmpty())
        arguments << QStringLiteral("--stock") << stock;
    arguments << flag.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const CommandResult result = runCommand(arguments);
    QCOMPARE(result.code, code);
    if (code == 1) {
        QVERIFY2(result.err.contains(QStringLiteral("larger than the label")) &&
                     result.err.contains(QStringLiteral("--fit")) &&
                     result.err.contains(QStringLiteral("--crop")),
                 qPrintable(result.err));
        QVERIFY(!QFile::exists(picture));
    }
    if (code != 0)
        return;
    const QImage image(picture);
    QVERIFY(!image.isNull());
    QCOMPARE(BarcodeDecoder::decode(image).text, decoded);
    if (flag == QLatin1String("--fit")) {
        // Scaled down whole and centred: the bars keep a margin all round.
        QImage dark = image.convertToFormat(QImage::Format_Grayscale8);
        QRect box;
        for (int y = 0; y < dark.height(); ++y)
            for (int x = 0; x < dark.width(); ++x)
                if (qGray(dark.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        QVERIFY2(box.left() > 0 && box.top() > 0 && box.right() < dark.width() - 1 &&
                     box.bottom() < dark.height() - 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
        QVERIFY(qAbs((box.left() - (dark.width() - 1 - box.right()))) <= dark.width() / 50);
    }
}

MARQUETTA_TEST_MAIN(TestScriptedRuns)
#include "tst_scriptedruns.moc"
