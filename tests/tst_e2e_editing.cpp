/*
 * Drives an E2eWindow as a user would, to check that each edit of a label becomes undo steps that
 * lead back to the label as it was. init builds a fresh window for every test and draws a
 * rectangle, a polygon and a text item with the tools, keeping pointers to them in rect, polygon
 * and text. cleanup destroys the window. Each test takes a snapshot of the label, edits through
 * drags or triggered actions and checks the resulting geometry. It then passes the snapshot to
 * checkUndoRedo, which undoes back to that snapshot and redoes forward again.
 */
#include "support/testmain.h"

#include "support/e2ewindow.h"

#include "items/graphicsitemgroup.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"

#include <cmath>
#include <memory>

using namespace E2e;

// Editing a label through the main window the way a user does: items drawn
// with the tools, then moved, sized, turned, aligned, grouped and copied,
// each edit undone back to the label as it was and redone.
class TestE2eEditing : public QObject
{
    Q_OBJECT

    std::unique_ptr<E2eWindow> ui;

    // Set by init from the shapes on the scene. Tests read these pointers even after undo takes
    // the items off the scene, as drawingIsUndoneItemByItem does with scene().
    GraphicsRectItem *rect = nullptr;
    GraphicsPolygonItem *polygon = nullptr;
    GraphicsTextItem *text = nullptr;

    // Returns the single shape of type T among ui->shapes(). It returns nullptr both when there is
    // none and when there are two or more, so a stray duplicate fails init's QVERIFY instead of
    // one being picked at random.
    template <typename T> T *onlyShapeOf() const
    {
        T *found = nullptr;
        for (QGraphicsItem *item : ui->shapes()) {
            if (auto *shape = dynamic_cast<T *>(item)) {
                if (found)
                    return nullptr;
                found = shape;
            }
        }
        return found;
    }

    // The edit done, then undone `steps` times back to the label as it was,
    // then redone back to the edited label.
    void checkUndoRedo(const QByteArray &before, int steps)
    {
        const QByteArray after = ui->snapshot();
        QVERIFY(after != before);
        // An index equal to the count means the stack is at its top, with none of the edit's
        // commands already undone. Undoing `steps` from here therefore starts from the newest
        // command.
        QCOMPARE(ui->stack()->index(), ui->stack()->count());
        ui->undo(steps);
        QCOMPARE(ui->snapshot(), before);
        ui->redo(steps);
        QCOMPARE(ui->snapshot(), after);
    }

private slots:
    // Makes QGraphicsItem pointers usable in QVariant and queued signal arguments, once for the
    // whole run.
    void initTestCase() { qRegisterMetaType<QGraphicsItem *>(); }
    void init()
    {
        // A new window for each test function, so no test starts with another's items or undo
        // history.
        ui = std::make_unique<E2eWindow>();
        // The window must be exposed before any simulated mouse input reaches the view.
        QVERIFY(QTest::qWaitForWindowExposed(ui->window));
        QVERIFY(ui->view());

        // Three drawings leave three commands on the stack, which drawingIsUndoneItemByItem
        // counts.
        ui->drawByDrag("rectAct", QPointF(60, 60), QPointF(160, 130));
        ui->drawByClicks("polygonAct",
                         QPolygonF({QPointF(220, 60), QPointF(320, 70), QPointF(280, 150)}));
        ui->drawByDrag("textAct", QPointF(60, 200), QPointF(220, 260));
        rect = onlyShapeOf<GraphicsRectItem>();
        polygon = onlyShapeOf<GraphicsPolygonItem>();
        text = onlyShapeOf<GraphicsTextItem>();
        QVERIFY(rect && polygon && text);
        // Exactly three shapes: no tool left an extra item behind.
        QCOMPARE(ui->shapes().size(), 3);
        // After drawing, the tool must be back on selection, so the drags in the tests move and
        // resize items instead of drawing new ones.
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        // Each test then chooses its own selection from nothing.
        ui->scene()->clearSelection();
    }
    void cleanup() { ui.reset(); }

    void drawingIsUndoneItemByItem()
    {
        // Each drawn item is one step: the resizes of its creation drag
        // belong to its addition.
        QCOMPARE(ui->stack()->count(), 3);
        ui->undo(1);
        QCOMPARE(ui->shapes().size(), 2);
        // Undo goes newest first: the text, then the polygon, then the rectangle. The item objects
        // outlive their removal, so redo brings back the same pointers.
        QVERIFY(!text->scene());
        ui->undo(1);
        QCOMPARE(ui->shapes().size(), 1);
        QVERIFY(!polygon->scene());
        ui->undo(1);
        QVERIFY(ui->shapes().isEmpty());
        ui->redo(3);
        QCOMPARE(ui->shapes().size(), 3);
        QVERIFY(rect->scene() && polygon->scene() && text->scene());
        // Redo must restore the polygon's vertices at the clicked scene points, not merely an item
        // of that type.
        QCOMPARE(polygon->mapToScene(polygon->points),
                 QPolygonF({QPointF(220, 60), QPointF(320, 70), QPointF(280, 150)}));
    }

