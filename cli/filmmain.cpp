// The engine's own program for `marquetta --film …`: a film from settings
// needs the barcode engine alone, so this program loads no widget or print
// library and starts in a fraction of the designer's time. The `marquetta`
// command hands it exactly the arguments the designer would have taken.

#include "base/fontsetup.h"
#include "base/language.h"
#include "cli/arguments.h"
#include "cli/commandline.h"
#include "cli/filmcommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace
{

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
    if (painting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("MARQUETTA_REPORT_STARTUP")) {
        std::printf("startup=%s platform=%s\n", painting ? "gui" : "core",
                    painting ? qgetenv("QT_QPA_PLATFORM").constData() : "none");
        return 0;
    }
    // The settings, the chosen language among them, are the designer's.
    QCoreApplication::setOrganizationName(QStringLiteral("Marquetta"));
    QCoreApplication::setApplicationName(QStringLiteral("marquetta"));
    std::unique_ptr<QCoreApplication> app;
    if (painting)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const Language::Scope speaking(Language::chosenForCommands(language));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parsed) {
        // Read again for the message in the language now installed.
        FilmCommand::Request unused;
        parseArguments(arguments, &language, &unused, &error);
        err << "marquetta: " << error << '\n'
            << QCoreApplication::translate("CommandLine", "Try 'marquetta --help'.") << '\n';
        return CommandLine::UsageError;
    }
    if (painting)
        installFontSubstitutions();
    return FilmCommand::run(request, out, err);
}
