#pragma once

#include "cli/commandline.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// What a command line run in this process printed and returned.
struct CommandResult {
    int code = 0;
    QString out;
    QString err;
    QStringList files; // the designs a window would open
};

inline CommandResult runCommand(const QStringList &arguments)
{
    CommandResult result;
    QTextStream outStream(&result.out);
    QTextStream errStream(&result.err);
    result.code = CommandLine::run(arguments, &result.files, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return result;
}
