/*
 * Qt Test cases for the shape-editing undo commands: the history texts they show, how resize and
 * control-point drags merge into one step, which handle a turned-over stretch ends on, which scale
 * factors can be undone, and who deletes items that commands hold once history is dropped. Most
 * tests first change the item themselves, as a drag would, and then push the matching command.
 * Pushing must not apply the change a second time. The later tests drive a real edit window
 * through its scene signals and a view driver instead of a bare stack. The shared member stack is
 * emptied after every test by cleanup.
 */
#include "support/editwindow.h"
#include "support/testmain.h"
#include "support/viewdriver.h"

#include "commands/addshapecommand.h"
#include "commands/controlshapecommand.h"
#include "commands/groupshapecommand.h"
#include "commands/moveshapecommand.h"
#include "commands/removeshapecommand.h"
#include "commands/resizeshapecommand.h"
#include "commands/rotateshapecommand.h"
#include "commands/ungroupshapecommand.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/shapeops.h"
#include "items/sizehandlerect.h"

#include <QPointer>
#include <QUndoStack>
#include <cmath>

namespace
{

// Builds a rectangle item whose scene bounding rect equals r, with its position at the centre of
// r; the tests compare against r and turn shapes about that centre. Width and height are cut to
// whole numbers. With false the kind is named 矩形 in history texts, while true gives 圆角矩形 (see
// addTextsNameTheKind).
GraphicsRectItem *rectAt(QGraphicsScene &scene, const QRectF &r)
{
    auto *item = new GraphicsRectItem(QRect(0, 0, int(r.width()), int(r.height())), false);
    // Fixes the local shape before the item is placed, so the later setPos only moves it. Each
    // drag in the tests likewise ends with commitGeometry.
    item->commitGeometry();
    item->setPos(r.center());
    scene.addItem(item);
    return item;
}

// Compares edge by edge with an absolute tolerance of 1e-9, because the stretch-and-undo paths go
// through floating-point scaling and inverse scaling. A NaN edge makes it false.
bool near(const QRectF &a, const QRectF &b)
{
    return std::fabs(a.left() - b.left()) < 1e-9 && std::fabs(a.top() - b.top()) < 1e-9 &&
           std::fabs(a.right() - b.right()) < 1e-9 && std::fabs(a.bottom() - b.bottom()) < 1e-9;
}

// What a size-handle drag does to an item at every mouse move, relative to
// the press; the caller commits at the release.
void stretch(QGraphicsItem *item, int handle, const QPointF &scale, const QPointF &anchor)
{
    ShapeOps::scaleBy(item, handle, scale.x(), scale.y(), anchor);
}

} // namespace

