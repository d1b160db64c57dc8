#include "base/replacebytes.h"

#include "base/atomicwrite.h"
#include "base/temporaryfiles.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicWrite
{
namespace
{

bool fail(QString *errorString, const QString &message)
{
    if (errorString)
        *errorString = message;
    return false;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The mode a new file gets from the process's file-creation mask, read once:
// reading it means setting it, twice, which a run need not do per file.
mode_t newFileMode()
{
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    size_t left = size_t(data.size());
    while (left > 0) {
        const ssize_t count = ::write(fd, next, left);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count == 0)
                errno = ENOSPC;
            return false;
        }
        next += count;
        left -= size_t(count);
    }
    return true;
}

// The target as a byte name, through any symbolic links, with its status
// when it exists.
QByteArray targetName(const QString &path, struct stat *status, bool *exists)
{
    QByteArray name = QFile::encodeName(path);
    *exists = ::lstat(name.constData(), status) == 0;
    if (*exists && S_ISLNK(status->st_mode)) {
        name = QFile::encodeName(resolvedPath(path));
        *exists = ::stat(name.constData(), status) == 0;
    }
    return name;
}

// ".marquetta.XXXXXX.eps" beside the target: the prefix the signal clean-up
// and users know, the target's suffix.
QByteArray temporaryTemplate(const QByteArray &target, int *suffixLength)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(slash);
    const QByteArray file = target.mid(slash + 1);
    const int dot = file.lastIndexOf('.');
    const QByteArray suffix = dot > 0 ? file.mid(dot) : QByteArray();
    *suffixLength = suffix.size();
    return folder + "/.marquetta.XXXXXX" + suffix;
}

} // namespace

bool replaceBytes(const QString &path, const QByteArray &data, QString *errorString)
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("AtomicWrite", text);
    };
    if (data.isEmpty())
        return fail(errorString, tr("The file came out empty (is the disk full?)"));
    struct stat status {
    };
    bool exists = false;
    const QByteArray name = targetName(path, &status, &exists);
    if (exists) {
        if (S_ISDIR(status.st_mode))
            return fail(errorString, tr("Is a directory"));
        // No write bit is read-only for every writer alike, also for root.
        if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return fail(errorString, tr("The file is read-only"));
        if (::access(name.constData(), W_OK) != 0)
            return fail(errorString, systemError(errno));
    }
    int suffixLength = 0;
    QByteArray temporary = temporaryTemplate(name, &suffixLength);
    const int fd = ::mkostemps(temporary.data(), suffixLength, O_CLOEXEC);
    if (fd < 0) {
        const int openError = errno;
        // The folder takes no new file; the file itself may be writable.
        if (exists && (openError == EACCES || openError == EPERM || openError == EROFS))
            return writeBytes(QFile::decodeName(name), data, errorString);
        return fail(errorString, systemError(openError));
    }
    // Removed also when the process is stopped by a signal meanwhile.
    const TemporaryFiles::Registration registered(QFile::decodeName(temporary));
    const mode_t mode = exists ? mode_t(status.st_mode & 07777) : newFileMode();
    bool done = writeAll(fd, data) && ::fchmod(fd, mode) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && std::rename(temporary.constData(), name.constData()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.constData());
        return fail(errorString, systemError(error));
    }
    return true;
}

bool syncFolder(const QString &folder, QString *errorString)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail(errorString, systemError(errno));
    const bool synced = ::syncfs(fd) == 0;
    const int error = errno;
    ::close(fd);
    return synced || fail(errorString, systemError(error));
}

} // namespace AtomicWrite
