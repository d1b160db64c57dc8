#include "canvas/drawtool.h"

#include "canvas/drawscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPixmap>

#include <cmath>

ShapeKind DrawTool::currentShape = ShapeKind::selection;
SelectMode DrawTool::selectMode = idle;
int DrawTool::dragHandle = 0;
QPointF DrawTool::downPos;
QPointF DrawTool::lastPos;

bool pointsEqual(const QPointF &a, const QPointF &b)
{
    return std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12;
}

DrawTool::DrawTool(ShapeKind kind) : kind(kind)
{
    tools().append(this);
}

QList<DrawTool *> &DrawTool::tools()
{
    static QList<DrawTool *> registry;
    return registry;
}

DrawTool *DrawTool::findTool(ShapeKind kind)
{
    for (DrawTool *tool : tools()) {
        if (tool->kind == kind)
            return tool;
    }
    return nullptr;
}

void DrawTool::setViewCursor(DrawScene *scene, const QCursor &cursor)
{
    if (scene && scene->view())
        scene->view()->setCursor(cursor);
}

QCursor DrawTool::rotateCursor()
{
    const QPixmap pixmap(QStringLiteral(":/icons/rotate.png"));
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

void DrawTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *)
{
    downPos = event->scenePos();
    lastPos = event->scenePos();
}

void DrawTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *)
{
    lastPos = event->scenePos();
}

void DrawTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // A click without a drag ends the creation of a shape.
    if (pointsEqual(event->scenePos(), downPos))
        currentShape = ShapeKind::selection;
    setViewCursor(scene, Qt::ArrowCursor);
}

void DrawTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *, DrawScene *)
{
}
