/*
 * Checks rectangle, rounded-rectangle and ellipse items: committing their geometry, stretching
 * through numbered handles, dragging radius and angle handles, the shapes and pixels they paint,
 * and their design-file elements. A freshly built item holds its rectangle in local coordinates at
 * position 0. commitGeometry centres the rectangle on the origin and moves its centre into pos,
 * and later stretches scale from that committed rectangle. The helpers write one item with
 * ShapeOps::writeXml and read it back into a new item of the class the element names, so round
 * trips compare the text written from both.
 */
#include "support/testmain.h"

#include "items/graphicsellipseitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsrectitem.h"
#include "items/shapeops.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>
#include <memory>

// Geometry, control handles, painting and design-file elements of
// rectangles, rounded rectangles and ellipses.
class TestRectItems : public QObject
{
    Q_OBJECT

private:
    // From (10, 20, 100, 50), committing gives local rectangle (-50, -25, 100, 50) at pos (60,
    // 45), the geometry most tests start from.
    static std::unique_ptr<GraphicsRectItem> committedRect(bool rounded = false)
    {
        auto item = std::make_unique<GraphicsRectItem>(QRect(10, 20, 100, 50), rounded);
        item->commitGeometry();
        return item;
    }

    static QString writeElement(QGraphicsItem *item)
    {
        QString text;
        QXmlStreamWriter xml(&text);
        ShapeOps::writeXml(item, &xml);
        return text;
    }

    // Builds the item an element names, as the design-file reader does, and
    // lets it read itself.
    static std::unique_ptr<QGraphicsItem> readElement(QXmlStreamReader &xml)
    {
        // rect and roundrect share one class and differ only in the rounded flag; the 1×1 starting
        // rectangle is replaced by what readXml reads.
        std::unique_ptr<GraphicsItem> item;
        const QStringRef name = xml.name();
        if (name == QLatin1String("rect") || name == QLatin1String("roundrect"))
            item = std::make_unique<GraphicsRectItem>(QRect(0, 0, 1, 1),
                                                      name == QLatin1String("roundrect"));
        else if (name == QLatin1String("ellipse"))
            item = std::make_unique<GraphicsEllipseItem>(QRect(0, 0, 1, 1), false);
        // An unknown element is skipped whole, which leaves the reader ready for its next sibling.
        if (!item) {
            xml.skipCurrentElement();
            return nullptr;
        }
        if (!item->readXml(&xml))
            return nullptr;
        return item;
    }

    static std::unique_ptr<QGraphicsItem> roundTrip(QGraphicsItem *item)
    {
        QXmlStreamReader xml(writeElement(item));
        if (!xml.readNextStartElement())
            return nullptr;
        return readElement(xml);
    }

private slots:
    // Before the commit the constructed rectangle sits at pos 0; afterwards its centre (10 + 50,
    // 20 + 25) = (60, 45) is in pos while the scene rectangle stays put.
    void commitRecentresWithoutJump()
    {
        GraphicsRectItem item(QRect(10, 20, 100, 50), false);
        QCOMPARE(item.localRect(), QRectF(10, 20, 100, 50));
        QCOMPARE(item.sceneBoundingRect(), QRectF(10, 20, 100, 50));
        item.commitGeometry();
        QCOMPARE(item.localRect(), QRectF(-50, -25, 100, 50));
        QCOMPARE(item.pos(), QPointF(60, 45));
        QCOMPARE(item.sceneBoundingRect(), QRectF(10, 20, 100, 50));
        QVERIFY(item.transform().isIdentity());
        QCOMPARE(item.transformOriginPoint(), QPointF(0, 0));
        QCOMPARE(item.handlePosition(5), QPointF(50, 25));
    }

