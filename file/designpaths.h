#pragma once

#include <QString>

class QIODevice;

// Paths that a design file stores (the pictures of image items). A picture
// in the design's folder or below is stored relative to the design file, so
// a design folder moved to another place or machine keeps its pictures;
// anything else is stored absolute. Items keep absolute paths in memory:
// the conversion happens only while a design file is read or written, inside
// a DesignPaths::Scope naming that file.
namespace DesignPaths
{

// Sets the design file whose folder relative paths refer to, for the
// lifetime of the scope (on this thread). Without a scope, or for a device
// that is no file, paths are stored and read as they are.
class Scope
{
public:
    explicit Scope(const QString &designFile);
    // The file of a QFileDevice; other devices leave the enclosing scope's
    // folder in force.
    explicit Scope(const QIODevice *device);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    QString m_previous;
};

// The path to write for the absolute path `path`.
QString toStored(const QString &path);
// The absolute path for a stored one; absolute stored paths stay as they are.
QString fromStored(const QString &stored);

} // namespace DesignPaths
