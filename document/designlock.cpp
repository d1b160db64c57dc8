#include "document/designlock.h"

#include "file/recoverystore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

DesignLock::DesignLock(const QString &designPath)
    : m_designPath(designPath), m_lock(std::make_unique<QLockFile>(lockPathFor(designPath)))
{
    // Only the holder's death frees a lock: a design may stay open for
    // days, and no age makes its lock stale.
    m_lock->setStaleLockTime(0);
}

DesignLock::~DesignLock() = default;

QString DesignLock::lockPathFor(const QString &designPath)
{
    const QFileInfo info(designPath);
    return info.dir().filePath(QStringLiteral(".%1.lock").arg(info.fileName()));
}

DesignLock::State DesignLock::acquire()
{
    m_holderPid = 0;
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return State::Held;
    if (m_lock->error() != QLockFile::LockFailedError)
        return State::Held; // no lock can be made here; nothing to share
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock->getLockInfo(&pid, &host, &application)) {
        m_holderPid = pid;
        // The toolkit takes over locks of processes that are gone; a zombie
        // has ended too, though its number is still taken.
        const bool here = host.isEmpty() || host == QSysInfo::machineHostName();
        if (here && !RecoveryStore::isRunning(RecoveryStore::processOf(pid)) &&
            m_lock->removeStaleLockFile() && m_lock->tryLock(0)) {
            m_holderPid = 0;
            return State::Held;
        }
    }
    return State::Elsewhere;
}
