#include "app/mainwindow.h"
#include "app/qtoptions.h"
#include "app/windowoptions.h"
#include "base/diagnostics.h"
#include "base/fontsetup.h"
#include "base/language.h"
#include "cli/commandline.h"

#include <QApplication>
#include <QScreen>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace
{

// Tests set MARQUETTA_REPORT_STARTUP to learn which application object and
// platform a command line leads to, without a display: the program says so
// and ends before creating any application object.
bool reportStartup(CommandLine::Startup startup)
{
    if (qEnvironmentVariableIsEmpty("MARQUETTA_REPORT_STARTUP"))
        return false;
    static const char *const names[] = {"window", "core", "gui", "widgets"};
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const char *platformName = platform.isEmpty() ? "default" : platform.constData();
    std::printf("startup=%s platform=%s\n", names[int(startup)],
                startup == CommandLine::Startup::Core ? "none" : platformName);
    return true;
}

// A command that paints needs Qt's GUI classes but never a display; the
// environment may still choose another platform.
void choosePlatform(CommandLine::Startup startup)
{
    const bool headlessPainting =
        startup == CommandLine::Startup::Gui || startup == CommandLine::Startup::Widgets;
    if (headlessPainting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::unique_ptr<QCoreApplication> headlessApplication(int &argc, char **argv,
                                                      CommandLine::Startup startup)
{
    if (startup == CommandLine::Startup::Core)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (startup == CommandLine::Startup::Gui)
        return std::make_unique<QGuiApplication>(argc, argv);
    return std::make_unique<QApplication>(argc, argv);
}

int runHeadless(int &argc, char **argv, CommandLine::Startup startup, const QStringList &arguments,
                const QString &language)
{
    const auto app = headlessApplication(argc, argv, startup);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    if (startup != CommandLine::Startup::Core)
        installFontSubstitutions();
    return CommandLine::run(arguments, language, nullptr);
}

// bench/startup.sh times a start up to the window's first frame: with
// MARQUETTA_QUIT_ON_SHOW set the program ends once the window is painted.
class FirstPaintQuit : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(icons);
    // Where the settings (language, recent files, window layout, print
    // queues) live, for the window and the commands alike.
    QCoreApplication::setOrganizationName(QStringLiteral("Marquetta"));
    QCoreApplication::setApplicationName(QStringLiteral("marquetta"));
    // Decided before Qt sees the arguments: only our own headless commands
    // may run without a window, whatever options of Qt's come with them.
    QStringList arguments = QtOptions::withoutQtOptions(argc, argv);
    // The language and the trace may come with the window or a command.
    WindowOptions options;
    QString optionError;
    const bool optionsRead = WindowOptionParser::take(&arguments, &options, &optionError);
    const CommandLine::Startup startup =
        optionsRead ? CommandLine::startupFor(arguments) : CommandLine::Startup::Core;
    choosePlatform(startup);
    if (reportStartup(startup))
        return 0;
    if (!optionsRead) {
        // The command line reports a bad --lang itself, in its own language.
        QCoreApplication app(argc, argv);
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CommandLine::run(arguments, nullptr, out, err);
    }
    if (options.verbose)
        Diagnostics::setEnabled(true);
    if (startup != CommandLine::Startup::Window)
        return runHeadless(argc, argv, startup, arguments, options.language);

    QApplication app(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    installFontSubstitutions();
    QStringList designFiles;
    CommandLine::run(arguments, options.language, &designFiles);
    Language::Translations translations;
    translations.apply(Language::chosen(options.language));

    MainWindow window;
    FirstPaintQuit firstPaintQuit;
    if (!qEnvironmentVariableIsEmpty("MARQUETTA_QUIT_ON_SHOW"))
        window.installEventFilter(&firstPaintQuit);
    if (window.restoreWindowLayout()) {
        window.show();
    } else {
        // Without a window manager a maximise request is not honoured; the
        // window then still covers the screen.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    }
    for (const QString &fileName : qAsConst(designFiles))
        window.openFile(fileName);
    // Labels a crashed or killed run left unsaved.
    window.offerRecovery();
    return app.exec();
}
