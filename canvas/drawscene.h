#pragma once

#include "canvas/snapping.h"
#include "items/rendercontext.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QPointer>

class GraphicsItemGroup;
class QGraphicsView;
class SceneGrid;

// What the arrangement operations line up or equalise; the reference is the
// first item of the selection.
enum class AlignType : int {
    top = 0,
    hcenter = 1,
    vcenter = 2,
    bottom = 3,
    left = 4,
    right = 5,
    center = 6,
    horzeven = 7,
    verteven = 8,
    width = 9,
    height = 10,
    all = 11
};

// The scene of one label design. It paints the white label with its grid,
// nudges the selection with the arrow keys, hands every mouse event to the
// tool serving DrawTool::currentShape and announces finished edits through
// five signals that become undo commands. Its items learn how they are
// painted from its label context.
class DrawScene : public QGraphicsScene, public LabelContext
{
    Q_OBJECT
public:
    explicit DrawScene(QObject *parent = nullptr);
    ~DrawScene() override;

    // The one view showing this scene; tools set their cursors on it.
    void setView(QGraphicsView *view);
    QGraphicsView *view() const;

    // Says that `item`'s properties or barcode settings changed by a route
    // other than the tools (a dialog, a panel, undo), so that the panels
    // showing it read it again. Nothing happens outside a label scene.
    static void announceItemEdited(QGraphicsItem *item);

    // Runs the graphics scene's default handling of a press, move or
    // release; any other event type is ignored. For tools that want click
    // selection, dragging of selected items or the release of the grabber.
    void mouseEvent(QGraphicsSceneMouseEvent *event);

    // Builds a group around `items` (not empty); adds it to the scene when
    // `addToScene` is true.
    GraphicsItemGroup *createGroup(const QList<QGraphicsItem *> &items, bool addToScene = true);

    // Aligns, distributes or equalises the selected items.
    void align(AlignType type);

    // Whether dragged items snap to the other items, the label and the grid
    // (the window's View menu sets it on every label).
    void setSnapping(bool on) { snapping = on; }
    bool isSnapping() const { return snapping; }
    // Where the selection's box `moving`, dragged, comes to rest; `tolerance`
    // is in pixels of the view. No snap while snapping is off.
    SnapResult snapSelection(const QRectF &moving, double tolerance) const;
    // The guide lines drawn over the canvas while a drag snaps; none ends it.
    void showGuides(const QVector<QLineF> &guides);
    QVector<QLineF> guides() const { return shownGuides; }
    // The box of an item as snapping and the geometry fields see it: its
    // shape's rectangle in the scene, without pen or handles.
    static QRectF boxOf(const QGraphicsItem *item);

signals:
    // `oldPosition` carries the displacement (new minus old position); a
    // null item stands for every selected item.
    void itemMoved(QGraphicsItem *item, const QPointF &oldPosition);
    void itemRotate(QGraphicsItem *item, qreal oldAngle);
    void itemAdded(QGraphicsItem *item);
    void itemResize(QGraphicsItem *item, int handle, const QPointF &scale);
    void itemControl(QGraphicsItem *item, int handle, const QPointF &newPos,
                     const QPointF &lastPos_);
    void itemEdited(QGraphicsItem *item);
    // The tool asks for `item`'s detailed editor (a double click on it); the
    // view showing the label opens it, modally, before the click is handled.
    void editorRequested(QGraphicsItem *item);
    // A double click was handled; the dialog it may have opened is closed
    // and its edits made.
    void doubleClickHandled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void canvasContextChanged() override { update(); }

private:
    // Guarded: a closed label's view is deleted while its scene lives on.
    QPointer<QGraphicsView> viewWidget;
    QPointF nudgeOffset;
    bool nudged = false;
    SceneGrid *grid = nullptr;
    // Off until the window says otherwise: scenes without a window
    // (outputs, batch runs) never snap.
    bool snapping = false;
    QVector<QLineF> shownGuides;
};
