#pragma once

#include "document/labeldocument.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class GeometryBar;
class ObjectController;
class QDockWidget;
class QGraphicsItem;
class QLabel;
class QMainWindow;
class QTextEdit;
class QToolBox;
class QUndoGroup;
class QWidget;

// The docked panels of the selected item of the active label: the design
// preview, the content editor, the barcode edit panel and the property
// panel. The docks edit that item in place; each edit becomes a step of its
// label's history here, by comparison with the state the item had when the
// label was last synchronised.
class SelectionDocks : public QObject
{
    Q_OBJECT
public:
    using ActiveLabel = std::function<LabelDocument *()>;
    // Adds the docks to `window`. `undoGroup` holds the labels' histories,
    // whose undo and redo change items behind the docks' backs.
    SelectionDocks(QMainWindow *window, QUndoGroup *undoGroup, ActiveLabel activeLabel);

    QDockWidget *propertyDock() const { return m_propertyDock; }

    // Shows the item selected in the active label in every dock, or, with
    // none or several selected or no label, an empty state that edits
    // nothing. Run on every change of selection or of the active label.
    void showSelection();
    // Reads the shown item into the docks again after an edit made
    // elsewhere (a dialog, the property panel, undo); null: whatever changed.
    void followEditedItem(QGraphicsItem *item);
    // Brings the preview up to date with the shown item, and the edit panel
    // with whether its item still exists.
    void refreshPreview();

    // Takes the state of the active label's first selected item as the start
    // of its next edit through the docks, panels or dialogs.
    void syncItemEdit();
    // Records the difference from that state, if any, as one step of the
    // label synchronised last (see LabelDocument::recordItemEdit).
    void recordItemEdit(LabelDocument::EditSource source, const QString &control = QString());

private:
    // The item the docks show and edit, or null.
    QGraphicsItem *shownItem() const;
    void showContentOf(QGraphicsItem *item, int selectedCount);
    static QWidget *createEmptyPanel();
    // Writes the content editor's text into the shown item.
    void contentChanged();
    void replaceEditPanel(QWidget *panel, bool deleteLater);
    void showPreviewOf(QGraphicsItem *item);

    QMainWindow *m_window;
    ActiveLabel m_activeLabel;
    // The label whose selected item the docks, panels and dialogs edit.
    QPointer<LabelDocument> m_editedLabel;

    QLabel *m_previewLabel = nullptr;
    // What the preview shows: the barcode, its film settings and the size of
    // its last paint; the refresh does nothing while these stay the same.
    QByteArray m_shownPreviewKey;
    QToolBox *m_contentBox = nullptr;
    QTextEdit *m_contentEdit = nullptr;
    QDockWidget *m_editPanelDock = nullptr;
    QWidget *m_editPanel = nullptr;
    QDockWidget *m_propertyDock = nullptr;
    ObjectController *m_propertyEditor = nullptr;
    // Not owned; guarded, as the object goes with its item.
    QPointer<QObject> m_currentObject;
    GeometryBar *m_geometryBar = nullptr;
};
