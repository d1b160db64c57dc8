#include "support/testmain.h"

#include "base/replacebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// No temporary file of the writer is left in the folder.
bool noLeftovers(const QString &folder)
{
    return QDir(folder)
        .entryList({QStringLiteral(".marquetta.*")}, QDir::Files | QDir::Hidden)
        .isEmpty();
}

} // namespace

// The writer of films per record: few system calls, the same promises as
// every other writer.
class TestReplaceBytes : public QObject
{
    Q_OBJECT

private slots:
    void replacesKeepingPermissions();
    void refusesAndKeepsTheOldFile_data();
    void refusesAndKeepsTheOldFile();
    void writesThroughLinks();
};

void TestReplaceBytes::replacesKeepingPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("film.eps"));
    QString error;
    QVERIFY2(AtomicWrite::replaceBytes(path, "new film", &error), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("new film"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    QVERIFY(AtomicWrite::replaceBytes(path, "second", &error));
    QCOMPARE(readAll(path), QByteArray("second"));
    const QFileDevice::Permissions kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    QCOMPARE(QFileInfo(path).permissions() &
                 ~QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                           QFileDevice::ExeUser),
             kept);
    QVERIFY(noLeftovers(dir.path()));
    QVERIFY(AtomicWrite::syncFolder(dir.path(), &error));
}

void TestReplaceBytes::refusesAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("read-only file") << "read-only" << QByteArray("new");
    QTest::newRow("folder in the way") << "folder" << QByteArray("new");
    QTest::newRow("nothing to write") << "plain" << QByteArray();
    QTest::newRow("folder missing") << "missing" << QByteArray("new");
}

void TestReplaceBytes::refusesAndKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, data);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("film.eps"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("film.eps")));
    } else if (kind == QLatin1String("missing")) {
        path = dir.filePath(QStringLiteral("gone/film.eps"));
    } else {
        writeFile(path, "old film");
        if (kind == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    QString error;
    QVERIFY(!AtomicWrite::replaceBytes(path, data, &error));
    QVERIFY(!error.isEmpty());
    if (kind == QLatin1String("read-only") || kind == QLatin1String("plain"))
        QCOMPARE(readAll(path), QByteArray("old film"));
    QVERIFY(noLeftovers(dir.path()));
}

void TestReplaceBytes::writesThroughLinks()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.eps"));
    const QString link = dir.filePath(QStringLiteral("link.eps"));
    writeFile(target, "old");
    QVERIFY(QFile::link(target, link));
    QString error;
    QVERIFY2(AtomicWrite::replaceBytes(link, "new", &error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), QByteArray("new"));
}

MARQUETTA_TEST_MAIN(TestReplaceBytes)
#include "tst_replacebytes.moc"
