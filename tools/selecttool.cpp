#include "tools/selecttool.h"

#include "base/diagnostics.h"
#include "canvas/drawscene.h"
#include "items/abstractshapetype.h"
#include "items/shapeops.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include <cmath>

namespace
{

SelectTool selectTool;

// How near, on screen, a line must come to be drawn onto another.
constexpr double SnapTolerancePixels = 6;

bool isSizeHandle(int handle)
{
    return handle >= 1 && handle <= 8;
}

// Handles get no hover events while one item is selected, because the tool
// keeps the scene's default move handling out of the way then; the tool's
// own hover check lights the handle under the pointer instead, the way the
// handle's hover events would.
void highlightHandle(QGraphicsItem *item, int number)
{
    visitShape(item, [number](auto *shape) {
        for (SizeHandleRect *h : qAsConst(shape->handles)) {
            const QColor wanted = h->number == number ? QColor(Qt::blue) : QColor(Qt::white);
            if (h->borderColor != wanted) {
                h->borderColor = wanted;
                h->update();
            }
        }
    });
}

void setDragMode(DrawScene *scene, QGraphicsView::DragMode mode)
{
    if (QGraphicsView *view = scene->view())
        view->setDragMode(mode);
}

} // namespace

SelectTool *selectionTool()
{
    return dynamic_cast<SelectTool *>(DrawTool::findTool(ShapeKind::selection));
}

SelectTool::SelectTool(ShapeKind kind) : DrawTool(kind)
{
}

QPointF SelectTool::sizingAnchor(const QGraphicsItem *item, int handle)
{
    QPointF p = ShapeOps::oppositeHandlePos(item, handle);
    // Most items are centred on their origin, so a middle handle's opposite
    // lies on an axis; 1 instead of 0 keeps that coordinate off the axis.
    if (p.x() == 0)
        p.setX(1);
    if (p.y() == 0)
        p.setY(1);
    return p;
}

bool SelectTool::sizingFactors(int handle, const QPointF &down, const QPointF &last,
                               const QPointF &anchor, double *sx, double *sy)
{
    *sx = (last.x() - anchor.x()) / (down.x() - anchor.x());
    *sy = (last.y() - anchor.y()) / (down.y() - anchor.y());
    if ((handle == 2 || handle == 6) && !std::isfinite(*sx))
        *sx = 1;
    if ((handle == 4 || handle == 8) && !std::isfinite(*sy))
        *sy = 1;
    return std::isfinite(*sx) && std::isfinite(*sy);
}

void SelectTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mousePressEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    // Over a handle the default press would treat the click as one beside
    // the item and clear the selection.
    if (!overHandle)
        scene->mouseEvent(event);
    startDragOnSelection(scene);
}

void SelectTool::startDragOnSelection(DrawScene *scene)
{
    dragHandle = 0;
    selectMode = idle;
    const QList<QGraphicsItem *> items = scene->selectedItems();
    if (items.size() == 1) {
        QGraphicsItem *item = items.first();
        dragHandle = handleAt(item, downPos);
        if (dragHandle > 8) {
            selectMode = editingPoint;
        } else if (isSizeHandle(dragHandle)) {
            selectMode = sizing;
            anchor = sizingAnchor(item, dragHandle);
        } else {
            selectMode = moving;
        }
        setViewCursor(scene, Qt::ClosedHandCursor);
    } else if (items.size() > 1) {
        selectMode = moving;
    }

    if (selectMode == idle) {
        // The view draws the rubber band and selects for the rest of the drag.
        selectMode = rubberBand;
        setDragMode(scene, QGraphicsView::RubberBandDrag);
    }

    if (selectMode == moving && items.size() == 1) {
        outline.showOver(items.first(), scene);
        itemStartPos = items.first()->pos();
    }
    if (selectMode == moving) {
        dragStartBox = QRectF();
        for (const QGraphicsItem *item : items)
            dragStartBox |= DrawScene::boxOf(item);
    }
}

void SelectTool::snapDrag(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // Alt held drags freely.
    const bool free =
        (event->modifiers() & Qt::AltModifier) || !(event->buttons() & Qt::LeftButton);
    const SnapResult snap = free ? SnapResult()
                                 : scene->snapSelection(dragStartBox.translated(lastPos - downPos),
                                                        SnapTolerancePixels);
    snapOffset = snap.offset;
    scene->showGuides(snap.guides);
}

void SelectTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mouseMoveEvent(event, scene);
    const QList<QGraphicsItem *> items = scene->selectedItems();
    if (items.size() == 1)
        dragSingleItem(items.first(), event, scene);

    if (selectMode == moving) {
        setViewCursor(scene, Qt::ClosedHandCursor);
        snapDrag(event, scene);
        // The single item itself stays put until the release.
        outline.setPos(itemStartPos + (lastPos - downPos) + snapOffset);
    }

    // Several selected items are dragged live by the default handling, from
    // where they were at the press; the snap is added on top.
    if (selectMode != sizing && items.size() > 1) {
        scene->mouseEvent(event);
        if (selectMode == moving && !snapOffset.isNull()) {
            for (QGraphicsItem *item : items)
                item->moveBy(snapOffset.x(), snapOffset.y());
        }
    }
}

void SelectTool::dragSingleItem(QGraphicsItem *item, QGraphicsSceneMouseEvent *event,
                                DrawScene *scene)
{
    // A drag state left behind by a tool that was switched away from in the
    // middle of its work must not act on moves without the button held.
    const bool dragging = (event->buttons() & Qt::LeftButton) && dragHandle != 0;
    if (dragging && selectMode == sizing && isSizeHandle(dragHandle)) {
        sizeItem(item, scene);
    } else if (dragging && selectMode == editingPoint && dragHandle > 8) {
        ShapeOps::moveControlPoint(item, dragHandle, lastPos);
        emit scene->itemControl(item, dragHandle, lastPos, downPos);
    } else if (!dragging) {
        hoverHandles(item, event->scenePos(), scene);
    }
}

void SelectTool::sizeItem(QGraphicsItem *item, DrawScene *scene)
{
    // Items made by the creation tools enter sizing without a press on a
    // handle, so their anchor is found at the first move.
    if (anchor == QPointF(0, 0))
        anchor = sizingAnchor(item, dragHandle);
    const QPointF last = item->mapFromScene(lastPos);
    const QPointF down = item->mapFromScene(downPos);
    double sx = 1;
    double sy = 1;
    if (!sizingFactors(dragHandle, down, last, anchor, &sx, &sy))
        return;
    // Always relative to the press, not to the previous move.
    ShapeOps::scaleBy(item, dragHandle, sx, sy, anchor);
    emit scene->itemResize(item, dragHandle, QPointF(sx, sy));
}

void SelectTool::hoverHandles(QGraphicsItem *item, const QPointF &scenePos, DrawScene *scene)
{
    const int handle = handleAt(item, scenePos);
    overHandle = handle != 0;
    setViewCursor(scene, overHandle ? Qt::OpenHandCursor : Qt::ArrowCursor);
    highlightHandle(item, handle);
}

void SelectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mouseReleaseEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    const QList<QGraphicsItem *> items = scene->selectedItems();
    const bool moved = !pointsEqual(lastPos, downPos);
    if (items.size() == 1) {
        if (moved)
            finishSingleItem(items.first(), scene);
    } else if (items.size() > 1) {
        // The default handling has already moved them.
        if (selectMode == moving && moved)
            emit scene->itemMoved(nullptr, lastPos - downPos + snapOffset);
    }
    scene->showGuides({});
    if (selectMode == rubberBand)
        setDragMode(scene, QGraphicsView::NoDrag);
    resetDrag();
    scene->mouseEvent(event);
}

void SelectTool::finishSingleItem(QGraphicsItem *item, DrawScene *scene)
{
    if (selectMode == moving && outline.isShown()) {
        const QPointF delta = lastPos - downPos + snapOffset;
        item->setPos(itemStartPos + delta);
        emit scene->itemMoved(item, delta);
    } else if (selectMode == sizing || selectMode == editingPoint) {
        ShapeOps::commitGeometry(item);
    }
}

void SelectTool::resetDrag()
{
    outline.clear();
    selectMode = idle;
    dragHandle = 0;
    overHandle = false;
    anchor = QPointF(0, 0);
    snapOffset = QPointF();
}

void SelectTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *, DrawScene *scene)
{
    const QList<QGraphicsItem *> items = scene->selectedItems();
    if (items.isEmpty())
        return;
    QGraphicsItem *first = items.first();
    qCDebug(marquettaDiag) << "DoubleClick" << items.size() << ShapeOps::shapeKind(first);
    emit scene->editorRequested(first);
}
