#include "app/qtoptions.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace QtOptions
{
namespace
{

// Options of QCoreApplication, QGuiApplication (also those it hands to the
// X11 platform plugin) and QApplication, without their leading dash.
const char *const optionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "style",
    "stylesheet",
    "display",
    "name",
    "visual",
};
const char *const flagOptions[] = {
    "reverse", "widgetcount", "testability", "nograb", "dograb", "sync", "qdevel", "qdebug",
};
// Options Qt also accepts as -name=value.
const char *const assignedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

template <size_t N> bool listed(const char *const (&list)[N], const char *name)
{
    for (const char *option : list) {
        if (!std::strcmp(option, name))
            return true;
    }
    return false;
}

template <size_t N> bool prefixed(const char *const (&list)[N], const char *name)
{
    for (const char *prefix : list) {
        if (!std::strncmp(prefix, name, std::strlen(prefix)))
            return true;
    }
    return false;
}

// Number of arguments Qt takes from `argument` on (0 when it is not Qt's).
int qtArgumentCount(const char *argument)
{
    if (argument[0] != '-' || argument[1] == '\0')
        return 0;
    // Qt reads "--style" as "-style".
    const char *name = argument + (argument[1] == '-' ? 2 : 1);
    if (listed(optionsWithValue, name))
        return 2;
    if (listed(flagOptions, name) || prefixed(assignedOptions, name) ||
        !std::strncmp(name, "psn_", 4)) // macOS process serial number
        return 1;
    return 0;
}

} // namespace

QStringList withoutQtOptions(int argc, const char *const *argv)
{
    QStringList arguments;
    bool operandsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (!operandsOnly) {
            operandsOnly = !std::strcmp(argument, "--");
            const int count = qtArgumentCount(argument);
            if (count > 0) {
                i += count - 1;
                continue;
            }
        }
        arguments << QString::fromLocal8Bit(argument);
    }
    return arguments;
}

} // namespace QtOptions
