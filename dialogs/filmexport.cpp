#include "dialogs/filmexport.h"

#include "app/modaldialogs.h"
#include "dialogs/previewfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FilmExport
{
namespace
{

constexpr int MaxFileNameBytes = 255; // NAME_MAX of the usual file systems

bool isUnsafeInFileName(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') ||
           c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

// Drops whole characters from the end until the UTF-8 form fits `maxBytes`.
QString fitUtf8(QString text, int maxBytes)
{
    while (!text.isEmpty() && text.toUtf8().size() > maxBytes) {
        text.chop(1);
        if (!text.isEmpty() && QChar(text.back()).isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// A scratch path in the private directory ending in the same three characters
// as `target`, because the film writer is chosen by them.
QString scratchPathFor(const QString &target)
{
    const QString dir = PreviewFile::directory();
    if (dir.isEmpty())
        return QString();
    return dir + QStringLiteral("/export.") + QFileInfo(target).fileName().right(3);
}

bool copyReplacing(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(in.readAll()) != in.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

QString proposedFileName(const QString &content, const QString &fileType)
{
    QString stem = content.trimmed();
    for (QChar &c : stem) {
        if (isUnsafeInFileName(c))
            c = QLatin1Char('_');
    }
    if (stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String(".."))
        stem = QStringLiteral("barcode");
    return fitUtf8(stem, MaxFileNameBytes - fileType.toUtf8().size()) + fileType;
}

bool writeReplacing(const QString &target, const FilmPreview::FilmWriter &writer)
{
    const QString scratch = scratchPathFor(target);
    if (scratch.isEmpty())
        return false;
    QFile::remove(scratch);
    const bool written = writer(scratch) && QFileInfo(scratch).isFile();
    const bool copied = written && copyReplacing(scratch, target);
    QFile::remove(scratch);
    return copied;
}

Outcome exportWithDialog(QWidget *parent, const QString &caption, const QString &proposedName,
                         const FilmPreview::FilmWriter &writer)
{
    const QString target = ModalDialogs::getSaveFileName(parent, caption, proposedName);
    if (target.isEmpty())
        return Outcome::Cancelled;
    if (writeReplacing(target, writer))
        return Outcome::Written;
    ModalDialogs::warning(parent, QStringLiteral("Marquetta"),
                          QCoreApplication::translate("FilmExport", "无法写入胶片文件 %1。")
                              .arg(QDir::toNativeSeparators(target)));
    return Outcome::Failed;
}

} // namespace FilmExport
