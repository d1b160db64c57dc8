// Reading a --film request, apart from writing and checking the film: the
// engine's film program reads every request but writes only the films that
// need no GUI library itself (see filmmain.cpp).
#include "cli/filmcommand.h"

#include "cli/optionchecks.h"

namespace FilmCommand
{

using CommandLine::ArgumentList;

namespace
{

// Stores one option's value, already taken from the arguments, in the request. --value and
// --primary are kept as text without a check. --type and --scale go through their OptionChecks
// checks. Any other option falls through to the bar-width reduction check, so the caller must pass
// only the five setting options, as parse does.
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

// The single operand after --film becomes the output path. The options that follow may come in any
// order. A repeated setting option overwrites the earlier value, because each one is parsed again
// into the same request.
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
        // This filter matters because parseSettingOption treats any option it does not recognise
        // as --bwr.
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
        // The flags are set only after the value parsed, since a rejected value has already
        // returned false. --scale, --bwr and --primary are optional and keep whatever the Request
        // held before when absent.
        haveType = haveType || option == QLatin1String("--type");
        haveValue = haveValue || option == QLatin1String("--value");
    }
    if (!haveType || !haveValue) {
        *error =
            QCoreApplication::translate("CommandLine", "'--film' needs '--type' and '--value'");
        return false;
    }
    // The film output options are validated only once every argument is taken, so their check sees
    // the whole set together.
    return request->film.validate(error);
}

} // namespace FilmCommand
