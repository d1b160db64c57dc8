/*
 * Parses and stores the film output options of the command line. take fetches an option's value
 * when needsValue says it has one and hands both to set, which checks and stores it. validate
 * checks the options against each other once all are read. applyTo passes the stored ink,
 * resolution and margin marks to a renderer.
 */
#include "cli/filmoutputoptions.h"

#include "barcode/zintrenderer.h"

#include <QCoreApplication>
#include <QStringList>

bool isValidInkName(const QString &name)
{
    // Counts UTF-16 code units; since only 0x20 to 0x7e pass the loop, each is one character, and
    // toLatin1 in set keeps them unchanged.
    if (name.size() > 63)
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

bool FilmOutputOptions::takes(const QString &option)
{
    static const QStringList options = {"--ink", "--ink-cmyk", "--device-dpi", "--margin-marks"};
    return options.contains(option);
}

bool FilmOutputOptions::needsValue(const QString &option)
{
    // Every option but --margin-marks takes a value; this does not check that the option is one
    // takes names.
    return option != QLatin1String("--margin-marks");
}

namespace
{

bool parseCmyk(const QString &value, Zint::FilmCmyk *cmyk)
{
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Each part is a percentage stored as a fraction: "0,95,100,0" gives 0, 0.95, 1, 0; a
        // count other than four, a non-number or a value outside 0 to 100 fails and leaves cmyk
        // untouched.
        const double percent = parts.at(i).trimmed().toDouble(&ok);
        if (!ok || percent < 0 || percent > 100)
            return false;
        channels[i] = float(percent / 100.0);
    }
    *cmyk = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace

bool FilmOutputOptions::set(const QString &option, const QString &value, QString *error)
{
    if (option == QLatin1String("--margin-marks")) {
        marginMarks = true;
        return true;
    }
    if (option == QLatin1String("--ink")) {
        // An empty name passes isValidInkName, so it is rejected here explicitly.
        if (value.isEmpty() || !isValidInkName(value)) {
            *error = QCoreApplication::translate(
                         "CommandLine", "option '--ink' needs an ink name of up to 63 printable "
                                        "ASCII characters, not '%1'")
                         .arg(value);
            return false;
        }
        ink.name = value.toLatin1();
        inkGiven = true;
        return true;
    }
    if (option == QLatin1String("--ink-cmyk")) {
        // Whether --ink was given is checked only later by validate, so --ink-cmyk may come before
        // --ink.
        if (!parseCmyk(value, &ink.alternate)) {
            *error = QCoreApplication::translate(
                         "CommandLine", "option '--ink-cmyk' needs four percentages C,M,Y,K such "
                                        "as 0,95,100,0, not '%1'")
                         .arg(value);
            return false;
        }
        cmykGiven = true;
        return true;
    }
    // Any option not matched above is read as --device-dpi, so callers pass only names takes
    // accepts.
    bool ok = false;
    deviceDpi = value.toInt(&ok);
    if (!ok || deviceDpi < Zint::kMinDeviceDpi || deviceDpi > Zint::kMaxDeviceDpi) {
        *error = QCoreApplication::translate(
                     "CommandLine", "option '--device-dpi' needs a whole number from %1 to %2, not "
                                    "'%3'")
                     .arg(Zint::kMinDeviceDpi)
                     .arg(Zint::kMaxDeviceDpi)
                     .arg(value);
        return false;
    }
    return true;
}

bool FilmOutputOptions::validate(QString *error) const
{
    if (cmykGiven && !inkGiven) {
        *error = QCoreApplication::translate("CommandLine", "option '--ink-cmyk' needs '--ink'");
        return false;
    }
    return true;
}

void FilmOutputOptions::applyTo(Zint::QZint &renderer) const
{
    if (inkGiven)
        renderer.setInk(ink);
    // The device resolution is always passed, 0 when --device-dpi was not given; ink and margin
    // marks are applied only when given.
    renderer.setDeviceDpi(deviceDpi);
    if (marginMarks)
        renderer.setMarginMarks(true);
}

bool FilmOutputOptions::take(CommandLine::ArgumentList &args, const QString &option, QString *error)
{
    QString value;
    if (needsValue(option) && !args.takeValue(option, &value, error))
        return false;
    return set(option, value, error);
}
