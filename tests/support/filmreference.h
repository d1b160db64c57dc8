#pragma once

#include <QByteArray>
#include <QString>

#include "barcode/film/filmoptions.h"

#include <zint.h>

#include <memory>

// Film test fixtures: one barcode set-up, prepared identically for our film
// writers and for the library's own print stage, so their files can be
// compared byte for byte.
namespace FilmReference
{

struct FilmCase {
    int symbology = BARCODE_CODE128;
    QByteArray content = "Marquetta2022";
    float scale = 0.5f;
    float height = 0.0f; // bar height in modules, 0 for the symbology's default
    QByteArray fg = "000000";
    QByteArray bg = "ffffff";
    int options = 0;              // output_options bits
    int inputMode = UNICODE_MODE; // input_mode
    int borderWidth = 0;
    int whitespace = 0;
    int vwhitespace = 0;
    int option2 = 0;
    float dotSize = 0.8f;
    bool showText = true;
    QByteArray primary; // composite symbols: the linear part's data
};

struct SymbolDeleter {
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};
using SymbolPtr = std::unique_ptr<zint_symbol, SymbolDeleter>;

// A record filled as the renderer fills it (scale not yet multiplied).
SymbolPtr prepare(const FilmCase &film);

// Our film file for the case, written at `path`; returns the result code and
// the error text through the optional pointer.
int writeOurs(const FilmCase &film, float bwr, const QString &path, QString *errorText = nullptr);
// The same with a film's further options (ink, device resolution, marks).
int writeOurs(const FilmCase &film, const Zint::FilmOptions &options, const QString &path,
              QString *errorText = nullptr);

// The library's own file for the case, printed with `scale` in the record.
QByteArray libraryFile(const FilmCase &film, const QString &extension, float scale);

QByteArray readAll(const QString &path);

// Blanks the lines our vector films are allowed to differ in from the
// library's: creator, title and our extra header comments, the description
// and the font names.
QByteArray maskedVectorFilm(const QByteArray &film);

} // namespace FilmReference
