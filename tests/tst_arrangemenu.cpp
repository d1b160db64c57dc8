// The arrange menu and Select All, driven by their keys in a shown window:
// each acts on the whole selection as one undo step.
#include "support/editwindow.h"
#include "support/testmain.h"

#include "commands/itemstate.h"
#include "items/graphicspolygonitem.h"

namespace
{

// Maps the item's local bounding box into the scene, so position and rotation are included; a turn
// about an item's own centre leaves the centre of this box where it was.
QRectF sceneBounds(const QGraphicsItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

// Builds a right triangle with corners at (-30,-20), (30,-20) and (-30,20) about the item's origin
// and places it at the given scene point; commitGeometry runs only after the item is in the scene,
// and the flip test compares these corners one by one.
GraphicsPolygonItem *addTriangle(EditWindow &w, const QPointF &at)
{
    auto *triangle = new GraphicsPolygonItem;
    triangle->points = QPolygonF({{-30, -20}, {30, -20}, {-30, 20}});
    triangle->setPos(at);
    w.scene->addItem(triangle);
    triangle->commitGeometry();
    return triangle;
}

// Refreshes the window's actions before the key reaches the view, so the key is handled after the
// actions are updated for the selection the test has just made.
void press(EditWindow &w, int key, Qt::KeyboardModifiers modifiers)
{
    w.window->updateActions();
    QTest::keyClick(w.view, Qt::Key(key), modifiers);
}

} // namespace

class TestArrangeMenu : public QObject
{
    Q_OBJECT
private slots:
    // All three items, the triangle included, must end up selected, and nothing may be pushed on
    // the undo stack.
    void controlASelectsEveryItem()
    {
        EditWindow w;
        QVERIFY(w.exposed);
        const QList<QGraphicsItem *> items = {w.addRect(QRectF(10, 10, 20, 20)),
                                              w.addRect(QRectF(100, 10, 20, 20)),
                                              addTriangle(w, {300, 300})};
        w.view->setFocus();
        press(w, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.scene->selectedItems().size(), items.size());
        QCOMPARE(w.stack->count(), 0);
    }

    // Modifiers are stored as an int and cast back in the test; Ctrl+L turns by -90, Ctrl+R by 90
    // and Ctrl+Shift+R by 180 degrees.
    void turnsAreOneStepAboutEachCentre_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("turn");
        QTest::newRow("left") << int(Qt::Key_L) << int(Qt::ControlModifier) << -90.0;
        QTest::newRow("right") << int(Qt::Key_R) << int(Qt::ControlModifier) << 90.0;
        QTest::newRow("half") << int(Qt::Key_R) << int(Qt::ControlModifier | Qt::ShiftModifier)
                              << 180.0;
    }
    // Two rectangles of different sizes turn together, yet each must keep its own scene centre, so
    // a turn about the centre of the whole selection, which would move both, fails the check.
    void turnsAreOneStepAboutEachCentre()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(double, turn);
        EditWindow w;
        QVERIFY(w.exposed);
        GraphicsRectItem *a = w.addRect(QRectF(100, 100, 80, 40));
        GraphicsRectItem *b = w.addRect(QRectF(300, 100, 60, 20));
        const QPointF centreA = sceneBounds(a).center();
        const QPointF centreB = sceneBounds(b).center();
        const ItemState before = ItemState::capture(a);
        a->setSelected(true);
        b->setSelected(true);
        // Cleared after the items are added, so a count of one means the key press made a single
        // undo step for both items.
        w.stack->clear();
        w.view->setFocus();
        press(w, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.stack->count(), 1);
        QCOMPARE(a->rotation(), turn);
        QCOMPARE(b->rotation(), turn);
        QVERIFY(QLineF(sceneBounds(a).center(), centreA).length() < 1e-6);
        QVERIFY(QLineF(sceneBounds(b).center(), centreB).length() < 1e-6);
        w.stack->undo();
        QVERIFY(ItemState::capture(a) == before);
    }

    void flipMirrorsTheArrangementAndTwiceIsNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("horizontal") << int(Qt::Key_H) << true;
        QTest::newRow("vertical") << int(Qt::Key_J) << false;
    }
    // A mirror must negate the rectangle's 30-degree tilt to -30, and put each triangle corner at
    // its mirror image across the centre of both items' combined box.
    void flipMirrorsTheArrangementAndTwiceIsNothing()
    {
        QFETCH(int, key);
        QFETCH(bool, horizontal);
        EditWindow w;
        QVERIFY(w.exposed);
        GraphicsRectItem *rect = w.addRect(QRectF(100, 100, 40, 40));
        rect->setRotation(30);
        GraphicsPolygonItem *triangle = addTriangle(w, {300, 300});
        rect->setSelected(true);
        triangle->setSelected(true);
        const QPolygonF corners = triangle->mapToScene(triangle->points);
        // Taken before the flip: the mirror line runs through the centre of the whole selection,
        // not through each item's own centre.
        const QRectF bounds = sceneBounds(rect) | sceneBounds(triangle);
        w.stack->clear();
        w.view->setFocus();
        const auto flip = Qt::ControlModifier | Qt::ShiftModifier;
        press(w, key, flip);
        QCOMPARE(w.stack->count(), 1);
        QCOMPARE(rect->rotation(), -30.0);
        // Every corner of the triangle lies at its mirror image.
        const QPolygonF flipped = triangle->mapToScene(triangle->points);
        const QPointF c = bounds.center();
        for (int i = 0; i < corners.size(); ++i) {
            const QPointF p = corners.at(i);
            // Only one coordinate changes: for a horizontal flip x becomes 2·cx - x, so with cx =
            // 200 a corner at x = 270 must land at 130 while y stays.
            const QPointF expected =
                horizontal ? QPointF(2 * c.x() - p.x(), p.y()) : QPointF(p.x(), 2 * c.y() - p.y());
            QVERIFY2(QLineF(flipped.at(i), expected).length() < 1e-6,
                     qPrintable(QString::number(i)));
        }
        w.stack->undo();
        const QPolygonF back = triangle->mapToScene(triangle->points);
        for (int i = 0; i < corners.size(); ++i)
            QVERIFY(QLineF(back.at(i), corners.at(i)).length() < 1e-6);
        QCOMPARE(rect->rotation(), 30.0);
    }

    // Ctrl+Alt+H and Ctrl+Alt+V centre the selection across and down as two undo steps; the union
    // of both boxes must sit at the scene's centre, and the offset between the two centres must be
    // exactly unchanged, so both items moved by one shared offset.
    void centringOnTheLabelMovesTheSelectionAsAWhole()
    {
        EditWindow w;
        QVERIFY(w.exposed);
        GraphicsRectItem *a = w.addRect(QRectF(10, 10, 40, 40));
        GraphicsRectItem *b = w.addRect(QRectF(100, 50, 40, 40));
        a->setSelected(true);
        b->setSelected(true);
        const QPointF gap = sceneBounds(b).center() - sceneBounds(a).center();
        w.stack->clear();
        w.view->setFocus();
        press(w, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        press(w, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(w.stack->count(), 2);
        const QRectF together = sceneBounds(a) | sceneBounds(b);
        QVERIFY(QLineF(together.center(), w.scene->sceneRect().center()).length() < 1e-6);
        QCOMPARE(sceneBounds(b).center() - sceneBounds(a).center(), gap);
    }
};

MARQUETTA_TEST_MAIN(TestArrangeMenu)
#include "tst_arrangemenu.moc"
