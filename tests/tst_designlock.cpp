// One writer per design: a second instance is offered read-only or a copy,
// a lock of a process that has ended is taken over, and a design written by
// someone else since it was read is noticed at save.
#include "support/testfiles.h"
#include "support/testmain.h"

#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "document/designlock.h"
#include "document/labeldocument.h"
#include "items/graphicsrectitem.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

const QByteArray design = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE Marquetta2022>\n"
                          "<canvas width=\"640\" height=\"480\">\n"
                          "    <rect rotate=\"0\" x=\"50\" y=\"60\" z=\"0\" width=\"30\" "
                          "height=\"20\"/>\n"
                          "</canvas>\n";

qint64 lockHolder(const QString &designPath)
{
    QLockFile lock(DesignLock::lockPathFor(designPath));
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

} // namespace

class TestDesignLock : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    MainWindow *window = nullptr;
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QString saveAnswer;

    QMdiArea *mdiArea() const { return window->findChild<QMdiArea *>(); }
    DrawView *activeView() const
    {
        QMdiSubWindow *active = mdiArea()->activeSubWindow();
        return active ? qobject_cast<DrawView *>(active->widget()) : nullptr;
    }
    void trigger(const char *name) { window->findChild<QAction *>(name)->trigger(); }
    void open(const QString &path)
    {
        ModalDialogs::setOpenFileHook(
            [path](QWidget *, const QString &, const QString &, const QString &) { return path; });
        trigger("openAct");
    }
    void editAndSave(DrawView *view)
    {
        auto *rect = new GraphicsRectItem(QRect(0, 0, 10, 10), false);
        view->scene()->addItem(rect);
        rect->commitGeometry();
        view->document()->setModified(true);
        trigger("saveAct");
    }

    // Another instance of the program with `path` open in its window.
    std::unique_ptr<QProcess> startOtherInstance(const QString &path)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = dir.filePath(QStringLiteral("other-home"));
        QDir().mkpath(home);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../marquetta-designer"),
                       {path});
        return process;
    }

