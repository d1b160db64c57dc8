#pragma once

#include <QCursor>
#include <QList>
#include <QPointF>

#include "items/shapekind.h"

class DrawScene;
class QGraphicsSceneMouseEvent;

// What the current mouse drag does.
enum SelectMode : int {
    idle = 0,
    rubberBand = 1,
    moving = 2,
    sizing = 3, // size handle 1 to 8
    rotating = 4,
    editingPoint = 5 // control point, handle number above 8
};

// Two points are the same when both coordinates differ by at most 1e-12.
bool pointsEqual(const QPointF &a, const QPointF &b);

// Base of the mouse-interaction state machines. Each tool object has static
// storage duration, serves one ShapeKind and registers itself in tools() when
// it is constructed. The drag state is static: it is shared by every tool and
// every scene, since only one drag can happen at a time.
class DrawTool
{
public:
    explicit DrawTool(ShapeKind kind);

    virtual void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);

    // The registry of every tool object, in registration order. A function
    // keeps it constructed before the first tool registers, whatever the
    // order of static initialisation across files.
    static QList<DrawTool *> &tools();
    // The first registered tool serving `kind`, or null.
    static DrawTool *findTool(ShapeKind kind);

    // Sets the cursor on the scene's view; does nothing while the scene has
    // no view.
    static void setViewCursor(DrawScene *scene, const QCursor &cursor);
    // The rotation cursor: the rotate icon with its hot spot at the centre.
    static QCursor rotateCursor();

    const ShapeKind kind;
    bool overHandle = false;

    static ShapeKind currentShape;
    static SelectMode selectMode;
    static int dragHandle; // 0 = none
    static QPointF downPos;
    static QPointF lastPos;

protected:
    // Tools live for the whole process and are never deleted through a base
    // pointer, so the destructor is neither virtual nor public.
    ~DrawTool() = default;
};