    void moveByDragIsUndoable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rectangle") << "rect";
        QTest::newRow("polygon") << "polygon";
        QTest::newRow("text") << "text";
    }

    void moveByDragIsUndoable()
    {
        QFETCH(QString, kind);
        // The item drawn in init for this row.
        QGraphicsItem *item = kind == "rect"   ? static_cast<QGraphicsItem *>(rect)
                              : kind == "text" ? static_cast<QGraphicsItem *>(text)
                                               : polygon;
        const QByteArray before = ui->snapshot();
        // (275, 95) lies inside the triangle drawn in init, so the press lands on the polygon
        // itself.
        const QPointF grip = kind == "polygon" ? QPointF(275, 95) : sceneRectOf(item).center();
        const QRectF was = sceneRectOf(item);

        ui->drag(grip, grip + QPointF(40, 30));

        // Same size, shifted by the drag vector: a move must not resize.
        QCOMPARE(sceneRectOf(item), was.translated(40, 30));
        // The move marks the document modified as well as adding an undo step.
        QVERIFY(ui->view()->document()->isModified());
        checkUndoRedo(before, 1);
    }

    void resizeByHandleIsUndoable()
    {
        ui->select({rect});
        const QRectF was = sceneRectOf(rect);
        const QByteArray before = ui->snapshot();
        // The checks below keep the top-left corner fixed and grow the width by 50 and the height
        // by 20. Dragging this handle by (50, 20) must therefore move only the right and bottom
        // edges.
        const QPointF corner = handleScenePos(rect, 5);

        ui->drag(corner, corner + QPointF(50, 20));

        QCOMPARE(sceneRectOf(rect).topLeft(), was.topLeft());
        // Within one unit, allowing for rounding of the resized geometry.
        QVERIFY(std::abs(sceneRectOf(rect).width() - (was.width() + 50)) <= 1);
        QVERIFY(std::abs(sceneRectOf(rect).height() - (was.height() + 20)) <= 1);
        checkUndoRedo(before, 1);
    }

    void polygonVertexIsUndoable()
    {
        ui->select({polygon});
        const QByteArray before = ui->snapshot();
        // The polygon's handle 9 must sit on its first vertex, where init clicked.
        const QPointF vertex = handleScenePos(polygon, 9);
        QCOMPARE(vertex, QPointF(220, 60));

        ui->drag(vertex, QPointF(200, 40));

        // points.first() is the vertex matched above; only it is required to follow the drag.
        QCOMPARE(polygon->mapToScene(polygon->points.first()), QPointF(200, 40));
        checkUndoRedo(before, 1);
    }

    void rotationToolIsUndoable()
    {
        ui->select({rect});
        // Switching to the rotation tool must keep the rectangle selected, or the drag would have
        // nothing to turn.
        ui->trigger("rotateAct");
        QVERIFY(rect->isSelected());
        const QByteArray before = ui->snapshot();
        const QPointF centre = sceneRectOf(rect).center();
        const QPointF from = handleScenePos(rect, 4);
        // A quarter turn clockwise around the centre.
        const QPointF to = centre + QPointF(0, 120);

        ui->drag(from, to);

        // Within one degree, since the angle comes from mouse positions. On failure the message
        // shows the actual rotation.
        QVERIFY2(std::abs(rect->rotation() - 90) <= 1,
                 qPrintable(QString::number(rect->rotation())));
        // The turn is about the centre, so the scene bounding centre stays where it was.
        QCOMPARE(sceneRectOf(rect).center(), centre);
        checkUndoRedo(before, 1);
    }

    void alignmentIsUndoneInOneStep()
    {
        ui->select({rect, text});
        const QByteArray before = ui->snapshot();
        const int history = ui->stack()->count();

        ui->trigger("alignLeftAct");

        // Left edges meet within one unit.
        QVERIFY(std::abs(sceneRectOf(rect).left() - sceneRectOf(text).left()) < 1);
        // Two items moved, yet exactly one command was added: alignment is a single undo step.
        QCOMPARE(ui->stack()->count(), history + 1);
        checkUndoRedo(before, 1);
    }

    void groupAndUngroupAreUndoable()
    {
        ui->select({rect, polygon});
        const QByteArray loose = ui->snapshot();

        ui->trigger("groupAct");
        // Two top-level shapes remain: the new group and the text.
        QCOMPARE(ui->shapes().size(), 2);
        auto *group = onlyShapeOf<GraphicsItemGroup>();
        QVERIFY(group);
        QCOMPARE(rect->parentItem(), group);
        QCOMPARE(polygon->parentItem(), group);
        // Undo leaves rect and polygon loose again; redo regroups them. The snapshot taken after
        // redo is the base for ungrouping.
        checkUndoRedo(loose, 1);
        const QByteArray grouped = ui->snapshot();

        ui->select({group});
        ui->trigger("unGroupAct");
        // Back to three shapes, with neither member still parented: the group is dissolved.
        QCOMPARE(ui->shapes().size(), 3);
        QVERIFY(!rect->parentItem() && !polygon->parentItem());
        checkUndoRedo(grouped, 1);
    }

    void movedGroupCarriesItsMembers()
    {
        ui->select({rect, polygon});
        ui->trigger("groupAct");
        // Measured in scene coordinates, so moving the group shows up as a move of its member.
        const QRectF rectWas = sceneRectOf(rect);
        const QByteArray before = ui->snapshot();

        // The press lands on a member, rect, yet the whole group must move with it.
        ui->drag(sceneRectOf(rect).center(), sceneRectOf(rect).center() + QPointF(100, 200));

        // The member's scene rectangle moves by the full drag, so the group carried it.
        QCOMPARE(sceneRectOf(rect), rectWas.translated(100, 200));
        checkUndoRedo(before, 1);
    }

    void copyPasteIsUndoable()
    {
        ui->select({rect, text});
        const QByteArray before = ui->snapshot();

        ui->trigger("copyAct");
        ui->trigger("pasteAct");

        const QList<QGraphicsItem *> shapes = ui->shapes();
        // Two copies bring the label from 3 to 5 shapes. The copies, not the originals, are left
        // selected.
        QCOMPARE(shapes.size(), 5);
        QCOMPARE(ui->scene()->selectedItems().size(), 2);
        for (QGraphicsItem *copy : ui->scene()->selectedItems()) {
            QVERIFY(copy != rect && copy != text);
            // A text copy is compared with the text item; any other copy with the rectangle.
            const QGraphicsItem *original =
                dynamic_cast<GraphicsTextItem *>(copy) ? static_cast<QGraphicsItem *>(text) : rect;
            // Each copy rebuilds the item from its whole-unit rectangle, so an
            // odd size may shift it by half a unit per copy.
            const QPointF shift = sceneRectOf(copy).topLeft() - sceneRectOf(original).topLeft();
            QVERIFY2(std::abs(shift.x() - 10) <= 1 && std::abs(shift.y() - 10) <= 1,
                     qPrintable(QStringLiteral("%1,%2").arg(shift.x()).arg(shift.y())));
            // The size is copied exactly; only the position may be off by the rounding noted
            // above.
            QCOMPARE(sceneRectOf(copy).size(), sceneRectOf(original).size());
        }
        // Both copies in one step.
        checkUndoRedo(before, 1);
    }

    void cutIsUndoableAndPastesBack()
    {
        ui->select({polygon});
        const QByteArray before = ui->snapshot();

        ui->trigger("cutAct");
        // Cut takes the polygon off the scene: 3 shapes become 2.
        QCOMPARE(ui->shapes().size(), 2);
        // Cut is one undo step. After redo the polygon is cut again while the clipboard still
        // holds it for the paste below.
        checkUndoRedo(before, 1);

        ui->trigger("pasteAct");
        QCOMPARE(ui->shapes().size(), 3);
        // The pasted item is left as the first selected item.
        auto *pasted = dynamic_cast<GraphicsPolygonItem *>(ui->scene()->selectedItems().value(0));
        QVERIFY(pasted);
        // The pasted polygon has the cut one's vertices offset by (10, 10). polygon still holds
        // its points though it is no longer on the scene.
        QCOMPARE(pasted->mapToScene(pasted->points),
                 polygon->mapToScene(polygon->points).translated(10, 10));
    }

    void deleteIsUndoable()
    {
        ui->select({text, rect});
        const QByteArray before = ui->snapshot();
        ui->trigger("deleteAct");
        QCOMPARE(ui->shapes().size(), 1);
        // Deleting two items is a single undo step.
        checkUndoRedo(before, 1);
    }
};

MARQUETTA_TEST_MAIN(TestE2eEditing)
#include "document/labeldocument.h"
#include "tst_e2e_editing.moc"
