/*
 * Builds barcode settings from a film request and writes the film, optionally checking it around
 * the write: a precheck rejects content the symbology cannot carry, and after writing, the film
 * file is read back as a one-dimensional item and reported.
 */
#include "cli/filmcommand.h"

#include "cli/commandline.h"
#include "cli/verifyreport.h"
#include "verify/barcodeverifier.h"
#include "verify/filmverifier.h"

#include <QCoreApplication>
#include <QTextStream>

namespace FilmCommand
{

using CommandLine::Failure;
using CommandLine::Success;

BarcodeSettings settings(const Request &request)
{
    BarcodeSettings settings;
    settings.barcode_type = request.type;
    settings.value = request.value;
    // The font is fixed whatever the request; only type, value, scale and bwr come from it, so
    // primary is not copied into these settings.
    settings.font = QFont(QStringLiteral("OCRB"));
    settings.font.setPixelSize(19);
    settings.scale = request.scale;
    settings.bwr = request.bwr;
    return settings;
}

int run(const Request &request, QTextStream &out, QTextStream &err)
{
    const BarcodeSettings settings = FilmCommand::settings(request);
    if (request.verify) {
        // Content the symbology cannot carry is reported before the film is written.
        const auto precheck = Verification::precheck(settings);
        if (precheck.status == Verification::Status::ContentNotCarried) {
            VerifyReport::report(out, err, 1, precheck);
            return VerifyReport::NotEqualExitCode;
        }
    }
    QString reason;
    // A failed write returns Failure before any read-back, so verification only runs on a file
    // that was written.
    if (!writeFilm(request, &reason)) {
        CommandLine::reportWriteFailure(request.output, reason, err);
        return Failure;
    }
    if (request.verify) {
        const auto result =
            Verification::verifyFilmFile(request.output, settings, BarcodeItemKind::Oned);
        if (!VerifyReport::report(out, err, 1, result))
            return VerifyReport::NotEqualExitCode;
    }
    return Success;
}

} // namespace FilmCommand
