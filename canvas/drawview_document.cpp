#include "canvas/drawview.h"

#include "app/modaldialogs.h"
#include "barcode/diagnostics.h"
#include "canvas/designloader.h"
#include "canvas/drawscene.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFile>

bool DrawView::loadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("Cannot read file %1:\n%2.").arg(fileName, file.errorString()));
        return false;
    }
    DesignLoader loader(drawScene());
    const bool wellFormed = loader.read(&file);
    qCDebug(marquettaDiag) << loader.errorString();
    // A label read only in part must not claim the file: saving it would
    // overwrite the design with what was read before the error.
    if (!wellFormed)
        return false;
    setCurrentFile(fileName);
    return true;
}

bool DrawView::save()
{
    if (!untitled)
        return saveFile(currentFile);
    const QString fileName = ModalDialogs::getSaveFileName(this, tr("Save As"), currentFile);
    if (fileName.isEmpty())
        return false;
    return saveFile(fileName);
}

bool DrawView::saveFile(const QString &fileName)
{
    // Written to a temporary file that replaces the design only when
    // complete, so a failed save leaves the earlier design intact.
    QString reason;
    if (!DesignWriter::save(scene(), fileName, &reason)) {
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("Cannot write file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    setCurrentFile(fileName);
    return true;
}

bool DrawView::maybeSave()
{
    if (!modified)
        return true;
    const QMessageBox::StandardButton answer = ModalDialogs::warning(
        this, tr("变更 "),
        tr("'%1'内容变更.\n 是否保存本次修改内容 ?").arg(userFriendlyCurrentFile()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return save();
    return answer != QMessageBox::Cancel;
}

void DrawView::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void DrawView::loadCanvas(QXmlStreamReader *xml)
{
    DesignLoader(drawScene()).loadCanvas(xml);
}

GraphicsItemGroup *DrawView::loadGroup(QXmlStreamReader *xml)
{
    return DesignLoader(drawScene()).loadGroup(xml);
}
