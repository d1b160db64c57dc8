/*
 * Tests the label editor's arrangement commands: stacking, alignment, even distribution, same
 * size, cut/copy/paste, delete, grouping, and the case of no open label. Each test gets a fresh
 * EditWindow from init and drops it in cleanup. The tests place rectangles, select them, and
 * trigger the window's actions by object name or call its slots. They then read back scene
 * bounding rectangles, the undo stack's step count and the document's modified flag. Alignment
 * reads its reference item from the front of the scene's selectedItems list. Because of that,
 * selectedPair and the left-alignment test look the reference up instead of assuming the first
 * item added.
 */
#include "support/editwindow.h"
#include "support/testmain.h"

#include "commands/addshapecommand.h"
#include "commands/moveshapecommand.h"
#include "commands/removeshapecommand.h"
#include "commands/resizeshapecommand.h"
#include "items/graphicsitemgroup.h"
#include "items/shapemimedata.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <cmath>
#include <utility>

namespace
{

// Puts a committed rectangle item exactly on r (scene coordinates).
void place(GraphicsRectItem *item, const QRectF &r)
{
    // Size is set and committed before the move so that pos is the centre of the new size; the
    // tests then read sceneBoundingRect back as r.
    item->width = r.width();
    item->height = r.height();
    item->commitGeometry();
    item->setPos(r.center());
}

bool near(double a, double b)
{
    // Absolute and strict; the expected values in these tests are exact to well under 1e-9.
    return std::fabs(a - b) < 1e-9;
}

bool near(const QRectF &a, const QRectF &b)
{
    return near(a.left(), b.left()) && near(a.top(), b.top()) && near(a.width(), b.width()) &&
           near(a.height(), b.height());
}

} // namespace

class TestArrangement : public QObject
{
    Q_OBJECT
private slots:
    // A new window per test, so undo stacks, selections and modified flags never carry over.
    void init() { edit = new EditWindow; }
    void cleanup()
    {
        delete edit;
        // Without this a ShapeMimeData from one test's copy or cut would still be on the clipboard
        // for the next test's paste.
        QApplication::clipboard()->clear();
    }

    void stackOrder_data()
    {
        QTest::addColumn<bool>("toFront");
        QTest::addColumn<QList<double>>("overlapping");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("expected");
        // Front lands 0.1 above the highest overlapping z when that is at least 0: 0.3 and 0.1
        // give 0.4. With no overlap the shape goes to 0 (5 becomes 0). An overlap at -1 also gives
        // 0.
        QTest::newRow("front over 0.3 and 0.1") << true << QList<double>{0.3, 0.1} << 0.0 << 0.4;
        QTest::newRow("front over nothing") << true << QList<double>{} << 5.0 << 0.0;
        QTest::newRow("front under a lower shape") << true << QList<double>{-1.0} << 2.0 << 0.0;
        // Back mirrors it: -0.2 and 0 give -0.3, and a lone shape at -4 returns to 0.
        QTest::newRow("back under -0.2 and 0") << false << QList<double>{-0.2, 0.0} << 0.0 << -0.3;
        QTest::newRow("back under nothing") << false << QList<double>{} << -4.0 << 0.0;
    }

    void stackOrder()
    {
        QFETCH(bool, toFront);
        QFETCH(QList<double>, overlapping);
        QFETCH(double, start);
        QFETCH(double, expected);
        GraphicsRectItem *item = edit->addRect(QRectF(100, 100, 40, 40));
        item->setZValue(start);
        for (double z : overlapping)
            edit->addRect(QRectF(120, 120, 40, 40))->setZValue(z);
        // Far away: no collision, whatever its z value.
        edit->addRect(QRectF(500, 500, 10, 10))->setZValue(9);
        item->setSelected(true);
        edit->action(toFront ? "bringToFrontAct" : "sendToBackAct")->trigger();
        QVERIFY(near(item->zValue(), expected));
        // The modified flag follows the undo stack, so undoing the only step makes the document
        // clean again.
        QVERIFY(edit->view->document()->isModified());
        // Stacking is one step of its own, undone to the old z value.
        QCOMPARE(edit->stack->count(), 1);
        edit->stack->undo();
        QVERIFY(near(item->zValue(), start));
        QVERIFY(!edit->view->document()->isModified());
    }

