#pragma once

#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QScopedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A PostgreSQL server of our own in a temporary folder on the loopback
// interface, run as an unprivileged user because the server refuses root:
// user "tester", password "geheim-7", database "postgres".
class ScratchPostgres
{
public:
    static QString binaries() { return QStringLiteral("/usr/lib/postgresql/15/bin"); }

    // A connection named `name` to the server as "tester", not yet open;
    // for setting up and checking tables behind the code under test.
    QSqlDatabase connection(const QString &name) const
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setUserName(QStringLiteral("tester"));
        db.setPassword(QStringLiteral("geheim-7"));
        return db;
    }

    bool start(QString *why)
    {
        if (!QFile::exists(binaries() + QStringLiteral("/initdb"))) {
            *why = QStringLiteral("PostgreSQL server binaries are not installed");
            return false;
        }
        port = freeLoopbackPort();
        // /tmp rather than the test's folder: the server user must reach it.
        m_dir.reset(new QTemporaryDir(QStringLiteral("/tmp/marquetta-pg-XXXXXX")));
        QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther);
        m_data = m_dir->filePath(QStringLiteral("data"));
        const QString pwfile = m_dir->filePath(QStringLiteral("pw"));
        QFile pw(pwfile);
        pw.open(QIODevice::WriteOnly);
        pw.write("geheim-7\n");
        pw.close();
        QFile::setPermissions(pwfile, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        if (!run({binaries() + "/initdb", "-D", m_data, "-U", "tester", "-A", "scram-sha-256",
                  "--pwfile", pwfile, "-E", "UTF8", "--locale", "C"},
                 why))
            return false;
        const QString options =
            QStringLiteral("-c listen_addresses=127.0.0.1 -c port=%1 -c unix_socket_directories=%2")
                .arg(port)
                .arg(m_dir->path());
        m_started = run({binaries() + "/pg_ctl", "-D", m_data, "-o", options, "-l",
                         m_dir->filePath("log"), "-w", "start"},
                        why);
        return m_started;
    }

    ~ScratchPostgres()
    {
        QString ignored;
        if (m_started)
            run({binaries() + "/pg_ctl", "-D", m_data, "-m", "immediate", "-w", "stop"}, &ignored);
    }

    quint16 port = 0;

private:
    // A port the system would give a new listener now.
    static quint16 freeLoopbackPort()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

    bool run(QStringList command, QString *why)
    {
        if (geteuid() == 0)
            command = QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                  "--"} +
                      command;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(command.takeFirst(), command);
        const bool done = process.waitForFinished(120000);
        if (!done || process.exitCode() != 0) {
            *why = QString::fromLocal8Bit(process.readAll());
            return false;
        }
        return true;
    }

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_data;
    bool m_started = false;
};
