#include "support/designfixture.h"
#include "support/testmain.h"

#include "file/designlimits.h"
#include "items/barcodeitem.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicstextitem.h"
#include "items/shapeops.h"

#include <QPainter>

// Hostile design files: what costs memory or time to keep is refused with a
// message naming the element; values that would make painting misbehave
// are clamped where they are read.

namespace
{

QByteArray canvas(const QByteArray &items, const QByteArray &prologue = QByteArray())
{
    return prologue + "<canvas width=\"400\" height=\"300\">" + items + "</canvas>";
}

QByteArray repeated(const QByteArray &element, int times)
{
    QByteArray all;
    all.reserve(element.size() * times);
    for (int i = 0; i < times; ++i)
        all += element;
    return all;
}

QGraphicsItem *onlyShape(DrawScene &scene)
{
    const QList<QGraphicsItem *> shapes = DesignFixture::topLevelShapes(scene);
    return shapes.size() == 1 ? shapes.first() : nullptr;
}

} // namespace

class TestDesignLimits : public QObject
{
    Q_OBJECT

private slots:
    void billionLaughsIsRefused();
    void oversizedContentIsRefused_data();
    void oversizedContentIsRefused();
    void extremeValuesAreClampedOnReading();
};

void TestDesignLimits::billionLaughsIsRefused()
{
    QByteArray entities = "<!DOCTYPE canvas [<!ENTITY lol \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        entities += QByteArray("<!ENTITY lol") + QByteArray::number(level) + " \"" +
                    repeated("&lol" + (level > 1 ? QByteArray::number(level - 1) : "") + ";", 10) +
                    "\">";
    }
    entities += "]>";
    DrawScene scene;
    QString error;
    QVERIFY(!DesignFixture::read(canvas("<text rx=\"0.1\" value=\"&lol9;\"/>", entities), scene,
                                 &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(DesignFixture::topLevelShapes(scene).isEmpty());
}

void TestDesignLimits::oversizedContentIsRefused_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("shapesKept");
    const QByteArray longText(DesignLimits::maxAttributeLength + 1, 'A');
    const QByteArray rect = "<rect x=\"1\"/>";
    QTest::newRow("barcode contents") << "<oned rx=\"0.1\" value=\"" + longText + "\"/>"
                                      << "oned" << 0;
    QTest::newRow("text after an item") << rect + "<text rx=\"0.1\" value=\"" + longText + "\"/>"
                                        << "text" << 1;
    QTest::newRow("picture path") << "<img filepath=\"" + longText + "\"/>"
                                  << "img" << 0;
    QTest::newRow("font") << "<text font=\"" + longText + "\"/>"
                          << "text" << 0;
    QTest::newRow("composite part") << "<jp primary=\"" + longText + "\"/>"
                                    << "jp" << 0;
    QTest::newRow("group attribute") << "<group brush=\"" + longText + "\">" + rect + "</group>"
                                     << "group" << 0;
    QTest::newRow("vertices") << "<polygon>" +
                                     repeated("<point x=\"1\" y=\"2\"/>",
                                              DesignLimits::maxVertices + 1) +
                                     "</polygon>"
                              << "polygon" << 0;
    QTest::newRow("items") << repeated(rect, DesignLimits::maxItems + 1) << "rect"
                           << DesignLimits::maxItems;
}

void TestDesignLimits::oversizedContentIsRefused()
{
    QFETCH(QByteArray, items);
    QFETCH(QString, element);
    QFETCH(int, shapesKept);
    DrawScene scene;
    QString error;
    QVERIFY(!DesignFixture::read(canvas(items), scene, &error));
    QVERIFY2(error.contains(QLatin1Char('"') + element + QLatin1Char('"')), qPrintable(error));
    // What came before the refused element stays, as after any broken file;
    // nothing of the element itself does.
    QCOMPARE(DesignFixture::topLevelShapes(scene).size(), shapesKept);
}

