#include "file/atomicwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

QString temporaryTemplate(const QFileInfo &target)
{
    // An ASCII name: some writers hand the path on as Latin-1 text.
    const QString suffix = target.suffix();
    QString name = QStringLiteral(".marquetta.XXXXXX");
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return target.absoluteDir().filePath(name);
}

// The temporary file is created private; the result gets the permissions of
// the file it replaces, or the usual ones of a new file.
void setFinalPermissions(const QString &temporaryPath, const QFileInfo &target)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (target.exists())
        permissions = target.permissions();
    QFile::setPermissions(temporaryPath, permissions);
}

} // namespace

bool writeBytes(const QString &path, const QByteArray &data, QString *errorString)
{
    QSaveFile file(path);
    // Unbuffered, so that each write reports how much reached the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(errorString, file.errorString());
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 count = file.write(data.constData() + written, data.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(errorString, reason);
        }
        written += count;
    }
    if (!file.commit())
        return fail(errorString, file.errorString());
    return true;
}

bool writeThrough(const QString &path, const PathWriter &writer, QString *errorString)
{
    const QFileInfo target(path);
    if (target.isDir())
        return fail(errorString, QCoreApplication::translate("AtomicWrite", "Is a directory"));
    QTemporaryFile temporary(temporaryTemplate(target));
    temporary.setAutoRemove(false);
    if (!temporary.open())
        return fail(errorString, temporary.errorString());
    const QString temporaryPath = temporary.fileName();
    temporary.close();

    if (!writer(temporaryPath)) {
        QFile::remove(temporaryPath);
        return fail(errorString,
                    QCoreApplication::translate("AtomicWrite", "The file could not be written"));
    }
    setFinalPermissions(temporaryPath, target);
    // rename() replaces the target in one step; QFile::rename would refuse
    // to overwrite it.
    if (std::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporaryPath);
        return fail(errorString, reason);
    }
    return true;
}

} // namespace AtomicWrite
