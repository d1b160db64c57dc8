#include "data/regularfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile
{
namespace
{

QString notRegular(const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("is a folder, not a data file");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("is a pipe, not a data file");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QStringLiteral("is a device, not a data file");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("is a socket, not a data file");
    return QStringLiteral("is not a regular file");
}

} // namespace

int openForReading(const QString &path, QString *message)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer forever.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *message = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    struct stat status {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *message = notRegular(status);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool check(const QString &path, QString *message)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        *message = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (S_ISREG(status.st_mode))
        return true;
    *message = notRegular(status);
    return false;
}

} // namespace RegularFile
