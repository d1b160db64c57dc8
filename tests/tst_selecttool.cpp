/*
 * Qt Test cases that drive a ToolCanvas view with synthetic pointer events and check how the
 * selection and rotation tools select, move, resize, edit vertices of, rotate and double-click
 * scene items. Each test builds its own canvas, places committed items, watches DrawScene signals
 * with QSignalSpy and reads back item geometry and the static DrawTool mode fields. Those static
 * fields are shared across tests, so init and cleanup reset them around every case. Data-driven
 * cases pair a *_data table with a test method that fetches one row at a time.
 */
#include "support/testmain.h"
#include "support/viewdriver.h"

#include "canvas/drawtool.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsoneditem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/shapeops.h"
#include "tools/rotationtool.h"
#include "tools/selecttool.h"
#include "ui/modaldialogs.h"

#include <QDialog>
#include <QGraphicsPathItem>
#include <QSignalSpy>

#include <cmath>

using namespace ViewDriver;

namespace
{

// A committed rectangle covering sceneRect (centred on its position).
GraphicsRectItem *addRect(DrawScene &scene, const QRectF &sceneRect)
{
    // The size is truncated to whole units by the int casts; the item starts with its rectangle at
    // the local origin.
    auto *item =
        new GraphicsRectItem(QRect(0, 0, int(sceneRect.width()), int(sceneRect.height())), false);
    scene.addItem(item);
    item->setPos(sceneRect.topLeft());
    // Committing re-centres the item: for (200, 200, 100, 60) the position becomes (250, 230),
    // which later tests compare against.
    item->commitGeometry();
    return item;
}

QRectF sceneRectOf(const QGraphicsItem *item)
{
    // The item's local rectangle mapped through its full transform, so rotation and scaling show
    // up in the result.
    return item->mapRectToScene(ShapeOps::localRect(item));
}

QPointF handleScenePos(const QGraphicsItem *item, int handle)
{
    // Handle positions come in item coordinates and are mapped to the scene so the pointer can be
    // sent there.
    return item->mapToScene(ShapeOps::handlePosition(item, handle));
}

// Gathers every path item in the scene; the tests count these to see the outline a tool shows
// while it drags.
QList<QGraphicsPathItem *> outlines(QGraphicsScene &scene)
{
    QList<QGraphicsPathItem *> found;
    for (QGraphicsItem *item : scene.items()) {
        if (auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(item))
            found << path;
    }
    return found;
}

// Hovers over a point first, as a real pointer does before pressing; the
// tools learn there whether the pointer is over a handle.
void hoverThenPress(QGraphicsView *view, const QPointF &pos)
{
    move(view, pos, Qt::NoButton);
    press(view, pos);
}

} // namespace

class TestSelectTool : public QObject
{
    Q_OBJECT

private slots:
    // Registering the pointer type lets QSignalSpy record QGraphicsItem * arguments and lets
    // value<QGraphicsItem *>() read them back.
    void initTestCase() { qRegisterMetaType<QGraphicsItem *>(); }

    // DrawTool keeps its mode, shape and handle in static fields that outlive each test, so every
    // case starts from selection, idle and handle 0 with no dialog hooks left over.
    void init()
    {
        DrawTool::currentShape = ShapeKind::selection;
        DrawTool::selectMode = idle;
        DrawTool::dragHandle = 0;
        ModalDialogs::resetHooks();
    }
    // Resetting after each case as well keeps a test that fails half way from leaking its mode
    // into the next one.
    void cleanup() { init(); }

    void clickSelectsAndClickBesideClears()
    {
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(200, 200, 100, 60));
        QSignalSpy moved(&canvas.scene, &DrawScene::itemMoved);

        // A click inside the item selects it without moving it; the position stays the committed
        // centre.
        click(canvas.view, QPointF(250, 230));
        QVERIFY(item->isSelected());
        QCOMPARE(item->pos(), QPointF(250, 230));

