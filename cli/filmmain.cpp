// The engine's own program for `marquetta --film …`: a film from settings
// needs the barcode engine alone, so this program loads no widget, GUI or
// PDF library and starts in a fraction of the designer's time. The
// `marquetta` command hands it exactly the arguments the designer would have
// taken; the films that need more (a read-back check, PDF and PNG films,
// margin marks on raster films) it hands on to the designer beside it.

#include "barcode/film/filmformat.h"
#include "barcode/film/filmwriter.h"
#include "base/language.h"
#include "cli/arguments.h"
#include "cli/commandline.h"
#include "cli/filmcommand.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTextStream>

#include "cli/programfolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{

// The designer runs the same film command with every part linked in.
int runInDesigner(char *argv[])
{
    const std::string designer = programFolder() + "/marquetta-designer";
    execv(designer.c_str(), argv);
    std::fprintf(stderr, "marquetta: cannot run %s: %s\n", designer.c_str(), std::strerror(errno));
    return CommandLine::Failure;
}

// The film request of the arguments after --film, and the language of
// --lang among them; false with a usage error.
bool parseArguments(QStringList arguments, QString *language, FilmCommand::Request *request,
                    QString *error)
{
    if (!CommandLine::takeLanguage(&arguments, language, error))
        return false;
    CommandLine::ArgumentList args(arguments);
    args.take(); // --film
    return FilmCommand::parse(args, request, error);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString language;
    FilmCommand::Request request;
    QString error;
    const bool parsed = parseArguments(arguments, &language, &request, &error);
    // Verifying paints the symbols it reads back, without a display.
    const bool painting = parsed && request.verify;
    if (!qEnvironmentVariableIsEmpty("MARQUETTA_REPORT_STARTUP")) {
        std::printf("startup=%s platform=%s\n", painting ? "gui" : "core",
                    painting ? (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                    ? "offscreen"
                                    : qgetenv("QT_QPA_PLATFORM").constData())
                             : "none");
        return 0;
    }
    if (painting || (parsed && !Zint::filmPartsPresent(Zint::filmFormatOf(request.output),
                                                       FilmCommand::filmOptions(request))))
        return runInDesigner(argv);
    // The settings, the chosen language among them, are the designer's.
    QCoreApplication::setOrganizationName(QStringLiteral("Marquetta"));
    QCoreApplication::setApplicationName(QStringLiteral("marquetta"));
    QCoreApplication app(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const Language::Scope speaking(Language::chosenForCommands(language));
    QTextStream err(stderr);
    if (!parsed) {
        // Read again for the message in the language now installed.
        FilmCommand::Request unused;
        parseArguments(arguments, &language, &unused, &error);
        err << "marquetta: " << error << '\n'
            << QCoreApplication::translate("CommandLine", "Try 'marquetta --help'.") << '\n';
        return CommandLine::UsageError;
    }
    QString reason;
    if (!FilmCommand::writeFilm(request, &reason)) {
        CommandLine::reportWriteFailure(request.output, reason, err);
        return CommandLine::Failure;
    }
    return CommandLine::Success;
}
