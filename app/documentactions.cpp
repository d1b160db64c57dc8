#include "app/documentactions.h"

#include "app/autosaver.h"
#include "app/recentfiles.h"
#include "app/windowtext.h"
#include "document/labeldocument.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"
#include "view/viewnavigator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

DocumentActions::DocumentActions(QMainWindow *window, LabelWindows *windows, Autosaver *autosaver,
                                 RecentFiles *recentFiles)
    : QObject(window), m_window(window), m_windows(windows), m_autosaver(autosaver),
      m_recentFiles(recentFiles)
{
}

void DocumentActions::open()
{
    const QString fileName = ModalDialogs::getOpenFileName(
        m_window, windowText("Open"), DrawView::lastFolder(), DrawView::designFileFilter());
    if (fileName.isEmpty())
        return;
    DrawView::rememberFolderOf(fileName);
    openFile(fileName);
}

bool DocumentActions::openFile(const QString &fileName)
{
    if (DrawView *shown = m_windows->labelShowing(fileName)) {
        m_windows->activate(shown);
        return true;
    }
    // Read first, into a label of its own: a file that is no readable
    // design opens no window and gives its name to no label.
    auto *document = new LabelDocument(m_window);
    QString reason;
    if (!document->load(fileName, &reason)) {
        delete document;
        ModalDialogs::warning(m_window, windowText("Marquetta"),
                              windowText("Cannot read file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    if (!document->claimFile() && !offerHeldDesign(document)) {
        delete document;
        return false;
    }
    DrawView *child = m_windows->showLabel(document);
    if (!document->isUntitled())
        m_recentFiles->add(child->document()->fileName());
    m_window->statusBar()->showMessage(windowText("File loaded"), 2000);
    child->show();
    // A small label would otherwise open stamp-sized; the window has its
    // final size once the events now queued are handled.
    QTimer::singleShot(0, child, [child] { ViewNavigator::fitLabel(child); });
    return true;
}

bool DocumentActions::offerHeldDesign(LabelDocument *document)
{
    const QMessageBox::StandardButton answer = ModalDialogs::question(
        m_window, windowText("Design already open"),
        windowText("The design '%1' is open in another window or program; saves on both sides "
                   "would overwrite each other.\nYes: open read-only; No: open as a copy "
                   "(untitled); Cancel: do not open.")
            .arg(document->displayName()),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        document->setReadOnly(true);
        return true;
    }
    if (answer == QMessageBox::No) {
        document->setUntitled();
        document->setModified(true);
        return true;
    }
    return false;
}

void DocumentActions::offerRecovery()
{
    const QList<RecoveryStore::Entry> entries = RecoveryStore::orphans();
    for (const RecoveryStore::Entry &entry : entries) {
        const QString when = QLocale().toString(entry.written, QLocale::ShortFormat);
        const QMessageBox::StandardButton answer = ModalDialogs::question(
            m_window, windowText("Recover label"),
            windowText("When Marquetta last ended abnormally, label '%1' had unsaved changes "
                       "(saved automatically at %2).\nOpen: recover the label; Discard: delete the "
                       "recovery copy; Ignore: ask again next time.")
                .arg(entry.labelName, when),
            QMessageBox::Open | QMessageBox::Discard | QMessageBox::Ignore, QMessageBox::Open);
        if (answer == QMessageBox::Discard)
            RecoveryStore::remove(entry.designPath);
        else if (answer == QMessageBox::Open)
            openRecovered(entry);
    }
}

void DocumentActions::openRecovered(const RecoveryStore::Entry &entry)
{
    auto *document = new LabelDocument(m_window);
    QString reason;
    if (!LabelDocument::readDesign(document->scene(), entry.designPath, &reason)) {
        delete document;
        ModalDialogs::warning(
            m_window, windowText("Marquetta"),
            windowText("Cannot read file %1:\n%2.").arg(entry.designPath, reason));
        return;
    }
    // Under its own name where its file still exists and no window shows
    // it, else untitled; either way modified, so nothing is written until
    // the user saves.
    const bool ownNameFree = !entry.originalFile.isEmpty() &&
                             QFileInfo::exists(entry.originalFile) &&
                             !m_windows->labelShowing(entry.originalFile);
    DrawView *view = m_windows->showLabel(document);
    if (ownNameFree)
        view->document()->setFileName(entry.originalFile);
    else
        view->document()->setUntitled();
    view->document()->setModified(true);
    view->show();
    // The label now belongs to this process, which keeps its own copy.
    m_autosaver->saveNow(view);
    RecoveryStore::remove(entry.designPath);
}

void DocumentActions::noteSaved(DrawView *view)
{
    m_recentFiles->add(view->document()->fileName());
    m_window->statusBar()->showMessage(windowText("File saved"), 2000);
}

void DocumentActions::save()
{
    DrawView *view = m_windows->activeLabelView();
    if (view && view->save())
        noteSaved(view);
}

void DocumentActions::saveAs()
{
    DrawView *view = m_windows->activeLabelView();
    if (view && view->saveAs())
        noteSaved(view);
}
