#pragma once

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

using PathWriter = std::function<bool(const QString &temporaryPath)>;

// Returns false, with a message in `errorString` when it is not null, when
// the temporary file cannot be created, the writer fails or the rename fails.
bool writeThrough(const QString &path, const PathWriter &writer, QString *errorString);

} // namespace AtomicWrite
