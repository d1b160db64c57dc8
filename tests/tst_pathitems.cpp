#include "support/itemxmltesting.h"
#include "support/testmain.h"

#include "items/graphicsbezier.h"
#include "items/graphicslineitem.h"
#include "items/graphicspolygonitem.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <limits>
#include <memory>

using ItemXmlTesting::writeElement;

namespace
{

QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

std::unique_ptr<GraphicsPolygonItem> makePath(const QString &kind)
{
    if (kind == QLatin1String("bezier"))
        return std::make_unique<GraphicsBezier>(true);
    if (kind == QLatin1String("polyline"))
        return std::make_unique<GraphicsBezier>(false);
    if (kind == QLatin1String("line"))
        return std::make_unique<GraphicsLineItem>();
    return std::make_unique<GraphicsPolygonItem>();
}

// Builds an item the way the drawing tool does: placed at the first vertex,
// one appendPoint per vertex, the newest vertex dragged into place, then
// finishPoints.
std::unique_ptr<GraphicsPolygonItem> drawPath(const QString &kind, const QPolygonF &scenePoints)
{
    auto item = makePath(kind);
    item->setPos(scenePoints.value(0));
    for (const QPointF &p : scenePoints) {
        item->appendPoint(p);
        item->moveControlPoint(item->handleCount(), p);
    }
    item->finishPoints(scenePoints.value(scenePoints.size() - 1));
    return item;
}

bool samePoint(const QPointF &a, const QPointF &b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

QList<int> handleNumbers(const GraphicsPolygonItem &item)
{
    QList<int> numbers;
    for (const SizeHandleRect *h : item.handles)
        numbers << h->number;
    return numbers;
}

// Positions the reader on the first item element inside "canvas".
void openFirstItem(QXmlStreamReader &reader)
{
    reader.readNextStartElement(); // canvas
    reader.readNextStartElement(); // the item
}

QImage paintToImage(QGraphicsItem &item, bool selected)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    if (selected)
        option.state |= QStyle::State_Selected;
    item.paint(&painter, &option, nullptr);
    return image;
}

} // namespace

class TestPathItems : public QObject
{
    Q_OBJECT

private slots:
    void bezierSegments_data()
    {
        QTest::addColumn<bool>("curved");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<int>("cubics");
        QTest::addColumn<int>("lines");

        QTest::newRow("bezier, 3 vertices: two lines") << true << 3 << 0 << 2;
        QTest::newRow("bezier, 4 vertices: one cubic") << true << 4 << 1 << 0;
        QTest::newRow("bezier, 5 vertices: cubic and line") << true << 5 << 1 << 1;
        QTest::newRow("bezier, 7 vertices: two cubics") << true << 7 << 2 << 0;
        QTest::newRow("bezier, 1 vertex: nothing") << true << 1 << 0 << 0;
        QTest::newRow("polyline, 5 vertices: four lines") << false << 5 << 0 << 4;
    }

    void bezierSegments()
    {
        QFETCH(bool, curved);
        QFETCH(int, vertices);
        QFETCH(int, cubics);
        QFETCH(int, lines);

        QPolygonF points;
        for (int i = 0; i < vertices; ++i)
            points << QPointF(10 * i, (i % 2) * 20);
        const QPainterPath path = GraphicsBezier::pathThrough(points, curved);

        int curveCount = 0;
        int lineCount = 0;
        for (int i = 0; i < path.elementCount(); ++i) {
            curveCount += path.elementAt(i).type == QPainterPath::CurveToElement;
            lineCount += path.elementAt(i).type == QPainterPath::LineToElement;
        }
        QCOMPARE(curveCount, cubics);
        QCOMPARE(lineCount, lines);
        QCOMPARE(path.currentPosition(), points.last());
    }

    void pathWithoutVerticesIsEmpty()
    {
        QVERIFY(GraphicsBezier::pathThrough(QPolygonF(), true).isEmpty());
        GraphicsBezier empty(false);
        QVERIFY(empty.shape().isEmpty());
        QVERIFY(empty.boundingRect().isEmpty());
    }

    void finishPoints_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPolygonF>("drawn");
        QTest::addColumn<int>("kept");