        // A click on empty space clears the selection and leaves no rubber band or mode behind.
        click(canvas.view, QPointF(600, 500));
        QVERIFY(!item->isSelected());
        QCOMPARE(moved.count(), 0);
        QCOMPARE(DrawTool::selectMode, idle);
        QCOMPARE(canvas.view->dragMode(), QGraphicsView::NoDrag);
    }

    void rubberBandSelectsWhatItEncloses()
    {
        ToolCanvas canvas;
        GraphicsRectItem *a = addRect(canvas.scene, QRectF(100, 100, 50, 50));
        GraphicsRectItem *b = addRect(canvas.scene, QRectF(200, 100, 50, 50));
        GraphicsRectItem *far = addRect(canvas.scene, QRectF(500, 400, 50, 50));

        // Pressing on empty space starts a rubber band, handled by the view's own drag mode until
        // release.
        press(canvas.view, QPointF(50, 50));
        QCOMPARE(DrawTool::selectMode, rubberBand);
        QCOMPARE(canvas.view->dragMode(), QGraphicsView::RubberBandDrag);
        move(canvas.view, QPointF(150, 150));
        move(canvas.view, QPointF(300, 200));
        release(canvas.view, QPointF(300, 200));

        QVERIFY(a->isSelected());
        QVERIFY(b->isSelected());
        QVERIFY(!far->isSelected());
        QCOMPARE(canvas.view->dragMode(), QGraphicsView::NoDrag);
        QCOMPARE(DrawTool::selectMode, idle);
    }

    // Press at (250, 230) and move to (290, 250): the offset is (40, 20), applied only to a dashed
    // outline until release, then to the item and reported once.
    void singleItemMovesOnlyItsOutlineUntilRelease()
    {
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(200, 200, 100, 60));
        // The rotation checks that the outline copies the whole scene transform, not just the
        // position.
        item->setRotation(30);
        QSignalSpy moved(&canvas.scene, &DrawScene::itemMoved);
        const QPointF start = item->pos();

        press(canvas.view, QPointF(250, 230));
        QCOMPARE(DrawTool::selectMode, moving);
        QCOMPARE(outlines(canvas.scene).size(), 1);
        QGraphicsPathItem *outline = outlines(canvas.scene).first();
        // The outline lies exactly over the item.
        QCOMPARE(outline->sceneTransform(), item->sceneTransform());
        QCOMPARE(outline->path(), item->shape());
        QCOMPARE(outline->pen().style(), Qt::DashLine);

        move(canvas.view, QPointF(260, 235));
        move(canvas.view, QPointF(290, 250));
        QCOMPARE(item->pos(), start);
        // While dragging, only the outline follows the pointer; the item stays where it was.
        QCOMPARE(outline->pos(), start + QPointF(40, 20));
        QCOMPARE(moved.count(), 0);

        release(canvas.view, QPointF(290, 250));
        QCOMPARE(item->pos(), start + QPointF(40, 20));
        QCOMPARE(moved.count(), 1);
        // The signal names the moved item and carries the total offset from the press, not the
        // last step.
        QCOMPARE(moved.first().at(0).value<QGraphicsItem *>(), item);
        QCOMPARE(moved.first().at(1).toPointF(), QPointF(40, 20));
        QVERIFY(outlines(canvas.scene).isEmpty());
        QCOMPARE(DrawTool::selectMode, idle);
    }

    // Pressing and releasing at one point on an already selected item must neither move it nor
    // leave an outline.
    void clickOnSelectedItemMovesNothing()
    {
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(200, 200, 100, 60));
        item->setSelected(true);
        QSignalSpy moved(&canvas.scene, &DrawScene::itemMoved);
        click(canvas.view, QPointF(240, 220));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(item->pos(), QPointF(250, 230));
        QVERIFY(outlines(canvas.scene).isEmpty());
    }

    // With two items selected the drag moves both live, without outlines, and reports a single
    // move.
    void severalItemsMoveLiveAndReportOnce()
    {
        ToolCanvas canvas;
        GraphicsRectItem *a = addRect(canvas.scene, QRectF(100, 100, 50, 50));
        GraphicsRectItem *b = addRect(canvas.scene, QRectF(300, 100, 50, 50));
        a->setSelected(true);
        b->setSelected(true);
        QSignalSpy moved(&canvas.scene, &DrawScene::itemMoved);

        press(canvas.view, QPointF(125, 125));
        QCOMPARE(DrawTool::selectMode, moving);
        move(canvas.view, QPointF(135, 130));
        move(canvas.view, QPointF(155, 140));
        // Live: both are already where the pointer has taken them.
        QCOMPARE(a->pos(), QPointF(155, 140));
        // The pointer went from (125, 125) to (155, 140), so b at (325, 125) moves by the same
        // (30, 15).
        QCOMPARE(b->pos(), QPointF(355, 140));
        QVERIFY(outlines(canvas.scene).isEmpty());
        release(canvas.view, QPointF(155, 140));

        QCOMPARE(moved.count(), 1);
        // A move of several items is reported with a null item and the shared offset.
        QCOMPARE(moved.first().at(0).value<QGraphicsItem *>(), nullptr);
        QCOMPARE(moved.first().at(1).toPointF(), QPointF(30, 15));
        QVERIFY(a->isSelected() && b->isSelected());
    }

    // Each row gives the handle, the expected anchor in item coordinates, the pointer offset, the
    // scale in the last signal and the scene rectangle after release.
    void resizeByHandle_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QPointF>("to"); // pointer offset from the handle
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<QRectF>("result");
        // Item: scene rectangle (200, 200, 100, 60), centred on (250, 230).
        QTest::newRow("bottom-right") << 5 << QPointF(-50, -30) << QPointF(100, 60) << QPointF(2, 2)
                                      << QRectF(200, 200, 200, 120);
        // Handle (-50, -30) moves to (-100, -60); against anchor (50, 30) the span grows from
        // (-100, -60) to (-150, -90), scale 1.5, keeping the bottom-right corner (300, 260) fixed.
        QTest::newRow("top-left") << 1 << QPointF(50, 30) << QPointF(-50, -30) << QPointF(1.5, 1.5)
                                  << QRectF(150, 170, 150, 90);
        // The opposite handle lies on the x axis: its 0 becomes 1.
        QTest::newRow("right middle") << 4 << QPointF(-50, 1) << QPointF(50, 0) << QPointF(1.5, 1)
                                      << QRectF(200, 200, 150, 60);
        QTest::newRow("bottom middle") << 6 << QPointF(1, -30) << QPointF(0, 30) << QPointF(1, 1.5)
                                       << QRectF(200, 200, 100, 90);
        // Handle (50, 30) moves to (-100, 30); from anchor x the span goes from 100 to -50, scale
        // -0.5, flipping the item to the left of the fixed edge at x 200.
        QTest::newRow("mirrored") << 5 << QPointF(-50, -30) << QPointF(-150, 0) << QPointF(-0.5, 1)
                                  << QRectF(150, 200, 50, 60);
    }

    void resizeByHandle()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, anchor);
        QFETCH(QPointF, to);
        QFETCH(QPointF, scale);
        QFETCH(QRectF, result);
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(200, 200, 100, 60));
        item->setSelected(true);
        QSignalSpy resized(&canvas.scene, &DrawScene::itemResize);
        // Taken before the press, because the drag changes the item's geometry.
        const QPointF from = handleScenePos(item, handle);

        hoverThenPress(canvas.view, from);
        QCOMPARE(DrawTool::selectMode, sizing);
        QCOMPARE(DrawTool::dragHandle, handle);
        // The anchor is read from the tool while sizing; after release it is expected back at the
        // origin.
        QCOMPARE(selectionTool()->anchor, anchor);
        // Two moves give two resize signals; the second must carry the full scale from the press,
        // not the step from the first move.
        move(canvas.view, from + to / 2);
        move(canvas.view, from + to);
        QVERIFY(item->isSelected());

        // One signal per move, each relative to the press.
        QCOMPARE(resized.count(), 2);
        QCOMPARE(resized.last().at(0).value<QGraphicsItem *>(), item);
        QCOMPARE(resized.last().at(1).toInt(), handle);
        QCOMPARE(resized.last().at(2).toPointF(), scale);
        release(canvas.view, from + to);
        QCOMPARE(resized.count(), 2);
        QCOMPARE(sceneRectOf(item), result);
        // Committed: the rectangle is centred on the item again.
        QCOMPARE(item->localRect().center(), QPointF(0, 0));
        QCOMPARE(selectionTool()->anchor, QPointF(0, 0));
    }

    // A group with two members is resized by its bottom-right handle to one and a half times its
    // size in each direction.
    void groupResizesByItsHandle()
    {
        ToolCanvas canvas;
        GraphicsRectItem *a = addRect(canvas.scene, QRectF(100, 100, 50, 50));
        GraphicsRectItem *b = addRect(canvas.scene, QRectF(200, 100, 50, 50));
        GraphicsItemGroup *group = canvas.scene.createGroup({a, b});
        group->setSelected(true);
        QSignalSpy resized(&canvas.scene, &DrawScene::itemResize);
        const QRectF before = group->mapRectToScene(group->boundingRect());
        const QPointF from = handleScenePos(group, 5);
        QCOMPARE(from, before.bottomRight());
        const QPointF by(before.width() / 2, before.height() / 2);

        hoverThenPress(canvas.view, from);
        QCOMPARE(DrawTool::selectMode, sizing);
        move(canvas.view, from + by);
        release(canvas.view, from + by);

        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized.first().at(0).value<QGraphicsItem *>(), group);
        // The group's corner need not fall on a whole pixel; the factors
        // come from where the events arrive.
        const QPointF corner = before.topLeft();
        // The factors are recomputed from the points the view actually delivers for each position,
        // since the group's corner need not lie on a whole pixel.
        const QPointF down = arrivesAt(canvas.view, from) - corner;
        const QPointF last = arrivesAt(canvas.view, from + by) - corner;
        const QPointF scale(last.x() / down.x(), last.y() / down.y());
        const QPointF reported = resized.first().at(2).toPointF();
        QVERIFY(qFuzzyCompare(reported.x(), scale.x()) && qFuzzyCompare(reported.y(), scale.y()));
        const QRectF after = group->mapRectToScene(group->boundingRect());
        QVERIFY(qFuzzyCompare(after.width(), before.width() * scale.x()));
        QVERIFY(qFuzzyCompare(after.height(), before.height() * scale.y()));
        // The top-left corner of the group stays fixed to within rounding.
        QVERIFY(qAbs(after.left() - corner.x()) < 1e-9 && qAbs(after.top() - corner.y()) < 1e-9);
        // The members stretch with it about the same corner.
        QVERIFY(qFuzzyCompare(sceneRectOf(b).width(), 50 * scale.x()));
        // b's left edge at 200 keeps its scaled distance from the fixed corner.
        QVERIFY(qFuzzyCompare(sceneRectOf(b).left(), corner.x() + (200 - corner.x()) * scale.x()));
    }

    // Each row feeds sizingFactors a handle, the press and last pointer points, whether the result
    // is usable and the expected factors.
    void sizingFactorsStayFinite_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("down");
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QPointF>("scale");
        // The test method passes this same point literally; every row's factors are measured from
        // it.
        const QPointF anchor(1, 1); // every row uses it
        Q_UNUSED(anchor)
        QTest::newRow("ordinary") << 5 << QPointF(3, 5) << QPointF(5, 9) << true << QPointF(2, 2);
        QTest::newRow("corner on the anchor's column")
            << 5 << QPointF(1, 5) << QPointF(5, 9) << false << QPointF();
        QTest::newRow("corner exactly on the anchor")
            << 3 << QPointF(1, 1) << QPointF(1, 1) << false << QPointF();
        QTest::newRow("side handle on the anchor's row")
            << 4 << QPointF(3, 1) << QPointF(5, 7) << true << QPointF(2, 1);
        QTest::newRow("top handle on the anchor's column")
            << 2 << QPointF(1, 3) << QPointF(4, 5) << true << QPointF(1, 2);
        QTest::newRow("side handle on the anchor's column")
            << 8 << QPointF(1, 3) << QPointF(4, 5) << false << QPointF();
    }

    void sizingFactorsStayFinite()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, down);
        QFETCH(QPointF, last);
        QFETCH(bool, usable);
        double sx = 0;
        double sy = 0;
        // The factors are only compared when the call reports them usable.
        QCOMPARE(SelectTool::sizingFactors(handle, down, last, QPointF(1, 1), &sx, &sy), usable);
        if (usable) {
            QFETCH(QPointF, scale);
            QCOMPARE(QPointF(sx, sy), scale);
        }
    }

    // A collapsed item puts a corner handle on its anchor's column: the drag
    // must neither stretch it by an infinite factor nor report one.
    void collapsedItemDragReportsNoInfiniteScale()
    {
        ToolCanvas canvas;
        // Zero width puts the bottom-right handle on the same x as its anchor.
        auto *item = new GraphicsRectItem(QRect(0, 0, 0, 60), false);
        canvas.scene.addItem(item);
        item->setPos(300, 300);
        item->commitGeometry();
        item->setSelected(true);
        QSignalSpy resized(&canvas.scene, &DrawScene::itemResize);
        // The press lands one unit to the right of handle 5.
        const QPointF from = handleScenePos(item, 5) + QPointF(1, 0);

        hoverThenPress(canvas.view, from);
        QCOMPARE(DrawTool::selectMode, sizing);
        move(canvas.view, from + QPointF(30, 20));
        move(canvas.view, from + QPointF(60, 40));
        release(canvas.view, from + QPointF(60, 40));

        // Every resize signal sent during the drag must carry finite factors, whether or not any
        // were sent.
        for (const QList<QVariant> &signal : resized) {
            const QPointF s = signal.at(2).toPointF();
            QVERIFY(std::isfinite(s.x()) && std::isfinite(s.y()));
        }
        QVERIFY(std::isfinite(item->width) && std::isfinite(item->height));
        QVERIFY(std::isfinite(item->pos().x()) && std::isfinite(item->pos().y()));
    }

    void hoverOverHandleLightsIt()
    {
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(200, 200, 100, 60));
        item->setSelected(true);
        SelectTool *tool = selectionTool();

        // Hovering with no button lights only the handle under the pointer and shows an open-hand
        // cursor.
        move(canvas.view, handleScenePos(item, 3), Qt::NoButton);
        QVERIFY(tool->overHandle);
        QCOMPARE(canvas.view->cursor().shape(), Qt::OpenHandCursor);
        // The handles list is indexed from zero, so index 2 belongs to handle 3.
        QCOMPARE(item->handles.at(2)->borderColor, QColor(Qt::blue));
        QCOMPARE(item->handles.at(4)->borderColor, QColor(Qt::white));

        // Moving back over the item body clears the hover state, the cursor and the highlight.
        move(canvas.view, QPointF(250, 230), Qt::NoButton);
        QVERIFY(!tool->overHandle);
        QCOMPARE(canvas.view->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(item->handles.at(2)->borderColor, QColor(Qt::white));
    }

    void controlPointFollowsPointer()
    {
        ToolCanvas canvas;
        // A polygon with three vertices, ended on its last point and committed, gives a vertex
        // handle to drag.
        auto *polygon = new GraphicsPolygonItem;
        canvas.scene.addItem(polygon);
        polygon->setPos(100, 100);
        polygon->appendPoint(QPointF(100, 100));
        polygon->appendPoint(QPointF(200, 100));
        polygon->appendPoint(QPointF(150, 180));
        polygon->finishPoints(QPointF(150, 180));
        polygon->commitGeometry();
        polygon->setSelected(true);
        QSignalSpy control(&canvas.scene, &DrawScene::itemControl);
        // The scene position of the third vertex, where the press must land to grab it.
        const QPointF vertex = polygon->mapToScene(polygon->points.at(2));

        hoverThenPress(canvas.view, vertex);
        QCOMPARE(DrawTool::selectMode, editingPoint);
        // Grabbing a vertex enters point-editing mode with the handle number the test expects for
        // this vertex.
        QCOMPARE(DrawTool::dragHandle, 11);
        move(canvas.view, QPointF(160, 200));
        move(canvas.view, QPointF(170, 220));
        QCOMPARE(polygon->mapToScene(polygon->points.at(2)), QPointF(170, 220));
        QCOMPARE(control.count(), 2);
        QCOMPARE(control.last().at(0).value<QGraphicsItem *>(), polygon);
        QCOMPARE(control.last().at(1).toInt(), 11);
        // The signal carries the item, the handle, the new scene point and the press point as the
        // view delivered it.
        QCOMPARE(control.last().at(2).toPointF(), QPointF(170, 220));
        QCOMPARE(control.last().at(3).toPointF(), arrivesAt(canvas.view, vertex));
        release(canvas.view, QPointF(170, 220));
        // The commit re-centres the vertices without moving them on screen.
        QCOMPARE(polygon->mapToScene(polygon->points.at(2)), QPointF(170, 220));
        QCOMPARE(polygon->mapToScene(polygon->points.at(0)), QPointF(100, 100));
        QCOMPARE(DrawTool::selectMode, idle);
    }

    // A 1D barcode item should open a dialog of the named class on double-click; a plain rectangle
    // should open none.
    void doubleClickOpensTheDialogOfTheKind_data()
    {
        QTest::addColumn<bool>("barcode");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("1D barcode") << true << QStringLiteral("tmDialog");
        QTest::newRow("rectangle") << false << QString();
    }

    void doubleClickOpensTheDialogOfTheKind()
    {
        QFETCH(bool, barcode);
        QFETCH(QString, dialogClass);
        ToolCanvas canvas;
        RectLikeItem *item = nullptr;
        if (barcode) {
            auto *barcodeItem = new GraphicsOnedItem(QRect(0, 0, 160, 80), true);
            // The kind is set explicitly because the double-click chooses its dialog from it.
            barcodeItem->shapeKind = toInt(ShapeKind::oned);
            item = barcodeItem;
        } else {
            item = new GraphicsRectItem(QRect(0, 0, 160, 80), false);
        }
        canvas.scene.addItem(item);
        item->setPos(200, 200);
        item->commitGeometry();
        QStringList opened;
        QList<QGraphicsItem *> edited;
        // The hook records each dialog's class and rejects it at once, so no modal loop blocks the
        // test.
        ModalDialogs::setExecHook([&](QDialog *dialog) {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Rejected);
        });

        doubleClick(canvas.view, QPointF(280, 240));
        QVERIFY(item->isSelected());
        if (dialogClass.isEmpty()) {
            QVERIFY(opened.isEmpty());
        } else {
            QCOMPARE(opened, QStringList{dialogClass});
        }
        // A double-click must leave the current tool on selection.
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
    }

    void doubleClickOnNothingOpensNothing()
    {
        ToolCanvas canvas;
        int runs = 0;
        // Counts calls and returns 0; the count must stay zero when nothing is under the pointer.
        ModalDialogs::setExecHook([&](QDialog *) { return ++runs, 0; });
        doubleClick(canvas.view, QPointF(400, 300));
        QCOMPARE(runs, 0);
    }

    // --- rotation tool

    void rotationWraps_data()
    {
        // Each row: the starting rotation, the angle the pointer sweeps about the centre and the
        // rotation expected, truncated to whole degrees.
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("turn"); // degrees the pointer sweeps
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << 0.0 << 20.5 << 20.0;
        // 350 + 20.5 = 370.5, truncated to 370 and wrapped back to 10.
        QTest::newRow("past 360") << 350.0 << 20.5 << 10.0;
        QTest::newRow("past -360") << -350.0 << -20.5 << -10.0;
        // 340 + 20.5 = 360.5 truncates to exactly 360, which is kept rather than wrapped to 0.
        QTest::newRow("360 stays") << 340.0 << 20.5 << 360.0;
        QTest::newRow("-360 stays") << -340.0 << -20.5 << -360.0;
        // -7.8 truncates toward zero to -7, not down to -8.
        QTest::newRow("truncated toward zero") << 0.0 << -7.8 << -7.0;
    }

    void rotationWraps()
    {
        QFETCH(double, initial);
        QFETCH(double, turn);
        QFETCH(double, expected);
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(250, 250, 100, 100));
        item->setRotation(initial);
        item->setSelected(true);
        DrawTool::currentShape = ShapeKind::rotation;
        QSignalSpy rotated(&canvas.scene, &DrawScene::itemRotate);

        const QPointF centre(300, 300);
        // The press point is handle 4 as the view delivers it, so the start angle matches what the
        // tool measures.
        const QPointF from = arrivesAt(canvas.view, handleScenePos(item, 4));
        const double start = std::atan2(from.y() - centre.y(), from.x() - centre.x());
        const double end = start + turn * M_PI / 180;
        // The end point lies 200 units from the item's centre along the swept angle; only its
        // direction matters.
        const QPointF to = centre + 200 * QPointF(std::cos(end), std::sin(end));

        hoverThenPress(canvas.view, from);
        QCOMPARE(DrawTool::selectMode, rotating);
        // Rotating shows a bitmap cursor rather than one of the standard shapes.
        QCOMPARE(canvas.view->cursor().shape(), Qt::BitmapCursor);
        move(canvas.view, to);
        QCOMPARE(outlines(canvas.scene).size(), 1);
        QCOMPARE(outlines(canvas.scene).first()->rotation(), expected);
        QCOMPARE(item->rotation(), initial); // only the outline turns
        release(canvas.view, to);

        QCOMPARE(item->rotation(), expected);
        QCOMPARE(rotated.count(), 1);
        QCOMPARE(rotated.first().at(0).value<QGraphicsItem *>(), item);
        // The signal carries the item and its rotation before the turn.
        QCOMPARE(rotated.first().at(1).toDouble(), initial);
        QVERIFY(outlines(canvas.scene).isEmpty());
        QCOMPARE(DrawTool::selectMode, idle);
        // Unlike a click without moving, a real rotation leaves the rotation tool active.
        QCOMPARE(DrawTool::currentShape, ShapeKind::rotation);
    }

    void rotationUsesTheToolsConstant()
    {
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(250, 250, 100, 100));
        // 3.1416 instead of pi: straight down reads just under 90 degrees,
        // so a quarter turn truncates to 89.
        const double down = RotationTool::angleFrom(item, QPointF(300, 400));
        QVERIFY(down < 90 && down > 89.999);
        QCOMPARE(RotationTool::rotationAfter(0, 0, down), 89.0);
    }

    // With the rotation tool active, a press on the body rather than a handle switches to
    // selection and moves the item by (20, 10).
    void rotationPressOffTheHandlesStartsASelectionMove()
    {
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(250, 250, 100, 100));
        DrawTool::currentShape = ShapeKind::rotation;
        QSignalSpy moved(&canvas.scene, &DrawScene::itemMoved);
        QSignalSpy rotated(&canvas.scene, &DrawScene::itemRotate);

        press(canvas.view, QPointF(300, 300));
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        QCOMPARE(DrawTool::selectMode, moving);
        move(canvas.view, QPointF(320, 310));
        release(canvas.view, QPointF(320, 310));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().at(1).toPointF(), QPointF(20, 10));
        QCOMPARE(item->pos(), QPointF(320, 310));
        QCOMPARE(rotated.count(), 0);
    }

    // Pressing and releasing on a handle without moving returns to the selection tool and neither
    // rotates nor reports.
    void rotationClickReturnsToSelection()
    {
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(250, 250, 100, 100));
        item->setSelected(true);
        DrawTool::currentShape = ShapeKind::rotation;
        QSignalSpy rotated(&canvas.scene, &DrawScene::itemRotate);
        const QPointF handle = handleScenePos(item, 4);
        hoverThenPress(canvas.view, handle);
        release(canvas.view, handle);
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        QCOMPARE(rotated.count(), 0);
        QCOMPARE(item->rotation(), 0.0);
    }

    // With two items selected the rotation tool drags them both by (20, 10) without sending
    // itemMoved.
    void rotationWithSeveralSelectedMovesThemSilently()
    {
        ToolCanvas canvas;
        GraphicsRectItem *a = addRect(canvas.scene, QRectF(100, 100, 50, 50));
        GraphicsRectItem *b = addRect(canvas.scene, QRectF(300, 100, 50, 50));
        a->setSelected(true);
        b->setSelected(true);
        DrawTool::currentShape = ShapeKind::rotation;
        QSignalSpy moved(&canvas.scene, &DrawScene::itemMoved);
        drag(canvas.view, QPointF(125, 125), QPointF(145, 135));
        QCOMPARE(a->pos(), QPointF(145, 135));
        QCOMPARE(b->pos(), QPointF(345, 135));
        QCOMPARE(moved.count(), 0);
    }

    // A right-button press neither selects the item nor starts a mode, and its release reports no
    // move.
    void rightButtonIsIgnored()
    {
        ToolCanvas canvas;
        GraphicsRectItem *item = addRect(canvas.scene, QRectF(200, 200, 100, 60));
        QSignalSpy moved(&canvas.scene, &DrawScene::itemMoved);
        press(canvas.view, QPointF(250, 230), Qt::RightButton);
        QVERIFY(!item->isSelected());
        QCOMPARE(DrawTool::selectMode, idle);
        release(canvas.view, QPointF(260, 240), Qt::RightButton);
        QCOMPARE(moved.count(), 0);
    }
};

// Supplies main for this test class; the moc include after it provides the meta-object code for
// the Q_OBJECT class defined in this file.
MARQUETTA_TEST_MAIN(TestSelectTool)
#include "tst_selecttool.moc"
