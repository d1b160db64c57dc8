#pragma once

#include <QCoreApplication>
#include <QString>

// The main window's parts (docks, edit, arrange, file and print work) were
// once the window itself; their texts keep its place in the catalogues.
inline QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}
