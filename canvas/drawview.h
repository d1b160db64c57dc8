#pragma once

#include <QGraphicsView>
#include <QString>

class DrawScene;
class GraphicsItemGroup;
class QtCornerBox;
class QtRuleBar;
class QUndoStack;
class QXmlStreamReader;

// A label window: the view over one label scene, with rulers along its top
// and left edges, zoom, and the document state of its label.
class DrawView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DrawView(DrawScene *scene);
    ~DrawView() override;

    DrawScene *drawScene() const;

    void zoomIn();
    void zoomOut();
    // Recomputes both rulers' ranges from the scroll position and zoom.
    void updateRuler();

    // Gives the label its untitled name, numbered once per process.
    void newFile();
    void setCurrentFile(const QString &fileName);
    QString userFriendlyCurrentFile() const;

    // Document operations.
    // Reads a design into `scene`; false with the reason (the reader's error
    // with its line and column, or a root that is not a label's) when the
    // file is no readable design.
    static bool readDesign(DrawScene *scene, const QString &fileName, QString *reason);
    // Reads the design into this label and names the label after the file;
    // on failure the label keeps its name and `reason` says why.
    bool loadFile(const QString &fileName, QString *reason = nullptr);
    bool save();
    // Asks for a name, starting in the folder last used, and saves there.
    bool saveAs();
    bool saveFile(const QString &fileName);
    // True when the window may close (nothing to save, saved or discarded).
    bool maybeSave();
    // The answer to the close prompt was given already (quitting asks every
    // label first): the next close does not ask again.
    void setCloseConfirmed() { closeConfirmed = true; }

    // "Marquetta 设计 (*.xml)" and all files, for the open and save dialogs.
    static QString designFileFilter();
    // The folder of the design last opened or saved, else the home folder.
    static QString lastFolder();
    static void rememberFolderOf(const QString &fileName);
    // Reads the item elements below the current element into the scene.
    void loadCanvas(QXmlStreamReader *xml);
    // Reads one "group" element; null for an empty group.
    GraphicsItemGroup *loadGroup(QXmlStreamReader *xml);

    // The label's own undo history; it goes with the window.
    QUndoStack *undoStack() const { return m_undoStack; }
    // Modified while the history is away from its saved state, or after a
    // change that the history does not hold.
    bool isModified() const;
    // False marks the present state as saved; true records a change
    // outside the history.
    void setModified(bool modified);

    QString currentFile;
    bool untitled = true;

signals:
    // The label became modified or unmodified.
    void modificationChanged(bool modified);
    // The label was written to its file.
    void saved();
    // The window closes with the user's consent: nothing of it is to be kept.
    void closedCleanly();
    // Pointer position in scene coordinates, truncated toward zero.
    void positionChanged(int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateModified();

    QUndoStack *m_undoStack;
    bool m_changedOutsideHistory = false;
    bool closeConfirmed = false;
    bool m_wasModified = false;
    QtRuleBar *horizontalRuler;
    QtRuleBar *verticalRuler;
    QtCornerBox *cornerBox;

    // Numbers untitled labels; never goes back, so numbers are not reused.
    static int sequenceNumber;
};
