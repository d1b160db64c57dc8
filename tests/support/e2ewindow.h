#pragma once

#include "support/designfixture.h"
#include "support/viewdriver.h"

#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "document/labeldocument.h"
#include "items/shapeops.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUndoStack>
#include <QXmlStreamWriter>
#include <QtTest>

#include <cmath>
#include <typeinfo>

// A real main window driven the way a user drives it: actions triggered,
// mouse events on the active label view's viewport, every modal dialog
// answered through the hooks. Message boxes answer "Discard" to the close
// prompt and Ok to everything else, and are counted.
class E2eWindow
{
public:
    E2eWindow()
    {
        DrawTool::currentShape = ShapeKind::selection;
        DrawTool::selectMode = idle;
        DrawTool::dragHandle = 0;
        ModalDialogs::resetHooks();
        ModalDialogs::setMessageHook([this](QWidget *, const QString &, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton) {
            messages << text;
            return buttons.testFlag(QMessageBox::Discard) ? QMessageBox::Discard : QMessageBox::Ok;
        });
        // The image tool asks for its file after the drag.
        ModalDialogs::setOpenFileHook(
            [](QWidget *, const QString &, const QString &, const QString &) { return QString(); });
        window = new MainWindow;
        window->showMaximized();
        mdiArea = window->findChild<QMdiArea *>();
        // The drags here check exact displacements; snapping has tests of
        // its own.
        window->findChild<QAction *>(QStringLiteral("snappingAct"))->setChecked(false);
    }
    ~E2eWindow()
    {
        delete window;
        ModalDialogs::resetHooks();
        DrawTool::currentShape = ShapeKind::selection;
        DrawTool::selectMode = idle;
        DrawTool::dragHandle = 0;
    }
    E2eWindow(const E2eWindow &) = delete;
    E2eWindow &operator=(const E2eWindow &) = delete;

    DrawView *view() const
    {
        QMdiSubWindow *sub = mdiArea ? mdiArea->activeSubWindow() : nullptr;
        return sub ? qobject_cast<DrawView *>(sub->widget()) : nullptr;
    }
    DrawScene *scene() const { return view() ? view()->drawScene() : nullptr; }
    // The history of the active label.
    QUndoStack *stack() const { return view() ? view()->document()->undoStack() : nullptr; }

    QAction *action(const char *name) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    // Triggers an action after the refresh the window's timer would make,
    // since a disabled action ignores trigger().
    void trigger(const char *name)
    {
        window->updateActions();
        QAction *act = action(name);
        QVERIFY2(act, name);
        QVERIFY2(act->isEnabled(), name);
        act->trigger();
    }

    QList<QGraphicsItem *> shapes() const { return DesignFixture::topLevelShapes(*scene()); }
    // The label as its design file would hold it, one element per top-level
    // item, sorted: equal snapshots are equal labels, item for item. The
    // order is left out on purpose, since items of equal z change their
    // stacking whenever they re-enter the scene (undo of a delete, reading a
    // design).
    QByteArray snapshot() const
    {
        QStringList elements;
        for (QGraphicsItem *item : shapes()) {
            QString element;
            QXmlStreamWriter xml(&element);
            xml.setAutoFormatting(true);
            ShapeOps::writeXml(item, &xml);
            elements << element;
        }
        elements.sort();
        return elements.join(QLatin1Char('\n')).toUtf8();
    }

    void select(const QList<QGraphicsItem *> &items)
    {
        scene()->clearSelection();
        for (QGraphicsItem *item : items)
            item->setSelected(true);
    }

    // --- Mouse work on the active view, in scene coordinates.
    void drag(const QPointF &from, const QPointF &to)
    {
        ViewDriver::move(view(), from, Qt::NoButton);
        ViewDriver::drag(view(), from, to);
    }
    void click(const QPointF &at) { ViewDriver::click(view(), at); }
    void doubleClick(const QPointF &at) { ViewDriver::doubleClick(view(), at); }
    void hover(const QPointF &at) { ViewDriver::move(view(), at, Qt::NoButton); }

    // Picks a creation tool by its action and drags the item out.
    void drawByDrag(const char *toolAction, const QPointF &from, const QPointF &to)
    {
        trigger(toolAction);
        drag(from, to);
    }
    // Picks a point-by-point tool and clicks the vertices, the last one by a
    // double click.
    void drawByClicks(const char *toolAction, const QPolygonF &points)
    {
        trigger(toolAction);
        for (int i = 0; i < points.size() - 1; ++i) {
            hover(points.at(i));
            click(points.at(i));
        }
        hover(points.last());
        doubleClick(points.last());
    }

    // Undoes (redoes) steps one by one.
    void undo(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            stack()->undo();
    }
    void redo(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            stack()->redo();
    }

    MainWindow *window = nullptr;
    QMdiArea *mdiArea = nullptr;
    QStringList messages;
};

namespace E2e
{

inline QPointF handleScenePos(const QGraphicsItem *item, int handle)
{
    return item->mapToScene(ShapeOps::handlePosition(item, handle));
}

inline QRectF sceneRectOf(const QGraphicsItem *item)
{
    return item->mapRectToScene(ShapeOps::localRect(item));
}

inline QString className(const QGraphicsItem *item)
{
    return QString::fromLatin1(typeid(*item).name());
}

inline double rounded(double value)
{
    return std::round(value * 100) / 100;
}

// What a user sees of an item: its kind, where it lies and turns, what it
// says and, for a group, the same of each member.
inline QString describe(const QGraphicsItem *item)
{
    const QRectF r = item->sceneBoundingRect();
    QString text = QStringLiteral("%1 kind %2 at (%3,%4 %5x%6) rot %7")
                       .arg(className(item))
                       .arg(ShapeOps::shapeKind(item))
                       .arg(rounded(r.x()))
                       .arg(rounded(r.y()))
                       .arg(rounded(r.width()))
                       .arg(rounded(r.height()))
                       .arg(rounded(item->rotation()));
    if (const auto *object = dynamic_cast<const QObject *>(item)) {
        const QVariant value = object->property("value");
        if (value.isValid())
            text += QStringLiteral(" value \"%1\"").arg(value.toString());
    }
    const QList<QGraphicsItem *> children = item->childItems();
    QStringList members;
    for (const QGraphicsItem *child : children) {
        if (ShapeOps::isShape(child))
            members << describe(child);
    }
    members.sort();
    if (!members.isEmpty())
        text += QStringLiteral(" {") + members.join(QStringLiteral("; ")) + QLatin1Char('}');
    return text;
}

inline QStringList describeAll(const QList<QGraphicsItem *> &items)
{
    QStringList all;
    for (const QGraphicsItem *item : items)
        all << describe(item);
    all.sort();
    return all;
}

} // namespace E2e
