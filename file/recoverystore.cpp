#include "file/recoverystore.h"

#include "base/atomicwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace RecoveryStore
{
namespace
{

QString descriptionPath(const QString &designPath)
{
    return designPath + QStringLiteral(".json");
}

// Field 22 of /proc/<pid>/stat: when the process started, in clock ticks
// since boot, together with the boot's identity. The command name before
// it may hold spaces and parentheses, so fields count from the last ')'.
QString startTimeOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return QString();
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Fields after the name start at number 3 (state).
    const int index = 22 - 3;
    if (fields.size() <= index)
        return QString();
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    QByteArray bootId;
    if (boot.open(QIODevice::ReadOnly))
        bootId = boot.readAll().trimmed();
    return QString::fromLatin1(bootId + '/' + fields.at(index));
}

} // namespace

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

ProcessId currentProcess()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return ProcessId{pid, startTimeOf(pid)};
}

bool isRunning(const ProcessId &process)
{
    if (process.pid <= 0)
        return false;
    if (!QFileInfo::exists(QStringLiteral("/proc/%1").arg(process.pid)))
        return false;
    // The same number may since have gone to another process.
    return startTimeOf(process.pid) == process.startTime;
}

QString designPathFor(int labelNumber)
{
    const ProcessId self = currentProcess();
    return QDir(folder()).filePath(
        QStringLiteral("label-%1-%2.xml").arg(self.pid).arg(labelNumber));
}

bool writeDescription(const Entry &entry, QString *errorString)
{
    QJsonObject object;
    object.insert(QStringLiteral("originalFile"), entry.originalFile);
    object.insert(QStringLiteral("labelName"), entry.labelName);
    object.insert(QStringLiteral("written"), entry.written.toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("pid"), entry.owner.pid);
    object.insert(QStringLiteral("startTime"), entry.owner.startTime);
    return AtomicWrite::writeBytes(descriptionPath(entry.designPath),
                                   QJsonDocument(object).toJson(), errorString);
}

void remove(const QString &designPath)
{
    QFile::remove(descriptionPath(designPath));
    QFile::remove(designPath);
}

bool readDescription(const QString &designPath, Entry *entry)
{
    QFile file(descriptionPath(designPath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    if (object.isEmpty() || !QFileInfo::exists(designPath))
        return false;
    entry->designPath = designPath;
    entry->originalFile = object.value(QStringLiteral("originalFile")).toString();
    entry->labelName = object.value(QStringLiteral("labelName")).toString();
    entry->written = QDateTime::fromString(object.value(QStringLiteral("written")).toString(),
                                           Qt::ISODateWithMs);
    entry->owner.pid = qint64(object.value(QStringLiteral("pid")).toDouble());
    entry->owner.startTime = object.value(QStringLiteral("startTime")).toString();
    return true;
}

QList<Entry> orphans()
{
    QList<Entry> entries;
    const QStringList names =
        QDir(folder()).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        Entry entry;
        if (readDescription(QDir(folder()).filePath(name), &entry) && !isRunning(entry.owner))
            entries << entry;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.written < b.written; });
    return entries;
}

} // namespace RecoveryStore
