#pragma once

#include <QString>
#include <QStringList>

// Options that shape the process rather than name a command: the
// interface language and the diagnostic trace. They may stand anywhere
// before a "--" and are taken out before the command line is read.
struct WindowOptions {
    QString language; // "zh", "en" or empty when not given
    bool verbose = false;
};

namespace WindowOptionParser
{
// Removes "--lang CODE", "--lang=CODE" and "--verbose" from `arguments`.
// False with `error` set for a missing or unknown language.
bool take(QStringList *arguments, WindowOptions *options, QString *error);
// True for an argument that take() consumes (the value of --lang aside).
bool isWindowOption(const char *argument);
} // namespace WindowOptionParser
