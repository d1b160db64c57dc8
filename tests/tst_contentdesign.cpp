/*
 * Builds scenes holding each path kind, each content kind, and a line grouped with a barcode. Each
 * scene is written to a design, read into a fresh DrawScene through DesignFixture, and the read
 * items are compared with the originals. Helpers add path items point by point, or content items
 * from a rectangle, and then commit their geometry. Read items are found again by the distinct z
 * value each original was given, so the checks do not depend on the order in which the reader
 * creates items. Polygons are compared by their scene-mapped vertices, within a thousandth of a
 * unit.
 */
#include "support/testmain.h"

#include "support/designfixture.h"

#include "canvas/drawscene.h"
#include "items/graphicsbezier.h"
#include "items/graphicsimgitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsjpitem.h"
#include "items/graphicslineitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"

#include <memory>

using namespace DesignFixture;

namespace
{

// The item joins the scene before any point goes in, and its position is the first given point.
// Every point, the first included, is then appended. finishPoints gets a default QPointF and
// commitGeometry runs last; every path kind in these tests is built in this order.
template <typename T> T *addPath(DrawScene &scene, T *item, const QVector<QPointF> &scenePoints)
{
    scene.addItem(item);
    item->setPos(scenePoints.first());
    for (const QPointF &p : scenePoints)
        item->appendPoint(p);
    item->finishPoints(QPointF());
    item->commitGeometry();
    return item;
}

// Passes true as the constructor's second argument and stores shapeKind before the item joins the
// scene. Callers set the position and z value afterwards.
template <typename T> T *addContent(DrawScene &scene, const QRect &rect, int shapeKind)
{
    auto *item = new T(rect, true);
    item->shapeKind = shapeKind;
    scene.addItem(item);
    item->commitGeometry();
    return item;
}

// The top-level item of a read scene with the given z value.
template <typename T> T *itemAtZ(QGraphicsScene &scene, double z)
{
    // Only the first top-level shape with a matching z counts, so each item in a test needs its
    // own z. The result is null both when no shape has that z and when the matching one is not a
    // T.
    for (QGraphicsItem *item : topLevelShapes(scene)) {
        if (qFuzzyCompare(item->zValue(), z))
            return dynamic_cast<T *>(item);
    }
    return nullptr;
}

QPolygonF scenePoints(const GraphicsPolygonItem &item)
{
    // Maps the local point list through the item's transform, so position and rotation both take
    // part in the comparison.
    return item.mapToScene(item.points);
}

bool samePolygon(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // Vertices are paired by index. For example, (100, 100) against (100, 100.002) fails,
        // while (100, 100) against (100, 100.0005) passes.
        if (QLineF(a.at(i), b.at(i)).length() > 1e-3)
            return false;
    }
    return true;
}

} // namespace

// Every content and path kind written into a design and read back into a
// fresh scene through the design reader.
class TestContentDesign : public QObject
{
    Q_OBJECT

private slots:
    void pathKindsRoundTrip()
    {
        DrawScene scene;
        scene.setSceneRect(0, 0, 800, 600);
        auto *polygon =
            addPath(scene, new GraphicsPolygonItem, {{100, 100}, {200, 120}, {150, 220}});
        // The flag true gives the curved form, and false (the polyline below) the straight one;
        // the read checks this through curved.
        auto *bezier = addPath(scene, new GraphicsBezier(true),
                               {{300, 100}, {320, 200}, {400, 200}, {420, 100}, {450, 150}});
        auto *polyline = addPath(scene, new GraphicsBezier(false), {{500, 100}, {600, 150}});
        auto *line = addPath(scene, new GraphicsLineItem, {{100, 400}, {300, 450}, {200, 500}});
        polygon->setZValue(1);
        bezier->setZValue(2);
        polyline->setZValue(3);
        line->setZValue(4);
        // The 30-degree rotation makes the scene-vertex comparison cover the item's transform as
        // well as its points.
        polygon->setRotation(30);

        DrawScene read;
        QVERIFY(DesignFixture::read(write(scene), read));
        // Exactly four top-level shapes means the read neither dropped items nor added extra ones.
        QCOMPARE(topLevelShapes(read).size(), 4);

        auto *polygonRead = itemAtZ<GraphicsPolygonItem>(read, 1);
        auto *bezierRead = itemAtZ<GraphicsBezier>(read, 2);
        auto *polylineRead = itemAtZ<GraphicsBezier>(read, 3);
        auto *lineRead = itemAtZ<GraphicsLineItem>(read, 4);
        QVERIFY(polygonRead && bezierRead && polylineRead && lineRead);
        QCOMPARE(polygonRead->kindName(), polygon->kindName());
        QVERIFY(bezierRead->curved);
        QVERIFY(!polylineRead->curved);
        QVERIFY(samePolygon(scenePoints(*polygonRead), scenePoints(*polygon)));
        QVERIFY(samePolygon(scenePoints(*bezierRead), scenePoints(*bezier)));
        QVERIFY(samePolygon(scenePoints(*polylineRead), scenePoints(*polyline)));
        QVERIFY(samePolygon(scenePoints(*lineRead), scenePoints(*line)));
        // The line was built from three points and must come back with three handles.
        QCOMPARE(lineRead->handles.size(), 3);
    }

