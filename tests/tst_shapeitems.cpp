#include "support/testmain.h"

#include "canvas/drawscene.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsrectitem.h"
#include "items/selectionframe.h"
#include "items/shapemimedata.h"
#include "items/shapeops.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>

// The shape base shared by every kind: construction, handles, selection,
// Qt properties, cloning and the clipboard payload.
class TestShapeItems : public QObject
{
    Q_OBJECT

private:
    // A committed 100 x 50 rectangle whose scene rectangle is (10, 20, 100, 50).
    static GraphicsRectItem *committedRect(bool rounded = false)
    {
        auto *item = new GraphicsRectItem(QRect(10, 20, 100, 50), rounded);
        item->commitGeometry();
        return item;
    }

private slots:
    void newItemDefaults()
    {
        GraphicsRectItem item(QRect(0, 0, 10, 10), false);
        QCOMPARE(item.type(), 65537);
        QCOMPARE(item.pen.style(), Qt::NoPen);
        const QColor fill = item.brush.color();
        QCOMPARE(fill.alpha(), 255);
        for (int component : {fill.red(), fill.green(), fill.blue()})
            QCOMPARE(component % 8, 0);
        QCOMPARE(item.Tbrush.color(), fill);
        QCOMPARE(item.Kbrush.color(), QColor(255, 255, 255));
        QCOMPARE(item.value, QStringLiteral("Marquetta2022"));
        QCOMPARE(item.barcode_type, 20);
        QCOMPARE(item.scale, 0.5f);
        QCOMPARE(item.font.pointSize(), 19);
        QVERIFY(item.font.bold());
        QCOMPARE(item.handles.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(item.handles.at(i)->number, i + 1);
            QVERIFY(!item.handles.at(i)->controlStyle);
            QVERIFY(!item.handles.at(i)->isVisible());
            QCOMPARE(item.handles.at(i)->type(), int(QGraphicsRectItem::Type));
            QVERIFY(item.handles.at(i)->flags() & QGraphicsItem::ItemIgnoresTransformations);
        }
        QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(item.kindName(), QStringLiteral("rectangle"));

        GraphicsItemGroup group;
        QCOMPARE(group.type(), 65538);
        QVERIFY(group.localRect().isNull());
        QCOMPARE(group.handleCount(), 8);
    }

    void propertiesInMetaObjectOrder()
    {
        GraphicsRectItem item(QRect(0, 0, 10, 10), false);
        const QMetaObject *meta = item.metaObject();
        const QStringList expected{"pen", "brush", "width", "height", "position"};
        QStringList names;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            names << QString::fromLatin1(meta->property(i).name());
        QCOMPARE(names, expected);
        GraphicsItemGroup group;
        names.clear();
        for (int i = group.metaObject()->propertyOffset(); i < group.metaObject()->propertyCount();
             ++i)
            names << QString::fromLatin1(group.metaObject()->property(i).name());
        QCOMPARE(names, expected);
    }

    void propertyWrites()
    {
        QScopedPointer<GraphicsRectItem> item(committedRect());
        item->pen = QPen(QBrush(Qt::red), 3, Qt::DashLine);
        item->brush = QBrush(Qt::green, Qt::Dense4Pattern);

        QVERIFY(item->setProperty("pen", QColor(Qt::blue)));
        QCOMPARE(item->pen.color(), QColor(Qt::blue));
        QCOMPARE(item->pen.widthF(), 1.0);
        QCOMPARE(item->pen.style(), Qt::SolidLine);

        QVERIFY(item->setProperty("brush", QColor(Qt::yellow)));
        QCOMPARE(item->brush.color(), QColor(Qt::yellow));
        QCOMPARE(item->brush.style(), Qt::Dense4Pattern);

        const QPointF centre = item->sceneBoundingRect().center();
        QVERIFY(item->setProperty("width", 200.0));
        QCOMPARE(item->property("width").toDouble(), 200.0);
        QCOMPARE(item->localRect(), QRectF(-100, -25, 200, 50));
        QCOMPARE(item->sceneBoundingRect().center(), centre);
        QVERIFY(item->setProperty("height", 80.0));
        QCOMPARE(item->localRect(), QRectF(-100, -40, 200, 80));

        QVERIFY(item->setProperty("position", QPointF(7, 9)));
        QCOMPARE(item->pos(), QPointF(7, 9));
        QCOMPARE(item->property("position").toPointF(), QPointF(7, 9));
    }

