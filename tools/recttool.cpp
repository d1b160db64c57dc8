#include "tools/recttool.h"

#include "base/diagnostics.h"
#include "canvas/drawscene.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsrectitem.h"
#include "tools/newitemdefaults.h"
#include "tools/selecttool.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>

namespace
{

RectTool rectangleTool(ShapeKind::rectangle);
RectTool roundRectTool(ShapeKind::roundrect);
RectTool ellipseTool(ShapeKind::ellipse);

// The bottom-right handle starts this far right of and below the press.
const QPointF handleOffset(2, 2);

} // namespace

RectTool::RectTool(ShapeKind kind) : DrawTool(kind)
{
}

QRect RectTool::initialRect()
{
    return QRect(1, 1, 1, 1);
}

QFont RectTool::ocrbFont(int pixelSize)
{
    QFont font;
    font.setFamily(QStringLiteral("OCRB"));
    font.setWeight(75);
    font.setPixelSize(pixelSize);
    return font;
}

RectLikeItem *RectTool::createItem() const
{
    RectLikeItem *newItem = nullptr;
    switch (kind) {
    case ShapeKind::roundrect:
        newItem = new GraphicsRectItem(initialRect(), true);
        break;
    case ShapeKind::ellipse:
        newItem = new GraphicsEllipseItem(initialRect(), false);
        break;
    default:
        newItem = new GraphicsRectItem(initialRect(), false);
        break;
    }
    NewItemDefaults::applyShape(newItem);
    return newItem;
}

const char *RectTool::removalNote() const
{
    return "RectTool removeItem:";
}

bool RectTool::completeItem()
{
    return true;
}

void RectTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    DrawTool::mousePressEvent(event, scene);
    if (currentShape != kind)
        return;
    RectLikeItem *newItem = createItem();
    item = newItem;
    downPos += handleOffset;
    newItem->setPos(lastPos);
    scene->addItem(newItem);
    newItem->setSelected(true);
    selectMode = sizing;
    dragHandle = 5;
}

void RectTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    setViewCursor(scene, Qt::CrossCursor);
    if (SelectTool *select = selectionTool())
        select->mouseMoveEvent(event, scene);
}

void RectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (SelectTool *select = selectionTool())
        select->mouseReleaseEvent(event, scene);
    if (event->button() != Qt::LeftButton || !item)
        return;
    if (pointsEqual(event->scenePos(), downPos - handleOffset)) {
        discardItem();
        currentShape = ShapeKind::selection;
        return;
    }
    // completeItem may run a modal dialog, during which the label can be
    // closed: only an item still in this scene is announced.
    if (!completeItem()) {
        // A refused item (no picture chosen, say) leaves nothing behind.
        if (item)
            discardItem();
    } else if (item && item->scene() == scene) {
        emit scene->itemAdded(item);
    }
    item = nullptr;
    currentShape = ShapeKind::selection;
}

void RectTool::discardItem()
{
    RectLikeItem *clicked = item;
    item = nullptr;
    clicked->setSelected(false);
    if (QGraphicsScene *owner = clicked->scene())
        owner->removeItem(clicked);
    delete clicked;
    if (const char *note = removalNote())
        qCDebug(marquettaDiag) << note;
}
