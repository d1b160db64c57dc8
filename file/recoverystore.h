#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Recovery copies of unsaved labels, in a folder of the user's (the
// application's data folder, "recovery"). Each copy is a design file with a
// small description beside it naming the process that wrote it, so that a
// copy is offered for recovery only once that process is gone: another
// running instance keeps its own copies.
namespace RecoveryStore
{

// One process, told apart from a later one with the same number by the
// time it started.
struct ProcessId {
    qint64 pid = 0;
    QString startTime; // empty where the system does not tell
    bool operator==(const ProcessId &other) const
    {
        return pid == other.pid && startTime == other.startTime;
    }
};

struct Entry {
    QString designPath;   // the recovery copy
    QString originalFile; // the file the label was opened from or saved to; empty if untitled
    QString labelName;    // what the label's window showed
    QDateTime written;
    ProcessId owner;
};

QString folder();
ProcessId currentProcess();
// The process with the number `pid` now; an empty start time when there is none.
ProcessId processOf(qint64 pid);
bool isRunning(const ProcessId &process);

// The file names of this process's copy of one label.
QString designPathFor(int labelNumber);

// Writes the description of a copy already written, atomically; false
// with a reason.
bool writeDescription(const Entry &entry, QString *errorString);
// Removes a copy and its description.
void remove(const QString &designPath);

// The copies whose process is gone, oldest first.
QList<Entry> orphans();
// The description of one copy; false when it cannot be read.
bool readDescription(const QString &designPath, Entry *entry);

} // namespace RecoveryStore
