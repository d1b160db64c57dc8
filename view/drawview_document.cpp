/*
 * Saving and closing prompts for a label window, plus the remembered folder shared by the open and
 * save dialogs. save() falls back to saveAs(), which asks for a name and hands it to saveFile();
 * saveFile() may in turn send the user back to saveAs(). maybeSave() and closeEvent() decide
 * whether a modified label may close, and on close the document releases its file.
 */
#include "view/drawview.h"

#include "document/labeldocument.h"
#include "ui/modaldialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{
// Key in the default QSettings store; it holds a folder path, not a file path.
const char *const lastFolderKey = "files/lastFolder";
} // namespace

QString DrawView::designFileFilter()
{
    return tr("Marquetta designs (*.xml);;All files (*)");
}

QString DrawView::lastFolder()
{
    const QString folder = QSettings().value(QLatin1String(lastFolderKey)).toString();
    // A stored path that is empty or no longer a directory falls back to the home folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void DrawView::rememberFolderOf(const QString &fileName)
{
    // Keeps only the containing folder, so the next dialog opens beside this file.
    QSettings().setValue(QLatin1String(lastFolderKey), QFileInfo(fileName).absolutePath());
}

bool DrawView::save()
{
    // Untitled or read-only labels always go through the dialog rather than writing in place.
    if (!m_document->isUntitled() && !m_document->isReadOnly())
        return saveFile(m_document->fileName());
    return saveAs();
}

bool DrawView::saveAs()
{
    // The suggested path joins the last folder with the label's display name.
    const QString start = QDir(lastFolder()).filePath(m_document->displayName());
    const QString fileName =
        ModalDialogs::getSaveFileName(this, tr("Save As"), start, designFileFilter());
    // An empty name means the dialog was cancelled; nothing is written.
    if (fileName.isEmpty())
        return false;
    rememberFolderOf(fileName);
    return saveFile(fileName);
}

bool DrawView::saveFile(const QString &fileName)
{
    // The on-disk check applies only when saving over the label's own file; saving to any other
    // path skips the warning.
    const bool ownFile = !m_document->isUntitled() &&
                         QFileInfo(fileName).canonicalFilePath() == m_document->fileName();
    if (ownFile && m_document->changedOnDisk()) {
        const QMessageBox::StandardButton answer = ModalDialogs::warning(
            this, tr("Marquetta"),
            tr("'%1' was changed by another program since it was opened.\nYes: overwrite those "
               "changes; No: save under another name; Cancel: do not save.")
                .arg(m_document->displayName()),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        // No restarts the name dialog and returns whatever that save returns.
        if (answer == QMessageBox::No)
            return saveAs();
        // Cancel, the default button, or any other answer stops without writing.
        if (answer != QMessageBox::Yes)
            return false;
    }
    // Written to a temporary file that replaces the design only when
    // complete, so a failed save leaves the earlier design intact.
    QString reason;
    // On failure the document fills `reason`, which is shown after the path.
    if (!m_document->save(fileName, &reason)) {
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("Cannot write file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    return true;
}

bool DrawView::maybeSave()
{
    if (!m_document->isModified())
        return true;
    const QMessageBox::StandardButton answer =
        ModalDialogs::warning(this, tr("Modified "),
                              tr("'%1' has been modified.\nDo you want to save your changes?")
                                  .arg(m_document->displayName()),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Save returns the save's own result, so a cancelled or failed save keeps the window open.
    if (answer == QMessageBox::Save)
        return save();
    // Discard lets the window close; Cancel keeps it.
    return answer != QMessageBox::Cancel;
}

void DrawView::closeEvent(QCloseEvent *event)
{
    // A confirmed close skips the prompt; otherwise the window closes only if maybeSave agrees.
    if (closeConfirmed || maybeSave()) {
        event->accept();
        m_document->releaseFile();
        emit closedCleanly();
    } else {
        event->ignore();
    }
}
