#include "app/windowoptions.h"

#include "base/language.h"

#include <cstring>

namespace WindowOptionParser
{
namespace
{
const QString langOption = QStringLiteral("--lang");
const QString verboseOption = QStringLiteral("--verbose");

bool setLanguage(const QString &code, WindowOptions *options, QString *error)
{
    if (!Language::isKnown(code)) {
        *error = QStringLiteral("option '--lang' needs 'zh' or 'en', not '%1'").arg(code);
        return false;
    }
    options->language = code;
    return true;
}
} // namespace

bool take(QStringList *arguments, WindowOptions *options, QString *error)
{
    QStringList kept;
    for (int i = 0; i < arguments->size(); ++i) {
        const QString argument = arguments->at(i);
        if (argument == QLatin1String("--")) {
            kept << arguments->mid(i);
            break;
        }
        if (argument == verboseOption) {
            options->verbose = true;
        } else if (argument == langOption) {
            if (i + 1 >= arguments->size()) {
                *error = QStringLiteral("option '--lang' needs a value");
                return false;
            }
            if (!setLanguage(arguments->at(++i), options, error))
                return false;
        } else if (argument.startsWith(langOption + QLatin1Char('='))) {
            if (!setLanguage(argument.mid(langOption.size() + 1), options, error))
                return false;
        } else {
            kept << argument;
        }
    }
    *arguments = kept;
    return true;
}

bool isWindowOption(const char *argument)
{
    return !std::strcmp(argument, "--verbose") || !std::strcmp(argument, "--lang") ||
           !std::strncmp(argument, "--lang=", 7);
}

} // namespace WindowOptionParser
