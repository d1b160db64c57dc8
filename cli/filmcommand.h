#pragma once

#include "barcode/barcodesettings.h"
#include "cli/arguments.h"
#include "cli/filmoutputoptions.h"

#include <QString>

class QTextStream;

// `--film OUT --type N --value TEXT [--primary TEXT] [--scale S] [--bwr P]
// [--verify] [--ink …] [--ink-cmyk …] [--device-dpi N]`: one film file from
// settings alone. It needs the barcode engine and nothing of labels or
// windows, so a program of the engine alone can run it.
namespace FilmCommand
{

struct Request {
    QString output;
    int type = 0;
    QString value;
    QString primary; // linear part of a composite symbol
    float scale = 0.5f;
    float bwr = 0.0f;
    bool verify = false; // read the film back and report it
    FilmOutputOptions film;
};

// Reads what follows "--film"; false with a usage message.
bool parse(CommandLine::ArgumentList &args, Request *request, QString *error);

// The settings the film is written with: those of a new one-dimensional
// barcode item with the symbology, content, magnification and reduction
// given.
BarcodeSettings settings(const Request &request);

// The film options the request gives.
Zint::FilmOptions filmOptions(const Request &request);
// Writes the film alone (no check); false with the message users read.
bool writeFilm(const Request &request, QString *reason);
// Writes the film and, when asked, reads it back; the process's exit code.
int run(const Request &request, QTextStream &out, QTextStream &err);

} // namespace FilmCommand
