#include "support/e2ewindow.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include "base/atomicwrite.h"

#include <QTemporaryDir>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

mode_t modeOf(const QString &path)
{
    struct stat info {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode;
}

// Runs `work` as an unprivileged user: the super-user passes every
// permission check, so a folder closed to new files would not be closed.
constexpr uid_t nobody = 65534;
void asUnprivileged(const std::function<void()> &work)
{
    const bool root = ::geteuid() == 0;
    if (root)
        ::setfsuid(nobody);
    work();
    if (root)
        ::setfsuid(0);
}

void giveToNobody(const QString &path)
{
    if (::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(path).constData(), nobody, nobody) == 0);
}

} // namespace

// Saving a label through the main window onto the file system as it is:
// links, permission bits, folders that take no new files.
class TestSafeSave : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<E2eWindow> ui;

    void saveAs(const QString &path)
    {
        ModalDialogs::setSaveFileHook(
            [path](QWidget *, const QString &, const QString &, const QString &) { return path; });
        ui->trigger("saveAsAct");
    }

private slots:
    void init()
    {
        ui = std::make_unique<E2eWindow>();
        ui->drawByDrag("rectAct", QPointF(100, 100), QPointF(160, 140));
    }
    void cleanup() { ui.reset(); }

    void savingThroughALinkWritesItsTarget()
    {
        const QString target = dir.filePath(QStringLiteral("real.xml"));
        const QString link = dir.filePath(QStringLiteral("link.xml"));
        QVERIFY(writeAll(target, "old"));
        QVERIFY(QFile::link(QStringLiteral("real.xml"), link));
        saveAs(link);
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(readAll(target).contains("<rect "));
        QVERIFY(!ui->view()->document()->isModified());
    }

    void permissionBits_data()
    {
        QTest::addColumn<int>("existing"); // -1: no file yet
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("expected");
        QTest::newRow("0640 file keeps its bits") << 0640 << 022 << 0640;
        QTest::newRow("0600 file keeps its bits") << 0600 << 0 << 0600;
        QTest::newRow("new file, umask 022") << -1 << 022 << 0644;
        QTest::newRow("new file, umask 077") << -1 << 077 << 0600;
    }

    void permissionBits()
    {
        QFETCH(int, existing);
        QFETCH(int, umask);
        QFETCH(int, expected);
        const QString path =
            dir.filePath(QStringLiteral("bits-%1.xml").arg(QTest::currentDataTag()));
        if (existing >= 0) {
            QVERIFY(writeAll(path, "old"));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(existing)) == 0);
        }
        const mode_t previous = ::umask(mode_t(umask));
        saveAs(path);
        ::umask(previous);
        QVERIFY(readAll(path).contains("<rect "));
        QCOMPARE(int(modeOf(path) & 0777), expected);
    }

    // A folder that takes no new file: a writable file in it is written in
    // place, whole; a new file there is refused with a message, the label
    // stays modified.
    void folderClosedToNewFiles()
    {
        const QString folder = dir.filePath(QStringLiteral("closed"));
        QVERIFY(QDir().mkpath(folder));
        giveToNobody(dir.path());
        giveToNobody(folder);
        const QString existing = QDir(folder).filePath(QStringLiteral("label.xml"));
        QVERIFY(writeAll(existing, "old design"));
        giveToNobody(existing);
        QVERIFY(::chmod(QFile::encodeName(existing).constData(), 0640) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);

        asUnprivileged([&] { saveAs(existing); });
        QVERIFY(ui->messages.isEmpty());
        QVERIFY(readAll(existing).contains("<rect "));
        QVERIFY(readAll(existing).endsWith("</canvas>\n"));
        QCOMPARE(int(modeOf(existing) & 0777), 0640);
        QVERIFY(!ui->view()->document()->isModified());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // PDF and film writers write through a path of their own: the same.
        asUnprivileged([&] {
            QString reason;
            QVERIFY(AtomicWrite::writeThrough(
                existing, [](const QString &path) { return writeAll(path, "written through"); },
                &reason));
        });
        QCOMPARE(readAll(existing), QByteArray("written through"));

        ui->drawByDrag("ellipseAct", QPointF(300, 300), QPointF(360, 340));
        const QString fresh = QDir(folder).filePath(QStringLiteral("new.xml"));
        asUnprivileged([&] { saveAs(fresh); });
        QCOMPARE(ui->messages.size(), 1);
        QVERIFY2(ui->messages.at(0).contains(fresh), qPrintable(ui->messages.at(0)));
        QVERIFY(!QFileInfo::exists(fresh));
        QVERIFY(ui->view()->document()->isModified());
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
};

MARQUETTA_TEST_MAIN(TestSafeSave)
#include "document/labeldocument.h"
#include "tst_safesave.moc"