    void groupsDoNotCountForStackOrder()
    {
        GraphicsRectItem *item = edit->addRect(QRectF(100, 100, 40, 40));
        GraphicsRectItem *a = edit->addRect(QRectF(120, 120, 20, 20));
        GraphicsRectItem *b = edit->addRect(QRectF(130, 90, 20, 20));
        GraphicsItemGroup *group = edit->scene->createGroup({a, b}, true);
        group->setZValue(3);
        item->setSelected(true);
        edit->action("bringToFrontAct")->trigger();
        // The grouped shapes sit at z 0 inside the group; the group itself
        // is no shape item for this purpose.
        QVERIFY(near(item->zValue(), 0.1));
    }

    void leftAlignmentUsesTheTruncatedCentre()
    {
        QList<GraphicsRectItem *> items{edit->addRect(QRectF(0, 0, 10, 10)),
                                        edit->addRect(QRectF(0, 0, 10, 10)),
                                        edit->addRect(QRectF(0, 0, 10, 10))};
        for (GraphicsRectItem *item : items)
            item->setSelected(true);
        // The reference is whichever item the selection lists first, not necessarily the first one
        // added.
        auto *reference = static_cast<GraphicsRectItem *>(edit->scene->selectedItems().first());
        // Centre x 20.6 truncates to 20. Less half the width of 20, that gives left edge 10 for
        // every item.
        place(reference, QRectF(10.6, 0, 20, 10));
        QList<QRectF> before;
        int other = 0;
        for (GraphicsRectItem *item : items) {
            if (item != reference) {
                ++other;
                // The others differ in position and width (30 and 40 wide), showing that only the
                // reference's numbers decide the edge.
                place(item, QRectF(50 + 50 * other, 40 * other, 20 + 10 * other, 15));
            }
            before << item->sceneBoundingRect();
        }

        edit->action("alignLeftAct")->trigger();
        for (GraphicsRectItem *item : items)
            QVERIFY(near(item->sceneBoundingRect().left(), 10));
        // The reference itself moved 0.6 units left.
        QVERIFY(near(reference->sceneBoundingRect().left(), 10));
        // The whole alignment is one step: one undo takes back every move.
        QCOMPARE(edit->stack->count(), 1);
        QVERIFY(edit->view->document()->isModified());
        edit->stack->undo();
        for (int i = 0; i < items.size(); ++i)
            QVERIFY(near(items[i]->sceneBoundingRect(), before[i]));
        QVERIFY(!edit->view->document()->isModified());
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QRectF>("expected");
        // Reference (10.6, 20.4, 20, 10): centre (20.6, 25.4), truncated
        // (20, 25). The other item measures 30 x 16.
        QTest::newRow("top") << "alignTopAct" << QRectF(300, 20, 30, 16);
        // Edges use the truncated centre: bottom is 25 + 5 - 16 = 14, and right is 20 + 10 - 30 =
        // 0.
        QTest::newRow("bottom") << "alignBottomAct" << QRectF(300, 14, 30, 16);
        QTest::newRow("right") << "alignRightAct" << QRectF(0, 200, 30, 16);
        // Centre alignments use the untruncated centre: y 25.4 - 8 = 17.4, and x 20.6 - 15 = 5.6.
        QTest::newRow("hcenter") << "alignHCenterAct" << QRectF(300, 17.4, 30, 16);
        QTest::newRow("vcenter") << "alignVCenterAct" << QRectF(5.6, 200, 30, 16);
    }