// Test cases for the undo commands. Every test except the edit-window ones pushes onto the one
// stack member and reads its texts, count and commands.
class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function, so every test starts with an empty history and
    // no merge with an earlier test's last command.
    void cleanup() { stack.clear(); }

    // The history names the edit and the kind of item, in the interface
    // language, and says the same before and after an undo.
    void textsOfEveryCommand()
    {
        QGraphicsScene scene;
        auto *rect = rectAt(scene, QRectF(10, 20, 40, 30));
        rect->setRotation(12.5);

        // Checks that the undo text and, after an undo, the redo text are the same string. It then
        // redoes, so the next command is pushed with the edit applied again.
        const auto pushed = [this](QUndoCommand *command, const QString &text) {
            stack.push(command);
            QCOMPARE(stack.undoText(), text);
            stack.undo();
            QCOMPARE(stack.redoText(), text);
            stack.redo();
        };
        pushed(new RotateShapeCommand(rect, 3), QStringLiteral("旋转 矩形"));
        // Offsets are printed in the text, and the negative value uses the Unicode minus sign, not
        // a hyphen.
        pushed(new MoveShapeCommand(rect, QPointF(0.25, -3)), QStringLiteral("移动 (0.25, −3)"));
        // A tiny offset of −0.001 is rounded and shows as a bare 0 with no sign.
        pushed(new MoveShapeCommand(rect, QPointF(12, -0.001)), QStringLiteral("移动 (12, 0)"));
        pushed(new ResizeShapeCommand(rect, 5, QPointF(2, 0.5)), QStringLiteral("缩放 矩形"));
        pushed(new ControlShapeCommand(rect, 9, QPointF(7, 8.5), QPointF(1, 2)),
               QStringLiteral("调整 矩形 的控制点"));
        rect->setSelected(true);
        // The remove command works on the scene's current selection. With one item selected, the
        // text names that item's kind.
        pushed(new RemoveShapeCommand(&scene), QStringLiteral("删除 矩形"));
        // Puts the rectangle back into the scene so it can be selected again with the two new
        // shapes.
        stack.undo();
        auto *other = rectAt(scene, QRectF(60, 20, 10, 10));
        auto *ellipse = new GraphicsEllipseItem(QRect(0, 0, 10, 10), false);
        scene.addItem(ellipse);
        other->setSelected(true);
        ellipse->setSelected(true);
        rect->setSelected(true);
        // Three selected items of mixed kinds give a counted text instead of a kind name.
        pushed(new RemoveShapeCommand(&scene), QStringLiteral("删除 3 个对象"));
    }

    void addTextsNameTheKind()
    {
        QGraphicsScene scene;
        auto *rect = new GraphicsRectItem(QRect(0, 0, 10, 10), true);
        rect->setPos(30, 40.5);
        // Pushing runs the add at once: the item goes into the scene and keeps the position it was
        // given before, (30, 40.5).
        stack.push(new AddShapeCommand(rect, &scene));
        QCOMPARE(rect->scene(), &scene);
        QCOMPARE(rect->pos(), QPointF(30, 40.5));
        QCOMPARE(stack.undoText(), QStringLiteral("添加 圆角矩形"));
        stack.undo();
        // Undoing takes the item out of the scene without deleting it, so the pointer can still be
        // read.
        QVERIFY(!rect->scene());
        QCOMPARE(stack.redoText(), QStringLiteral("添加 圆角矩形"));
    }

    // Rows give the handle a drag ends on when the stretch turns the box over. A negative factor
    // flips that axis, and 0 means not turned over. From the rows, a corner flipped on both axes
    // goes to its diagonal (1↔5, 3↔7) and a corner flipped on one axis goes to the neighbouring
    // corner. Side handles 2 and 6 react only to y, and 4 and 8 only to x. Control point 9 is
    // never mirrored.
    void mirroredHandle_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<int>("mirror");
        QTest::newRow("not turned over") << 5 << QPointF(2, 3) << 0;
        QTest::newRow("1 both") << 1 << QPointF(-1, -1) << 5;
        QTest::newRow("1 vertical") << 1 << QPointF(1, -1) << 7;
        QTest::newRow("1 horizontal") << 1 << QPointF(-1, 1) << 3;
        QTest::newRow("3 both") << 3 << QPointF(-1, -1) << 7;
        QTest::newRow("3 vertical") << 3 << QPointF(1, -1) << 5;
        QTest::newRow("3 horizontal") << 3 << QPointF(-1, 1) << 1;
        QTest::newRow("5 both") << 5 << QPointF(-1, -1) << 1;
        QTest::newRow("5 vertical") << 5 << QPointF(1, -1) << 3;
        QTest::newRow("5 horizontal") << 5 << QPointF(-1, 1) << 7;
        QTest::newRow("7 both") << 7 << QPointF(-1, -1) << 3;
        QTest::newRow("7 vertical") << 7 << QPointF(1, -1) << 1;
        QTest::newRow("7 horizontal") << 7 << QPointF(-1, 1) << 5;
        QTest::newRow("7 zero and negative") << 7 << QPointF(0, -1) << 5;
        QTest::newRow("2 up") << 2 << QPointF(-1, -1) << 6;
        QTest::newRow("2 sideways only") << 2 << QPointF(-1, 1) << 0;
        QTest::newRow("6 up") << 6 << QPointF(1, -2) << 2;
        QTest::newRow("4 left") << 4 << QPointF(-1, 1) << 8;
        QTest::newRow("8 right") << 8 << QPointF(-1, 1) << 4;
        QTest::newRow("8 vertical only") << 8 << QPointF(1, -1) << 0;
        QTest::newRow("control point") << 9 << QPointF(-1, -1) << 0;
    }

    void mirroredHandle()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, scale);
        QFETCH(int, mirror);
        QCOMPARE(ResizeShapeCommand::mirrorOf(handle, scale.x(), scale.y()), mirror);
    }

    // A drag's signals merge into one step; the stretch turns the item over
    // past its top-left corner and one undo brings it back.
    void dragPastTheOppositeCornerUndoesInOneStep()
    {
        // A 40×20 rectangle at (100, 100). Its handle 5 is anchored on the opposite corner, the
        // top-left at (100, 100).
        QGraphicsScene scene;
        auto *rect = rectAt(scene, QRectF(100, 100, 40, 20));
        const QRectF before = rect->sceneBoundingRect();
        // Each scale is measured from the press, not from the previous move, so stretch is called
        // with the anchor taken once before the loop. The last two moves cross the anchor.
        const QList<QPointF> moves{{1.5, 1.2}, {0.5, 0.2}, {-0.5, -1}, {-2, -1.5}};
        const QPointF anchor = ShapeOps::oppositeHandlePos(rect, 5);
        for (const QPointF &scale : moves) {
            stretch(rect, 5, scale, anchor);
            // Commands for the same item and handle merge, so the stack keeps one command that
            // holds the latest scale and turned-over handle.
            stack.push(new ResizeShapeCommand(rect, 5, scale));
        }
        // Ends the drag as a mouse release would, so the stretched shape becomes the item's
        // committed geometry.
        rect->commitGeometry();
        QCOMPARE(stack.count(), 1);
        auto *command = static_cast<const ResizeShapeCommand *>(stack.command(0));
        // Handle 5 flipped on both axes ends as handle 1.
        QCOMPARE(command->mirroredHandle, 1);
        QCOMPARE(command->scale, QPointF(-2, -1.5));
        QCOMPARE(stack.undoText(), QStringLiteral("缩放 矩形"));
        // Turned over about the old top-left corner.
        QVERIFY(near(rect->sceneBoundingRect(), QRectF(20, 70, 80, 30)));

        stack.undo();
        QVERIFY(near(rect->sceneBoundingRect(), before));
        stack.redo();
        QVERIFY(near(rect->sceneBoundingRect(), QRectF(20, 70, 80, 30)));
    }

    // A drag whose very first move already crosses the opposite corner.
    void singleMoveTurnedOverUndoes()
    {
        QGraphicsScene scene;
        auto *rect = rectAt(scene, QRectF(100, 100, 40, 20));
        const QRectF before = rect->sceneBoundingRect();
        // Handle 1 is anchored on the bottom-right (140, 120). Its factor −2 on y turns the shape
        // over on the very first move, with no earlier unflipped command to merge into.
        stretch(rect, 1, QPointF(-1, -2), ShapeOps::oppositeHandlePos(rect, 1));
        stack.push(new ResizeShapeCommand(rect, 1, QPointF(-1, -2)));
        rect->commitGeometry();
        stack.undo();
        QVERIFY(near(rect->sceneBoundingRect(), before));
    }

    // Two drags of the same handle are two steps: each undo takes back one.
    void separateDragsStaySeparate()
    {
        QGraphicsScene scene;
        auto *rect = rectAt(scene, QRectF(100, 100, 40, 20));
        const QRectF start = rect->sceneBoundingRect();
        const QPointF anchor = ShapeOps::oppositeHandlePos(rect, 5);
        for (const QPointF &scale : {QPointF(1.2, 1.1), QPointF(1.5, 2)}) {
            stretch(rect, 5, scale, anchor);
            stack.push(new ResizeShapeCommand(rect, 5, scale));
        }
        rect->commitGeometry();
        const QRectF afterFirst = rect->sceneBoundingRect();
        stretch(rect, 5, QPointF(0.5, 0.5), ShapeOps::oppositeHandlePos(rect, 5));
        stack.push(new ResizeShapeCommand(rect, 5, QPointF(0.5, 0.5)));
        rect->commitGeometry();
        // Two drags of the same handle, one committed before the other, give two steps: one for
        // the first drag's two merged moves and one for the second drag.
        QCOMPARE(stack.count(), 2);
        stack.undo();
        QVERIFY(near(rect->sceneBoundingRect(), afterFirst));
        stack.undo();
        QVERIFY(near(rect->sceneBoundingRect(), start));
    }

    // Merging needs both the same item and the same handle. Control commands use another merge id,
    // 1235, so they never join resizes with id 1234.
    void resizeMergesOnlyTheSameItemAndHandle()
    {
        QGraphicsScene scene;
        auto *a = rectAt(scene, QRectF(0, 0, 10, 10));
        auto *b = rectAt(scene, QRectF(50, 0, 10, 10));
        stack.push(new ResizeShapeCommand(a, 5, QPointF(1, 1)));
        stack.push(new ResizeShapeCommand(b, 5, QPointF(1, 1)));
        stack.push(new ResizeShapeCommand(b, 3, QPointF(1, 1)));
        stack.push(new ControlShapeCommand(b, 3, QPointF(1, 1), QPointF(0, 0)));
        QCOMPARE(stack.count(), 4);
        QCOMPARE(stack.command(0)->id(), 1234);
        QCOMPARE(stack.command(3)->id(), 1235);
        // A move has id −1, and QUndoStack never tries to merge a command with that id.
        QCOMPARE(MoveShapeCommand(a, QPointF()).id(), -1);
    }

    // A factor of zero, infinity or NaN has no inverse, so the resize could not be undone. Only
    // the factor on the axis the handle moves is tested: the top handle 2 uses y, and the side
    // handle 4 uses x.
    void resizeFactorsWithoutInverseAreIrreversible_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<bool>("reversible");
        QTest::newRow("plain") << 5 << QPointF(2, 0.5) << true;
        QTest::newRow("zero width") << 5 << QPointF(0, 1) << false;
        QTest::newRow("infinite") << 3 << QPointF(qInf(), 1) << false;
        QTest::newRow("nan") << 1 << QPointF(1, qQNaN()) << false;
        // A side handle ignores the other factor.
        QTest::newRow("side handle, other zero") << 4 << QPointF(2, 0) << true;
        QTest::newRow("top handle, other nan") << 2 << QPointF(qQNaN(), 3) << true;
        QTest::newRow("top handle to nothing") << 2 << QPointF(1, 0) << false;
    }

    void resizeFactorsWithoutInverseAreIrreversible()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, scale);
        QFETCH(bool, reversible);
        QCOMPARE(ResizeShapeCommand::isReversible(handle, scale), reversible);
    }

    void controlDragMergesAndUndoesToThePressPoint()
    {
        QGraphicsScene scene;
        auto *polygon = new GraphicsPolygonItem;
        scene.addItem(polygon);
        for (const QPointF &p : {QPointF(10, 10), QPointF(60, 10), QPointF(30, 50)})
            polygon->appendPoint(p);
        // finishPoints closes point entry. The commit then fixes the triangle as the polygon's
        // geometry before the drag starts.
        polygon->finishPoints(QPointF());
        polygon->commitGeometry();
        const QPointF press = polygon->mapToScene(polygon->points.at(1));
        for (const QPointF &to : {QPointF(62, 12), QPointF(70, 20), QPointF(80, 25)}) {
            polygon->moveControlPoint(10, to);
            // Every move of the drag passes the same press point, so the three pushes merge into
            // one step that undoes to that press point.
            stack.push(new ControlShapeCommand(polygon, 10, to, press));
        }
        polygon->commitGeometry();
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.undoText(), QStringLiteral("调整 多边形 的控制点"));
        stack.undo();
        QCOMPARE(polygon->mapToScene(polygon->points.at(1)), press);
        stack.redo();
        QCOMPARE(polygon->mapToScene(polygon->points.at(1)), QPointF(80, 25));

        // A new drag from another press point is a step of its own.
        const QPointF second = QPointF(80, 25);
        polygon->moveControlPoint(10, QPointF(90, 30));
        // A different press point, the end of the previous drag, starts a new step instead of
        // merging.
        stack.push(new ControlShapeCommand(polygon, 10, QPointF(90, 30), second));
        QCOMPARE(stack.count(), 2);
    }

    void moveRedoAppliesOnlyAfterAnUndo()
    {
        QGraphicsScene scene;
        auto *rect = rectAt(scene, QRectF(0, 0, 10, 10));
        // The item moves from centre (5, 5) to (10, 12) before the push. The unchanged position
        // right after the push shows that the first redo does not move it again.
        rect->moveBy(5, 7);
        stack.push(new MoveShapeCommand(rect, QPointF(5, 7)));
        QCOMPARE(rect->pos(), QPointF(10, 12));
        stack.undo();
        QCOMPARE(rect->pos(), QPointF(5, 5));
        stack.redo();
        QCOMPARE(rect->pos(), QPointF(10, 12));
    }

    void selectionMoveUndoesTheRecordedItems()
    {
        QGraphicsScene scene;
        auto *a = rectAt(scene, QRectF(0, 0, 10, 10));
        auto *b = rectAt(scene, QRectF(20, 0, 10, 10));
        auto *c = rectAt(scene, QRectF(40, 0, 10, 10));
        a->setSelected(true);
        b->setSelected(true);
        a->moveBy(3, 4);
        b->moveBy(3, 4);
        // The scene form of the move records the items selected at push time, a and b.
        stack.push(new MoveShapeCommand(&scene, QPointF(3, 4)));
        scene.clearSelection();
        // The selection changes before the undo. Undo and redo must still move only a and b and
        // leave c at (45, 5).
        c->setSelected(true);
        stack.undo();
        QCOMPARE(a->pos(), QPointF(5, 5));
        QCOMPARE(b->pos(), QPointF(25, 5));
        QCOMPARE(c->pos(), QPointF(45, 5));
        stack.redo();
        QCOMPARE(a->pos(), QPointF(8, 9));
        QCOMPARE(c->pos(), QPointF(45, 5));
    }

    void pushingAfterAnUndoneAdditionDeletesItsItem()
    {
        QGraphicsScene scene;
        auto *rect = new GraphicsRectItem(QRect(0, 0, 10, 10), false);
        QPointer<GraphicsItem> watch(rect);
        scene.addItem(rect);
        // The item is already in the scene when its addition is pushed, as for a shape just drawn.
        stack.push(new AddShapeCommand(rect, &scene));
        stack.undo();
        QVERIFY(watch);
        // Pushing after an undo makes QUndoStack delete the undone add command. That command held
        // the item outside the scene, so the item is deleted with it and the guarded pointer
        // becomes null.
        stack.push(new MoveShapeCommand(rectAt(scene, QRectF(0, 0, 5, 5)), QPointF(1, 1)));
        QVERIFY(!watch);
    }

    void clearingTheHistoryDeletesEachRemovedItemOnce()
    {
        QGraphicsScene scene;
        auto *rect = new GraphicsRectItem(QRect(0, 0, 10, 10), false);
        QPointer<GraphicsItem> added(rect);
        scene.addItem(rect);
        stack.push(new AddShapeCommand(rect, &scene));
        auto *loaded = rectAt(scene, QRectF(30, 30, 10, 10));
        QPointer<GraphicsItem> kept(loaded);
        auto *other = rectAt(scene, QRectF(60, 30, 10, 10));
        QPointer<GraphicsItem> removed(other);
        rect->setSelected(true);
        other->setSelected(true);
        stack.push(new MoveShapeCommand(&scene, QPointF(1, 1)));
        stack.push(new RemoveShapeCommand(&scene));
        // By now rect has been added, moved, removed with other, and rotated while outside the
        // scene.
        stack.push(new RotateShapeCommand(rect, 0));
        QVERIFY(added && removed);
        // The add, move, delete and rotate commands all hold the removed
        // items; they go exactly once, with the last of them.
        stack.clear();
        QVERIFY(!added);
        QVERIFY(!removed);
        QVERIFY(kept);
        // The loaded rectangle was never selected or removed, so clearing leaves it in the scene.
        QCOMPARE(kept->scene(), &scene);
    }

    void groupAndUngroupRoundTrip()
    {
        DrawScene scene;
        auto *a = rectAt(scene, QRectF(0, 0, 10, 10));
        auto *b = rectAt(scene, QRectF(40, 20, 20, 10));
        a->setSelected(true);
        b->setSelected(true);
        // Wraps the two selected rectangles in a new group. The push below records that grouping.
        GraphicsItemGroup *group = scene.createGroup(scene.selectedItems(), true);
        QPointer<GraphicsItemGroup> watch(group);
        stack.push(new GroupShapeCommand(group, &scene));
        QCOMPARE(stack.undoText(), QStringLiteral("编组 2 个对象"));
        // After the push the group is selected and owns the rectangles.
        QVERIFY(group->isSelected());
        QCOMPARE(a->parentItem(), group);

        stack.undo();
        QCOMPARE(stack.redoText(), QStringLiteral("编组 2 个对象"));
        // Undoing takes the group out of the scene and gives its shapes back to the scene where
        // they were.
        QVERIFY(!group->scene());
        QVERIFY(!a->parentItem() && !b->parentItem());
        QVERIFY(near(a->sceneBoundingRect(), QRectF(0, 0, 10, 10)));
        // The group's handles stay with it.
        for (QGraphicsItem *item : scene.items())
            QVERIFY(!dynamic_cast<SizeHandleRect *>(item) || item->parentItem());

        stack.redo();
        QCOMPARE(group->scene(), &scene);
        QCOMPARE(b->parentItem(), group);
        // Redo puts the shapes back in the group without moving them in the scene.
        QVERIFY(near(b->sceneBoundingRect(), QRectF(40, 20, 20, 10)));

        // The ungroup command takes the group out of the scene and frees its shapes.
        stack.push(new UnGroupShapeCommand(group, &scene));
        QCOMPARE(stack.undoText(), QStringLiteral("取消编组"));
        QVERIFY(!group->scene());
        QCOMPARE(a->scene(), &scene);
        QVERIFY(!a->parentItem());
        stack.undo();
        QCOMPARE(stack.redoText(), QStringLiteral("取消编组"));
        QCOMPARE(a->parentItem(), group);
        QVERIFY(group->isSelected());

        // Undone back to before the grouping and discarded: the empty group
        // goes, the shapes stay.
        stack.setIndex(0);
        stack.push(new MoveShapeCommand(a, QPointF()));
        // Discarding deletes the emptied group, but a still lives in the scene.
        QVERIFY(!watch);
        QCOMPARE(a->scene(), &scene);
    }

    // Grouping re-centres a pasted group inside the new group; redoing its
    // addition must not put back its old position on top of that.
    void redoneAdditionKeepsItsPlace()
    {
        DrawScene scene;
        auto *a = rectAt(scene, QRectF(0, 0, 10, 10));
        auto *b = rectAt(scene, QRectF(40, 20, 20, 10));
        GraphicsItemGroup *group = scene.createGroup({a, b}, true);
        // A copy of the group, moved by (10, 10) and then added, stands in for a paste.
        QGraphicsItem *copy = ShapeOps::cloneItem(group);
        copy->moveBy(10, 10);
        stack.push(new AddShapeCommand(copy, &scene));
        const QRectF placed = copy->sceneBoundingRect();
        auto *c = rectAt(scene, QRectF(200, 100, 10, 10));
        // Grouping the copy with c re-centres the copy inside the outer group.
        GraphicsItemGroup *outer = scene.createGroup({copy, c}, true);
        stack.push(new GroupShapeCommand(outer, &scene));
        stack.setIndex(0);
        // Undoes both steps and redoes both, so the add's redo runs after the grouping's own
        // change to the copy.
        stack.setIndex(2);
        QVERIFY(near(copy->sceneBoundingRect(), placed));
    }

    // A shape taken out of a group by undoing the grouping must turn about
    // its own centre afterwards.
    void shapesLeaveAnUndoneGroupCentred()
    {
        DrawScene scene;
        auto *a = rectAt(scene, QRectF(0, 0, 10, 10));
        auto *b = rectAt(scene, QRectF(40, 20, 20, 10));
        GraphicsItemGroup *group = scene.createGroup({a, b}, true);
        stack.push(new GroupShapeCommand(group, &scene));
        // Stretches the group 3×2 from its top-left. The ungroup below re-centres the stretched
        // shapes.
        stretch(group, 5, QPointF(3, 2), ShapeOps::oppositeHandlePos(group, 5));
        stack.push(new ResizeShapeCommand(group, 5, QPointF(3, 2)));
        group->commitGeometry();
        // Ungrouping re-centres the stretched shapes; undoing it and the
        // stretch leaves them off their centres inside the group.
        stack.push(new UnGroupShapeCommand(group, &scene));
        // Undoes the ungroup, the stretch and the grouping.
        stack.setIndex(0);
        QVERIFY(!a->parentItem());
        const QPointF centre = a->sceneBoundingRect().center();
        // The shape's scene rect is back at its start, so its position must be its centre again.
        QVERIFY(near(a->sceneBoundingRect(), QRectF(0, 0, 10, 10)));
        // Items turn about their position. The centre can stay put only if the position sits at
        // the shape's centre.
        a->setRotation(90);
        QVERIFY(QLineF(a->sceneBoundingRect().center(), centre).length() < 1e-9);
    }

    // Twenty mouse moves on the bottom-right handle of a rectangle in a real
    // label window leave one resize step.
    void twentyResizeMovesLeaveOneStep()
    {
        EditWindow edit;
        GraphicsRectItem *rect = edit.addRect(QRectF(100, 100, 80, 40));
        rect->setSelected(true);
        const QRectF before = rect->sceneBoundingRect();
        // Scene position of the bottom-right handle (handle 5) of the selected rectangle.
        const QPointF handle = rect->mapToScene(ShapeOps::handlePosition(rect, 5));
        // Centres the view on the rectangle. The check below makes sure the drag's end point, (60,
        // 40) from the handle, is on screen, so every synthetic event lands inside the viewport.
        edit.view->centerOn(rect);
        QVERIFY(edit.view->viewport()->rect().contains(
            edit.view->mapFromScene(handle + QPointF(60, 40))));
        // Hovering the handle first, as the pointer does on its way there.
        ViewDriver::move(edit.view, handle, Qt::NoButton);
        ViewDriver::press(edit.view, handle);
        QPointF last;
        for (int i = 1; i <= 20; ++i) {
            // Twenty steps of (3, 2) end 60 to the right of and 40 below the handle.
            last = handle + QPointF(3 * i, 2 * i);
            ViewDriver::move(edit.view, last);
        }
        ViewDriver::release(edit.view, last);
        QCOMPARE(edit.stack->count(), 1);
        auto *command = static_cast<const ResizeShapeCommand *>(edit.stack->command(0));
        QCOMPARE(command->handle, 5);
        // Growing away from the anchor never turns the box over, so no mirrored handle is
        // recorded.
        QCOMPARE(command->mirroredHandle, 0);
        QCOMPARE(edit.stack->undoText(), QStringLiteral("缩放 矩形"));
        QVERIFY(edit.view->document()->isModified());
        // The handle moved 60 to the right, so the width should grow by about that much. The check
        // asks for more than 50.
        QVERIFY(rect->sceneBoundingRect().width() > before.width() + 50);

        edit.stack->undo();
        QVERIFY(near(rect->sceneBoundingRect(), before));
    }

    void recordingSlotsMarkTheLabelAndPush()
    {
        EditWindow edit;
        GraphicsRectItem *rect = edit.addRect(QRectF(100, 100, 80, 40));
        // The window's slots turn each scene signal into a pushed command and mark the label as
        // modified.
        emit edit.scene->itemAdded(rect);
        QVERIFY(edit.view->document()->isModified());
        edit.view->document()->setModified(false);
        rect->moveBy(1, 2);
        emit edit.scene->itemMoved(rect, QPointF(1, 2));
        rect->setRotation(30);
        // Rotate, and below it control, complete the four signals, and each becomes its own step.
        emit edit.scene->itemRotate(rect, 0);
        emit edit.scene->itemControl(rect, 9, QPointF(1, 1), QPointF(0, 0));
        QCOMPARE(edit.stack->count(), 4);
        QVERIFY(edit.view->document()->isModified());

        // A selection move records the label's selection; a move by
        // nothing is no step.
        rect->setSelected(true);
        // A null item means a move of the selection. A move by (0, 0) is ignored and pushes
        // nothing.
        emit edit.scene->itemMoved(nullptr, QPointF(0, 0));
        QCOMPARE(edit.stack->count(), 4);
        emit edit.scene->itemMoved(nullptr, QPointF(0, 1));
        auto *move = static_cast<const MoveShapeCommand *>(edit.stack->command(4));
        // The selection move records the selected rectangle and the window's scene.
        QCOMPARE(move->items, QList<QGraphicsItem *>{rect});
        QCOMPARE(move->scene, edit.scene);
    }

    // A stretch to nothing cannot be undone (its inverse divides by zero),
    // so it is never recorded; the label is still marked.
    void collapsingResizeIsNotRecorded()
    {
        EditWindow edit;
        GraphicsRectItem *rect = edit.addRect(QRectF(100, 100, 80, 40));
        // Zero width with a corner handle and infinity on the x axis of side handle 4 cannot be
        // undone, so neither is pushed.
        emit edit.scene->itemResize(rect, 5, QPointF(0, 1));
        emit edit.scene->itemResize(rect, 4, QPointF(qInf(), 1));
        QCOMPARE(edit.stack->count(), 0);
        QVERIFY(edit.view->document()->isModified());
        // Side handle 4 ignores its zero y factor, so this one is reversible and is recorded.
        emit edit.scene->itemResize(rect, 4, QPointF(2, 0));
        QCOMPARE(edit.stack->count(), 1);
    }

    void nothingIsRecordedWithoutALabel()
    {
        EditWindow edit;
        GraphicsRectItem *rect = edit.addRect(QRectF(100, 100, 80, 40));
        DrawScene *scene = edit.scene;
        edit.view->document()->setModified(false);
        // Guards the closed label's stack so the test can see it deleted.
        const QPointer<QUndoStack> history(edit.stack);
        edit.action("closeAct")->trigger();
        // QTRY_VERIFY polls while the event loop runs, because closing and deleting the window
        // happen later, not inside trigger().
        QTRY_VERIFY(edit.area->subWindowList().isEmpty());
        // The label's history went with it.
        QTRY_VERIFY(!history);
        // A new label does not take the closed one's edits.
        edit.action("newAct")->trigger();
        auto *fresh = qobject_cast<DrawView *>(edit.area->activeSubWindow()->widget());
        // Signals from the closed label's scene must not reach the newly opened label's history.
        emit scene->itemAdded(rect);
        emit scene->itemMoved(rect, QPointF(1, 1));
        emit scene->itemResize(rect, 5, QPointF(2, 2));
        QCOMPARE(fresh->document()->undoStack()->count(), 0);
    }

private:
    // The history used by every test that does not open an edit window.
    QUndoStack stack;
};

// TestCommands has Q_OBJECT in this .cpp file, so the moc output included after this line must be
// compiled here.
MARQUETTA_TEST_MAIN(TestCommands)
#include "document/labeldocument.h"
#include "tst_commands.moc"
