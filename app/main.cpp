#include "app/fontsetup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(icons);
    QApplication app(argc, argv);
    installFontSubstitutions();
    return 0;
}
