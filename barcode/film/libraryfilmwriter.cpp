/*
 * Lets the library's own printer write a film to a temporary file, then installs those bytes at
 * the requested path. libraryTemporary finds a temporary name short enough for the record's
 * output-name field. OutfileOverride swaps that name in only for the print call, and
 * writeLibraryFilm reads the result back and passes it to saveFilmBytes.
 */
#include "barcode/film/libraryfilmwriter.h"

#include "barcode/film/filmfile.h"
#include "barcode/film/filmlocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <memory>

namespace Zint
{

namespace
{

// A temporary file whose encoded name the library can take, preferably next
// to the destination, otherwise in the system's temporary folder.
std::unique_ptr<QTemporaryFile> libraryTemporary(const QString &path, const QString &suffix)
{
    const QString name = QStringLiteral("marquetta-film-XXXXXX.") + suffix;
    const QStringList folders = {QFileInfo(path).absolutePath(), QDir::tempPath()};
    for (const QString &folder : folders) {
        auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(name));
        if (!file->open()) {
            continue;
        }
        file->close();
        // The name is taken only if its encoded bytes plus a terminating zero fit the field.
        // Otherwise the next folder is tried, and the rejected file goes away with its object.
        if (QFile::encodeName(file->fileName()).size() < int(sizeof zint_symbol::outfile)) {
            return file;
        }
    }
    return nullptr;
}

// Restores the record's output name after the library has printed.
class OutfileOverride
{
public:
    OutfileOverride(zint_symbol *symbol, const QByteArray &name) : m_symbol(symbol)
    {
        // The whole field is saved, so the destructor restores it byte for byte even when qstrncpy
        // truncates the new name.
        std::memcpy(m_saved, symbol->outfile, sizeof m_saved);
        qstrncpy(symbol->outfile, name.constData(), sizeof symbol->outfile);
    }
    ~OutfileOverride() { std::memcpy(m_symbol->outfile, m_saved, sizeof m_saved); }
    OutfileOverride(const OutfileOverride &) = delete;
    OutfileOverride &operator=(const OutfileOverride &) = delete;

private:
    zint_symbol *m_symbol;
    char m_saved[sizeof zint_symbol::outfile];
};

} // namespace

int writeLibraryFilm(zint_symbol *symbol, const QString &path, FilmFormat format)
{
    const QString suffix = QString::fromLatin1(filmSuffix(format));
    const std::unique_ptr<QTemporaryFile> temporary = libraryTemporary(path, suffix);
    if (!temporary) {
        // errno can be zero when only the name length failed, so EIO is reported then.
        return reportFilmOpenFailure(symbol, format, errno != 0 ? errno : EIO);
    }
    int code;
    {
        // This scope closes before the file is read, so the record's own output name is back even
        // when printing fails.
        const OutfileOverride outfile(symbol, QFile::encodeName(temporary->fileName()));
        const ProcessLocaleKeeper locale;
        code = ZBarcode_Print(symbol, 0);
    }
    if (code >= ZINT_ERROR) {
        return code;
    }
    QFile written(temporary->fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        return reportFilmOpenFailure(symbol, format, EIO);
    }
    const int saved = saveFilmBytes(symbol, path, written.readAll(), format);
    return saved ? saved : code;
}

} // namespace Zint
