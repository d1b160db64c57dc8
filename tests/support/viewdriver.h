#pragma once

#include "canvas/drawscene.h"
#include "document/labeldocument.h"
#include "view/drawview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

// Drives a label view with mouse events on its viewport, given in scene
// coordinates, the way the window system delivers them to widgets.
// QTest::mouseMove cannot hold a button, so every event here is a
// QMouseEvent sent with the buttons set.
namespace ViewDriver
{

inline QPoint viewportPoint(QGraphicsView *view, const QPointF &scenePos)
{
    return view->mapFromScene(scenePos);
}

// The scene point a viewport event for scenePos arrives at, after rounding
// to whole pixels.
inline QPointF arrivesAt(QGraphicsView *view, const QPointF &scenePos)
{
    return view->mapToScene(viewportPoint(view, scenePos));
}

inline void send(QGraphicsView *view, QEvent::Type type, const QPointF &scenePos,
                 Qt::MouseButton button, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *viewport = view->viewport();
    const QPoint local = viewportPoint(view, scenePos);
    QMouseEvent event(type, local, viewport->mapToGlobal(local), button, buttons, modifiers);
    QApplication::sendEvent(viewport, &event);
}

inline void press(QGraphicsView *view, const QPointF &scenePos,
                  Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    send(view, QEvent::MouseButtonPress, scenePos, button, button, modifiers);
}

// A move with `held` buttons down; Qt::NoButton is a hover move.
inline void move(QGraphicsView *view, const QPointF &scenePos,
                 Qt::MouseButtons held = Qt::LeftButton)
{
    send(view, QEvent::MouseMove, scenePos, Qt::NoButton, held);
}

inline void release(QGraphicsView *view, const QPointF &scenePos,
                    Qt::MouseButton button = Qt::LeftButton)
{
    send(view, QEvent::MouseButtonRelease, scenePos, button, Qt::NoButton);
}

// Press, release, double click, release: what a widget receives for a
// double click (the second press arrives as the double click).
inline void doubleClick(QGraphicsView *view, const QPointF &scenePos,
                        Qt::MouseButton button = Qt::LeftButton)
{
    press(view, scenePos, button);
    release(view, scenePos, button);
    send(view, QEvent::MouseButtonDblClick, scenePos, button, button);
    release(view, scenePos, button);
}

inline void click(QGraphicsView *view, const QPointF &scenePos,
                  Qt::MouseButton button = Qt::LeftButton)
{
    press(view, scenePos, button);
    release(view, scenePos, button);
}

// Press at `from`, `steps` moves along the straight way with the left
// button held (the last one on `to`), release at `to`.
inline void drag(QGraphicsView *view, const QPointF &from, const QPointF &to, int steps = 4)
{
    press(view, from);
    for (int i = 1; i <= steps; ++i)
        move(view, from + (to - from) * (double(i) / steps));
    release(view, to);
}

} // namespace ViewDriver

// A label scene with its view shown, laid out so that whole scene units
// fall on whole viewport pixels.
struct ToolCanvas {
    ToolCanvas()
    {
        view = new DrawView(&document);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->resize(1000, 800);
        scene.setView(view);
        view->show();
    }
    ~ToolCanvas() { delete view.data(); }
    ToolCanvas(const ToolCanvas &) = delete;
    ToolCanvas &operator=(const ToolCanvas &) = delete;

    LabelDocument document;
    DrawScene &scene = *document.scene();
    QPointer<DrawView> view;
};
