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

// The fields of /proc/<pid>/stat from number 3 (the state) on. The command
// name before them may hold spaces and parentheses, so they count from the
// last ')'.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    return line.mid(close + 2).split(' ');
}

// Field 22: when the process started, in clock ticks since boot, together
// with the boot's identity.
QString startTimeOf(const QList<QByteArray> &fields)
{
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
    return processOf(QCoreApplication::applicationPid());
}

ProcessId processOf(qint64 pid)
{
    return ProcessId{pid, startTimeOf(statFields(pid))};
}

bool isRunning(const ProcessId &process)
{
    if (process.pid <= 0)
        return false;
    const QList<QByteArray> fields = statFields(process.pid);
    // A zombie has ended, only its parent has not collected it yet; its
    // copies are as orphaned as those of a process that is gone.
    if (fields.isEmpty() || fields.first() == "Z" || fields.first() == "X")
        return false;
    // The same number may since have gone to another process.
    return startTimeOf(fields) == process.startTime;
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
