#pragma once

#include <QStringList>

// The options Qt's application classes take out of the command line for
// themselves (-style fusion, --reverse, -platform offscreen, ...). The
// application has to know which arguments are its own before it chooses the
// kind of application object, and so before Qt has seen them.
namespace QtOptions
{

// The arguments after the program name with Qt's own options and their
// values removed, in either the single- or the double-dash form Qt accepts.
// Everything after a lone "--" is kept as it is.
QStringList withoutQtOptions(int argc, const char *const *argv);

} // namespace QtOptions
