#include "app/commandline.h"
#include "app/fontsetup.h"
#include "app/mainwindow.h"

#include <QApplication>
#include <QScreen>
#include <QTextCodec>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(icons);
    CommandLine::prepareEnvironment(argc, argv);
    QApplication app(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    installFontSubstitutions();

    // Headless commands (export, films) end here; otherwise the window opens
    // with any design files given on the command line.
    QStringList designFiles;
    const int exitCode = CommandLine::run(app.arguments().mid(1), &designFiles);
    if (exitCode >= 0)
        return exitCode;

    MainWindow window;
    // Without a window manager a maximise request is not honoured; the
    // window then still covers the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    for (const QString &fileName : qAsConst(designFiles))
        window.openFile(fileName);
    return app.exec();
}
