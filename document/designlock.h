#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One writer per design: while a window has a design open it holds a lock
// file beside it (".NAME.lock" in the design's folder), so a second window
// or a second instance opening the same design learns that someone else may
// save it. A lock left by a process that has ended — killed, or a zombie
// its parent has not collected — is taken over. A folder where no lock can
// be made (read-only, a full disk) locks nothing: the design cannot be
// saved there either.
class DesignLock
{
public:
    enum class State {
        Held,     // this lock holds the design
        Elsewhere // another process, or another lock of this one, holds it
    };

    explicit DesignLock(const QString &designPath);
    ~DesignLock();
    DesignLock(const DesignLock &) = delete;
    DesignLock &operator=(const DesignLock &) = delete;

    // Takes the lock unless someone living holds it.
    State acquire();
    // The process holding the lock when acquire() found it held (0 when not
    // known).
    qint64 holderPid() const { return m_holderPid; }
    QString designPath() const { return m_designPath; }

    static QString lockPathFor(const QString &designPath);

private:
    QString m_designPath;
    std::unique_ptr<QLockFile> m_lock;
    qint64 m_holderPid = 0;
};
