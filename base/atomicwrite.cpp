#include "base/atomicwrite.h"

#include "base/temporaryfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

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

QString tr(const char *text)
{
    return QCoreApplication::translate("AtomicWrite", text);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString temporaryTemplate(const QString &folder, const QFileInfo &target)
{
    // An ASCII name: some writers hand the path on as Latin-1 text.
    const QString suffix = target.suffix();
    QString name = QStringLiteral(".marquetta.XXXXXX");
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return QDir(folder).filePath(name);
}

// The permissions a new file gets from the process's file-creation mask.
QFileDevice::Permissions newFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const struct {
        mode_t bit;
        QFileDevice::Permissions flags;
    } bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther},
        {S_IWOTH, QFileDevice::WriteOther},
    };
    for (const auto &entry : bits) {
        if (mode & entry.bit)
            permissions |= entry.flags;
    }
    return permissions;
}

// The temporary file is created private; the result gets the permissions of
// the file it replaces, or those of a new file.
bool setFinalPermissions(const QString &temporaryPath, const QFileInfo &target)
{
    return QFile::setPermissions(temporaryPath,
                                 target.exists() ? target.permissions() : newFilePermissions());
}

// Writes all of `data` to an open unbuffered device, checking every write.
bool writeAll(QFileDevice &file, const QByteArray &data)
{
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 count = file.write(data.constData() + written, data.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// A file without any write permission bit is read-only for every writer
// alike, also for root, whom the bits do not stop.
bool checkTarget(const QFileInfo &target, QString *errorString)
{
    if (target.isDir())
        return fail(errorString, tr("Is a directory"));
    if (!target.exists())
        return true;
    struct stat status {
    };
    const QByteArray name = QFile::encodeName(target.absoluteFilePath());
    if (::stat(name.constData(), &status) == 0 &&
        (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return fail(errorString, tr("The file is read-only"));
    if (::access(name.constData(), W_OK) != 0)
        return fail(errorString, systemError());
    return true;
}

// What a writer left in its temporary file, checked before it replaces
// anything: writers that cannot report a full disk (the PDF engine) leave
// an empty or cut-off file. The data is flushed to the disk, so that a
// failure there is known before the rename, not after.
bool checkWritten(const QString &temporaryPath, const QString &suffix, QString *errorString)
{
    QFile file(temporaryPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(errorString, file.errorString());
    const qint64 size = file.size();
    if (size == 0)
        return fail(errorString, tr("The file came out empty (is the disk full?)"));
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        file.seek(qMax<qint64>(0, size - 1024));
        if (!file.read(1024).contains("%%EOF"))
            return fail(errorString, tr("The PDF file came out incomplete (is the disk full?)"));
    }
    if (::fsync(file.handle()) != 0)
        return fail(errorString, systemError());
    return true;
}

// A copy of the file about to be overwritten in place, where the user can
// find it: in the application's data folder, else the temporary folder.
QString makeBackup(const QFileInfo &target, QString *errorString)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder + QStringLiteral("/backup")))
        folder = QDir::tempPath();
    else
        folder += QStringLiteral("/backup");
    QTemporaryFile backup(QDir(folder).filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    backup.setAutoRemove(false);
    QFile original(target.absoluteFilePath());
    if (!backup.open() || !original.open(QIODevice::ReadOnly)) {
        fail(errorString, tr("No backup copy could be made before writing in place"));
        return QString();
    }
    const QByteArray bytes = original.readAll();
    if (original.error() != QFileDevice::NoError || backup.write(bytes) != bytes.size() ||
        !backup.flush()) {
        backup.remove();
        fail(errorString, tr("No backup copy could be made before writing in place"));
        return QString();
    }
    return backup.fileName();
}

// For a writable file in a folder that takes no new files: the file is
// backed up, then overwritten in place; a failed write puts the backup's
// bytes back, so the file is never left cut short.
bool writeInPlace(const QFileInfo &target, const QByteArray &data, QString *errorString)
{
    // Opened without truncating first: a file that cannot be opened is left
    // as it is, with no backup copy made.
    QFile file(target.absoluteFilePath());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fail(errorString, file.errorString());
    const QString backupPath = makeBackup(target, errorString);
    if (backupPath.isEmpty())
        return false;
    if (file.resize(0) && writeAll(file, data) && file.flush() && ::fsync(file.handle()) == 0) {
        file.close();
        QFile::remove(backupPath);
        return true;
    }
    const QString reason = file.errorString().isEmpty() ? systemError() : file.errorString();
    file.close();
    QFile backup(backupPath);
    QFile restore(target.absoluteFilePath());
    if (backup.open(QIODevice::ReadOnly) &&
        restore.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
        writeAll(restore, backup.readAll())) {
        restore.close();
        QFile::remove(backupPath);
        return fail(errorString, reason);
    }
    // Only here was the file cut short and not put back: the copy is where
    // the earlier bytes are.
    return fail(
        errorString,
        tr("%1; the earlier file is kept in %2").arg(reason, QDir::toNativeSeparators(backupPath)));
}

// The finished unnamed file `fd` given the target's name: linked straight
// to it when there is none yet, else under a temporary name that the rename
// then puts in its place.
bool linkUnnamed(int fd, const QFileInfo &target, QString *errorString)
{
    const QByteArray procPath = QByteArray("/proc/self/fd/") + QByteArray::number(fd);
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, targetName.constData(),
                 AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != EEXIST)
        return fail(errorString, systemError());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            temporaryTemplate(target.absolutePath(), target)
                .replace(QStringLiteral("XXXXXX"),
                         QString::number(
                             QRandomGenerator::global()->bounded(100000000u, 999999999u), 36));
        const QByteArray temporaryName = QFile::encodeName(name);
        if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, temporaryName.constData(),
                     AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return fail(errorString, systemError());
        }
        // Named only for the moment of the rename.
        const TemporaryFiles::Registration registered(name);
        if (std::rename(temporaryName.constData(), targetName.constData()) == 0)
            return true;
        const QString reason = systemError();
        ::unlink(temporaryName.constData());
        return fail(errorString, reason);
    }
    return fail(errorString, tr("No temporary name is free in the folder"));
}

