#pragma once

#include <QByteArray>
#include <QString>

// The writer for runs of many small files (films per record): the same
// promises as AtomicWrite::writeBytes (atomic replace, the old file intact on
// failure, read-only targets and folders refused, symbolic links followed,
// permissions kept) in a handful of system calls a file, because a run pays
// them thousands of times.
namespace AtomicWrite
{

// Replaces the file at `path` with `data`, through a temporary file beside
// it that is renamed over it. The data is not flushed to the disk here: the
// run calls syncFolder() once it has written its files. A target in a folder
// that takes no new files is written in place by writeBytes().
bool replaceBytes(const QString &path, const QByteArray &data, QString *errorString);

// Flushes the files written in the file system that holds `folder` to the
// disk, so that a finished run survives a power cut.
bool syncFolder(const QString &folder, QString *errorString);

} // namespace AtomicWrite