    void handleLookups()
    {
        QScopedPointer<GraphicsRectItem> item(committedRect());
        // Opposite pairs 1-5, 2-6, 3-7, 4-8 on the rectangle (-50, -25, 100, 50).
        QCOMPARE(item->oppositeHandlePos(1), QPointF(50, 25));
        QCOMPARE(item->oppositeHandlePos(2), QPointF(0, 25));
        QCOMPARE(item->oppositeHandlePos(4), QPointF(-50, 0));
        QCOMPARE(item->oppositeHandlePos(7), QPointF(50, -25));
        QCOMPARE(item->oppositeHandlePos(9), QPointF(0, 0));
        QCOMPARE(item->handlePosition(3), QPointF(50, -25));
        QCOMPARE(item->handlePosition(42), QPointF(0, 0));
        QCOMPARE(item->handleCount(), 8);
    }

    void handleAtPrefersTheLaterHandle()
    {
        DrawScene scene;
        GraphicsRectItem *item = committedRect(true);
        scene.addItem(item);
        // Handle 10 sits 2 units left of handle 3 (top right); they overlap.
        item->rx = 0.02;
        item->placeHandles();
        const QPointF handle3 = item->mapToScene(item->handlePosition(3));
        const QPointF handle10 = item->mapToScene(item->handlePosition(10));
        QCOMPARE(handle3 - handle10, QPointF(2, 0));
        QCOMPARE(item->handleAt(handle3 - QPointF(1, 0)), 10);
        QCOMPARE(handleAt(item, handle3 + QPointF(2, 0)), 3);
        QCOMPARE(handleAt(item, item->mapToScene(QPointF(0, 0))), 0);
        QCOMPARE(handleAt(item->handles.first(), QPointF(0, 0)), 0); // a handle is no shape
    }

    void selectionShowsHandles()
    {
        DrawScene scene;
        GraphicsRectItem *item = committedRect(true);
        scene.addItem(item);
        item->setSelected(true);
        for (SizeHandleRect *h : qAsConst(item->handles)) {
            QVERIFY(h->isVisible());
            QCOMPARE(h->state, HandleActive);
        }
        item->setSelected(false);
        for (SizeHandleRect *h : qAsConst(item->handles)) {
            QVERIFY(!h->isVisible());
            QCOMPARE(h->state, HandleOff);
        }
    }