// writeThrough() with an unnamed temporary file. False with `unsupported`
// set when the file system has none (the caller then names one); otherwise
// the result of the whole write.
bool writeUnnamed(const QFileInfo &target, const PathWriter &writer, bool *unsupported,
                  QString *errorString)
{
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    *unsupported = fd < 0;
    if (fd < 0)
        return false;
    const QString procPath = QStringLiteral("/proc/self/fd/%1").arg(fd);
    QString reason;
    bool ok = writer(procPath) && checkWritten(procPath, target.suffix(), &reason);
    if (ok) {
        const QFileDevice::Permissions permissions =
            target.exists() ? target.permissions() : newFilePermissions();
        ok = QFile::setPermissions(procPath, permissions) && linkUnnamed(fd, target, &reason);
    }
    ::close(fd);
    if (!ok)
        return fail(errorString, reason.isEmpty() ? tr("The file could not be written") : reason);
    return true;
}

} // namespace

QString resolvedPath(const QString &path)
{
    // A symbolic link stays a link: what it points to is written. A link
    // into nowhere creates the file it names.
    QFileInfo info(path);
    int hops = 0;
    while (info.isSymLink() && hops++ < 40) {
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            break;
        info = QFileInfo(target);
    }
    return info.absoluteFilePath();
}

bool writeBytes(const QString &path, const QByteArray &data, QString *errorString)
{
    const QFileInfo target(resolvedPath(path));
    if (!checkTarget(target, errorString))
        return false;
    QSaveFile file(target.absoluteFilePath());
    // Unbuffered, so that each write reports how much reached the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The folder takes no new file; the file itself may still be
        // writable.
        if (target.exists())
            return writeInPlace(target, data, errorString);
        return fail(errorString, file.errorString());
    }
    if (!writeAll(file, data)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(errorString, reason);
    }
    // The saved file gets the permissions of the file it replaces, or those
    // of a new file.
    file.setPermissions(target.exists() ? target.permissions() : newFilePermissions());
    if (!file.commit())
        return fail(errorString, file.errorString());
    return true;
}

bool writeThrough(const QString &path, const PathWriter &writer, QString *errorString,
                  TemporaryName name)
{
    const QFileInfo target(resolvedPath(path));
    if (!checkTarget(target, errorString))
        return false;
    if (name == TemporaryName::Any) {
        bool unsupported = false;
        const bool written = writeUnnamed(target, writer, &unsupported, errorString);
        if (!unsupported)
            return written;
    }
    // The writer always writes a file of its own: beside the target when the
    // folder takes new files, else in the temporary folder, to be copied
    // over an existing target in place.
    QTemporaryFile temporary(temporaryTemplate(target.absolutePath(), target));
    temporary.setAutoRemove(false);
    bool inPlace = false;
    if (!temporary.open()) {
        if (!target.exists())
            return fail(errorString, temporary.errorString());
        inPlace = true;
        temporary.setFileTemplate(temporaryTemplate(QDir::tempPath(), target));
        if (!temporary.open())
            return fail(errorString, temporary.errorString());
    }
    const QString temporaryPath = temporary.fileName();
    temporary.close();
    // Removed also when the process is stopped by a signal meanwhile.
    const TemporaryFiles::Registration registered(temporaryPath);

    QString reason;
    if (!writer(temporaryPath) || !checkWritten(temporaryPath, target.suffix(), &reason)) {
        QFile::remove(temporaryPath);
        return fail(errorString, reason.isEmpty() ? tr("The file could not be written") : reason);
    }
    if (inPlace) {
        QFile written(temporaryPath);
        const bool read = written.open(QIODevice::ReadOnly);
        const QByteArray bytes = written.readAll();
        written.close();
        QFile::remove(temporaryPath);
        if (!read)
            return fail(errorString, written.errorString());
        return writeInPlace(target, bytes, errorString);
    }
    setFinalPermissions(temporaryPath, target);
    // rename() replaces the target in one step; QFile::rename would refuse
    // to overwrite it.
    if (std::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        reason = systemError();
        QFile::remove(temporaryPath);
        return fail(errorString, reason);
    }
    return true;
}

bool checkWritable(const QString &path, QString *errorString)
{
    return checkTarget(QFileInfo(resolvedPath(path)), errorString);
}

bool replaceWith(const QString &finished, const QString &path, QString *errorString)
{
    const QFileInfo target(resolvedPath(path));
    if (!checkTarget(target, errorString))
        return false;
    setFinalPermissions(finished, target);
    if (std::rename(QFile::encodeName(finished).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) == 0)
        return true;
    // Another file system (a link into another disk): copied in one write.
    QFile file(finished);
    if (!file.open(QIODevice::ReadOnly))
        return fail(errorString, file.errorString());
    const QByteArray bytes = file.readAll();
    file.close();
    if (!writeBytes(target.absoluteFilePath(), bytes, errorString))
        return false;
    QFile::remove(finished);
    return true;
}

} // namespace AtomicWrite
