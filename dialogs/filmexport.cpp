#include "dialogs/filmexport.h"

#include "base/atomicwrite.h"
#include "base/filenames.h"
#include "document/labeldocument.h"
#include "items/barcodeitem.h"
#include "items/filmnames.h"
#include "ui/modaldialogs.h"
#include "verify/barcodeverifier.h"
#include "verify/filmverifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace FilmExport
{
namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("FilmExport", text);
}

// False when the user would rather not write a film that cannot carry the content.
bool goOnDespiteContent(QWidget *parent, const BarcodeItem *item)
{
    const Verification::Result check = Verification::precheck(*item);
    if (check.status != Verification::Status::ContentNotCarried)
        return true;
    const auto answer = ModalDialogs::question(
        parent, QStringLiteral("Marquetta"),
        tr("%1\nExport the film anyway?").arg(Verification::statusText(check)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void warnUnlessReadBack(QWidget *parent, const QString &target, const BarcodeItem *item)
{
    const Verification::Result result =
        Verification::verifyFilmFile(target, *item, item->barcodeKind());
    if (result.acceptable())
        return;
    ModalDialogs::warning(
        parent, QStringLiteral("Marquetta"),
        tr("The film file %1 was written, but reading it back failed: %2")
            .arg(QDir::toNativeSeparators(target), Verification::statusText(result)));
}

} // namespace

QString proposedFileName(const QString &content, const QString &fileType)
{
    return FileNames::safeStem(content, fileType.toUtf8().size()) + fileType;
}

QString proposedFilmPath(const BarcodeItem *item, const QString &content, const QString &fileType)
{
    const LabelDocument *design = item ? LabelDocument::of(item->scene()) : nullptr;
    const QString stem = design && !design->isUntitled()
                             ? FilmNames::designStem(*item, design->fileName())
                             : QString();
    if (stem.isEmpty())
        return proposedFileName(content, fileType);
    return QFileInfo(design->fileName()).dir().filePath(proposedFileName(stem, fileType));
}

bool writeReplacing(const QString &target, const FilmPreview::FilmWriter &writer)
{
    return AtomicWrite::writeThrough(target, writer, nullptr);
}

Outcome exportWithDialog(QWidget *parent, const QString &caption, const QString &proposedName,
                         const FilmPreview::FilmWriter &writer, BarcodeItem *verified)
{
    // The modal dialogs run event loops, in which the item may go.
    const QPointer<BarcodeItem> item = verified;
    if (item && !goOnDespiteContent(parent, item))
        return Outcome::Cancelled;
    const QString target = ModalDialogs::getSaveFileName(parent, caption, proposedName);
    if (target.isEmpty())
        return Outcome::Cancelled;
    if (writeReplacing(target, writer)) {
        if (item)
            warnUnlessReadBack(parent, target, item);
        return Outcome::Written;
    }
    ModalDialogs::warning(
        parent, QStringLiteral("Marquetta"),
        tr("Cannot write the film file %1.").arg(QDir::toNativeSeparators(target)));
    return Outcome::Failed;
}

} // namespace FilmExport
