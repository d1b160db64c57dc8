#include "base/filenames.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace FileNames
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("FileNames", text);
}

// The nearest existing part of `path`, itself included.
QFileInfo nearestExisting(const QString &path)
{
    QFileInfo part(QFileInfo(path).absoluteFilePath());
    while (!part.exists() && !part.isRoot() && part.absoluteFilePath() != part.absolutePath())
        part = QFileInfo(part.absolutePath());
    return part;
}

QString problemWith(const QFileInfo &existing)
{
    const QString name = QDir::toNativeSeparators(existing.filePath());
    if (!existing.isDir())
        return tr("%1 is a file, not a folder").arg(name);
    if (!existing.isWritable())
        return tr("the folder %1 cannot be written to").arg(name);
    return QString();
}

} // namespace

QString folderProblem(const QString &folder)
{
    const QFileInfo info(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (info.exists())
        return problemWith(info);
    const QFileInfo existing = nearestExisting(info.filePath());
    if (existing.exists() && !existing.isDir())
        return problemWith(existing);
    return tr("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder));
}

QString folderCreationProblem(const QString &folder)
{
    const QFileInfo existing = nearestExisting(folder);
    if (existing.absoluteFilePath() == QFileInfo(folder).absoluteFilePath() && existing.isDir())
        return QString();
    return problemWith(existing);
}
namespace
{

bool isUnsafe(QChar c)
{
    static const QString rejected = QStringLiteral("/\\:*?\"<>|");
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
           c == QChar(0x7f) || rejected.contains(c);
}

// Drops whole characters from the end until the UTF-8 form fits `maxBytes`.
QString fitUtf8(QString text, int maxBytes)
{
    // Every character takes a byte at least: what lies beyond the first
    // `maxBytes` can never fit, and a long value must not be cut one
    // character at a time.
    if (text.size() > maxBytes) {
        text.truncate(std::max(0, maxBytes));
        if (!text.isEmpty() && text.at(text.size() - 1).isHighSurrogate())
            text.chop(1);
    }
    while (!text.isEmpty() && text.toUtf8().size() > maxBytes) {
        text.chop(1);
        if (!text.isEmpty() && text.at(text.size() - 1).isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// Room for "-" and a counter after the stem.
constexpr int CounterBytes = 11;

} // namespace

QString safeStem(const QString &content, int reservedBytes)
{
    QString stem = content.trimmed();
    for (QChar &c : stem) {
        if (isUnsafe(c))
            c = QLatin1Char('_');
    }
    if (stem == QLatin1String(".") || stem == QLatin1String(".."))
        stem.clear();
    if (stem.startsWith(QLatin1Char('.')))
        stem[0] = QLatin1Char('_');
    stem = fitUtf8(stem, MaxBytes - reservedBytes).trimmed();
    return stem.isEmpty() ? QStringLiteral("barcode") : stem;
}

QString UniqueNames::take(const QString &content, const QString &suffix)
{
    const QString stem = safeStem(content, suffix.toUtf8().size() + CounterBytes);
    QString name = stem + suffix;
    for (int n = 2; m_used.contains(name.toLower()); ++n)
        name = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    m_used.insert(name.toLower());
    return name;
}

} // namespace FileNames
