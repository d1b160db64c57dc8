#include "support/commandrun.h"
#include "support/filesizelimit.h"
#include "support/testmain.h"

#include "base/temporaryfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

QByteArray design(const QByteArray &value, const QByteArray &merge = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE Marquetta2022>\n"
           "<canvas width=\"300\" height=\"200\">\n"
           "    <twod rx=\"0.1\" ry=\"0.333333\" barcode_type=\"58\" value=\"" +
           value +
           "\" t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"100\" y=\"100\" "
           "z=\"1\" width=\"150\" height=\"150\"/>\n" +
           merge + "</canvas>\n";
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({".marquetta*"}, QDir::AllEntries | QDir::Hidden);
}

QStringList backups()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/backup";
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestSafeOutput : public QObject
{
    Q_OBJECT

private slots:
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
    void mergedPicturesWriteThroughLinks();
    void signalRemovesTemporaryFile();
    void killedExportLeavesNoTemporaryFile_data();
    void killedExportLeavesNoTemporaryFile();

private:
    // The command for `output`, with the design and data in `dir`.
    static QStringList commandFor(const QString &kind, const QString &output,
                                  const QTemporaryDir &dir)
    {
        const QString plain = dir.filePath("plain.xml");
        const QString merged = dir.filePath("merged.xml");
        writeFile(plain, design("HELLO"));
        writeFile(dir.filePath("rows.csv"), "sku\nA-1\nB-2\n");
        writeFile(merged, design("${sku}", "    <merge>\n        <csv path=\"rows.csv\"/>\n"
                                           "    </merge>\n"));
        if (kind == "export")
            return {"--export", plain, output};
        if (kind == "merged")
            return {"--export", merged, output};
        return {"--film", output, "--type", "20", "--value", "ABC-123"};
    }
};

void TestSafeOutput::failedWritesKeepTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly"); // else the disk is full
    for (const bool readOnly : {false, true}) {
        const char *why = readOnly ? "read-only" : "full disk";
        QTest::addRow("%s pdf", why) << "export"
                                     << "out.pdf" << readOnly;
        QTest::addRow("%s png", why) << "export"
                                     << "out.png" << readOnly;
        QTest::addRow("%s xml", why) << "export"
                                     << "out.xml" << readOnly;
        QTest::addRow("%s merged pdf", why) << "merged"
                                            << "out.pdf" << readOnly;
        QTest::addRow("%s film eps", why) << "film"
                                          << "out.eps" << readOnly;
        QTest::addRow("%s film bmp", why) << "film"
                                          << "out.bmp" << readOnly;
    }
}

void TestSafeOutput::failedWritesKeepTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString output = dir.filePath(name);
    const QByteArray before = "the earlier file";
    QVERIFY(writeFile(output, before));
    const QStringList arguments = commandFor(kind, output, dir);
    const QStringList backupsBefore = backups();
    CommandResult result;
    if (readOnly) {
        QVERIFY(QFile::setPermissions(output, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ReadOther));
        result = runCommand(arguments);
    } else {
        // Writes beyond 64 bytes fail as on a full disk, also for root.
        FileSizeLimit full(64);
        result = runCommand(arguments);
    }
    QCOMPARE(result.code, int(CommandLine::Failure));
    QVERIFY2(result.err.contains("Cannot write file"), qPrintable(result.err));
    QCOMPARE(readFile(output), before);
    QCOMPARE(leftovers(dir.path()), QStringList());
    // Nothing was backed up, and no message says so.
    QCOMPARE(backups(), backupsBefore);
    QVERIFY2(!result.err.contains("kept in"), qPrintable(result.err));
    if (readOnly)
        QVERIFY2(result.err.contains("read-only"), qPrintable(result.err));
}

void TestSafeOutput::mergedPicturesWriteThroughLinks()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/first.png");
    QVERIFY(writeFile(real, "old"));
    const QString link = dir.filePath("p-1.png");
    QVERIFY(QFile::link(real, link));
    const CommandResult result = runCommand(commandFor("merged", dir.filePath("p-%d.png"), dir));
    QCOMPARE(result.code, 0);
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!QImage(real).isNull());
    QVERIFY(!QImage(dir.filePath("p-2.png")).isNull());
    QCOMPARE(leftovers(dir.path()), QStringList());
}

void TestSafeOutput::signalRemovesTemporaryFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(".marquetta.test.pdf");
    QVERIFY(writeFile(path, "half a file"));
    const pid_t child = ::fork();
    if (child == 0) {
        // The test library handles SIGTERM itself; a program does not.
        std::signal(SIGTERM, SIG_DFL);
        TemporaryFiles::Registration registered(path);
        std::raise(SIGTERM);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGTERM);
    QVERIFY(!QFile::exists(path));
}

// Whether process `pid` has a file open in `folder` that has no name yet.
static bool holdsUnnamedFile(qint64 pid, const QString &folder)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &entry : descriptors.entryInfoList(QDir::System | QDir::Files)) {
        const QString target = QFile::symLinkTarget(entry.absoluteFilePath());
        if (target.startsWith(folder + QStringLiteral("/#")))
            return true;
    }
    return false;
}

void TestSafeOutput::killedExportLeavesNoTemporaryFile_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("pdf") << "labels.pdf";
    QTest::newRow("zpl") << "labels.zpl";
}

// A long export killed with SIGKILL, which no handler sees: its unfinished
// file never had a name, so nothing is left, and no output appears.
void TestSafeOutput::killedExportLeavesNoTemporaryFile()
{
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString designPath = dir.filePath("many.xml");
    QVERIFY(writeFile(dir.filePath("rows.csv"), "sku\nA-1\nB-2\n"));
    QVERIFY(writeFile(designPath, design("${sku}", "    <merge>\n        <csv path=\"rows.csv\"/>\n"
                                                   "    </merge>\n")));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../marquetta"),
                  {"--export", designPath, dir.filePath(output), "--copies", "400000"});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsUnnamedFile(process.processId(), folder), 30000);
    QCOMPARE(process.state(), QProcess::Running); // mid-export
    ::kill(pid_t(process.processId()), SIGKILL);
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(leftovers(dir.path()), QStringList());
    QVERIFY(!QFile::exists(dir.filePath(output)));
}

MARQUETTA_TEST_MAIN(TestSafeOutput)
#include "tst_safeoutput.moc"
