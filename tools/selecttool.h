#pragma once

#include <QRectF>

#include "canvas/drawtool.h"
#include "tools/dashedoutline.h"

#include <QPointF>

class QGraphicsItem;

// The selection tool: click and rubber-band selection, moving one item (its
// dashed outline follows the pointer, the item jumps there on release) or
// several items (they move live), resizing by the size handles, dragging
// control points, and opening a content item's dialog on a double click.
// The creation tools hand their moves and releases to it while they size a
// new item.
class SelectTool : public DrawTool
{
public:
    explicit SelectTool(ShapeKind kind = ShapeKind::selection);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    // The fixed point of a size-handle drag, in item coordinates: the
    // opposite handle's position, where a coordinate that is exactly 0
    // becomes 1.
    static QPointF sizingAnchor(const QGraphicsItem *item, int handle);
    // The scale factors of a size-handle drag from `down` to `last` about
    // `anchor` (all in item coordinates). A factor that the handle does not
    // use (x for the top and bottom handles, y for the side handles) and
    // that is not finite is given as 1. Returns false when a factor stays
    // infinite or undefined: the drag started on the anchor's line.
    static bool sizingFactors(int handle, const QPointF &down, const QPointF &last,
                              const QPointF &anchor, double *sx, double *sy);

    QPointF itemStartPos; // position of the single selected item at the press
    QPointF anchor;       // fixed point while sizing; (0, 0) when unset
    DashedOutline outline;
    // The selection's box at the press, and the shift snapping adds to the
    // drag now.
    QRectF dragStartBox;
    QPointF snapOffset;

private:
    void snapDrag(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    void startDragOnSelection(DrawScene *scene);
    void dragSingleItem(QGraphicsItem *item, QGraphicsSceneMouseEvent *event, DrawScene *scene);
    void sizeItem(QGraphicsItem *item, DrawScene *scene);
    void hoverHandles(QGraphicsItem *item, const QPointF &scenePos, DrawScene *scene);
    void finishSingleItem(QGraphicsItem *item, DrawScene *scene);
    void resetDrag();
};

// The registered selection tool, which the other tools hand events to.
SelectTool *selectionTool();
