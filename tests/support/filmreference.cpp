#include "support/filmreference.h"

#include "barcode/film/filmwriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

namespace FilmReference
{

SymbolPtr prepare(const FilmCase &film)
{
    SymbolPtr symbol(ZBarcode_Create());
    symbol->symbology = film.symbology;
    symbol->scale = film.scale;
    symbol->height = film.height;
    symbol->output_options = film.options;
    symbol->input_mode = film.inputMode;
    symbol->border_width = film.borderWidth;
    symbol->whitespace_width = film.whitespace;
    symbol->whitespace_height = film.vwhitespace;
    symbol->option_2 = film.option2;
    symbol->dot_size = film.dotSize;
    symbol->show_hrt = film.showText ? 1 : 0;
    qstrncpy(symbol->primary, film.primary.constData(), sizeof symbol->primary);
    qstrncpy(symbol->fgcolour, film.fg.constData(), sizeof symbol->fgcolour);
    qstrncpy(symbol->bgcolour, film.bg.constData(), sizeof symbol->bgcolour);
    return symbol;
}

int writeOurs(const FilmCase &film, float bwr, const QString &path, QString *errorText)
{
    Zint::FilmOptions options;
    options.bwr = bwr;
    return writeOurs(film, options, path, errorText);
}

int writeOurs(const FilmCase &film, const Zint::FilmOptions &options, const QString &path,
              QString *errorText)
{
    SymbolPtr symbol = prepare(film);
    const int code = Zint::writeFilmFile(symbol.get(), film.content, options, path);
    if (errorText) {
        *errorText = QString::fromUtf8(symbol->errtxt);
    }
    return code;
}

QByteArray libraryFile(const FilmCase &film, const QString &extension, float scale)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("reference." + extension));
    SymbolPtr symbol = prepare(film);
    symbol->scale = scale;
    qstrncpy(symbol->outfile, path.constData(), sizeof symbol->outfile);
    const int code = ZBarcode_Encode_and_Print(
        symbol.get(), reinterpret_cast<const unsigned char *>(film.content.constData()),
        film.content.size(), 0);
    if (code >= ZINT_ERROR) {
        return QByteArray();
    }
    return readAll(QFile::decodeName(path));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

QByteArray maskedVectorFilm(const QByteArray &film)
{
    static const QRegularExpression headerComment(
        QStringLiteral("^%%(Creator|Title|X-dimension|Unit|Scale|BWR):.*\\n"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression psFont(
        QStringLiteral("/(Helvetica|OCRB)(-Bold)?(-ISOLatin1)?"));
    static const QRegularExpression description(QStringLiteral("<desc>.*\\n"));
    static const QRegularExpression svgFont(QStringLiteral("font-family=\"[^\"]*\""));
    QString text = QString::fromLatin1(film);
    text.remove(headerComment);
    text.replace(psFont, QStringLiteral("/<font>\\2\\3"));
    text.replace(description, QStringLiteral("<desc>\n"));
    text.replace(svgFont, QStringLiteral("font-family=\"<font>\""));
    return text.toLatin1();
}

} // namespace FilmReference
