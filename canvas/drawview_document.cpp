#include "canvas/drawview.h"

#include "ui/modaldialogs.h"
#include "base/diagnostics.h"
#include "canvas/designloader.h"
#include "canvas/drawscene.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace
{
const char *const lastFolderKey = "files/lastFolder";
} // namespace

QString DrawView::designFileFilter()
{
    return tr("Marquetta 设计 (*.xml);;所有文件 (*)");
}

QString DrawView::lastFolder()
{
    const QString folder = QSettings().value(QLatin1String(lastFolderKey)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void DrawView::rememberFolderOf(const QString &fileName)
{
    QSettings().setValue(QLatin1String(lastFolderKey), QFileInfo(fileName).absolutePath());
}

bool DrawView::readDesign(DrawScene *scene, const QString &fileName, QString *reason)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        *reason = file.errorString();
        return false;
    }
    DesignLoader loader(scene);
    const bool wellFormed = loader.read(&file);
    qCDebug(marquettaDiag) << loader.errorString();
    if (!wellFormed) {
        *reason = tr("%1 (第 %2 行, 第 %3 列)")
                      .arg(loader.errorString())
                      .arg(loader.errorLine())
                      .arg(loader.errorColumn());
        return false;
    }
    if (!loader.foundCanvas()) {
        *reason = tr("这不是标签设计文件 (根元素不是 \"canvas\")");
        return false;
    }
    return true;
}

bool DrawView::loadFile(const QString &fileName, QString *reason)
{
    QString why;
    // A label read only in part, or a foreign file, must not claim the
    // file: saving it would overwrite it with what was read.
    if (!readDesign(drawScene(), fileName, &why)) {
        if (reason)
            *reason = why;
        return false;
    }
    setCurrentFile(fileName);
    return true;
}

bool DrawView::save()
{
    if (!untitled)
        return saveFile(currentFile);
    return saveAs();
}

bool DrawView::saveAs()
{
    const QString start = QDir(lastFolder()).filePath(userFriendlyCurrentFile());
    const QString fileName =
        ModalDialogs::getSaveFileName(this, tr("另存为"), start, designFileFilter());
    if (fileName.isEmpty())
        return false;
    rememberFolderOf(fileName);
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
    emit saved();
    return true;
}

bool DrawView::maybeSave()
{
    if (!isModified())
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
    if (closeConfirmed || maybeSave()) {
        event->accept();
        emit closedCleanly();
    } else {
        event->ignore();
    }
}

void DrawView::loadCanvas(QXmlStreamReader *xml)
{
    DesignLoader(drawScene()).loadCanvas(xml);
}

GraphicsItemGroup *DrawView::loadGroup(QXmlStreamReader *xml)
{
    return DesignLoader(drawScene()).loadGroup(xml);
}