        const QPolygonF spareRight = poly({{0, 0}, {10, 0}, {11, 0}});
        const QPolygonF spareSame = poly({{0, 0}, {10, 0}, {10, 0}});
        const QPolygonF twoRight = poly({{0, 0}, {10, 0}, {12, 0}});
        const QPolygonF rightAndDown = poly({{0, 0}, {10, 0}, {11, 1}});
        const QPolygonF twoVertices = poly({{0, 0}, {1, 0}});
        QTest::newRow("polyline, one unit right: dropped") << "polyline" << spareRight << 2;
        QTest::newRow("polygon, same point: dropped") << "polygon" << spareSame << 2;
        QTest::newRow("bezier, two units right: kept") << "bezier" << twoRight << 3;
        QTest::newRow("polygon, right and down: kept") << "polygon" << rightAndDown << 3;
        QTest::newRow("two vertices: kept") << "polyline" << twoVertices << 2;
        QTest::newRow("line, two vertices: kept") << "line" << twoVertices << 2;
    }

    void finishPoints()
    {
        QFETCH(QString, kind);
        QFETCH(QPolygonF, drawn);
        QFETCH(int, kept);

        auto item = drawPath(kind, drawn);
        QCOMPARE(item->points.size(), kept);
        QCOMPARE(item->initialPoints, item->points);
        // The handle of the last vertex goes with it; handleCount names the
        // last vertex handle either way.
        QCOMPARE(item->handleCount(), 8 + kept);
        QCOMPARE(handleNumbers(*item).last(), 8 + kept);
        for (int i = 0; i < kept; ++i)
            QCOMPARE(item->points.at(i), drawn.at(i) - drawn.at(0));
    }

    void vertexHandlesAreNumberedAndStyled_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<bool>("firstVertexRound");

        QTest::newRow("polygon") << "polygon" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                                 << true;
        QTest::newRow("line") << "line" << QList<int>{9, 10, 11} << false;
    }

    void vertexHandlesAreNumberedAndStyled()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(bool, firstVertexRound);

        auto item = drawPath(kind, poly({{0, 0}, {40, 0}, {40, 30}}));
        QCOMPARE(handleNumbers(*item), numbers);
        const int firstVertexEntry = numbers.indexOf(9);
        QCOMPARE(item->handles.at(firstVertexEntry)->controlStyle, firstVertexRound);
        QVERIFY(item->handles.last()->controlStyle);
        // appendPoint shows the new handle at once: the item is being drawn.
        QVERIFY(item->handles.last()->isVisible());
    }

    void commitGeometryRecentresWithoutJump_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("recentred");

        QTest::newRow("polygon") << "polygon" << 0.0 << true;
        QTest::newRow("polygon, rotated") << "polygon" << 30.0 << true;
        QTest::newRow("bezier, rotated") << "bezier" << -75.0 << true;
        QTest::newRow("polyline") << "polyline" << 0.0 << true;
        QTest::newRow("line") << "line" << 30.0 << false;
    }

    void commitGeometryRecentresWithoutJump()
    {
        QFETCH(QString, kind);
        QFETCH(double, rotation);
        QFETCH(bool, recentred);

        auto item = makePath(kind);
        item->setPos(100, 50);
        item->setRotation(rotation);
        for (const QPointF &p : poly({{110, 60}, {180, 70}, {150, 140}, {120, 130}}))
            item->appendPoint(p);
        item->finishPoints(QPointF());

        const QPolygonF sceneBefore = item->mapToScene(item->points);
        const QPolygonF pointsBefore = item->points;
        const QPointF posBefore = item->pos();
        item->commitGeometry();

        const QPolygonF sceneAfter = item->mapToScene(item->points);
        for (int i = 0; i < sceneBefore.size(); ++i)
            QVERIFY2(samePoint(sceneBefore.at(i), sceneAfter.at(i)),
                     qPrintable(QString::number(i)));
        QCOMPARE(item->initialPoints, item->points);
        if (recentred) {
            QVERIFY(samePoint(item->boundingRect().center(), item->transformOriginPoint()));
            QVERIFY(item->pos() != posBefore);
            QCOMPARE(item->localRect(), item->points.boundingRect());
            QCOMPARE(item->width, item->points.boundingRect().width());
            // The size handles follow the new geometry.
            QCOMPARE(item->handlePosition(5), item->boundingRect().bottomRight());
            for (int i = 0; i < item->points.size(); ++i)
                QCOMPARE(item->handlePosition(9 + i), item->points.at(i));
        } else {
            QCOMPARE(item->points, pointsBefore);
            QCOMPARE(item->pos(), posBefore);
        }
    }

    void commitGeometryInsideAParentOnlyRecordsTheBase()
    {
        GraphicsPolygonItem parent;
        GraphicsPolygonItem child(&parent);
        child.appendPoint(QPointF(10, 10));
        child.appendPoint(QPointF(50, 10));
        child.appendPoint(QPointF(50, 40));
        const QPolygonF before = child.points;
        child.commitGeometry();
        QCOMPARE(child.points, before);
        QCOMPARE(child.pos(), QPointF(0, 0));
        QCOMPARE(child.initialPoints, before);
    }

    void moveControlPointMovesOneVertex_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("movedVertex");

        QTest::newRow("polygon, vertex 0") << "polygon" << 9 << 0;
        QTest::newRow("bezier, vertex 2") << "bezier" << 11 << 2;
        QTest::newRow("line, vertex 1") << "line" << 10 << 1;
        QTest::newRow("size handle ignored") << "polygon" << 5 << -1;
        QTest::newRow("no such vertex ignored") << "polygon" << 40 << -1;
    }

    void moveControlPointMovesOneVertex()
    {
        QFETCH(QString, kind);
        QFETCH(int, handle);
        QFETCH(int, movedVertex);

        auto item = drawPath(kind, poly({{0, 0}, {40, 0}, {40, 30}}));
        item->setPos(10, 10);
        QPolygonF expected = item->points;
        const QPointF target(-20, 70); // scene
        if (movedVertex >= 0)
            expected[movedVertex] = target - QPointF(10, 10);

        item->moveControlPoint(handle, target);

        QCOMPARE(item->points, expected);
        if (movedVertex < 0)
            return;
        QCOMPARE(item->initialPoints, expected);
        QCOMPARE(item->localRect(), expected.boundingRect());
        QCOMPARE(item->width, expected.boundingRect().width());
        QCOMPARE(item->height, expected.boundingRect().height());
        QCOMPARE(item->handlePosition(handle), expected.at(movedVertex));
    }

    void scaleByScalesFromTheCommittedVertices_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("handle");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::addColumn<QPolygonF>("expected");

        // Vertices (0,0), (10,0), (10,20) scaled about (0,0).
        QTest::newRow("corner") << "polygon" << 5 << 2.0 << 3.0
                                << poly({{0, 0}, {20, 0}, {20, 60}});
        QTest::newRow("top middle: vertical only")
            << "bezier" << 2 << 2.0 << 3.0 << poly({{0, 0}, {10, 0}, {10, 60}});
        QTest::newRow("right middle: horizontal only")
            << "line" << 4 << 2.0 << 3.0 << poly({{0, 0}, {20, 0}, {20, 20}});
        QTest::newRow("mirror") << "polyline" << 5 << -1.0 << 1.0
                                << poly({{0, 0}, {-10, 0}, {-10, 20}});
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QPolygonF unchanged = poly({{0, 0}, {10, 0}, {10, 20}});
        QTest::newRow("infinite factor skipped") << "polygon" << 5 << inf << 1.0 << unchanged;
        QTest::newRow("NaN factor skipped") << "line" << 5 << 1.0 << nan << unchanged;
    }

    void scaleByScalesFromTheCommittedVertices()
    {
        QFETCH(QString, kind);
        QFETCH(int, handle);
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(QPolygonF, expected);

        auto item = makePath(kind);
        item->points = poly({{0, 0}, {10, 0}, {10, 20}});
        item->initialPoints = item->points;
        // Called twice, as on every mouse move: each call starts from
        // initialPoints, so the factors do not accumulate.
        item->scaleBy(handle, sx, sy, QPointF(0, 0));
        item->scaleBy(handle, sx, sy, QPointF(0, 0));

        for (int i = 0; i < expected.size(); ++i)
            QVERIFY(samePoint(item->points.at(i), expected.at(i)));
        if (expected != item->initialPoints) {
            QCOMPARE(item->width, expected.boundingRect().width());
            QCOMPARE(item->height, expected.boundingRect().height());
        }
    }

    void widthPropertyDoesNotResizeAPolygon()
    {
        auto item = drawPath("polygon", poly({{0, 0}, {40, 0}, {40, 30}}));
        item->commitGeometry();
        const QPolygonF before = item->points;
        QVERIFY(item->setProperty("width", 500.0));
        QCOMPARE(item->points, before);
        QCOMPARE(item->property("width").toDouble(), 40.0);
    }

    void lineOppositeHandlesAreItsVertices_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("expected");

        for (int h : {1, 2, 3, 4, 8})
            QTest::addRow("handle %d", h) << h << QPointF(40, 30);
        for (int h : {5, 6, 7})
            QTest::addRow("handle %d", h) << h << QPointF(0, 0);
        QTest::newRow("vertex handle") << 9 << QPointF(0, 0);
    }

    void lineOppositeHandlesAreItsVertices()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, expected);

        GraphicsLineItem line;
        line.setPos(5, 5);
        line.appendPoint(QPointF(5, 5));
        line.appendPoint(QPointF(45, 35));
        line.placeHandles();
        QCOMPARE(line.oppositeHandlePos(handle), expected);
    }

    void lineWithoutVerticesHasNoOppositeHandle()
    {
        GraphicsLineItem line;
        QCOMPARE(line.oppositeHandlePos(1), QPointF(0, 0));
        QCOMPARE(line.oppositeHandlePos(5), QPointF(0, 0));
    }

    void lineDrawsAndHitsOnlyItsFirstSegment()
    {
        GraphicsLineItem line;
        line.points = poly({{10, 10}, {90, 10}, {90, 90}});
        QVERIFY(line.shape().contains(QPointF(50, 10)));
        QVERIFY(!line.shape().contains(QPointF(90, 50)));
        QVERIFY(line.boundingRect().height() < 5);

        // Selected, a line still draws no frame.
        const QImage image = paintToImage(line, true);
        QCOMPARE(image.pixelColor(50, 10), QColor(Qt::black));
        QCOMPARE(image.pixelColor(90, 50), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
    }

    void selectedBezierShowsItsControlPolygon()
    {
        GraphicsBezier curve(true);
        curve.points = poly({{10, 10}, {10, 90}, {90, 90}, {90, 10}});
        // A point on the first control leg, which the curve itself never touches.
        const QPoint onControlLeg(10, 50);
        QCOMPARE(paintToImage(curve, false).pixelColor(onControlLeg), QColor(Qt::white));
        QCOMPARE(paintToImage(curve, true).pixelColor(onControlLeg), QColor(Qt::lightGray));
    }

    void polygonIsFilledWithAHorizontalGradient()
    {
        GraphicsPolygonItem polygon;
        polygon.brush = QBrush(QColor(0, 0, 200));
        polygon.points = poly({{0, 0}, {99, 0}, {99, 99}, {0, 99}});
        const QImage image = paintToImage(polygon, false);
        const QColor edge = image.pixelColor(3, 50);
        const QColor middle = image.pixelColor(50, 50);
        QVERIFY(middle.lightness() > edge.lightness());
        QCOMPARE(image.pixelColor(50, 10), middle);
    }

    void cloneCopiesVerticesAndSitsAbove_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("polygon") << "polygon";
        QTest::newRow("bezier") << "bezier";
        QTest::newRow("polyline") << "polyline";
        QTest::newRow("line") << "line";
    }

    void cloneCopiesVerticesAndSitsAbove()
    {
        QFETCH(QString, kind);

        auto source = drawPath(kind, poly({{20, 20}, {80, 25}, {60, 90}, {30, 70}}));
        source->commitGeometry();
        source->setZValue(2);
        source->setRotation(15);
        source->brush = QBrush(QColor(8, 16, 24));
        source->pen = QPen(Qt::red, 3);

        std::unique_ptr<QGraphicsItem> cloned(source->cloneItem());
        auto *copy = dynamic_cast<GraphicsPolygonItem *>(cloned.get());
        QVERIFY(copy);
        QCOMPARE(copy->kindName(), source->kindName());
        QCOMPARE(copy->zValue(), 2.1);
        QCOMPARE(copy->rotation(), 15.0);
        QCOMPARE(copy->brush, source->brush);
        QCOMPARE(copy->pen, source->pen);
        QCOMPARE(handleNumbers(*copy), handleNumbers(*source));
        QCOMPARE(copy->initialPoints, copy->points);
        const QPolygonF sourceScene = source->mapToScene(source->points);
        const QPolygonF copyScene = copy->mapToScene(copy->points);
        for (int i = 0; i < sourceScene.size(); ++i)
            QVERIFY(samePoint(copyScene.at(i), sourceScene.at(i)));
        for (int i = 0; i < copy->points.size(); ++i)
            QCOMPARE(copy->handlePosition(9 + i), copy->points.at(i));
        if (auto *curve = dynamic_cast<GraphicsBezier *>(copy))
            QCOMPARE(curve->curved, kind == QLatin1String("bezier"));
        if (kind == QLatin1String("line"))
            QVERIFY(!copy->handles.first()->controlStyle);
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("element");
        QTest::newRow("polygon") << "polygon"
                                 << "polygon";
        QTest::newRow("bezier") << "bezier"
                                << "bezier";
        QTest::newRow("polyline") << "polyline"
                                  << "polyline";
        QTest::newRow("line") << "line"
                              << "line";
    }

    void xmlRoundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(QString, element);

        auto source = drawPath(kind, poly({{20, 20}, {80, 25.5}, {60, 90}}));
        source->commitGeometry();
        source->setZValue(3);
        source->setRotation(45);
        const QByteArray bytes = writeElement(*source);

        QXmlStreamReader reader(bytes);
        openFirstItem(reader);
        QCOMPARE(reader.name().toString(), element);
        // The reader makes the item from the element name alone.
        auto read = makePath(kind == QLatin1String("polyline") ? "bezier" : kind);
        QVERIFY(read->readXml(&reader));
        QVERIFY(!reader.hasError());
        QVERIFY(reader.isEndElement() && reader.name() == element);

        QCOMPARE(read->kindName(), source->kindName());
        QCOMPARE(read->zValue(), 3.0);
        QCOMPARE(read->rotation(), 45.0);
        QCOMPARE(read->points.size(), 3);
        QCOMPARE(handleNumbers(*read), handleNumbers(*source));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(samePoint(read->mapToScene(read->points.at(i)),
                              source->mapToScene(source->points.at(i)), 1e-3));
            QVERIFY(!read->handles.at(read->handles.size() - 3 + i)->isVisible());
            QCOMPARE(read->handlePosition(9 + i), read->points.at(i));
        }
        QCOMPARE(read->initialPoints, read->points);
        if (auto *curve = dynamic_cast<GraphicsBezier *>(read.get()))
            QCOMPARE(curve->curved, element == QLatin1String("bezier"));
    }

    void xmlReadSkipsForeignChildren()
    {
        const QByteArray bytes = "<canvas><polyline x=\"10\" y=\"10\">"
                                 "<point x=\"0\" y=\"0\"/><note><point x=\"5\" y=\"5\"/></note>"
                                 "<point x=\"30\" y=\"0\"/></polyline><rect/></canvas>";
        QXmlStreamReader reader(bytes);
        openFirstItem(reader);
        GraphicsBezier curve(true);
        QVERIFY(curve.readXml(&reader));
        QVERIFY(!curve.curved);
        QCOMPARE(curve.points.size(), 2);
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name().toString(), QStringLiteral("rect"));
    }

    // Clicks in a real view: the default press handling selects what the
    // item's shape contains, so this checks the hit areas as users meet them.
    void clickSelectsOnlyWhereTheShapeIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<bool>("selected");

        // Vertices (20,20), (180,20), (180,180), (20,180); a line uses only
        // the first two.
        QTest::newRow("polygon, inside") << "polygon" << QPoint(100, 100) << true;
        QTest::newRow("polyline, on a segment") << "polyline" << QPoint(180, 100) << true;
        QTest::newRow("polyline, beside its path") << "polyline" << QPoint(100, 195) << false;
        QTest::newRow("line, on its segment") << "line" << QPoint(100, 20) << true;
        QTest::newRow("line, on a later segment") << "line" << QPoint(180, 100) << false;
    }

    void clickSelectsOnlyWhereTheShapeIs()
    {
        QFETCH(QString, kind);
        QFETCH(QPoint, click);
        QFETCH(bool, selected);

        QGraphicsScene scene(0, 0, 200, 200);
        QGraphicsView view(&scene);
        view.setFixedSize(240, 240);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto item = drawPath(kind, poly({{20, 20}, {180, 20}, {180, 180}, {20, 180}}));
        item->pen = QPen(Qt::black, 4);
        scene.addItem(item.get());
        item->commitGeometry();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        item->setSelected(false);

        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(click));
        QCOMPARE(item->isSelected(), selected);
        // Selected, the vertex handles show and sit on the vertices.
        if (selected) {
            QVERIFY(item->handles.last()->isVisible());
            QCOMPARE(item->handleAt(item->mapToScene(item->points.at(1))), 10);
        }
        scene.removeItem(item.get());
    }

    void lineReadFromFileKeepsItsVerticesWhenScaled()
    {
        const QByteArray bytes = "<canvas><line x=\"10\" y=\"10\" width=\"0\" height=\"0\">"
                                 "<point x=\"0\" y=\"0\"/><point x=\"40\" y=\"0\"/>"
                                 "<point x=\"40\" y=\"40\"/></line></canvas>";
        QXmlStreamReader reader(bytes);
        openFirstItem(reader);
        GraphicsLineItem line;
        QVERIFY(line.readXml(&reader));
        QCOMPARE(line.handles.size(), 3);
        QVERIFY(!line.handles.first()->controlStyle);
        QVERIFY(line.handles.at(1)->controlStyle);

        // Same-size alignment scales a line about its opposite handle.
        line.scaleBy(4, 2, 1, line.oppositeHandlePos(4));
        QCOMPARE(line.points.size(), 3);
        QVERIFY(samePoint(line.points.at(0), QPointF(-40, 0)));
    }
};

MARQUETTA_TEST_MAIN(TestPathItems)
#include "tst_pathitems.moc"
