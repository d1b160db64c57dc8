#pragma once

#include "commands/itemstate.h"
#include "stock/labelstock.h"

#include <QDateTime>
#include <QPointer>

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class DesignLock;
class DrawScene;
class QGraphicsItem;
class QGraphicsScene;
class QUndoStack;
class ToolEdits;
struct MergeRecord;
struct MergeSettings;

// One label as a document: its scene with the items, the undo history of
// its edits, the file it is kept in and whether it changed since, its stock
// and its data merge (settings and the record its canvas shows). Views show
// a document, the window's actions act on it, the command line opens one
// without a window; none of them keeps a label's state of its own.
class LabelDocument : public QObject
{
    Q_OBJECT
public:
    // An empty label of 800 x 600 points without a name; give it one with
    // setUntitled(), load() or setFileName().
    explicit LabelDocument(QObject *parent = nullptr);
    ~LabelDocument() override;

    DrawScene *scene() const { return m_scene; }
    // The document of a label's scene; null for a scene of no document.
    static const LabelDocument *of(const QGraphicsScene *scene);
    // The label's own undo history; null once discardHistory() was called.
    QUndoStack *undoStack() const { return m_undoStack; }

    // Reads a design into `scene`; false with the reason (the reader's error
    // with its line and column, or a root that is not a label's) when the
    // file is no readable design.
    static bool readDesign(DrawScene *scene, const QString &fileName, QString *reason);
    // Reads the design into this label and names it after the file; on
    // failure the label keeps its name and `reason` says why.
    bool load(const QString &fileName, QString *reason = nullptr);
    // Writes the design to `fileName` through a temporary file that replaces
    // it only when complete; on success the label is named after the file
    // and unmodified, on failure `reason` says why and the earlier file is
    // intact.
    bool save(const QString &fileName, QString *reason = nullptr);

    // Gives the label its untitled name, numbered once per process.
    void setUntitled();
    // Names the label after `fileName` (made canonical) and marks it saved.
    void setFileName(const QString &fileName);
    // The canonical path of its file, or its untitled name.
    QString fileName() const { return m_fileName; }
    bool isUntitled() const { return m_untitled; }
    // The file name without its folder, for titles and messages.
    QString displayName() const;

    // Modified while the history is away from its saved state, or after a
    // change that the history does not hold.
    bool isModified() const;
    // False marks the present state as saved; true records a change
    // outside the history.
    void setModified(bool modified);

    // One writer per design (designlock.h). A label shown in a window
    // claims its file: it holds the file's lock from then on, under every
    // name it is given. False when another process or window holds it; the
    // label then holds none, and the window offers it read-only or as a copy.
    bool claimFile();
    bool fileHeldElsewhere() const { return m_heldElsewhere; }
    // A read-only label is never saved under its own name: saving asks for
    // another. Naming it anew makes it writable.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // The file was written by someone else since this label read or saved it.
    bool changedOnDisk() const;

    std::optional<LabelStock> stock() const;
    MergeSettings mergeSettings() const;
    // The record the canvas shows, or null when it shows contents as typed.
    const MergeRecord *recordShown() const;

    // Edits of one item made outside the tools — in the docks, the edit
    // panels, the property panel and the dialogs — change the item directly;
    // they become steps of the history by comparing the item with the state
    // it had when it was last synchronised. Edits from the same source in a
    // row of the same selected item merge into one step, except a dialog's.
    enum class EditSource { Content, Panel, Property, Dialog };
    // The selected item's present state is where its next edit starts.
    void syncItemEdit();
    // Records what changed in the item since the last synchronisation, as
    // one step. It merges with the step before only when that one recorded
    // the same `control` of the same source on the same selected item: typing
    // into one field, or one held key, is one step; two fields are two.
    void recordItemEdit(EditSource source, const QString &control = QString());

    // The steps the drawing tools announce on the scene, recorded in the
    // history; also gathers an operation's steps into one.
    ToolEdits *toolEdits() const { return m_toolEdits; }

    // The label's window closes: its history goes first, while the label is
    // still whole, and reports nothing more; the lock of its file goes too.
    void discardHistory();
    // Gives up the label's claim and lock on its file, as its window closes,
    // so that the file opens again at once (the window goes later).
    void releaseFile();

signals:
    // The label became modified or unmodified.
    void modificationChanged(bool modified);
    // The label was written to its file.
    void saved();
    // The label was named anew (untitled, loaded, saved under a new name).
    void fileNameChanged();

private:
    void updateModified();
    void lockFile();
    // The file as this label last read or wrote it.
    struct DiskState {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const DiskState &other) const
        {
            return size == other.size && modified == other.modified;
        }
    };
    static DiskState diskStateOf(const QString &fileName);
    // The key under which edits of one control in one selection session
    // merge.
    int mergeKey(EditSource source, const QString &control) const;

    DrawScene *m_scene;
    QUndoStack *m_undoStack;
    ToolEdits *m_toolEdits = nullptr;
    QString m_fileName;
    bool m_untitled = true;
    bool m_changedOutsideHistory = false;
    bool m_wasModified = false;
    bool m_claimsFile = false;
    bool m_heldElsewhere = false;
    bool m_readOnly = false;
    std::unique_ptr<DesignLock> m_lock;
    DiskState m_diskState;

    QGraphicsItem *m_editedItem = nullptr;
    // Null once the item is deleted, before its pointer could be used.
    QPointer<QObject> m_editedObject;
    ItemState m_editedState;
    int m_editSession = 0;
};
