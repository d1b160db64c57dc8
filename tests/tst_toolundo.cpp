/*
 * Drives the main window with simulated mouse input and checks that each drawing gesture leaves
 * one command on the window's undo stack, and that undo and redo restore the item's scene,
 * position, rotation and the document's modified flag. init opens a maximized MainWindow with the
 * open-file hook answering an empty name, then finds its QUndoStack, MDI area and the active
 * DrawView. cleanup deletes the window and resets the static DrawTool state, so one test's tool or
 * drag state does not carry into the next. Tools are chosen by triggering the action whose data
 * equals the shape kind, and shapes are found by scanning the scene for top-level items.
 */
#include "support/testmain.h"
#include "support/viewdriver.h"

#include "app/mainwindow.h"
#include "canvas/drawtool.h"
#include "commands/addshapecommand.h"
#include "commands/moveshapecommand.h"
#include "commands/resizeshapecommand.h"
#include "commands/rotateshapecommand.h"
#include "items/shapeops.h"
#include "ui/modaldialogs.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUndoStack>

#include <cmath>

using namespace ViewDriver;

namespace
{

// The item's local rect from ShapeOps, mapped to a bounding box in scene coordinates, so moves and
// rotation show in the result.
QRectF sceneRectOf(const QGraphicsItem *item)
{
    return item->mapRectToScene(ShapeOps::localRect(item));
}

// Exact QRectF equality is avoided; each of the four values may differ by less than 1e-6.
bool fuzzyEqual(const QRectF &a, const QRectF &b)
{
    return std::fabs(a.left() - b.left()) < 1e-6 && std::fabs(a.top() - b.top()) < 1e-6 &&
           std::fabs(a.width() - b.width()) < 1e-6 && std::fabs(a.height() - b.height()) < 1e-6;
}

} // namespace

// The tools' announcements reach the main window's undo history: what the
// mouse did on a label comes back with undo and goes again with redo.
class TestToolUndo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The tool state is static and shared by every view, so each test starts from the
        // selection tool.
        DrawTool::currentShape = ShapeKind::selection;
        // An empty answer means no file is chosen should the window ask for one.
        ModalDialogs::setOpenFileHook(
            [](QWidget *, const QString &, const QString &, const QString &) { return QString(); });
        window = new MainWindow;
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        undoStack = window->findChild<QUndoStack *>();
        auto *area = window->findChild<QMdiArea *>();
        QVERIFY(undoStack && area && area->activeSubWindow());
        // The active subwindow's widget is the view the mouse helpers drive.
        view = qobject_cast<DrawView *>(area->activeSubWindow()->widget());
        QVERIFY(view);
    }
    void cleanup()
    {
        delete window;
        ModalDialogs::resetHooks();
        DrawTool::currentShape = ShapeKind::selection;
        // selectMode and dragHandle are reset too, so an unfinished drag cannot leave them set for
        // the next test.
        DrawTool::selectMode = idle;
        DrawTool::dragHandle = 0;
    }

    // The creation drag's sizing belongs to the addition: one drawn item is
    // one step.
    void barcodeDragUndoesInOneStep()
    {
        pickTool(ShapeKind::oned);
        QCOMPARE(DrawTool::currentShape, ShapeKind::oned);
        drag(view, QPointF(100, 100), QPointF(300, 200));
        // After a creation drag the tool falls back to selection.
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        // The drag that draws and sizes the barcode adds exactly one AddShapeCommand.
        QCOMPARE(undoStack->count(), 1);
        QVERIFY(dynamic_cast<const AddShapeCommand *>(undoStack->command(0)));
        QCOMPARE(undoStack->undoText(), QStringLiteral("添加 一维码"));
        QVERIFY(view->document()->isModified());

        QGraphicsItem *item = singleShape();
        QVERIFY(item);
        const QRectF drawn = sceneRectOf(item);
        QVERIFY(drawn.width() > 150 && drawn.height() > 80);

        undoStack->undo();
        // Undo takes the item out of the scene but keeps the object, so the same pointer can be
        // checked after redo.
        QVERIFY(!item->scene());
        QVERIFY(!view->document()->isModified());
        undoStack->redo();
        QCOMPARE(item->scene(), view->scene());
        // Redo restores the drawn geometry, within 1e-6.
        QVERIFY(fuzzyEqual(sceneRectOf(item), drawn));
    }

    void moveAndRotationUndo()
    {
        pickTool(ShapeKind::rectangle);
        drag(view, QPointF(200, 200), QPointF(300, 260));
        QGraphicsItem *item = singleShape();
        QVERIFY(item);
        // before counts the commands so far, so the move's command sits at that index.
        const int before = undoStack->count();
        const QPointF placed = item->pos();

        // Move with the selection tool.
        drag(view, item->pos(), item->pos() + QPointF(40, 30));
        QCOMPARE(undoStack->count(), before + 1);
        QVERIFY(dynamic_cast<const MoveShapeCommand *>(undoStack->command(before)));
        const QPointF moved = item->pos();
        QVERIFY(moved != placed);
        undoStack->undo();
        QCOMPARE(item->pos(), placed);
        undoStack->redo();
        QCOMPARE(item->pos(), moved);

        // Turn it by its right-middle handle, a quarter turn clockwise.
        pickTool(ShapeKind::rotation);
        item->setSelected(true);
        const QPointF centre = item->mapToScene(item->boundingRect().center());
        const QPointF handle = item->mapToScene(ShapeOps::handlePosition(item, 4));
        // Hovering first with no button held, then pressing on the handle itself.
        move(view, handle, Qt::NoButton);
        press(view, handle);
        // Dragging from the right handle to 100 below the centre turns the item about 90 degrees
        // clockwise, as screen y grows downward; the check allows 80 to 95.
        move(view, centre + QPointF(0, 100));
        release(view, centre + QPointF(0, 100));
        QVERIFY(
            dynamic_cast<const RotateShapeCommand *>(undoStack->command(undoStack->count() - 1)));
        const qreal turned = item->rotation();
        QVERIFY(turned > 80 && turned < 95);
        undoStack->undo();
        // Undo returns to the rotation of 0 the new rectangle had.
        QCOMPARE(item->rotation(), 0.0);
        undoStack->redo();
        QCOMPARE(item->rotation(), turned);
    }

private:
    // Searches every action group for the action whose data holds the kind as an integer; null if
    // none does.
    QAction *toolAction(ShapeKind kind) const
    {
        for (QActionGroup *group : window->findChildren<QActionGroup *>()) {
            for (QAction *action : group->actions()) {
                if (action->data().toInt() == toInt(kind))
                    return action;
            }
        }
        return nullptr;
    }

    void pickTool(ShapeKind kind)
    {
        QAction *action = toolAction(kind);
        QVERIFY(action);
        action->trigger();
    }

    QGraphicsItem *singleShape() const
    {
        QList<QGraphicsItem *> shapes;
        for (QGraphicsItem *item : view->scene()->items()) {
            // Only top-level shapes are counted, so child items do not count.
            if (ShapeOps::isShape(item) && !item->parentItem())
                shapes << item;
        }
        // Null unless exactly one shape exists, which makes the QVERIFY after each call catch both
        // none and extra items.
        return shapes.size() == 1 ? shapes.first() : nullptr;
    }

    // window owns the view and the undo stack found in init; both pointers are invalid once
    // cleanup deletes it.
    MainWindow *window = nullptr;
    QUndoStack *undoStack = nullptr;
    DrawView *view = nullptr;
};

MARQUETTA_TEST_MAIN(TestToolUndo)
#include "document/labeldocument.h"
#include "tst_toolundo.moc"