    void childOfGroupRefusesSelection()
    {
        DrawScene scene;
        GraphicsRectItem *a = committedRect();
        GraphicsRectItem *b = committedRect();
        scene.addItem(a);
        scene.addItem(b);
        GraphicsItemGroup *group = scene.createGroup({a, b}, true);
        a->setSelected(true);
        QVERIFY(!a->isSelected());
        for (SizeHandleRect *h : qAsConst(a->handles))
            QVERIFY(!h->isVisible());
        group->setSelected(true);
        QVERIFY(group->isSelected());
        QVERIFY(group->handles.first()->isVisible());
        QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *>{group});
    }

    void handleStateAndHover()
    {
        SizeHandleRect handle(nullptr, 3);
        QCOMPARE(handle.rect(), QRectF(-3, -3, 6, 6));
        QVERIFY(!handle.isVisible());
        handle.borderColor = Qt::blue;
        handle.setState(HandleInactive);
        QVERIFY(handle.isVisible());
        QCOMPARE(handle.borderColor, QColor(Qt::white));
        handle.borderColor = Qt::blue;
        handle.setState(HandleInactive); // unchanged state: nothing happens
        QCOMPARE(handle.borderColor, QColor(Qt::blue));
        handle.setState(HandleOff);
        QVERIFY(!handle.isVisible());
    }

    // Through a real view: hovering a handle turns its border blue, and the
    // handle keeps its size on screen whatever the zoom and rotation.
    void handlesInAZoomedView()
    {
        // A plain scene: the label scene hands mouse moves to the drawing
        // tools, which decide themselves whether hovering happens.
        QGraphicsScene scene;
        scene.setSceneRect(0, 0, 400, 300);
        GraphicsRectItem *item = committedRect();
        item->setRotation(30);
        scene.addItem(item);
        item->setSelected(true);
        QGraphicsView view(&scene);
        view.setMouseTracking(true);
        view.scale(4, 4);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.ensureVisible(item);

        SizeHandleRect *handle = item->handles.at(4); // bottom right
        const QRectF onScreen =
            handle->deviceTransform(view.viewportTransform()).mapRect(handle->rect());
        QCOMPARE(onScreen.size(), QSizeF(6, 6));

        const QPoint centre = view.mapFromScene(handle->scenePos());
        QVERIFY(view.viewport()->rect().contains(centre));
        QTest::mouseMove(view.viewport(), centre + QPoint(40, 40));
        QTRY_COMPARE(handle->borderColor, QColor(Qt::white));
        QTest::mouseMove(view.viewport(), centre);
        QTRY_COMPARE(handle->borderColor, QColor(Qt::blue));
        QTest::mouseMove(view.viewport(), centre + QPoint(40, 40));
        QTRY_COMPARE(handle->borderColor, QColor(Qt::white));
    }

    void handlePainting_data()
    {
        QTest::addColumn<bool>("controlStyle");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("size handle") << false << QColor(Qt::white);
        QTest::newRow("control point") << true << QColor(Qt::green);
    }
    void handlePainting()
    {
        QFETCH(bool, controlStyle);
        QFETCH(QColor, centre);
        SizeHandleRect handle(nullptr, 9, controlStyle);
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(10, 10);
        QStyleOptionGraphicsItem option;
        handle.paint(&painter, &option);
        painter.end();
        QCOMPARE(image.pixelColor(10, 10), centre);
        // The square's corner is black; the circle leaves it empty.
        QCOMPARE(image.pixelColor(7, 7).alpha(), controlStyle ? 0 : 255);
    }

    void clonesCopyAndStackAbove()
    {
        QScopedPointer<GraphicsRectItem> source(committedRect(true));
        source->setZValue(1);
        source->setRotation(30);
        source->pen = QPen(Qt::red, 2);
        source->rx = 0.2;
        source->ry = 0.25;
        source->scale = 0.75f;
        source->font.setFamily(QStringLiteral("OCRB"));
        source->shapeKind = 7;
        source->value = QStringLiteral("not copied");

        QScopedPointer<QGraphicsItem> first(source->cloneItem());
        auto *copy = dynamic_cast<GraphicsRectItem *>(first.data());
        QVERIFY(copy);
        QVERIFY(!copy->scene());
        QCOMPARE(copy->zValue(), 1.1);
        QCOMPARE(copy->pos(), source->pos());
        QCOMPARE(copy->rotation(), 30.0);
        QCOMPARE(copy->localRect(), source->localRect());
        QCOMPARE(copy->sceneBoundingRect(), source->sceneBoundingRect());
        QCOMPARE(copy->pen, source->pen);
        QCOMPARE(copy->brush, source->brush);
        QVERIFY(copy->rounded);
        QCOMPARE(copy->rx, 0.2);
        QCOMPARE(copy->ry, 0.25);
        QCOMPARE(copy->scale, 0.75f);
        QCOMPARE(copy->font.family(), QStringLiteral("OCRB"));
        QCOMPARE(copy->shapeKind, 7);
        // A copy carries every setting of its original, content included.
        QCOMPARE(copy->value, source->value);
        QCOMPARE(copy->handles.size(), 10);

        QScopedPointer<QGraphicsItem> second(ShapeOps::cloneItem(copy));
        QVERIFY(qFuzzyCompare(second->zValue(), 1.2));
    }

    void ellipseClonesItsAngles()
    {
        GraphicsEllipseItem source(QRect(0, 0, 40, 20));
        source.commitGeometry();
        source.startAngle = -270;
        source.endAngle = 0;
        QScopedPointer<QGraphicsItem> copy(source.cloneItem());
        auto *ellipse = dynamic_cast<GraphicsEllipseItem *>(copy.data());
        QVERIFY(ellipse);
        QCOMPARE(ellipse->startAngle, -270);
        QCOMPARE(ellipse->endAngle, 0);
        QVERIFY(!ellipse->rounded);
    }

    void mimeDataOwnsOnlyItsCopies()
    {
        DrawScene scene;
        GraphicsRectItem *rect = committedRect();
        auto *ellipse = new GraphicsEllipseItem(QRect(0, 0, 30, 30));
        scene.addItem(rect);
        scene.addItem(ellipse);
        QPointer<GraphicsItem> rectSource(rect);

        auto *mime = new ShapeMimeData({rect, ellipse, scene.items().last()});
        QCOMPARE(mime->shapes().size(), 2); // the scene's marker item has no copy
        QVERIFY(mime->formats().isEmpty());
        QList<QPointer<GraphicsItem>> copies;
        for (QGraphicsItem *item : mime->shapes()) {
            QVERIFY(item != rect && item != ellipse);
            QVERIFY(!item->scene());
            copies << QPointer<GraphicsItem>(dynamic_cast<GraphicsItem *>(item));
        }
        QVERIFY(dynamic_cast<GraphicsEllipseItem *>(mime->shapes().at(1)));
        delete mime;
        for (const QPointer<GraphicsItem> &copy : copies)
            QVERIFY(copy.isNull());
        QVERIFY(!rectSource.isNull());
        // The marker and the two sources; never selected, they made no handles.
        QCOMPARE(scene.items().size(), 1 + 2);
    }

    void strokedShapeAddsThePen()
    {
        QPainterPath line;
        line.moveTo(0, 0);
        line.lineTo(100, 0);
        QCOMPARE(strokedShape(line, QPen(Qt::NoPen)), line);
        QCOMPARE(strokedShape(QPainterPath(), QPen(Qt::black, 4)), QPainterPath());
        const QPainterPath thick = strokedShape(line, QPen(Qt::black, 10));
        QVERIFY(thick.contains(QPointF(50, 4)));
        QVERIFY(!thick.contains(QPointF(50, 6)));
        // A cosmetic pen still gives a (hair-thin) stroke, not the bare path.
        QVERIFY(strokedShape(line, QPen(Qt::black, 0)) != line);
    }

    void selectionFramePainting()
    {
        GraphicsRectItem item(QRect(0, 0, 20, 10), false);
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(5, 5);
        QStyleOptionGraphicsItem option;
        option.palette.setColor(QPalette::WindowText, Qt::black);
        paintSelectionFrame(&item, &painter, &option);
        painter.end();
        // The light sky blue line ends up on top of the contrast line, half a
        // unit outside the bounding rectangle (-0.5 rounds to the left column).
        const QColor skyBlue(QStringLiteral("lightskyblue"));
        const bool leftEdge =
            image.pixelColor(4, 10) == skyBlue || image.pixelColor(5, 10) == skyBlue;
        QVERIFY(leftEdge);
        QCOMPARE(image.pixelColor(15, 10).alpha(), 0);

        // Nothing is drawn when the item is smaller than a pixel on screen.
        QImage tiny(40, 30, QImage::Format_ARGB32);
        tiny.fill(Qt::transparent);
        QPainter small(&tiny);
        small.scale(0.01, 0.01);
        paintSelectionFrame(&item, &small, &option);
        small.end();
        QCOMPARE(tiny.pixelColor(0, 0).alpha(), 0);
    }
};

MARQUETTA_TEST_MAIN(TestShapeItems)
#include "tst_shapeitems.moc"
