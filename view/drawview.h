#pragma once

#include <QGraphicsView>
#include <QString>

class DrawScene;
class LabelDocument;
class QtCornerBox;
class QtRuleBar;

// A label window: the view over one label document's scene, with rulers
// along its top and left edges, zoom, and the prompts that saving and
// closing the label ask.
class DrawView : public QGraphicsView
{
    Q_OBJECT
public:
    // Shows `document`, which outlives the view.
    explicit DrawView(LabelDocument *document);
    ~DrawView() override;

    DrawScene *drawScene() const;

    void zoomIn();
    void zoomOut();
    // Recomputes both rulers' ranges from the scroll position and zoom.
    void updateRuler();

    // The label this view shows.
    LabelDocument *document() const { return m_document; }

    // Asks for a name, starting in the folder last used, and saves there;
    // saves under the label's own name when it has one.
    bool save();
    bool saveAs();
    // Saves to `fileName`, telling the user when it cannot be written.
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

signals:
    // The label became modified or unmodified (its document's signals).
    void modificationChanged(bool modified);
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
    void showFileName();

    LabelDocument *m_document;
    bool closeConfirmed = false;
    QtRuleBar *horizontalRuler;
    QtRuleBar *verticalRuler;
    QtCornerBox *cornerBox;
};
