#include "support/e2ewindow.h"

#include "app/autosaver.h"
#include "canvas/designloader.h"
#include "file/recoverystore.h"
#include "items/graphicsrectitem.h"

#include <QBuffer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const char *const childFlag = "MARQUETTA_RECOVERY_CHILD";
const char *const expectedFlag = "MARQUETTA_RECOVERY_EXPECTED";

QByteArray designOf(QGraphicsScene *scene)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DesignWriter::write(scene, &buffer);
    return buffer.data();
}

// The application in a child process: a label edited until its recovery
// copy is written, then the design it holds written where the parent said,
// then "ready" and nothing more until it is killed.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QSettings().setValue(QStringLiteral("autosave/intervalSeconds"), 1);
    MainWindow window;
    window.show();
    auto *view =
        qobject_cast<DrawView *>(window.findChild<QMdiArea *>()->activeSubWindow()->widget());
    for (int i = 0; i < 3; ++i) {
        auto *item = new GraphicsRectItem(QRect(0, 0, 40 + i, 20 + i), i == 1);
        item->commitGeometry();
        item->setPos(100 + 60 * i, 80 + 10 * i);
        view->scene()->addItem(item);
        emit view->drawScene()->itemAdded(item);
    }
    QElapsedTimer waited;
    waited.start();
    while (window.autosaver()->copyOf(view).isEmpty() && waited.elapsed() < 30000)
        QTest::qWait(50);
    QString reason;
    DesignWriter::save(view->scene(), qEnvironmentVariable(expectedFlag), &reason);
    fputs("ready\n", stdout);
    fflush(stdout);
    return app.exec();
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // The recovery folder and the settings of this test only.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    }

    // The application is killed after an autosave; the next start offers
    // the label and restores it as it was.
    void killedProcessLeavesALabelToRecover()
    {
        const QString expected = home.filePath(QStringLiteral("expected.xml"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childFlag), QStringLiteral("1"));
        environment.insert(QString::fromLatin1(expectedFlag), expected);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        // Gathered by hand: reading the output consumes it, and a QTRY_
        // macro would read it again after the read that saw "ready".
        QByteArray output;
        QElapsedTimer waited;
        waited.start();
        while (!output.contains("ready") && child.state() == QProcess::Running &&
               waited.elapsed() < 60000) {
            child.waitForReadyRead(500);
            output += child.readAllStandardOutput();
        }
        QVERIFY2(output.contains("ready"), child.readAllStandardError().constData());
        QCOMPARE(child.state(), QProcess::Running);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        const QList<RecoveryStore::Entry> left = RecoveryStore::orphans();
        QCOMPARE(left.size(), 1);

        E2eWindow ui;
        QStringList questions;
        ModalDialogs::setMessageHook([&](QWidget *, const QString &, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton) {
            questions << text;
            return buttons.testFlag(QMessageBox::Open) ? QMessageBox::Open : QMessageBox::Ok;
        });
        const int labels = ui.mdiArea->subWindowList().size();
        ui.window->offerRecovery();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.at(0).contains(left.at(0).labelName), qPrintable(questions.at(0)));
        QCOMPARE(ui.mdiArea->subWindowList().size(), labels + 1);
        DrawView *recovered = ui.view();
        QVERIFY(recovered->document()->isModified());
        QVERIFY(recovered->document()->isUntitled());
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(designOf(recovered->scene()), file.readAll());

        // Taken over: the dead process's copy is gone, this one keeps its own.
        QVERIFY(!QFileInfo::exists(left.at(0).designPath));
        QVERIFY(!ui.window->autosaver()->copyOf(recovered).isEmpty());
        QVERIFY(RecoveryStore::orphans().isEmpty());
        // Closed with Discard, nothing is left to recover.
        recovered->close();
        QTRY_VERIFY(QDir(RecoveryStore::folder()).entryList(QDir::Files).isEmpty());
    }

    // A copy is offered only when the process that wrote it is gone.
    void runningInstancesKeepTheirCopies()
    {
        QDir().mkpath(RecoveryStore::folder());
        const auto writeCopy = [](const QString &name, const RecoveryStore::ProcessId &owner) {
            RecoveryStore::Entry entry;
            entry.designPath = QDir(RecoveryStore::folder()).filePath(name);
            QFile design(entry.designPath);
            design.open(QIODevice::WriteOnly);
            design.write("<canvas width=\"10\" height=\"10\"/>");
            design.close();
            entry.labelName = name;
            entry.written = QDateTime::currentDateTime();
            entry.owner = owner;
            QString reason;
            return RecoveryStore::writeDescription(entry, &reason);
        };
        const RecoveryStore::ProcessId self = RecoveryStore::currentProcess();
        QVERIFY(!self.startTime.isEmpty());
        QVERIFY(writeCopy(QStringLiteral("mine.xml"), self));
        // The same number, started at another time: another process.
        QVERIFY(writeCopy(QStringLiteral("reused.xml"), {self.pid, self.startTime + "0"}));
        QVERIFY(writeCopy(QStringLiteral("parent.xml"),
                          {qint64(::getppid()), RecoveryStore::currentProcess().startTime}));
        QStringList offered;
        for (const RecoveryStore::Entry &entry : RecoveryStore::orphans())
            offered << entry.labelName;
        offered.sort();
        QCOMPARE(offered, QStringList({"parent.xml", "reused.xml"}));
        for (const char *name : {"mine.xml", "reused.xml", "parent.xml"})
            RecoveryStore::remove(QDir(RecoveryStore::folder()).filePath(QLatin1String(name)));
    }

    // A process that has ended but is not yet collected by its parent (a
    // zombie) is gone as well; a live one is not.
    void zombiesAreNotRunning()
    {
        const pid_t sleeping = ::fork();
        if (sleeping == 0) {
            ::pause();
            ::_exit(0);
        }
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        QVERIFY(sleeping > 0 && ended > 0);
        const RecoveryStore::ProcessId live = RecoveryStore::processOf(sleeping);
        QTRY_VERIFY(readState(ended) == 'Z');
        const RecoveryStore::ProcessId zombie = RecoveryStore::processOf(ended);
        QVERIFY(!zombie.startTime.isEmpty());
        QVERIFY(RecoveryStore::isRunning(live));
        QVERIFY(!RecoveryStore::isRunning(zombie));
        ::kill(sleeping, SIGKILL);
        ::waitpid(sleeping, nullptr, 0);
        ::waitpid(ended, nullptr, 0);
        QVERIFY(!RecoveryStore::isRunning(live));
    }

private:
    static char readState(pid_t pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        return close > 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet(childFlag))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRecovery tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "document/labeldocument.h"
#include "tst_recovery.moc"
