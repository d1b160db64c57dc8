#pragma once

#include "file/recoverystore.h"

#include <QObject>

class Autosaver;
class DrawView;
class LabelDocument;
class QMainWindow;
class RecentFiles;

// What the window offers the file menu's work: its label windows.
class LabelWindows
{
public:
    virtual ~LabelWindows() = default;
    // The label window of the active sub-window, or null.
    virtual DrawView *activeLabelView() const = 0;
    // A new label window showing `document`, which the window then owns.
    virtual DrawView *showLabel(LabelDocument *document) = 0;
    // The label window showing the design file `fileName`, or null.
    virtual DrawView *labelShowing(const QString &fileName) const = 0;
    virtual void activate(DrawView *view) = 0;
};

// The file menu's work on designs: opening (from the dialog, the recent
// files or the command line), saving, and the recovery copies of processes
// gone. Messages and dialogs appear over `window`.
class DocumentActions : public QObject
{
    Q_OBJECT
public:
    DocumentActions(QMainWindow *window, LabelWindows *windows, Autosaver *autosaver,
                    RecentFiles *recentFiles);

    void open();
    // Opens a design file in a new label window, or activates the window
    // that already shows it. False when it cannot be loaded.
    bool openFile(const QString &fileName);
    void save();
    void saveAs();
    // Offers, one by one, the recovery copies that processes now gone left
    // behind: opened as modified labels, discarded, or kept for later.
    void offerRecovery();

private:
    void openRecovered(const RecoveryStore::Entry &entry);
    // Another process or window holds `document`'s file: opened read-only,
    // as an untitled copy, or not at all (false), as the user chooses.
    bool offerHeldDesign(LabelDocument *document);
    // The saved label's file goes to the recent files, and the status bar
    // says so.
    void noteSaved(DrawView *view);

    QMainWindow *m_window;
    LabelWindows *m_windows;
    Autosaver *m_autosaver;
    RecentFiles *m_recentFiles;
};
