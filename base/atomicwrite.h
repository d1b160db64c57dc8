#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes a file through a writer that can only write to a path of its own
// (a PDF printer, the barcode library's film writers): the writer fills a
// temporary file beside the target, which then replaces the target in one
// rename. When the writer fails, any earlier file at the target stays as it
// was. The temporary name keeps the target's suffix, since some writers
// choose their format by it.
namespace AtomicWrite
{

// Both writers follow a symbolic link at `path` and write the file it
// points to, leaving the link. A file that is replaced keeps its permission
// bits; a new one gets those the process's file-creation mask allows. Where
// the folder takes no new file but the file itself is writable, the file is
// backed up and overwritten in place; a failed write puts the old bytes
// back, or the message names the backup copy.

// The file a path stands for: the end of any chain of symbolic links.
QString resolvedPath(const QString &path);

// Replaces the file at `path` with `data` in one step. Every write is
// checked, also the short writes of a full disk that the toolkit's own
// buffered writing lets pass, so a file is never left cut short.
bool writeBytes(const QString &path, const QByteArray &data, QString *errorString);

using PathWriter = std::function<bool(const QString &temporaryPath)>;

// What the writer needs of its temporary file's name.
enum class TemporaryName {
    // Its suffix, to choose the format by (pictures, films).
    WithSuffix,
    // Nothing: the writer only opens the path. Where the file system allows
    // it, the temporary file then has no name at all until it is complete
    // (O_TMPFILE, given to the writer as /proc/self/fd/N), so that not even
    // a kill -9 leaves it behind.
    Any,
};

// Returns false, with a message in `errorString` when it is not null, when
// the temporary file cannot be created, the writer fails or the rename fails.
bool writeThrough(const QString &path, const PathWriter &writer, QString *errorString,
                  TemporaryName name = TemporaryName::WithSuffix);

// Whether the file at `path` (through links) may be written: not a folder,
// not read-only. The writers above check it first themselves; a run of many
// files checks every target before it makes any.
bool checkWritable(const QString &path, QString *errorString);

// Moves the finished file `finished` (in the same folder as the target, or
// anywhere when that fails) over the file `path` stands for, as writeThrough
// replaces it.
bool replaceWith(const QString &finished, const QString &path, QString *errorString);

} // namespace AtomicWrite
