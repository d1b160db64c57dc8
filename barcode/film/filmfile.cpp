#include "barcode/film/filmfile.h"

#include "barcode/film/filmerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

namespace Zint
{

namespace
{

// Qt keeps the errno of the failing system call; a Qt-level refusal leaves
// none, so report an I/O error then.
int lastSystemError()
{
    return errno != 0 ? errno : EIO;
}

// Moves the finished temporary file over the destination in one step, so a
// reader sees either the old film or the new one, never a partial file.
bool replaceWith(const QString &temporary, const QString &path)
{
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(path).constData()) == 0) {
        return true;
    }
    // Systems whose rename does not replace an existing file.
    const int renameError = errno;
    if (QFile::exists(path) && QFile::remove(path) && QFile::rename(temporary, path)) {
        return true;
    }
    errno = renameError;
    return false;
}

// New films get the usual permissions of a user's document; a replaced
// film keeps its own.
QFileDevice::Permissions permissionsFor(const QFileInfo &destination)
{
    if (destination.exists()) {
        return destination.permissions();
    }
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
           QFileDevice::ReadOther;
}

} // namespace

int reportFilmOpenFailure(zint_symbol *symbol, FilmFormat format, int systemError)
{
    if (format == FilmFormat::Txt) {
        // The library's text dump reports no system error.
        return filmError(symbol, ZINT_ERROR_FILE_ACCESS, "201: Could not open output file");
    }
    return filmOpenError(symbol, filmErrorNumbers(format).open, systemError);
}

// The bytes go to a temporary file next to the destination, which then
// replaces it (no fsync: films are rewritten often, e.g. the preview, and an
// interrupted write still leaves the previous file whole).
int saveFilmBytes(zint_symbol *symbol, const QString &path, const QByteArray &bytes,
                  FilmFormat format)
{
    const QFileInfo destination(path);
    if (destination.isDir()) {
        return reportFilmOpenFailure(symbol, format, EISDIR);
    }
    if (destination.exists() && !destination.isWritable()) {
        // The library could not open it either; we would be able to replace it.
        return reportFilmOpenFailure(symbol, format, EACCES);
    }
    QTemporaryFile temporary(destination.absolutePath() +
                             QStringLiteral("/.marquetta-film-XXXXXX.tmp"));
    errno = 0;
    if (!temporary.open()) {
        return reportFilmOpenFailure(symbol, format, lastSystemError());
    }
    errno = 0;
    if (temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        return filmWriteError(symbol, filmErrorNumbers(format).write, lastSystemError());
    }
    temporary.close();
    temporary.setPermissions(permissionsFor(destination));
    errno = 0;
    if (!replaceWith(temporary.fileName(), path)) {
        return filmWriteError(symbol, filmErrorNumbers(format).write, lastSystemError());
    }
    temporary.setAutoRemove(false);
    return 0;
}

} // namespace Zint
