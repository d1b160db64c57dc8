#include "app/fontsetup.h"
#include "app/mainwindow.h"

#include <QApplication>
#include <QTextCodec>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(icons);
    QApplication app(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    installFontSubstitutions();

    MainWindow window;
    window.showMaximized();
    return app.exec();
}
