#include "support/testmain.h"

#include "canvas/drawscene.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsrectitem.h"
#include "items/shapeops.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// Groups: building them, committing, scaling, cloning and their element in
// the design file.
class TestGroups : public QObject
{
    Q_OBJECT

private:
    static GraphicsRectItem *addRect(DrawScene &scene, const QRect &rect)
    {
        auto *item = new GraphicsRectItem(rect, false);
        item->commitGeometry();
        scene.addItem(item);
        return item;
    }

    static bool near(const QRectF &a, const QRectF &b)
    {
        return qAbs(a.left() - b.left()) < 1e-9 && qAbs(a.top() - b.top()) < 1e-9 &&
               qAbs(a.right() - b.right()) < 1e-9 && qAbs(a.bottom() - b.bottom()) < 1e-9;
    }

    static QString describe(const QRectF &r)
    {
        return QStringLiteral("(%1, %2, %3, %4)")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }

    // Reads the items below the current element the way the design-file
    // loader does: leaf kinds read themselves, groups are built from their
    // children with createGroup.
    static QList<QGraphicsItem *> readItems(QXmlStreamReader &xml, DrawScene &scene)
    {
        QList<QGraphicsItem *> items;
        while (xml.readNextStartElement()) {
            QGraphicsItem *item = nullptr;
            if (xml.name() == QLatin1String("group")) {
                const double rotate = xml.attributes().value(QStringLiteral("rotate")).toDouble();
                const QList<QGraphicsItem *> children = readItems(xml, scene);
                if (children.isEmpty())
                    continue;
                GraphicsItemGroup *group = scene.createGroup(children, false);
                group->setRotation(rotate);
                group->commitGeometry();
                group->readXml(&xml);
                item = group;
            } else if (xml.name() == QLatin1String("rect")) {
                auto *rect = new GraphicsRectItem(QRect(0, 0, 1, 1), false);
                rect->readXml(&xml);
                item = rect;
            } else if (xml.name() == QLatin1String("ellipse")) {
                auto *ellipse = new GraphicsEllipseItem(QRect(0, 0, 1, 1));
                ellipse->readXml(&xml);
                item = ellipse;
            } else {
                xml.skipCurrentElement();
                continue;
            }
            scene.addItem(item);
            items << item;
        }
        return items;
    }

private slots:
    void createGroupAtTopLevel_data()
    {
        QTest::addColumn<bool>("addToScene");
        QTest::newRow("added") << true;
        QTest::newRow("not added") << false;
    }
    void createGroupAtTopLevel()
    {
        QFETCH(bool, addToScene);
        DrawScene scene;
        GraphicsRectItem *a = addRect(scene, QRect(0, 0, 100, 50));
        GraphicsRectItem *b = addRect(scene, QRect(200, 100, 20, 20));
        a->setSelected(true);
        b->setSelected(true);
        QScopedPointer<GraphicsItemGroup> owner;
        GraphicsItemGroup *group = scene.createGroup({a, b}, addToScene);
        if (!addToScene)
            owner.reset(group);
        QVERIFY(!group->parentItem());
        QCOMPARE(group->scene(), addToScene ? &scene : nullptr);
        QCOMPARE(a->parentItem(), group);
        QCOMPARE(b->parentItem(), group);
        QVERIFY(!a->isSelected() && !b->isSelected());
        // Committed: its geometry is the united rectangle of the children and
        // it has not moved them.
        QVERIFY(!group->itemsRect.isNull());
        QCOMPARE(group->initialRect, group->itemsRect);
        QCOMPARE(group->width, group->itemsRect.width());
        QCOMPARE(group->transformOriginPoint(), group->itemsRect.center());
        QVERIFY(
            group->itemsRect.contains(group->mapFromScene(QRectF(0, 0, 220, 120)).boundingRect()));
        QCOMPARE(a->sceneBoundingRect(), QRectF(0, 0, 100, 50));
        QCOMPARE(b->sceneBoundingRect(), QRectF(200, 100, 20, 20));
        QCOMPARE(group->mapToScene(group->itemsRect.center()),
                 group->mapToScene(group->transformOriginPoint()));
        if (!addToScene) {
            // Without a scene the children would be destroyed with the group;
            // hand them back first.
            scene.addItem(group);
            owner.take();
        }
    }

    void createGroupInsideACommonParent()
    {
        DrawScene scene;
        GraphicsRectItem *parent = addRect(scene, QRect(0, 0, 300, 300));
        auto *a = new GraphicsRectItem(QRect(0, 0, 10, 10), false, parent);
        auto *b = new GraphicsRectItem(QRect(20, 0, 10, 10), false, parent);
        GraphicsItemGroup *group = scene.createGroup({a, b}, true);
        QCOMPARE(group->parentItem(), parent);
        QCOMPARE(a->parentItem(), group);

        // An item already inside a group stays in it.
        GraphicsRectItem *c = addRect(scene, QRect(50, 50, 5, 5));
        GraphicsItemGroup *other = scene.createGroup({a, c}, true);
        QCOMPARE(a->parentItem(), group);
        QCOMPARE(c->parentItem(), other);
    }

