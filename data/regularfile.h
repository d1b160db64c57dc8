#pragma once

#include <QString>

// Data files named by a design are outside input: a FIFO, a device or a
// folder in their place must neither hang a check nor freeze the window.
namespace RegularFile
{

// Opens `path` for reading when it is a regular file (also through
// symbolic links) and returns the descriptor, -1 with `message` otherwise.
// The file is checked on the open descriptor, so nothing can be swapped in
// between; opening never waits for a writer.
int openForReading(const QString &path, QString *message);

// Whether `path` is a regular file now, for readers that open the file
// themselves (the database library); `message` says what it is otherwise.
bool check(const QString &path, QString *message);

} // namespace RegularFile