void TestDesignLimits::extremeValuesAreClampedOnReading()
{
    using DesignLimits::maxMagnitude;
    DrawScene scene;
    QVERIFY(DesignFixture::read("<canvas width=\"99999999\" height=\"-5\"/>", scene));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, DesignLimits::maxCanvasSide, 0));

    DrawScene rects;
    QVERIFY(DesignFixture::read(
        canvas(
            "<roundrect rx=\"1e300\" ry=\"-4\" pen_width=\"1e9\" pen_style=\"99\" "
            "brush_style=\"-3\" "
            "rotate=\"1e308\" x=\"-1e30\" y=\"1e30\" z=\"1e300\" width=\"1e300\" height=\"5\"/>"),
        rects));
    auto *rect = dynamic_cast<RectLikeItem *>(onlyShape(rects));
    QVERIFY(rect);
    QCOMPARE(rect->pos(), QPointF(-maxMagnitude, maxMagnitude));
    QCOMPARE(rect->width, maxMagnitude);
    QCOMPARE(rect->zValue(), maxMagnitude);
    QCOMPARE(rect->rx, 0.5);
    QCOMPARE(rect->ry, 0.0);
    // The radius handles stay on the item, so the scene around it stays
    // within what painting can address.
    rect->setSelected(true);
    const QRectF around = rect->mapRectToScene(rect->boundingRect() | rect->childrenBoundingRect());
    QVERIFY(QRectF(-4 * maxMagnitude, -4 * maxMagnitude, 8 * maxMagnitude, 8 * maxMagnitude)
                .contains(around));
    QCOMPARE(rect->pen.widthF(), 1000.0);
    QCOMPARE(rect->pen.style(), Qt::DashDotDotLine);
    QCOMPARE(rect->brush.style(), Qt::NoBrush);

    DrawScene texts;
    QVERIFY(DesignFixture::read(canvas("<text rx=\"0.1\" font=\"F,2147483647\"/>"
                                       "<text rx=\"0.1\" z=\"1\" font_px=\"99999999\"/>"),
                                texts));
    const QList<QGraphicsItem *> textItems = DesignFixture::topLevelShapes(texts);
    QCOMPARE(textItems.size(), 2);
    QCOMPARE(dynamic_cast<GraphicsTextItem *>(textItems.at(1))->font.pointSize(),
             DesignLimits::maxFontPoints);
    QCOMPARE(dynamic_cast<GraphicsTextItem *>(textItems.at(0))->font.pixelSize(), 5000);

    DrawScene arcs;
    QVERIFY(DesignFixture::read(
        canvas("<ellipse startAngle=\"-2147483648\" spanAngle=\"2147483647\"/>"), arcs));
    auto *ellipse = dynamic_cast<GraphicsEllipseItem *>(onlyShape(arcs));
    QVERIFY(ellipse);
    QCOMPARE(ellipse->startAngle, -DesignLimits::maxArcAngle);
    QCOMPARE(ellipse->endAngle, DesignLimits::maxArcAngle);
    QCOMPARE(ellipse->arcSpan(), 360);

    DrawScene barcodes;
    QVERIFY(DesignFixture::read(
        canvas("<oned rx=\"0.1\" value=\"1\" scale=\"1e9\" bwr=\"-5\" dot_size=\"0\" "
               "border_width=\"2147483647\" whitespace=\"-1\" option2=\"99999\" "
               "input_mode=\"7\" width=\"100\" height=\"50\"/>"),
        barcodes));
    auto *barcode = dynamic_cast<BarcodeItem *>(onlyShape(barcodes));
    QVERIFY(barcode);
    QCOMPARE(barcode->scale, 100.0f);
    QCOMPARE(barcode->bwr, 0.0f);
    QCOMPARE(barcode->dotSize, 0.01f);
    QCOMPARE(barcode->borderWidth, 100);
    QCOMPARE(barcode->whitespace, 0);
    QCOMPARE(barcode->option2, 1000);
    QCOMPARE(barcode->inputMode, 2);
    // And the clamped values paint.
    QImage image(80, 60, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (DrawScene *s : {&rects, &texts, &arcs, &barcodes})
        s->render(&painter, QRectF(image.rect()), s->itemsBoundingRect());
}

MARQUETTA_TEST_MAIN(TestDesignLimits)
#include "tst_designlimits.moc"
