#include "cli/filmcommand.h"

#include "barcode/zintrenderer.h"
#include "base/atomicwrite.h"
#include "cli/commandline.h"
#include "cli/optionchecks.h"
#include "cli/verifyreport.h"
#include "verify/barcodeverifier.h"
#include "verify/filmverifier.h"

#include <QCoreApplication>
#include <QTextStream>

namespace FilmCommand
{

using CommandLine::ArgumentList;
using CommandLine::Failure;
using CommandLine::Success;

namespace
{

bool parseSettingOption(const QString &option, const QString &value, Request *request,
                        QString *error)
{
    if (option == QLatin1String("--value")) {
        request->value = value;
        return true;
    }
    if (option == QLatin1String("--primary")) {
        request->primary = value;
        return true;
    }
    if (option == QLatin1String("--type"))
        return OptionChecks::symbology(value, &request->type, error);
    if (option == QLatin1String("--scale"))
        return OptionChecks::scale(value, &request->scale, error);
    return OptionChecks::reduction(value, &request->bwr, error);
}

} // namespace

bool parse(ArgumentList &args, Request *request, QString *error)
{
    QStringList operands;
    if (!CommandLine::takeOperands(args, QStringLiteral("--film"), 1, &operands, error))
        return false;
    request->output = operands.at(0);
    bool haveType = false;
    bool haveValue = false;
    while (!args.atEnd()) {
        const QString option = args.take();
        if (option == QLatin1String("--verify")) {
            request->verify = true;
            continue;
        }
        if (FilmOutputOptions::takes(option)) {
            if (!request->film.take(args, option, error))
                return false;
            continue;
        }
        if (option != QLatin1String("--type") && option != QLatin1String("--value") &&
            option != QLatin1String("--scale") && option != QLatin1String("--bwr") &&
            option != QLatin1String("--primary")) {
            *error = CommandLine::unexpected(option);
            return false;
        }
        QString value;
        if (!args.takeValue(option, &value, error) ||
            !parseSettingOption(option, value, request, error))
            return false;
        haveType = haveType || option == QLatin1String("--type");
        haveValue = haveValue || option == QLatin1String("--value");
    }
    if (!haveType || !haveValue) {
        *error =
            QCoreApplication::translate("CommandLine", "'--film' needs '--type' and '--value'");
        return false;
    }
    return request->film.validate(error);
}

BarcodeSettings settings(const Request &request)
{
    BarcodeSettings settings;
    settings.barcode_type = request.type;
    settings.value = request.value;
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
    // The settings of a new one-dimensional barcode item, with the
    // symbology, content, magnification and bar-width reduction given.
    Zint::QZint renderer;
    renderer.setSymbol(request.type);
    renderer.setOption2(0);
    renderer.setText(request.value);
    renderer.setPrimary(request.primary);
    QFont font(QStringLiteral("OCRB"));
    font.setPixelSize(19);
    renderer.setFont(font);
    renderer.setShowText(true);
    renderer.setFgColor(Qt::black);
    renderer.setBgColor(Qt::white);
    renderer.setQuietZones(true);
    renderer.setInputMode(0);
    renderer.setScale(request.scale);
    renderer.setBwr(request.bwr);
    renderer.setDotSize(1.0f);
    request.film.applyTo(renderer);
    QString reason;
    const auto write = [&renderer](const QString &temporary) {
        return renderer.saveToFile(temporary);
    };
    if (!AtomicWrite::writeThrough(request.output, write, &reason)) {
        if (!renderer.lastError().isEmpty())
            reason = renderer.userError();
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