    void contentKindsRoundTrip()
    {
        DrawScene scene;
        scene.setSceneRect(0, 0, 800, 600);
        auto *text = addContent<GraphicsTextItem>(scene, QRect(0, 0, 200, 40), 9);
        // Mixes Chinese with characters that markup treats specially, so the text must survive
        // escaping on write and unescaping on read.
        text->value = QStringLiteral("标签 & <label>");
        text->setPos(120, 60);
        text->setZValue(1);
        auto *img = addContent<GraphicsImgItem>(scene, QRect(0, 0, 80, 60), 10);
        img->filepath = QStringLiteral("/pictures/logo.png");
        img->setPos(300, 60);
        img->setZValue(2);
        auto *oned = addContent<GraphicsOnedItem>(scene, QRect(0, 0, 240, 80), 11);
        oned->value = QStringLiteral("ABC-123");
        oned->followSymbol();
        oned->setPos(150, 200);
        oned->setZValue(3);
        auto *twod = addContent<GraphicsTwodItem>(scene, QRect(0, 0, 100, 100), 12);
        twod->Tbrush = QBrush(QColor(0, 0, 128));
        twod->setPos(450, 200);
        twod->setZValue(4);
        auto *jp = addContent<GraphicsJpItem>(scene, QRect(0, 0, 200, 100), 13);
        jp->setPos(600, 400);
        jp->setZValue(5);

        DrawScene read;
        QVERIFY(DesignFixture::read(write(scene), read));
        QCOMPARE(topLevelShapes(read).size(), 5);

        auto *textRead = itemAtZ<GraphicsTextItem>(read, 1);
        auto *imgRead = itemAtZ<GraphicsImgItem>(read, 2);
        auto *onedRead = itemAtZ<GraphicsOnedItem>(read, 3);
        auto *twodRead = itemAtZ<GraphicsTwodItem>(read, 4);
        auto *jpRead = itemAtZ<GraphicsJpItem>(read, 5);
        QVERIFY(textRead && imgRead && onedRead && twodRead && jpRead);
        QCOMPARE(textRead->value, text->value);
        QCOMPARE(imgRead->filepath, img->filepath);
        QCOMPARE(onedRead->value, oned->value);
        QCOMPARE(twodRead->Tbrush.color(), QColor(0, 0, 128));
        // jp's value is never set in this test, so the read copy is checked against a fixed string
        // instead of the original.
        QCOMPARE(jpRead->value, QStringLiteral("6901234560015"));
        // Read and written items alternate, read first, so each step of two compares the
        // shapeKind, position and local rectangle of one pair.
        const QList<AbstractShape *> pairs{textRead, text,     imgRead, img,    onedRead,
                                           oned,     twodRead, twod,    jpRead, jp};
        for (int i = 0; i < pairs.size(); i += 2) {
            QCOMPARE(pairs.at(i)->shapeKind, pairs.at(i + 1)->shapeKind);
            QCOMPARE(pairs.at(i)->pos(), pairs.at(i + 1)->pos());
            QCOMPARE(pairs.at(i)->localRect(), pairs.at(i + 1)->localRect());
        }
    }

    void groupedContentRoundTrip()
    {
        DrawScene scene;
        scene.setSceneRect(0, 0, 800, 600);
        auto *line = addPath(scene, new GraphicsLineItem, {{100, 100}, {200, 100}});
        auto *oned = addContent<GraphicsOnedItem>(scene, QRect(0, 0, 200, 60), 11);
        oned->setPos(150, 200);
        // Taken before createGroup, so the read line is compared with where the line stood in the
        // scene before grouping.
        const QPolygonF lineScene = scenePoints(*line);
        scene.createGroup({line, oned}, true);

        DrawScene read;
        QVERIFY(DesignFixture::read(write(scene), read));
        const QList<QGraphicsItem *> top = topLevelShapes(read);
        QCOMPARE(top.size(), 1);
        auto *group = dynamic_cast<GraphicsItemGroup *>(top.first());
        QVERIFY(group);
        GraphicsLineItem *lineRead = nullptr;
        GraphicsOnedItem *onedRead = nullptr;
        for (QGraphicsItem *child : group->shapeChildren()) {
            // Keeps the first child of each class found; a later child cannot replace a match.
            lineRead = lineRead ? lineRead : dynamic_cast<GraphicsLineItem *>(child);
            onedRead = onedRead ? onedRead : dynamic_cast<GraphicsOnedItem *>(child);
        }
        QVERIFY(lineRead && onedRead);
        QVERIFY(samePolygon(scenePoints(*lineRead), lineScene));
        // The barcode's local centre must map to (150, 200), the position it was given, after
        // grouping, writing and reading.
        QCOMPARE(onedRead->mapToScene(onedRead->localRect().center()), QPointF(150, 200));
    }
};

MARQUETTA_TEST_MAIN(TestContentDesign)
#include "tst_contentdesign.moc"