private slots:
    void init()
    {
        questions.clear();
        saveAnswer.clear();
        window = new MainWindow;
        window->show();
        ModalDialogs::setMessageHook([this](QWidget *, const QString &, const QString &text,
                                            QMessageBox::StandardButtons,
                                            QMessageBox::StandardButton) {
            questions << text;
            return answer;
        });
        ModalDialogs::setSaveFileHook([this](QWidget *, const QString &, const QString &,
                                             const QString &) { return saveAnswer; });
    }

    void cleanup()
    {
        for (QMdiSubWindow *sub : mdiArea()->subWindowList()) {
            if (auto *view = qobject_cast<DrawView *>(sub->widget()))
                view->document()->setModified(false);
        }
        delete window;
        window = nullptr;
        ModalDialogs::resetHooks();
    }

    // A design open in another running instance: read-only, an untitled
    // copy or nothing, as the user answers; never a second writer.
    void secondInstanceIsOfferedReadOnlyOrACopy_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("read-only") << int(QMessageBox::Yes);
        QTest::newRow("copy") << int(QMessageBox::No);
        QTest::newRow("cancel") << int(QMessageBox::Cancel);
    }
    void secondInstanceIsOfferedReadOnlyOrACopy()
    {
        QFETCH(int, choice);
        const QString path = dir.filePath(QStringLiteral("shared-%1.xml").arg(choice));
        QVERIFY(writeAll(path, design));
        const std::unique_ptr<QProcess> other = startOtherInstance(path);
        QVERIFY(other->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(lockHolder(path) == other->processId(), 30000);

        answer = QMessageBox::StandardButton(choice);
        const int windowsBefore = mdiArea()->subWindowList().size();
        open(path);
        QCOMPARE(questions.size(), 1);
        DrawView *view = activeView();
        if (choice == QMessageBox::Cancel) {
            QCOMPARE(mdiArea()->subWindowList().size(), windowsBefore);
        } else if (choice == QMessageBox::Yes) {
            QVERIFY(view->document()->isReadOnly());
            QCOMPARE(view->document()->fileName(), QFileInfo(path).canonicalFilePath());
            // Saving asks for another name; the shared design stays as it was.
            saveAnswer = dir.filePath(QStringLiteral("mine-%1.xml").arg(choice));
            editAndSave(view);
            QCOMPARE(readAll(path), design);
            QVERIFY(readAll(saveAnswer).contains("width=\"10\""));
            QVERIFY(!view->document()->isReadOnly());
            QCOMPARE(lockHolder(saveAnswer), QCoreApplication::applicationPid());
        } else {
            QVERIFY(view->document()->isUntitled());
            QVERIFY(view->document()->isModified());
            QCOMPARE(view->scene()->sceneRect(), QRectF(0, 0, 640, 480));
        }
        // The other instance still holds its design.
        QCOMPARE(lockHolder(path), other->processId());
        other->kill();
        QVERIFY(other->waitForFinished());
    }

    // A lock left by a process that ended — collected or still a zombie —
    // does not stand in the way: the design opens writable, without a
    // question, and its lock is this process's until its window closes.
    void lockOfEndedProcessIsTakenOver_data()
    {
        QTest::addColumn<bool>("zombie");
        QTest::newRow("collected") << false;
        QTest::newRow("zombie") << true;
    }
    void lockOfEndedProcessIsTakenOver()
    {
        QFETCH(bool, zombie);
        const QString path = dir.filePath(QStringLiteral("stale-%1.xml").arg(zombie));
        QVERIFY(writeAll(path, design));
        const pid_t child = fork();
        if (child == 0) {
            QLockFile lock(DesignLock::lockPathFor(path));
            lock.setStaleLockTime(0);
            _exit(lock.tryLock(0) ? 0 : 1); // the lock file stays behind
        }
        QVERIFY(child > 0);
        if (zombie) {
            siginfo_t info{};
            QCOMPARE(waitid(P_PID, id_t(child), &info, WEXITED | WNOWAIT), 0);
        } else {
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
        }
        QCOMPARE(lockHolder(path), qint64(child));

        open(path);
        if (zombie)
            waitpid(child, nullptr, 0);
        QVERIFY2(questions.isEmpty(), qPrintable(questions.join('\n')));
        DrawView *view = activeView();
        QVERIFY(!view->document()->isReadOnly());
        QVERIFY(!view->document()->fileHeldElsewhere());
        QCOMPARE(lockHolder(path), QCoreApplication::applicationPid());
        mdiArea()->closeActiveSubWindow();
        QTRY_VERIFY(!QFile::exists(DesignLock::lockPathFor(path)));
    }

    // A design written by someone else since it was opened: overwrite,
    // save under another name, or leave it, as the user answers.
    void changeOnDiskIsNoticedAtSave_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("overwrite") << int(QMessageBox::Yes);
        QTest::newRow("save as") << int(QMessageBox::No);
        QTest::newRow("cancel") << int(QMessageBox::Cancel);
    }
    void changeOnDiskIsNoticedAtSave()
    {
        QFETCH(int, choice);
        const QString path = dir.filePath(QStringLiteral("changed-%1.xml").arg(choice));
        QVERIFY(writeAll(path, design));
        open(path);
        DrawView *view = activeView();
        QVERIFY(questions.isEmpty());
        QByteArray theirs = design;
        theirs.replace("width=\"30\"", "width=\"33\"");
        QVERIFY(writeAll(path, theirs));

        answer = QMessageBox::StandardButton(choice);
        saveAnswer = dir.filePath(QStringLiteral("elsewhere-%1.xml").arg(choice));
        editAndSave(view);
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(QStringLiteral("changed-")));
        if (choice == QMessageBox::Yes) {
            QVERIFY(readAll(path).contains("width=\"10\""));
            QVERIFY(!view->document()->isModified());
        } else if (choice == QMessageBox::No) {
            QCOMPARE(readAll(path), theirs);
            QVERIFY(readAll(saveAnswer).contains("width=\"10\""));
        } else {
            QCOMPARE(readAll(path), theirs);
            QVERIFY(view->document()->isModified());
            QVERIFY(!QFile::exists(saveAnswer));
        }
        // Saved once, a further save asks nothing.
        if (choice != QMessageBox::Cancel) {
            questions.clear();
            editAndSave(view);
            QVERIFY(questions.isEmpty());
        }
    }
};

MARQUETTA_TEST_MAIN(TestDesignLock)
#include "tst_designlock.moc"
