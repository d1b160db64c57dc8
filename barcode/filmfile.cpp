#include "barcode/filmfile.h"

#include "barcode/filmerror.h"

#include <QSaveFile>

#include <cerrno>

namespace Zint
{

namespace
{

// QSaveFile keeps the errno of the failing system call; a Qt-level refusal
// (e.g. the name is a directory) leaves none, so report an I/O error then.
int lastSystemError()
{
    return errno != 0 ? errno : EIO;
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

int saveFilmBytes(zint_symbol *symbol, const QString &path, const QByteArray &bytes,
                  FilmFormat format)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return reportFilmOpenFailure(symbol, format, lastSystemError());
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const int systemError = lastSystemError();
        file.cancelWriting();
        return filmWriteError(symbol, filmErrorNumbers(format).write, systemError);
    }
    return 0;
}

} // namespace Zint
