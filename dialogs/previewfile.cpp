#include "dialogs/previewfile.h"

#include <QDir>
#include <QTemporaryDir>

namespace PreviewFile
{
namespace
{

// Removed with its contents when the process ends.
QTemporaryDir &privateDirectory()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/marquetta-preview-XXXXXX"));
    return dir;
}

} // namespace

QString directory()
{
    QTemporaryDir &dir = privateDirectory();
    return dir.isValid() ? dir.path() : QString();
}

QString path()
{
    const QString dir = directory();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/desgin.bmp");
}

} // namespace PreviewFile