    void selectingCommitsTheGroup()
    {
        DrawScene scene;
        GraphicsRectItem *a = addRect(scene, QRect(0, 0, 100, 50));
        GraphicsItemGroup *group = scene.createGroup({a}, true);
        group->scaleBy(5, 2, 2, group->itemsRect.topLeft());
        QVERIFY(group->initialRect != group->itemsRect);
        group->setSelected(true);
        QCOMPARE(group->initialRect, group->itemsRect);
        QCOMPARE(a->initialRect, a->localRect());
    }

    void groupOfGroupsScalesAboutTheMappedAnchor_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::addColumn<double>("expectedSx");
        QTest::addColumn<double>("expectedSy");
        QTest::newRow("corner") << 5 << 2.0 << 1.5 << 2.0 << 1.5;
        QTest::newRow("side handle keeps the height") << 4 << 3.0 << 5.0 << 3.0 << 1.0;
        QTest::newRow("mirror") << 6 << 7.0 << -1.0 << 1.0 << -1.0;
        QTest::newRow("infinite skipped") << 5 << qInf() << 2.0 << 1.0 << 1.0;
    }
    void groupOfGroupsScalesAboutTheMappedAnchor()
    {
        QFETCH(int, handle);
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(double, expectedSx);
        QFETCH(double, expectedSy);
        DrawScene scene;
        GraphicsRectItem *a = addRect(scene, QRect(10, 10, 40, 20));
        GraphicsRectItem *b = addRect(scene, QRect(100, 60, 30, 30));
        GraphicsRectItem *c = addRect(scene, QRect(-50, 0, 20, 10));
        GraphicsItemGroup *inner = scene.createGroup({a, b}, true);
        GraphicsItemGroup *outer = scene.createGroup({inner, c}, true);
        QCOMPARE(inner->parentItem(), outer);
        outer->setPos(outer->pos() + QPointF(5, 7)); // not at the origin any more

        const QPointF anchor = outer->itemsRect.topLeft() + QPointF(3, 4);
        const QPointF anchorInScene = outer->mapToScene(anchor);
        const QList<GraphicsRectItem *> rects{a, b, c};
        QList<QRectF> before;
        for (GraphicsRectItem *r : rects)
            before << r->sceneBoundingRect();

        outer->scaleBy(handle, sx, sy, anchor);

        for (int i = 0; i < rects.size(); ++i) {
            const QRectF old = before.at(i);
            const QPointF p1 =
                anchorInScene + QPointF((old.left() - anchorInScene.x()) * expectedSx,
                                        (old.top() - anchorInScene.y()) * expectedSy);
            const QPointF p2 =
                anchorInScene + QPointF((old.right() - anchorInScene.x()) * expectedSx,
                                        (old.bottom() - anchorInScene.y()) * expectedSy);
            const QRectF expected = QRectF(p1, p2).normalized();
            QVERIFY2(near(rects.at(i)->sceneBoundingRect(), expected),
                     qPrintable(describe(rects.at(i)->sceneBoundingRect()) +
                                " != " + describe(expected)));
        }
        const QRectF scaledOuter =
            QRectF(anchor + QPointF((outer->initialRect.left() - anchor.x()) * expectedSx,
                                    (outer->initialRect.top() - anchor.y()) * expectedSy),
                   anchor + QPointF((outer->initialRect.right() - anchor.x()) * expectedSx,
                                    (outer->initialRect.bottom() - anchor.y()) * expectedSy))
                .normalized();
        QVERIFY(near(outer->itemsRect, scaledOuter));
        QCOMPARE(outer->width, outer->itemsRect.width());
    }

    void cloneCopiesChildrenAndPlacement()
    {
        DrawScene scene;
        GraphicsRectItem *a = addRect(scene, QRect(0, 0, 100, 50));
        auto *e = new GraphicsEllipseItem(QRect(150, 0, 40, 40));
        e->commitGeometry();
        scene.addItem(e);
        GraphicsItemGroup *group = scene.createGroup({a, e}, true);
        group->setRotation(20);
        group->setZValue(3);

        QScopedPointer<QGraphicsItem> copy(group->cloneItem());
        auto *clone = dynamic_cast<GraphicsItemGroup *>(copy.data());
        QVERIFY(clone);
        QVERIFY(!clone->scene());
        QCOMPARE(clone->zValue(), 3.1);
        QCOMPARE(clone->rotation(), 20.0);
        const QList<QGraphicsItem *> children = clone->shapeChildren();
        QCOMPARE(children.size(), 2);
        QVERIFY(dynamic_cast<GraphicsRectItem *>(children.at(0)));
        QVERIFY(dynamic_cast<GraphicsEllipseItem *>(children.at(1)));
        QVERIFY(near(children.at(0)->sceneBoundingRect(), a->sceneBoundingRect()));
        QVERIFY(near(clone->sceneBoundingRect(), group->sceneBoundingRect()));
        QCOMPARE(clone->width, group->width);
        QCOMPARE(clone->kindName(), QStringLiteral("组合"));
    }

    void writeXmlPutsChildrenInSceneTerms()
    {
        DrawScene scene;
        GraphicsRectItem *a = addRect(scene, QRect(0, 0, 100, 50));
        GraphicsRectItem *b = addRect(scene, QRect(200, 100, 20, 20));
        GraphicsItemGroup *group = scene.createGroup({a, b}, true);
        group->setPos(group->pos() + QPointF(10, 5));
        b->setZValue(-1); // childItems() lists b first now
        QList<QGraphicsItem *> childrenBefore = group->childItems();
        group->brush = a->brush = b->brush = QBrush(QColor(1, 2, 3));

        QString text;
        QXmlStreamWriter xml(&text);
        QVERIFY(group->writeXml(&xml));
        const QString style = QStringLiteral("pen=\"ff000000\" pen_width=\"1\" pen_style=\"0\" "
                                             "brush=\"ff010203\" brush_style=\"1\"");
        QCOMPARE(
            text,
            QStringLiteral(
                "<group x=\"%1\" y=\"%2\" rotate=\"0\" %3 z=\"0\">"
                "<rect %3 rotate=\"0\" x=\"220\" y=\"115\" z=\"-1\" width=\"20\" height=\"20\"/>"
                "<rect %3 rotate=\"0\" x=\"60\" y=\"30\" z=\"0\" width=\"100\" height=\"50\"/>"
                "</group>")
                .arg(group->pos().x())
                .arg(group->pos().y())
                .arg(style));
        // The children are back in the group, in the same order, where they were.
        QCOMPARE(group->childItems(), childrenBefore);
        QCOMPARE(a->parentItem(), group);
        QCOMPARE(a->sceneBoundingRect(), QRectF(10, 5, 100, 50));
    }

    void nestedGroupsRoundTrip()
    {
        DrawScene scene;
        GraphicsRectItem *a = addRect(scene, QRect(0, 0, 100, 50));
        GraphicsRectItem *b = addRect(scene, QRect(200, 100, 20, 20));
        auto *e = new GraphicsEllipseItem(QRect(-80, 40, 30, 60));
        e->commitGeometry();
        scene.addItem(e);
        e->setRotation(10);
        GraphicsItemGroup *inner = scene.createGroup({a, b}, true);
        // Turned and moved as the rotation and selection tools do it: only
        // top-level items are turned or moved.
        inner->setRotation(30);
        GraphicsItemGroup *outer = scene.createGroup({inner, e}, true);
        outer->setPos(outer->pos() + QPointF(-3, 8));
        outer->setRotation(-15);
        const QList<QRectF> expected{a->sceneBoundingRect(), b->sceneBoundingRect(),
                                     e->sceneBoundingRect()};

        QString text;
        QXmlStreamWriter writer(&text);
        writer.writeStartElement(QStringLiteral("canvas"));
        outer->writeXml(&writer);
        writer.writeEndElement();
        QCOMPARE(text.count(QStringLiteral("<group")), 2);

        DrawScene loaded;
        QXmlStreamReader reader(text);
        QVERIFY(reader.readNextStartElement());
        const QList<QGraphicsItem *> top = readItems(reader, loaded);
        QVERIFY(!reader.hasError());
        QCOMPARE(top.size(), 1);
        auto *readOuter = dynamic_cast<GraphicsItemGroup *>(top.first());
        QVERIFY(readOuter);
        QCOMPARE(readOuter->rotation(), -15.0);
        const QList<QGraphicsItem *> outerChildren = readOuter->shapeChildren();
        QCOMPARE(outerChildren.size(), 2);
        auto *readInner = dynamic_cast<GraphicsItemGroup *>(outerChildren.at(0));
        QVERIFY(readInner);
        const QList<QGraphicsItem *> leaves =
            readInner->shapeChildren() + QList<QGraphicsItem *>{outerChildren.at(1)};
        QCOMPARE(leaves.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(near(leaves.at(i)->sceneBoundingRect(), expected.at(i)),
                     qPrintable(describe(leaves.at(i)->sceneBoundingRect()) +
                                " != " + describe(expected.at(i))));
        }
    }

    void emptyGroupElementGivesNothing()
    {
        DrawScene scene;
        QXmlStreamReader reader(
            QStringLiteral("<canvas><group rotate=\"5\"></group><rect/></canvas>"));
        QVERIFY(reader.readNextStartElement());
        const QList<QGraphicsItem *> items = readItems(reader, scene);
        QCOMPARE(items.size(), 1);
        QVERIFY(dynamic_cast<GraphicsRectItem *>(items.first()));
    }
};

MARQUETTA_TEST_MAIN(TestGroups)
#include "tst_groups.moc"
