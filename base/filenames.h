#pragma once

#include <QSet>
#include <QString>

// File names made from what a user typed: a barcode's content, a merged
// record. Every writer that names a file after content uses these, so the
// window, the command line and merge runs propose the same name.
namespace FileNames
{

constexpr int MaxBytes = 255; // NAME_MAX of the usual file systems

// `content` as a file name stem: blanks around it dropped; path separators,
// control and format characters and characters that file systems reject
// ("/\:*?"<>|") made "_"; a leading dot made "_" so that the file is not
// hidden; "barcode" when nothing is left. The stem's UTF-8 form is cut on a
// character boundary to leave `reservedBytes` of the 255 for what follows.
QString safeStem(const QString &content, int reservedBytes = 0);

// Why no file can be written into `folder`: it does not exist, a file is
// in its place or in the way of its path, or it cannot be written to; empty
// when nothing is seen to stand in the way. For messages that name the
// reason rather than a bare system error.
QString folderProblem(const QString &folder);

// Why `folder` cannot be created: the nearest part of its path that exists
// is a file or cannot be written to; empty when nothing is seen.
QString folderCreationProblem(const QString &folder);

// Names of files written side by side into one folder: two barcodes with
// the same content get "name.eps", "name-2.eps", ... Names that differ only
// in case count as the same, for file systems that do not tell them apart.
class UniqueNames
{
public:
    QString take(const QString &content, const QString &suffix);

private:
    QSet<QString> m_used;
};

} // namespace FileNames