    void alignment()
    {
        QFETCH(QString, action);
        QFETCH(QRectF, expected);
        const auto [reference, other] =
            selectedPair(QRectF(10.6, 20.4, 20, 10), QRectF(300, 200, 30, 16));
        // Actions are looked up by object name as a C string.
        edit->action(action.toLatin1().constData())->trigger();
        // On failure, prints the other item's actual left and top.
        QVERIFY2(near(other->sceneBoundingRect(), expected),
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(other->sceneBoundingRect().left())
                                .arg(other->sceneBoundingRect().top())));
    }

    void distribution_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("horizontal") << true;
        QTest::newRow("vertical") << false;
    }

    // Widths 10, 20 and 10 between outer edges at 0 and 100: gaps of 30.
    void distribution()
    {
        QFETCH(bool, horizontal);
        const auto rect = [&](double min, double extent) {
            // The cross coordinate also moves with min, but only the distributed axis is read
            // back.
            return horizontal ? QRectF(min, 50 + min, extent, 10)
                              : QRectF(50 + min, min, 10, extent);
        };
        GraphicsRectItem *first = edit->addRect(rect(0, 10));
        GraphicsRectItem *middle = edit->addRect(rect(20, 20));
        GraphicsRectItem *last = edit->addRect(rect(90, 10));
        for (GraphicsRectItem *item : {first, middle, last})
            item->setSelected(true);
        edit->action(horizontal ? "alignHorzEvenAct" : "alignVertEvenAct")->trigger();
        const auto minOf = [&](GraphicsRectItem *item) {
            return horizontal ? item->sceneBoundingRect().left() : item->sceneBoundingRect().top();
        };
        // The outer items keep their places; only the middle one moves, from 20 to 10 + 30 = 40.
        QVERIFY(near(minOf(first), 0));
        QVERIFY(near(minOf(middle), 40));
        QVERIFY(near(minOf(last), 90));
        // One step for the whole distribution.
        QCOMPARE(edit->stack->count(), 1);
        edit->stack->undo();
        QVERIFY(near(minOf(middle), 20));
    }

    // With a single item there are no gaps: nothing may move (the gap would
    // divide by zero).
    void distributionNeedsTwoItems()
    {
        GraphicsRectItem *item = edit->addRect(QRectF(20, 30, 10, 10));
        GraphicsRectItem *a = edit->addRect(QRectF(100, 30, 10, 10));
        GraphicsRectItem *b = edit->addRect(QRectF(200, 30, 10, 10));
        GraphicsItemGroup *group = edit->scene->createGroup({a, b}, true);
        item->setSelected(true);
        QSignalSpy moved(edit->scene, &DrawScene::itemMoved);
        // Calls the scene directly so the check covers align itself, whatever the window's actions
        // allow.
        edit->scene->align(AlignType::horzeven);
        // The item's centre, unchanged from (20 + 5, 30 + 5).
        QCOMPARE(item->pos(), QPointF(25, 35));
        QCOMPARE(moved.count(), 0);

        // A group is one item; a lone group does not move either.
        item->setSelected(false);
        group->setSelected(true);
        const QRectF before = group->sceneBoundingRect();
        edit->scene->align(AlignType::verteven);
        QCOMPARE(group->sceneBoundingRect(), before);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(edit->stack->count(), 0);
    }

    void sameSize_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<int>("handle");
        // Reference 40 x 20; the other item starts at (300, 200, 10, 30).
        QTest::newRow("width") << "alignWidthAct" << QRectF(300, 200, 40, 30) << 4;
        QTest::newRow("height") << "alignHeightAct" << QRectF(300, 200, 10, 20) << 6;
        // The handle column is whatever the recorded ResizeShapeCommand must hold for each action.
        QTest::newRow("all") << "alignAllAct" << QRectF(300, 200, 40, 20) << 5;
    }

    void sameSize()
    {
        QFETCH(QString, action);
        QFETCH(QRectF, expected);
        QFETCH(int, handle);
        const auto [reference, other] =
            selectedPair(QRectF(50, 60, 40, 20), QRectF(300, 200, 10, 30));
        QSignalSpy moved(edit->scene, &DrawScene::itemMoved);
        edit->action(action.toLatin1().constData())->trigger();
        QVERIFY(near(other->sceneBoundingRect(), expected));
        QVERIFY(near(reference->sceneBoundingRect(), QRectF(50, 60, 40, 20)));
        // Growth from the kept corner needs no itemMoved signal.
        QCOMPARE(moved.count(), 0);
        QCOMPARE(edit->stack->count(), 1);
        // The one step wraps a single resize, for the non-reference item only.
        QCOMPARE(edit->stack->command(0)->childCount(), 1);
        auto *command = dynamic_cast<const ResizeShapeCommand *>(edit->stack->command(0)->child(0));
        QVERIFY(command);
        QCOMPARE(command->handle, handle);
        edit->stack->undo();
        QVERIFY(near(other->sceneBoundingRect(), QRectF(300, 200, 10, 30)));
    }

    void sameWidthOnMatchingItemsEmitsNothing()
    {
        GraphicsRectItem *a = edit->addRect(QRectF(0, 0, 40, 10));
        GraphicsRectItem *b = edit->addRect(QRectF(100, 50, 40, 30));
        a->setSelected(true);
        b->setSelected(true);
        QSignalSpy resized(edit->scene, &DrawScene::itemResize);
        QSignalSpy moved(edit->scene, &DrawScene::itemMoved);
        edit->action("alignWidthAct")->trigger();
        // Widths already equal (40 and 40): no resize, no move and no undo step.
        QCOMPARE(resized.count(), 0);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(edit->stack->count(), 0);
    }

    // Stretching to a reference of no width would collapse the items beyond
    // undo; stretching an item of no width cannot reach any width.
    void sameWidthSkipsWhatCannotBeStretched()
    {
        const auto [reference, other] =
            selectedPair(QRectF(10, 10, 0, 10), QRectF(100, 50, 40, 30));
        QSignalSpy resized(edit->scene, &DrawScene::itemResize);
        edit->action("alignWidthAct")->trigger();
        QVERIFY(near(other->sceneBoundingRect(), QRectF(100, 50, 40, 30)));
        QCOMPARE(resized.count(), 0);

        // The same two items stay selected, now with a zero-width other item instead of a
        // zero-width reference.
        place(reference, QRectF(10, 10, 20, 10));
        place(other, QRectF(100, 50, 0, 30));
        edit->action("alignWidthAct")->trigger();
        // A zero-width item would need an infinite scale factor; the position must stay a real
        // number.
        QVERIFY(std::isfinite(other->sceneBoundingRect().left()));
        QCOMPARE(resized.count(), 0);
        QCOMPARE(edit->stack->count(), 0);
    }

    void pasteIgnoresForeignData()
    {
        GraphicsRectItem *item = edit->addRect(QRectF(0, 0, 40, 10));
        item->setSelected(true);
        QApplication::clipboard()->setText(QStringLiteral("not shapes"));
        // QAction::trigger does nothing on a disabled action, so it is forced on to reach the
        // paste handler.
        edit->action("pasteAct")->setEnabled(true);
        edit->action("pasteAct")->trigger();
        // Plain text is not shape data: no step, and the selection is left as it was.
        QCOMPARE(edit->stack->count(), 0);
        QVERIFY(item->isSelected());
        QCOMPARE(edit->scene->selectedItems().size(), 1);
    }

    void repeatedPastesLandOnTheSameSpot()
    {
        GraphicsRectItem *item = edit->addRect(QRectF(50, 60, 40, 10));
        item->setSelected(true);
        edit->action("copyAct")->trigger();
        QVERIFY(qobject_cast<const ShapeMimeData *>(QApplication::clipboard()->mimeData()));
        edit->window->on_paste();
        edit->window->on_paste();
        QCOMPARE(edit->stack->count(), 2);
        QList<QGraphicsItem *> copies;
        for (int i = 0; i < 2; ++i) {
            // A paste is one step holding an addition per copy.
            QCOMPARE(edit->stack->command(i)->childCount(), 1);
            auto *add = dynamic_cast<const AddShapeCommand *>(edit->stack->command(i)->child(0));
            QVERIFY(add);
            copies << add->item;
            // The original is at (50, 60), and both copies land 10 units right and down at (60,
            // 70): the offset does not add up over repeated pastes.
            QVERIFY(near(add->item->sceneBoundingRect(), QRectF(60, 70, 40, 10)));
        }
        QVERIFY(copies[0] != copies[1]);
        // The second paste's copy is what stays selected.
        QCOMPARE(edit->scene->selectedItems(), QList<QGraphicsItem *>{copies[1]});
        QVERIFY(!item->isSelected());
        QVERIFY(edit->view->document()->isModified());
        edit->stack->undo();
        // Undo takes back only the later paste.
        QVERIFY(!copies[1]->scene());
        QCOMPARE(copies[0]->scene(), edit->scene);
    }

    void cutTakesTheSelectionToTheClipboard()
    {
        GraphicsRectItem *a = edit->addRect(QRectF(50, 60, 40, 10));
        GraphicsRectItem *b = edit->addRect(QRectF(150, 60, 20, 10));
        a->setSelected(true);
        b->setSelected(true);
        edit->window->on_cut();
        QVERIFY(!a->scene() && !b->scene());
        QCOMPARE(edit->stack->count(), 1);
        // The whole cut is a single removal step.
        QVERIFY(dynamic_cast<const RemoveShapeCommand *>(edit->stack->command(0)));
        const auto *payload =
            qobject_cast<const ShapeMimeData *>(QApplication::clipboard()->mimeData());
        QVERIFY(payload);
        QCOMPARE(payload->shapes().size(), 2);
        QVERIFY(edit->view->document()->isModified());

        // Both copies come back in one step.
        edit->window->on_paste();
        QCOMPARE(edit->stack->count(), 2);
        // Index 0 undoes both the paste and the cut, bringing the original items back.
        edit->stack->setIndex(0);
        QCOMPARE(a->scene(), edit->scene);
        QCOMPARE(b->scene(), edit->scene);
    }

    void deleteWithNothingSelectedChangesNothing()
    {
        GraphicsRectItem *item = edit->addRect(QRectF(50, 60, 40, 10));
        // With nothing selected, delete records no step and leaves the document clean.
        edit->action("deleteAct")->trigger();
        QVERIFY(!edit->view->document()->isModified());
        QCOMPARE(edit->stack->count(), 0);
        item->setSelected(true);
        edit->action("deleteAct")->trigger();
        QVERIFY(!item->scene());
        edit->stack->undo();
        QCOMPARE(item->scene(), edit->scene);
    }

    void groupAndUngroupThroughTheActions()
    {
        GraphicsRectItem *a = edit->addRect(QRectF(50, 60, 40, 10));
        GraphicsRectItem *b = edit->addRect(QRectF(150, 60, 20, 10));
        a->setSelected(true);
        b->setSelected(true);
        edit->window->on_group_triggered();
        auto *group = dynamic_cast<GraphicsItemGroup *>(a->parentItem());
        QVERIFY(group);
        QCOMPARE(b->parentItem(), group);
        QCOMPARE(edit->stack->count(), 1);
        QVERIFY(edit->view->document()->isModified());

        // Ungroup with a plain shape first in the selection does nothing.
        GraphicsRectItem *plain = edit->addRect(QRectF(300, 300, 10, 10));
        edit->scene->clearSelection();
        plain->setSelected(true);
        edit->window->on_unGroup_triggered();
        // The stack still holds only the grouping step.
        QCOMPARE(edit->stack->count(), 1);

        edit->scene->clearSelection();
        group->setSelected(true);
        edit->window->on_unGroup_triggered();
        QCOMPARE(edit->stack->count(), 2);
        QVERIFY(!a->parentItem());
        // Ungrouping leaves the shape where it was on the scene.
        QVERIFY(near(a->sceneBoundingRect(), QRectF(50, 60, 40, 10)));
        QVERIFY(edit->view->document()->isModified());
        edit->stack->setIndex(0);
        QVERIFY(!edit->view->document()->isModified());
    }

    void nothingHappensWithoutALabel()
    {
        GraphicsRectItem *item = edit->addRect(QRectF(50, 60, 40, 10));
        item->setSelected(true);
        // Cleared so closing the label closes it outright.
        edit->view->document()->setModified(false);
        edit->action("closeAct")->trigger();
        // QTRY_VERIFY keeps processing events until the label's sub-window is gone.
        QTRY_VERIFY(edit->area->subWindowList().isEmpty());
        edit->window->deleteItem();
        edit->window->on_actionBringToFront_triggered();
        edit->window->on_actionSendToBack_triggered();
        edit->window->on_group_triggered();
        edit->window->on_unGroup_triggered();
        edit->window->on_copy();
        edit->window->on_cut();
        edit->window->on_paste();
        edit->action("alignLeftAct")->trigger();
        QCOMPARE(edit->stack->count(), 0);
        // None of the handlers above touched the item; it is still in the scene it was added to.
        QCOMPARE(item->scene(), static_cast<QGraphicsScene *>(edit->scene));
    }

private:
    // Two selected rectangles placed on the given scene rectangles; the
    // reference is the one alignment measures against (the first of the
    // selection), whichever was added first.
    std::pair<GraphicsRectItem *, GraphicsRectItem *> selectedPair(const QRectF &referenceRect,
                                                                   const QRectF &otherRect)
    {
        GraphicsRectItem *a = edit->addRect(QRectF(0, 0, 10, 10));
        GraphicsRectItem *b = edit->addRect(QRectF(0, 0, 10, 10));
        a->setSelected(true);
        b->setSelected(true);
        // Both placeholders are added and selected first, then the reference is taken from the
        // selection order, then both are placed.
        auto *reference = static_cast<GraphicsRectItem *>(edit->scene->selectedItems().first());
        GraphicsRectItem *other = reference == a ? b : a;
        place(reference, referenceRect);
        place(other, otherRect);
        return {reference, other};
    }

    EditWindow *edit = nullptr;
};

// The generated meta-object code for this Q_OBJECT class is included after main.
MARQUETTA_TEST_MAIN(TestArrangement)
#include "document/labeldocument.h"
#include "tst_arrangement.moc"
