#include "app/fontsetup.h"
#include "app/mainwindow.h"

#include <QApplication>
#include <QScreen>
#include <QTextCodec>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(icons);
    QApplication app(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    installFontSubstitutions();

    MainWindow window;
    // Without a window manager a maximise request is not honoured; the
    // window then still covers the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
