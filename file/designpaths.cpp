#include "file/designpaths.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace DesignPaths
{
namespace
{

thread_local QString designFolder; // absolute, empty outside a scope

QString folderOf(const QString &designFile)
{
    return designFile.isEmpty() ? QString() : QFileInfo(designFile).absolutePath();
}

QString fileNameOf(const QIODevice *device)
{
    const auto *file = qobject_cast<const QFileDevice *>(device);
    return file ? file->fileName() : QString();
}

} // namespace

Scope::Scope(const QString &designFile) : m_previous(designFolder)
{
    designFolder = folderOf(designFile);
}

Scope::Scope(const QIODevice *device) : m_previous(designFolder)
{
    // A buffer or socket says nothing about where the design lives: an
    // enclosing scope (the file the buffer is saved to) stays in force.
    const QString fileName = fileNameOf(device);
    if (!fileName.isEmpty())
        designFolder = folderOf(fileName);
}

Scope::~Scope()
{
    designFolder = m_previous;
}

QString toStored(const QString &path)
{
    if (designFolder.isEmpty() || path.isEmpty() || QDir::isRelativePath(path))
        return path;
    const QString relative = QDir(designFolder).relativeFilePath(QDir::cleanPath(path));
    // Only pictures in the design's folder or below; "../x" stays absolute.
    if (relative.startsWith(QLatin1String("../")) || relative == QLatin1String("..") ||
        QDir::isAbsolutePath(relative))
        return path;
    return relative;
}

QString fromStored(const QString &stored)
{
    if (designFolder.isEmpty() || stored.isEmpty() || QDir::isAbsolutePath(stored))
        return stored;
    return QDir::cleanPath(QDir(designFolder).filePath(stored));
}

} // namespace DesignPaths
