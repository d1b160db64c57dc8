#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The command line of the application. Without a command it opens the
// window, with any design files given loaded into label windows; the
// commands --export, --films and --film write their output without a window
// and end the process.
namespace CommandLine
{

enum ExitCode {
    Success = 0,
    Failure = 1,    // unreadable input or unwritable output
    UsageError = 2, // unknown option, missing or bad argument
};

// The application object a run needs, decided from the arguments without
// Qt's own options (see app/qtoptions.h) before any application exists. Only
// the window needs a display; a command that paints a label scene needs the
// widget classes, on the offscreen platform; the others need neither.
enum class Startup {
    Window,  // the label designer
    Core,    // no painting: usage errors, help, films from settings
    Gui,     // painting without a scene, on the offscreen platform
    Widgets, // a label scene, on the offscreen platform
};
Startup startupFor(const QStringList &arguments);

// Runs the command the arguments (without the program name) ask for and
// returns its exit code, or -1 when the window is to open; `filesToOpen`
// then lists the design files to load into it. Results go to `out`,
// messages to `err`, in `language` (see Language::chosenForCommands; empty
// when --lang is not given); the language installed before is back when it
// returns.
int run(const QStringList &arguments, const QString &language, QStringList *filesToOpen,
        QTextStream &out, QTextStream &err);
// The same with --lang, when given, among the arguments.
int run(const QStringList &arguments, QStringList *filesToOpen, QTextStream &out, QTextStream &err);
// The same on the process's standard output and error.
int run(const QStringList &arguments, const QString &language, QStringList *filesToOpen);

QString helpText();

} // namespace CommandLine
