#pragma once

#include <QGraphicsView>
#include <QString>

class DrawScene;
class GraphicsItemGroup;
class QtCornerBox;
class QtRuleBar;
class QXmlStreamReader;

// A label window: the view over one label scene, with rulers along its top
// and left edges, zoom, and the document state of its label.
class DrawView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DrawView(DrawScene *scene);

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
    bool loadFile(const QString &fileName);
    bool save();
    bool saveFile(const QString &fileName);
    // True when the window may close (nothing to save, saved or discarded).
    bool maybeSave();
    // Reads the item elements below the current element into the scene.
    void loadCanvas(QXmlStreamReader *xml);
    // Reads one "group" element; null for an empty group.
    GraphicsItemGroup *loadGroup(QXmlStreamReader *xml);

    QString currentFile;
    bool untitled = true;
    bool modified = false;

signals:
    // Pointer position in scene coordinates, truncated toward zero.
    void positionChanged(int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QtRuleBar *horizontalRuler;
    QtRuleBar *verticalRuler;
    QtCornerBox *cornerBox;

    // Numbers untitled labels; never goes back, so numbers are not reused.
    static int sequenceNumber;
};