    void commitAfterAStretchKeepsTheStretchedPlace()
    {
        auto item = committedRect();
        // Rotated by 90 degrees so the recentring is checked through a transform, not only as a
        // plain shift.
        item->setRotation(90);
        const QPolygonF before = item->mapToScene(QRectF(-50, -25, 200, 50));
        // Handle 4, the right middle, with sx 2 from the left edge: width 100 becomes 200, giving
        // (-50, -25, 200, 50), the rectangle mapped into before.
        item->scaleBy(4, 2, 1, QPointF(-50, 1));
        QCOMPARE(item->stretchOrigin, QPointF(-50, 1));
        item->commitGeometry();
        // Recentred, the 200-wide rectangle runs from -100, and its centre's 50-unit shift goes
        // into pos, so the scene corners agree within 1e-9.
        QCOMPARE(item->localRect(), QRectF(-100, -25, 200, 50));
        QCOMPARE(item->stretchOrigin, QPointF(0, 0));
        const QPolygonF after = item->mapToScene(item->localRect());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(qAbs(after.at(i).x() - before.at(i).x()) < 1e-9);
            QVERIFY(qAbs(after.at(i).y() - before.at(i).y()) < 1e-9);
        }
    }

    // Inside a group the commit leaves the rectangle and pos alone and only takes the current
    // rectangle as initialRect.
    void commitInsideAGroupOnlyRebases()
    {
        QGraphicsScene scene;
        auto *item = new GraphicsRectItem(QRect(10, 20, 100, 50), false);
        auto *group = new GraphicsItemGroup();
        scene.addItem(group);
        group->addToGroup(item);
        item->commitGeometry();
        QCOMPARE(item->localRect(), QRectF(10, 20, 100, 50));
        QCOMPARE(item->pos(), QPointF(0, 0));
        QCOMPARE(item->initialRect, QRectF(10, 20, 100, 50));
    }

    void newItemStretchesFromItsConstructedRectangle()
    {
        // No commit yet: a freshly made item must not collapse on its first
        // stretch.
        GraphicsRectItem item(QRect(1, 1, 1, 1), false);
        // Handle 5, the bottom-right corner, anchored at the top-left (1, 1): 1 × 20 and 1 × 10
        // give (1, 1, 20, 10) rather than a collapsed rectangle.
        item.scaleBy(5, 20, 10, QPointF(1, 1));
        QCOMPARE(item.localRect(), QRectF(1, 1, 20, 10));
    }

    void scaleBy_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QRectF>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QRectF unchanged(-50, -25, 100, 50);
        // (-50, -25) stays fixed while 100 × 2 and 50 × 2 give the new width and height.
        QTest::newRow("corner doubles both ways")
            << 5 << 2.0 << 2.0 << QPointF(-50, -25) << QRectF(-50, -25, 200, 100);
        QTest::newRow("right middle ignores sy")
            << 4 << 2.0 << 3.0 << QPointF(-50, 1) << QRectF(-50, -25, 200, 50);
        QTest::newRow("left middle ignores sy")
            << 8 << 0.5 << 3.0 << QPointF(50, 1) << QRectF(0, -25, 50, 50);
        QTest::newRow("bottom middle ignores sx")
            << 6 << 3.0 << 2.0 << QPointF(1, -25) << QRectF(-50, -25, 100, 100);
        QTest::newRow("top middle ignores sx")
            << 2 << 3.0 << 0.5 << QPointF(1, 25) << QRectF(-50, 0, 100, 25);
        // With sx -1 from the left edge at -50, the right edge goes to -150 and the rectangle is
        // normalised to (-150, -25, 100, 50).
        QTest::newRow("mirror through a side handle")
            << 4 << -1.0 << 1.0 << QPointF(-50, 1) << QRectF(-150, -25, 100, 50);
        QTest::newRow("zero collapses")
            << 5 << 0.0 << 1.0 << QPointF(-50, -25) << QRectF(-50, -25, 0, 50);
        QTest::newRow("infinite sx skipped") << 5 << inf << 2.0 << QPointF(-50, -25) << unchanged;
        QTest::newRow("negative infinite sy skipped")
            << 3 << 2.0 << -inf << QPointF(-50, 25) << unchanged;
        QTest::newRow("NaN skipped") << 1 << nan << nan << QPointF(50, 25) << unchanged;
        // Handle 2 moves only vertically, so the infinite sx is unused, and sy 2 from the bottom
        // edge at 25 gives a top of 25 - 100 = -75.
        QTest::newRow("infinite sx of a top handle is never used")
            << 2 << inf << 2.0 << QPointF(1, 25) << QRectF(-50, -75, 100, 100);
        QTest::newRow("NaN sy of a side handle is never used")
            << 4 << 2.0 << nan << QPointF(-50, 1) << QRectF(-50, -25, 200, 50);
    }
    void scaleBy()
    {
        QFETCH(int, handle);
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(QPointF, anchor);
        QFETCH(QRectF, expected);
        for (bool ellipse : {false, true}) {
            std::unique_ptr<GraphicsRectItem> item =
                ellipse ? std::make_unique<GraphicsEllipseItem>(QRect(10, 20, 100, 50))
                        : committedRect();
            // The ellipse is built uncommitted here; this commit brings both kinds to (-50, -25,
            // 100, 50).
            item->commitGeometry();
            // Scales from the committed geometry, not from the last stretch.
            item->scaleBy(5, 3, 3, QPointF(0, 0));
            item->scaleBy(handle, sx, sy, anchor);
            // The committed rectangle marks a skipped scale, which leaves the first stretch,
            // (-150, -75, 300, 150), in place.
            if (expected == QRectF(-50, -25, 100, 50))
                QCOMPARE(item->localRect(), QRectF(-150, -75, 300, 150)); // left as it was
            else
                QCOMPARE(item->localRect(), expected);
            // The width and height fields follow each stretch, and handle 1 stays on the top-left
            // corner.
            QCOMPARE(item->width, item->localRect().width());
            QCOMPARE(item->height, item->localRect().height());
            QCOMPARE(item->handlePosition(1), item->localRect().topLeft());
        }
    }

    void radiusHandles_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("itemPos");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("ry");
        // The committed rectangle is (-50, -25, 100, 50).
        QTest::newRow("9 above the top edge") << 9 << QPointF(50, -40) << 0.1 << 0.0;
        QTest::newRow("9 on the top edge") << 9 << QPointF(50, -25) << 0.1 << 0.0;
        // ry is the distance below the top edge over the height: (-15 + 25) / 50 = 0.2.
        QTest::newRow("9 a fifth down") << 9 << QPointF(50, -15) << 0.1 << 0.2;
        QTest::newRow("9 below the centre") << 9 << QPointF(50, 20) << 0.1 << 0.5;
        QTest::newRow("10 right of the edge") << 10 << QPointF(70, -25) << 0.0 << 1.0 / 3;
        // rx is the distance left of the right edge over the width: (50 - 40) / 100 = 0.1.
        QTest::newRow("10 a tenth in") << 10 << QPointF(40, -25) << 0.1 << 1.0 / 3;
        QTest::newRow("10 left of the centre") << 10 << QPointF(-30, -25) << 0.5 << 1.0 / 3;
        // The untouched ratios, 0.1 and 1/3, are those of a new rounded rectangle.
        QTest::newRow("11 changes no radius") << 11 << QPointF(0, 0) << 0.1 << 1.0 / 3;
    }
    void radiusHandles()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, itemPos);
        QFETCH(double, rx);
        QFETCH(double, ry);
        auto item = committedRect(true);
        // With no parent item, parent coordinates are also scene coordinates.
        item->moveControlPoint(handle, item->mapToParent(itemPos));
        QVERIFY(qAbs(item->rx - rx) < 1e-6);
        QVERIFY(qAbs(item->ry - ry) < 1e-6);
        QCOMPARE(item->handlePosition(9), QPointF(50, -25 + 50 * item->ry));
        QCOMPARE(item->handlePosition(10), QPointF(50 - 100 * item->rx, -25));
    }

    void cornerRadii()
    {
        auto item = committedRect(true);
        // A radius is ratio × size + 0.5: 0.1 × 100 + 0.5 = 10.5, and 50 / 3 + 0.5 for y.
        QCOMPARE(item->xRadius(), 10.5);
        QCOMPARE(item->yRadius(), 50.0 / 3 + 0.5);
        item->rx = 0;
        item->ry = 0;
        QCOMPARE(item->xRadius(), 0.0);
        QCOMPARE(item->yRadius(), 0.0);
        // Square corners: the corner point itself is inside the hit area.
        QVERIFY(item->shape().contains(QPointF(-49.9, -24.9)));
        item->rx = 0.1;
        item->ry = 1.0 / 3;
        // With radii 10.5 and about 17.2 the rounded outline cuts off the point just inside the
        // corner.
        QVERIFY(!item->shape().contains(QPointF(-49.9, -24.9)));
    }

    void normaliseAngles_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newEnd");
        // An end below the start takes 360 off the start (90, 0 becomes -270, 0); a span over a
        // turn, -50 to 400, is cut to 360 by raising the start to 40; exactly 360 is kept.
        QTest::newRow("in order") << 40 << 400 << 40 << 400;
        QTest::newRow("90 and 0") << 90 << 0 << -270 << 0;
        QTest::newRow("500 and 0 swap") << 500 << 0 << 0 << 140;
        QTest::newRow("more than a turn") << -50 << 400 << 40 << 400;
        QTest::newRow("exactly a turn") << -360 << 0 << -360 << 0;
    }
    void normaliseAngles()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        GraphicsEllipseItem::normaliseAngles(start, end);
        QTEST(start, "newStart");
        QTEST(end, "newEnd");
    }

    void ellipseAngleHandles()
    {
        GraphicsEllipseItem item(QRect(0, 0, 100, 50));
        item.commitGeometry();
        QCOMPARE(item.handles.size(), 10);
        // Index 8 is handle 9: handles are indexed from 0 but numbered from 1.
        QVERIFY(item.handles.at(8)->controlStyle);
        QCOMPARE(item.kindName(), QStringLiteral("ellipse"));
        // Straight up is 90 degrees, straight right 0.
        item.moveControlPoint(9, item.mapToScene(QPointF(0, -10)));
        QCOMPARE(item.startAngle, 90);
        QCOMPARE(item.endAngle, 400);
        // An end of 0 lies below the start of 90, so the pair is normalised to -270 and 0.
        item.moveControlPoint(10, item.mapToScene(QPointF(10, 0)));
        QCOMPARE(item.startAngle, -270);
        QCOMPARE(item.endAngle, 0);
        // Handles sit on the ellipse at their angles.
        const QPointF end = item.handlePosition(10);
        QVERIFY(qAbs(end.x() - 50) < 1e-3 && qAbs(end.y()) < 1e-3);
        const QPointF start = item.handlePosition(9);
        QVERIFY(qAbs(start.x()) < 1e-3 && qAbs(start.y() + 25) < 1e-3);
    }

    void ellipseShapes_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("full") << 40 << 400 << QRectF(-50, -25, 100, 50);
        QTest::newRow("zero span is full") << 30 << 30 << QRectF(-50, -25, 100, 50);
        // Angles grow anticlockwise from three o'clock, so 0 to 90 is the top-right quarter, where
        // y is negative.
        QTest::newRow("quarter from three o'clock") << 0 << 90 << QRectF(0, -25, 50, 25);
        QTest::newRow("three quarters") << -270 << 0 << QRectF(-50, -25, 100, 50);
    }
    void ellipseShapes()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QRectF, bounds);
        GraphicsEllipseItem item(QRect(0, 0, 100, 50));
        item.commitGeometry();
        item.startAngle = start;
        item.endAngle = end;
        const QRectF actual = item.boundingRect();
        QVERIFY2(qAbs(actual.left() - bounds.left()) < 1e-6 &&
                     qAbs(actual.top() - bounds.top()) < 1e-6 &&
                     qAbs(actual.right() - bounds.right()) < 1e-6 &&
                     qAbs(actual.bottom() - bounds.bottom()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(actual.x())
                                .arg(actual.y())
                                .arg(actual.width())
                                .arg(actual.height())));
        // A quarter pie does not cover the opposite quarter.
        QCOMPARE(item.shape().contains(QPointF(-20, 10)), start != 0);
    }

    void paintingDrawsTheCrossAndThePie()
    {
        GraphicsEllipseItem ellipse(QRect(0, 0, 40, 40));
        ellipse.commitGeometry();
        ellipse.startAngle = 0;
        ellipse.endAngle = 90;
        ellipse.brush = QBrush(Qt::red, Qt::Dense7Pattern); // painted solid anyway
        GraphicsRectItem rect(QRect(0, 0, 40, 40), false);
        rect.commitGeometry();
        rect.brush = QBrush(Qt::red);

        // The items are centred on the origin, so translating by 25 puts them in the middle of the
        // image, a 40 × 40 item spanning 5 to 45.
        QImage image(50, 50, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(25, 25);
        QStyleOptionGraphicsItem option;
        ellipse.paint(&painter, &option);
        painter.end();
        // The pie from 0 to 90 fills the top-right quarter: item point (10, -10) is red, (-10, 10)
        // stays white.
        QCOMPARE(image.pixelColor(25 + 10, 25 - 10), QColor(Qt::red));
        QCOMPARE(image.pixelColor(25 - 10, 25 + 10), QColor(Qt::white));

        image.fill(Qt::white);
        painter.begin(&image);
        painter.translate(25, 25);
        rect.paint(&painter, &option);
        painter.end();
        // A blue cross drawn over the fill at the centre; (35, 35) lies away from it.
        QCOMPARE(image.pixelColor(25 + 3, 25), QColor(Qt::blue)); // the cross
        QCOMPARE(image.pixelColor(25 + 10, 25 + 10), QColor(Qt::red));
    }

    void writtenAttributes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The outline and fill come after the kind's own attributes and
        // before the common ones.
        QTest::newRow("rect")
            << "rect"
            << R"(<rect pen="ff000000" pen_width="1" pen_style="0" brush="80102030" brush_style="1" rotate="0" x="60" y="45" z="0" width="100" height="50"/>)";
        QTest::newRow("roundrect")
            << "roundrect"
            << R"(<roundrect rx="0.1" ry="0.333333" pen="ff000000" pen_width="1" pen_style="0" brush="80102030" brush_style="1" rotate="0" x="60" y="45" z="0" width="100" height="50"/>)";
        QTest::newRow("ellipse")
            << "ellipse"
            << R"(<ellipse startAngle="-270" spanAngle="0" pen="ff000000" pen_width="1" pen_style="0" brush="80102030" brush_style="1" rotate="0" x="60" y="45" z="0" width="100" height="50"/>)";
    }
    void writtenAttributes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        std::unique_ptr<GraphicsRectItem> item;
        if (kind == QLatin1String("ellipse")) {
            auto ellipse = std::make_unique<GraphicsEllipseItem>(QRect(10, 20, 100, 50));
            ellipse->startAngle = -270;
            ellipse->endAngle = 0;
            item = std::move(ellipse);
        } else {
            item = std::make_unique<GraphicsRectItem>(QRect(10, 20, 100, 50),
                                                      kind == QLatin1String("roundrect"));
        }
        // The colour is written as alpha then red, green and blue in hex, 80102030; committing
        // puts x and y at the centre 60, 45.
        item->brush = QBrush(QColor(0x10, 0x20, 0x30, 0x80));
        item->commitGeometry();
        QCOMPARE(writeElement(item.get()), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rect") << "rect";
        QTest::newRow("roundrect") << "roundrect";
        QTest::newRow("ellipse") << "ellipse";
    }
    void roundTrip()
    {
        QFETCH(QString, kind);
        std::unique_ptr<GraphicsRectItem> source;
        if (kind == QLatin1String("ellipse")) {
            auto ellipse = std::make_unique<GraphicsEllipseItem>(QRect(3, 4, 120, 30));
            // Reading does not normalise 500 and 0, though dragging a handle would turn them into
            // 0 and 140.
            ellipse->startAngle = 500;
            ellipse->endAngle = 0; // stored as read, not normalised
            source = std::move(ellipse);
        } else {
            source = std::make_unique<GraphicsRectItem>(QRect(3, 4, 120, 30),
                                                        kind == QLatin1String("roundrect"));
            source->rx = 0.25;
        }
        source->commitGeometry();
        // A fractional position checks that x and y survive writing without drift.
        source->setPos(12.5, -7.25);
        source->setRotation(33);
        source->setZValue(2.5);

        std::unique_ptr<QGraphicsItem> read = roundTrip(source.get());
        auto *item = dynamic_cast<GraphicsRectItem *>(read.get());
        QVERIFY(item);
        QCOMPARE(bool(dynamic_cast<GraphicsEllipseItem *>(item)), kind == QLatin1String("ellipse"));
        QCOMPARE(item->rounded, source->rounded);
        QCOMPARE(item->pos(), source->pos()); // no drift on reload
        QCOMPARE(item->rotation(), 33.0);
        QCOMPARE(item->zValue(), 2.5);
        // The 120 × 30 rectangle comes back centred, with initialRect equal to it so the next
        // stretch starts from the loaded shape.
        QCOMPARE(item->localRect(), QRectF(-60, -15, 120, 30));
        QCOMPARE(item->initialRect, item->localRect());
        if (source->rounded) {
            QCOMPARE(item->rx, 0.25);
            // Ratios are written with six significant digits.
            QCOMPARE(item->ry, 0.333333); // six significant digits, not 1/3
            // Ten handles: the eight stretch handles plus radius handles 9 and 10.
            QCOMPARE(item->handles.size(), 10);
        }
        if (auto *ellipse = dynamic_cast<GraphicsEllipseItem *>(item)) {
            QCOMPARE(ellipse->startAngle, 500);
            QCOMPARE(ellipse->endAngle, 0);
        }
        // Saving again gives the same text: reloading is stable.
        QCOMPARE(writeElement(item), writeElement(source.get()));
    }

    void readingIsForgiving()
    {
        // A malformed y, an unknown child with a nested rect, and missing attributes; the reader
        // must skip what it does not know and end on the roundrect's end element.
        const QString document = QStringLiteral(
            "<canvas>"
            "<roundrect x=\"5\" y=\"abc\"><unknown a=\"1\"><rect/></unknown></roundrect>"
            "<ellipse startAngle=\"7\"/>"
            "</canvas>");
        QXmlStreamReader xml(document);
        QVERIFY(xml.readNextStartElement());
        QVERIFY(xml.readNextStartElement());
        std::unique_ptr<QGraphicsItem> first = readElement(xml);
        auto *rect = dynamic_cast<GraphicsRectItem *>(first.get());
        QVERIFY(rect);
        QVERIFY(xml.isEndElement() && xml.name() == QLatin1String("roundrect"));
        // The unreadable y and the absent rx, ry and width all read as 0, not as the defaults of a
        // new item.
        QCOMPARE(rect->pos(), QPointF(5, 0));
        QCOMPARE(rect->rx, 0.0);
        QCOMPARE(rect->ry, 0.0);
        QCOMPARE(rect->width, 0.0);
        QCOMPARE(rect->localRect(), QRectF(0, 0, 0, 0));

        QVERIFY(xml.readNextStartElement());
        // The nested rect went with its unknown parent, so the ellipse comes next; its missing end
        // angle reads as 0.
        std::unique_ptr<QGraphicsItem> second = readElement(xml);
        auto *ellipse = dynamic_cast<GraphicsEllipseItem *>(second.get());
        QVERIFY(ellipse);
        QCOMPARE(ellipse->startAngle, 7);
        QCOMPARE(ellipse->endAngle, 0);
        QVERIFY(!xml.readNextStartElement());
        QVERIFY(!xml.hasError());
    }

    void nonFiniteNumbersReadAsZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("nan") << "nan";
        QTest::newRow("inf") << "inf";
        QTest::newRow("-inf") << "-inf";
        // 1e400 overflows a double to infinity and must read as 0 like the others.
        QTest::newRow("overflow") << "1e400";
    }
    void nonFiniteNumbersReadAsZero()
    {
        QFETCH(QString, text);
        QString element = QStringLiteral("<roundrect rx=\"%1\" ry=\"%1\" rotate=\"%1\" x=\"%1\" "
                                         "y=\"%1\" z=\"%1\" width=\"%1\" height=\"%1\"/>");
        QXmlStreamReader xml(element.arg(text));
        QVERIFY(xml.readNextStartElement());
        std::unique_ptr<QGraphicsItem> read = readElement(xml);
        auto *item = dynamic_cast<GraphicsRectItem *>(read.get());
        QVERIFY(item);
        QCOMPARE(item->rx, 0.0);
        QCOMPARE(item->ry, 0.0);
        QCOMPARE(item->rotation(), 0.0);
        QCOMPARE(item->zValue(), 0.0);
        QCOMPARE(item->pos(), QPointF(0, 0));
        QCOMPARE(item->localRect(), QRectF(0, 0, 0, 0));
    }

    void roundrectReadIntoAPlainRectangleGainsItsHandles()
    {
        // A plain rectangle that reads a roundrect element becomes rounded and gains the radius
        // handles, numbered up to 10.
        QXmlStreamReader xml(QStringLiteral("<roundrect rx=\"0.2\" ry=\"0.3\" width=\"10\"/>"));
        QVERIFY(xml.readNextStartElement());
        GraphicsRectItem item(QRect(0, 0, 1, 1), false);
        QVERIFY(item.readXml(&xml));
        QVERIFY(item.rounded);
        QCOMPARE(item.handles.size(), 10);
        QCOMPARE(item.handles.at(9)->number, 10);
    }
};

MARQUETTA_TEST_MAIN(TestRectItems)
#include "tst_rectitems.moc"
