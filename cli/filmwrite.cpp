// Writing the film of a --film request: the symbol record filled as the
// renderer fills it for a film (zintrecord.h), with the settings of a new
// one-dimensional barcode item, and the film writer. Nothing here paints, so
// the engine's film program, which loads no GUI library, runs it as the
// designer does.
#include "cli/filmcommand.h"

#include "barcode/film/filmwriter.h"
#include "barcode/retailcontent.h"
#include "barcode/zintmessages.h"
#include "barcode/zintrecord.h"
#include "base/atomicwrite.h"

#include <zint.h>

namespace FilmCommand
{

namespace
{

// The settings of a new one-dimensional barcode item, with the symbology,
// content, magnification and film options given.
Zint::RecordSettings recordSettings(const Request &request)
{
    Zint::RecordSettings record;
    record.symbology = request.type;
    record.option2 = 0;
    record.primary = request.primary;
    record.showText = true;
    record.fgColour = Zint::colourText(0, 0, 0, 255);
    record.bgColour = Zint::colourText(255, 255, 255, 255);
    record.quietZones = true;
    record.inputMode = 0;
    record.scale = request.scale;
    record.dotSize = 1.0f;
    record.marginMarks = request.film.marginMarks;
    return record;
}

} // namespace

Zint::FilmOptions filmOptions(const Request &request)
{
    Zint::FilmOptions options;
    options.bwr = request.bwr;
    if (request.film.inkGiven)
        options.ink = request.film.ink;
    options.deviceDpi = request.film.deviceDpi;
    options.marginMarks = request.film.marginMarks;
    return options;
}

bool writeFilm(const Request &request, QString *reason)
{
    const Zint::RecordSettings record = recordSettings(request);
    const Zint::FilmOptions options = filmOptions(request);
    const bool composite =
        record.symbology >= BARCODE_EANX_CC && record.symbology <= BARCODE_DBAR_EXPSTK_CC;
    int code = 0;
    QString libraryError;
    const auto write = [&](const QString &temporary) {
        // Content our own check refuses never reaches the film writer.
        libraryError = RetailContent::problem(record.symbology,
                                              composite ? request.primary : request.value, false);
        if (!libraryError.isEmpty()) {
            code = ZINT_ERROR_INVALID_DATA;
            return false;
        }
        zint_symbol *symbol = ZBarcode_Create();
        Zint::applyRecordSettings(symbol, record);
        // The writer writes at exactly `temporary`; the Latin-1 name is what
        // the library's own writers would see.
        Zint::copyRecordText(symbol->outfile, sizeof symbol->outfile, temporary.toLatin1());
        code = Zint::writeFilmFile(symbol, request.value.toUtf8(), options, temporary);
        if (code >= ZINT_ERROR)
            libraryError = QString::fromUtf8(symbol->errtxt);
        ZBarcode_Delete(symbol);
        return code < ZINT_ERROR;
    };
    if (AtomicWrite::writeThrough(request.output, write, reason))
        return true;
    if (!libraryError.isEmpty())
        *reason = ZintMessages::forUser(code, libraryError);
    return false;
}

} // namespace FilmCommand
