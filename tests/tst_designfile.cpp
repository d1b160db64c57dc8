/*
 * Covers reading and writing of the design XML through DesignFixture::read and
 * DesignFixture::write: exact output text, round trips of every item kind with geometry, rotation
 * and z, nested groups, defaults for missing attributes, and tolerance of unknown or malformed
 * input. Scenes come from newScene, sized 800 by 600, and items from addRect, which adds them to
 * the scene and commits their geometry before a test moves, rotates or stacks them. Assertions go
 * through topLevelShapes, which lists the topmost item first, so index order follows stacking. The
 * two text helpers strip what a design from before the optional attributes would lack, so the
 * everyKind text can be compared line by line with what is written back.
 */
#include "support/testmain.h"

#include "support/designfixture.h"

#include "canvas/drawscene.h"
#include "file/itemattributes.h"
#include "items/barcodeitem.h"
#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsimgitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsjpitem.h"
#include "items/graphicslineitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"

#include <QRegularExpression>

#include <memory>

using namespace DesignFixture;

namespace
{

// A barcode element's line without its width and height, which follow the
// symbol.
QString withoutBarcodeSize(QString line)
{
    // Only lines whose first word is <oned, <twod or <jp are changed; any other line comes back as
    // it was.
    const QString element = line.trimmed().section(QLatin1Char(' '), 0, 0);
    if (element == QLatin1String("<oned") || element == QLatin1String("<twod") ||
        element == QLatin1String("<jp"))
        line.remove(QRegularExpression(QStringLiteral(" (width|height)=\"[^\"]*\"")));
    return line;
}

// A written design without the optional item attributes (and a group's
// "z"): what designs held before those existed.
QString withoutOptionalAttributes(const QString &design)
{
    QStringList lines = design.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Text elements have always had their own "brush" and "font".
        const bool text = line.trimmed().startsWith(QLatin1String("<text "));
        for (const ItemAttributes::Attribute &attribute : ItemAttributes::table()) {
            const QString name = QString::fromLatin1(attribute.name);
            if (text && (name == QLatin1String("brush") || name == QLatin1String("font")))
                continue;
            // The leading space and the =" right after the name make each match whole-name only: "
            // pen=" leaves pen_width alone, and " brush=" leaves t_brush and k_brush alone.
            line.remove(QRegularExpression(QStringLiteral(" %1=\"[^\"]*\"").arg(name)));
        }
        // Only group lines lose z; every other element keeps its z, which older designs already
        // wrote.
        if (line.trimmed().startsWith(QLatin1String("<group ")))
            line.remove(QRegularExpression(QStringLiteral(" z=\"[^\"]*\"")));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

namespace
{

// Each test gets its own scene sized 800 by 600, the canvas size exactTextOfSmallDesign expects;
// the unique_ptr deletes the scene, and with it its items, when the test ends.
std::unique_ptr<DrawScene> newScene()
{
    auto scene = std::make_unique<DrawScene>();
    scene->setSceneRect(0, 0, 800, 600);
    return scene;
}

// Creates T from its local rectangle and rounded flag, adds it to the scene, which then owns it,
// and commits its geometry; callers position, rotate or stack the item only afterwards.
template <typename T> T *addRect(DrawScene &scene, const QRect &rect, bool rounded = false)
{
    auto *item = new T(rect, rounded);
    scene.addItem(item);
    item->commitGeometry();
    return item;
}

} // namespace

// Qt Test class; each private slot is one test case with its own scene, and
// contentKindsReadTheirDefaults_data feeds one row per content element to its test.
class TestDesignFile : public QObject
{
    Q_OBJECT

private slots:
    void exactTextOfSmallDesign();
    void rectangleKindsRoundTrip();
    void rotationAndZRoundTrip();
    void equalZKeepsStackingOrder();
    void nestedGroupsRoundTrip();
    void groupRotationIsRead();
    void emptyGroupMakesNoItem();
    void missingAttributesGiveDefaults();
    void unknownElementsAreSkippedAroundRealItems();
    void malformedDesignKeepsItemsBeforeTheError();
    void savingTwiceWritesTheSameText();
    void everyKindRoundTrips();
    void textEncodings();
    void contentKindsReadTheirDefaults_data();
    void contentKindsReadTheirDefaults();
    void unroundedContentItemsReadAsRectangles();
    void pathKindsSkipUnknownChildren();
};

void TestDesignFile::exactTextOfSmallDesign()
{
    auto scene = newScene();
    auto *rounded = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 100, 50), true);
    rounded->setPos(10, 20);
    rounded->ry = 1.0 / 3;
    rounded->rx = 0.1;
    rounded->setZValue(1);
    rounded->brush = QBrush(QColor(0x48, 0x30, 0x38));
    auto *ellipse = addRect<GraphicsEllipseItem>(*scene, QRect(0, 0, 40, 30));
    ellipse->brush = QBrush(QColor(0, 0, 0x80, 0x40));
    ellipse->pen = QPen(QColor(Qt::red), 2.5, Qt::DashLine);
    ellipse->startAngle = -270;
    ellipse->endAngle = 0;
    ellipse->setPos(200.5, 300);
    ellipse->setRotation(45);

    // Exact bytes of the written file. Items come out topmost first, z 1 before z 0. Colours are
    // alpha, then red, green and blue in hex: QColor(0x48, 0x30, 0x38) gives ff483038, and alpha
    // 0x40 gives 40000080. Qt::DashLine is written as its enum value 2, ry of 1/3 is cut to six
    // significant digits, and the ellipse's endAngle goes out as spanAngle.
    QCOMPARE(QString::fromUtf8(write(*scene)),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE Marquetta2022>\n"
                            "<canvas width=\"800\" height=\"600\">\n"
                            "    <roundrect rx=\"0.1\" ry=\"0.333333\" pen=\"ff000000\" "
                            "pen_width=\"1\" pen_style=\"0\" brush=\"ff483038\" "
                            "brush_style=\"1\" rotate=\"0\" x=\"10\" "
                            "y=\"20\" z=\"1\" width=\"100\" height=\"50\"/>\n"
                            "    <ellipse startAngle=\"-270\" spanAngle=\"0\" pen=\"ffff0000\" "
                            "pen_width=\"2.5\" pen_style=\"2\" brush=\"40000080\" "
                            "brush_style=\"1\" rotate=\"45\" "
                            "x=\"200.5\" y=\"300\" z=\"0\" width=\"40\" height=\"30\"/>\n"
                            "</canvas>\n"));
}

void TestDesignFile::rectangleKindsRoundTrip()
{
    auto scene = newScene();
    auto *plain = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 30, 20));
    plain->setPos(5, 6);
    plain->setZValue(3);
    auto *rounded = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 100, 50), true);
    rounded->ry = 1.0 / 3;
    rounded->rx = 0.1;
    rounded->setZValue(2);
    auto *ellipse = addRect<GraphicsEllipseItem>(*scene, QRect(0, 0, 40, 30));
    ellipse->startAngle = -270;
    ellipse->endAngle = 0;
    ellipse->setZValue(1);

    auto loaded = newScene();
    // A 1 by 1 scene rect, so that reading the canvas element must replace it with 800 by 600.
    loaded->setSceneRect(0, 0, 1, 1);
    QVERIFY(read(write(*scene), *loaded));
    QCOMPARE(loaded->sceneRect(), QRectF(0, 0, 800, 600));
    // The distinct z values 3, 2 and 1 fix the order from the top: plain, rounded, ellipse.
    const QList<QGraphicsItem *> shapes = topLevelShapes(*loaded);
    QCOMPARE(shapes.size(), 3);

    auto *plainBack = dynamic_cast<GraphicsRectItem *>(shapes.at(0));
    // The second cast rules out the ellipse, which also converts to GraphicsRectItem, as
    // missingAttributesGiveDefaults shows.
    QVERIFY(plainBack && !dynamic_cast<GraphicsEllipseItem *>(plainBack));
    QVERIFY(!plainBack->rounded);
    QCOMPARE(plainBack->pos(), QPointF(5, 6));
    QCOMPARE(plainBack->width, 30.0);
    QCOMPARE(plainBack->height, 20.0);

    auto *roundedBack = dynamic_cast<GraphicsRectItem *>(shapes.at(1));
    QVERIFY(roundedBack && roundedBack->rounded);
    QCOMPARE(roundedBack->rx, 0.1);
    // Six significant digits in the file, so not exactly a third any more.
    QCOMPARE(roundedBack->ry, 0.333333);
    QVERIFY(roundedBack->ry != 1.0 / 3);

    auto *ellipseBack = dynamic_cast<GraphicsEllipseItem *>(shapes.at(2));
    QVERIFY(ellipseBack);
    QCOMPARE(ellipseBack->startAngle, -270);
    QCOMPARE(ellipseBack->endAngle, 0);
    QCOMPARE(ellipseBack->sceneBoundingRect(), ellipse->sceneBoundingRect());
}

void TestDesignFile::rotationAndZRoundTrip()
{
    auto scene = newScene();
    auto *rect = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 60, 20));
    rect->setPos(100, 80);
    rect->setRotation(-30.25);
    rect->setZValue(-4.5);
    auto loaded = newScene();
    QVERIFY(read(write(*scene), *loaded));
    const QList<QGraphicsItem *> shapes = topLevelShapes(*loaded);
    QCOMPARE(shapes.size(), 1);
    // A fractional rotation and a negative z come back unrounded, and equal scene bounds show the
    // item turns about the same origin after reading.
    QCOMPARE(shapes.at(0)->rotation(), -30.25);
    QCOMPARE(shapes.at(0)->zValue(), -4.5);
    QCOMPARE(shapes.at(0)->sceneBoundingRect(), rect->sceneBoundingRect());
}

void TestDesignFile::equalZKeepsStackingOrder()
{
    auto scene = newScene();
    auto *lower = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 10, 10));
    lower->setPos(1, 0);
    auto *upper = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 10, 10));
    upper->setPos(2, 0);
    // Both have z 0, so Qt stacks the upper rectangle, added later, above the lower one.
    QCOMPARE(topLevelShapes(*scene).first(), upper);

    auto loaded = newScene();
    QVERIFY(read(write(*scene), *loaded));
    // Equal z values are written bottom first, so reading them in file order
    // puts the upper item on top again.
    QCOMPARE(topLevelShapes(*loaded).first()->pos(), QPointF(2, 0));
    // Writing the reloaded scene gives the same text, so the order in the file stays stable across
    // a round trip.
    QCOMPARE(write(*loaded), write(*scene));
}

void TestDesignFile::nestedGroupsRoundTrip()
{
    auto scene = newScene();
    auto *a = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 20, 10));
    a->setPos(50, 50);
    auto *b = addRect<GraphicsEllipseItem>(*scene, QRect(0, 0, 30, 30));
    b->setPos(120, 60);
    auto *c = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 40, 20), true);
    c->setPos(300, 200);
    // inner holds a and b, and outer holds inner and c, so the tree read back must have one inner
    // group and three leaf shapes.
    GraphicsItemGroup *inner = scene->createGroup({a, b}, true);
    GraphicsItemGroup *outer = scene->createGroup({inner, c}, true);
    const QRectF aBounds = a->sceneBoundingRect();
    const QRectF cBounds = c->sceneBoundingRect();

    const QByteArray design = write(*scene);
    QVERIFY(design.contains("<group"));
    auto loaded = newScene();
    QVERIFY(read(design, *loaded));
    const QList<QGraphicsItem *> shapes = topLevelShapes(*loaded);
    QCOMPARE(shapes.size(), 1);
    auto *outerBack = dynamic_cast<GraphicsItemGroup *>(shapes.at(0));
    QVERIFY(outerBack);
    int innerGroups = 0;
    int leaves = 0;
    for (QGraphicsItem *child : outerBack->childItems()) {
        // Children whose type() is QGraphicsRectItem::Type do not count as design shapes here and
        // are skipped at both levels.
        if (child->type() == QGraphicsRectItem::Type)
            continue;
        if (auto *group = dynamic_cast<GraphicsItemGroup *>(child)) {
            ++innerGroups;
            for (QGraphicsItem *grandChild : group->childItems())
                leaves += grandChild->type() != QGraphicsRectItem::Type;
        } else {
            // A leaf directly inside outer can only be c, so its centre must match c's scene
            // centre to within 1e-6.
            ++leaves;
            const QRectF bounds = child->sceneBoundingRect();
            QVERIFY2(qAbs(bounds.center().x() - cBounds.center().x()) < 1e-6 &&
                         qAbs(bounds.center().y() - cBounds.center().y()) < 1e-6,
                     "the grouped rectangle keeps its place on the label");
        }
    }
    QCOMPARE(innerGroups, 1);
    QCOMPARE(leaves, 3);
    // Writing the loaded design gives the same text again.
    QCOMPARE(write(*loaded), write(*scene));
    QVERIFY(aBounds.isValid());
    QVERIFY(outer);
}

void TestDesignFile::groupRotationIsRead()
{
    auto scene = newScene();
    QVERIFY(read("<canvas width=\"800\" height=\"600\"><group x=\"5\" y=\"5\" rotate=\"30\">"
                 "<rect x=\"100\" y=\"100\" width=\"20\" height=\"10\"/>"
                 "<rect x=\"200\" y=\"100\" width=\"20\" height=\"10\"/></group></canvas>",
                 *scene));
    const QList<QGraphicsItem *> shapes = topLevelShapes(*scene);
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.at(0)->rotation(), 30.0);
    // The group turns about the centre of its children.
    QCOMPARE(shapes.at(0)->mapToScene(shapes.at(0)->transformOriginPoint()), QPointF(150, 100));
}

void TestDesignFile::emptyGroupMakesNoItem()
{
    auto scene = newScene();
    // An empty group, even a rotated one, and a group holding only an empty group both read as
    // nothing, while the read still succeeds.
    QVERIFY(read("<canvas width=\"800\" height=\"600\"><group rotate=\"10\"/><group><group/>"
                 "</group></canvas>",
                 *scene));
    QVERIFY(topLevelShapes(*scene).isEmpty());
}

void TestDesignFile::missingAttributesGiveDefaults()
{
    auto scene = newScene();
    // Neither element has attributes, so each value checked below is the reader's default:
    // position, rotation and size of 0, a roundrect that is still rounded with radii 0, and an
    // ellipse with both angles 0.
    QVERIFY(read("<canvas width=\"800\" height=\"600\"><roundrect/><ellipse/></canvas>", *scene));
    const QList<QGraphicsItem *> shapes = topLevelShapes(*scene);
    QCOMPARE(shapes.size(), 2);
    for (QGraphicsItem *item : shapes) {
        auto *rect = dynamic_cast<GraphicsRectItem *>(item);
        // This cast must succeed for both elements, so the ellipse class is also a
        // GraphicsRectItem.
        QVERIFY(rect);
        QCOMPARE(rect->pos(), QPointF(0, 0));
        QCOMPARE(rect->rotation(), 0.0);
        QCOMPARE(rect->width, 0.0);
        QCOMPARE(rect->height, 0.0);
        if (auto *ellipse = dynamic_cast<GraphicsEllipseItem *>(rect)) {
            QCOMPARE(ellipse->startAngle, 0);
            QCOMPARE(ellipse->endAngle, 0);
        } else {
            QVERIFY(rect->rounded);
            QCOMPARE(rect->rx, 0.0);
            QCOMPARE(rect->ry, 0.0);
        }
    }
}

void TestDesignFile::unknownElementsAreSkippedAroundRealItems()
{
    auto scene = newScene();
    // Unknown elements are skipped with their whole subtree, so the rect inside star with x 99
    // never appears; an unknown child inside rect or group is skipped without losing its parent or
    // siblings.
    QVERIFY(read("<canvas width=\"640\" height=\"480\">"
                 "<star x=\"1\"><rect x=\"99\"/></star>"
                 "<rect x=\"1\"><label text=\"x\"/></rect>"
                 "<group><note/><rect x=\"2\"/><ellipse x=\"3\"/></group>"
                 "</canvas>",
                 *scene));
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 640, 480));
    const QList<QGraphicsItem *> shapes = topLevelShapes(*scene);
    // Two top-level shapes: the group, read last, lies on top at equal z, followed by the rect at
    // x 1.
    QCOMPARE(shapes.size(), 2);
    QVERIFY(dynamic_cast<GraphicsItemGroup *>(shapes.at(0)));
    QCOMPARE(shapes.at(1)->pos(), QPointF(1, 0));
}

void TestDesignFile::malformedDesignKeepsItemsBeforeTheError()
{
    auto scene = newScene();
    QString error;
    // The third rect repeats x, which makes the XML ill-formed; read returns false with an error
    // text, the two rects read before that point stay in the scene, and the fourth is never
    // reached.
    QVERIFY(!read("<canvas width=\"800\" height=\"600\"><rect x=\"1\"/><rect x=\"2\"/>"
                  "<rect x=\"3\" x=\"4\"/><rect x=\"5\"/></canvas>",
                  *scene, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(topLevelShapes(*scene).size(), 2);
}

void TestDesignFile::savingTwiceWritesTheSameText()
{
    auto scene = newScene();
    auto *a = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 20, 10));
    auto *b = addRect<GraphicsRectItem>(*scene, QRect(0, 0, 20, 10));
    b->setPos(40, 0);
    addRect<GraphicsEllipseItem>(*scene, QRect(0, 0, 5, 5))->setPos(300, 300);
    GraphicsItemGroup *group = scene->createGroup({a, b}, true);
    group->setRotation(90);
    // A rotated group and a loose ellipse are written twice; equal bytes show that one write does
    // not alter what the next write produces.
    const QByteArray first = write(*scene);
    QCOMPARE(write(*scene), first);
}

// One element of every kind, each as its writer writes it (path vertices
// centred, as after a commit), at distinct z so that the order is kept.
static const char everyKind[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE Marquetta2022>\n"
    "<canvas width=\"640\" height=\"480\">\n"
    "    <rect rotate=\"10\" x=\"1\" y=\"2\" z=\"14\" width=\"30\" height=\"20\"/>\n"
    "    <roundrect rx=\"0.25\" ry=\"0.333333\" rotate=\"0\" x=\"3\" y=\"4\" z=\"13\" "
    "width=\"40\" height=\"20\"/>\n"
    "    <ellipse startAngle=\"-270\" spanAngle=\"0\" rotate=\"0\" x=\"5\" y=\"6\" z=\"12\" "
    "width=\"20\" height=\"20\"/>\n"
    "    <text rx=\"0.1\" ry=\"0.333333\" value=\"价格 &lt;&amp;&gt; &quot;12&quot;\" "
    "brush=\"ff12ab3c\" font=\"Sans,12,1,0,1,0\" rotate=\"0\" x=\"7\" y=\"8\" z=\"11\" "
    "width=\"100\" height=\"30\"/>\n"
    "    <img rx=\"0.1\" ry=\"0.333333\" filepath=\"/tmp/logo.png\" rotate=\"0\" x=\"9\" "
    "y=\"10\" z=\"10\" width=\"50\" height=\"50\"/>\n"
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"ABC-123\" "
    "t_brush=\"ffff0000\" k_brush=\"ffffff00\" rotate=\"90\" x=\"11\" y=\"12\" z=\"9\" "
    "width=\"200\" height=\"80\"/>\n"
    "    <twod rx=\"0.1\" ry=\"0.333333\" barcode_type=\"58\" value=\"二维码\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"13\" y=\"14\" z=\"8\" "
    "width=\"80\" height=\"80\"/>\n"
    "    <jp rx=\"0.1\" ry=\"0.333333\" barcode_type=\"13\" value=\"6901234560015\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"15\" y=\"16\" z=\"7\" "
    "width=\"120\" height=\"80\"/>\n"
    "    <polygon rotate=\"0\" x=\"17\" y=\"18\" z=\"6\" width=\"20\" height=\"10\">\n"
    "        <point x=\"-10\" y=\"-5\"/>\n"
    "        <point x=\"10\" y=\"-5\"/>\n"
    "        <point x=\"10\" y=\"5\"/>\n"
    "        <point x=\"-10\" y=\"5\"/>\n"
    "    </polygon>\n"
    "    <bezier rotate=\"0\" x=\"19\" y=\"20\" z=\"5\" width=\"30\" height=\"10\">\n"
    "        <point x=\"-15\" y=\"-5\"/>\n"
    "        <point x=\"-5\" y=\"5\"/>\n"
    "        <point x=\"5\" y=\"-5\"/>\n"
    "        <point x=\"15\" y=\"5\"/>\n"
    "    </bezier>\n"
    "    <polyline rotate=\"0\" x=\"21\" y=\"22\" z=\"4\" width=\"20\" height=\"20\">\n"
    "        <point x=\"-10\" y=\"-10\"/>\n"
    "        <point x=\"10\" y=\"10\"/>\n"
    "    </polyline>\n"
    "    <line rotate=\"0\" x=\"23\" y=\"24\" z=\"3\" width=\"0\" height=\"0\">\n"
    "        <point x=\"0\" y=\"0\"/>\n"
    "        <point x=\"40\" y=\"0.5\"/>\n"
    "    </line>\n"
    "    <group x=\"320\" y=\"300\" rotate=\"0\">\n"
    "        <rect rotate=\"0\" x=\"300\" y=\"300\" z=\"0\" width=\"10\" height=\"10\"/>\n"
    "        <ellipse startAngle=\"40\" spanAngle=\"400\" rotate=\"0\" x=\"340\" y=\"300\" "
    "z=\"0\" width=\"10\" height=\"10\"/>\n"
    "    </group>\n"
    "</canvas>\n";

void TestDesignFile::everyKindRoundTrips()
{
    auto scene = newScene();
    QVERIFY(read(everyKind, *scene));
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 640, 480));
    const QList<QGraphicsItem *> shapes = topLevelShapes(*scene);
    // Thirteen top-level shapes: the twelve single elements by descending z, from the rect at
    // index 0 to the line at 11, then the group, which has no z, below the line at z 3.
    QCOMPARE(shapes.size(), 13);
    QVERIFY(dynamic_cast<GraphicsTextItem *>(shapes.at(3)));
    QVERIFY(dynamic_cast<GraphicsImgItem *>(shapes.at(4)));
    QVERIFY(dynamic_cast<GraphicsOnedItem *>(shapes.at(5)));
    QVERIFY(dynamic_cast<GraphicsTwodItem *>(shapes.at(6)));
    QVERIFY(dynamic_cast<GraphicsJpItem *>(shapes.at(7)));
    auto *bezier = dynamic_cast<GraphicsBezier *>(shapes.at(9));
    auto *polyline = dynamic_cast<GraphicsBezier *>(shapes.at(10));
    QVERIFY(bezier && bezier->curved && polyline && !polyline->curved);
    auto *line = dynamic_cast<GraphicsLineItem *>(shapes.at(11));
    QVERIFY(line);
    // The line keeps its points exactly as the file gave them, the 0.5 included.
    QCOMPARE(line->points, QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(40, 0.5)}));
    QVERIFY(dynamic_cast<GraphicsItemGroup *>(shapes.at(12)));

    // What was read is written back with every attribute it had, in its
    // place; the optional attributes are only added. And twice over the same.
    const QByteArray written = write(*scene);
    // Written lines lose the optional attributes here and their barcode width and height below,
    // after which each must equal the matching line of everyKind.
    const QStringList writtenLines =
        withoutOptionalAttributes(QString::fromUtf8(written)).split(QLatin1Char('\n'));
    const QStringList expectedLines = QString::fromUtf8(everyKind).split(QLatin1Char('\n'));
    // Lines are compared one by one up to the shorter list, so a differing line is reported before
    // a difference in line count.
    for (int i = 0; i < qMin(writtenLines.size(), expectedLines.size()); ++i)
        QCOMPARE(withoutBarcodeSize(writtenLines.at(i)), withoutBarcodeSize(expectedLines.at(i)));
    // A barcode prints at its stored magnification; its box is the symbol's.
    for (int i = 5; i <= 7; ++i) {
        auto *barcode = dynamic_cast<BarcodeItem *>(shapes.at(i));
        // Indices 5 to 7 are oned, twod and jp; after reading, each box is exactly its symbol's
        // size, which is why their sizes were left out of the line comparison.
        QCOMPARE(barcode->localRect().size(), barcode->symbolSize());
    }
    QCOMPARE(writtenLines.size(), expectedLines.size());
    auto again = newScene();
    QVERIFY(read(written, *again));
    QCOMPARE(write(*again), written);
}

void TestDesignFile::textEncodings()
{
    auto scene = newScene();
    auto *text = addRect<GraphicsTextItem>(*scene, QRect(0, 0, 100, 40), true);
    // The value holds a comma, quotes and angle brackets, which must survive XML escaping on the
    // way out and back in.
    text->value = QStringLiteral("a,b \"c\" <d>");
    text->brush.setColor(QColor(255, 0, 0, 128));
    QFont pixelFont(QStringLiteral("Sans"));
    pixelFont.setPixelSize(30);
    pixelFont.setBold(true);
    pixelFont.setItalic(true);
    text->font = pixelFont;
    const QByteArray design = write(*scene);
    // Alpha 128 is 0x80 and is written first, giving 80ff0000.
    QVERIFY2(design.contains("brush=\"80ff0000\""), design.constData());
    // A pixel-sized font keeps its size in a separate font_px attribute; reading must restore
    // pixel size 30 together with bold and italic.
    QVERIFY2(design.contains("font=\"Sans,-1,1,1,0,0\""), design.constData());
    QVERIFY2(design.contains("font_px=\"30\""), design.constData());

    auto loaded = newScene();
    QVERIFY(read(design, *loaded));
    auto *back = dynamic_cast<GraphicsTextItem *>(topLevelShapes(*loaded).value(0));
    QVERIFY(back);
    QCOMPARE(back->value, text->value);
    QCOMPARE(back->brush.color(), QColor(255, 0, 0, 128));
    // 9 is the shapeKind the reader sets for text, the same as in the text row of
    // contentKindsReadTheirDefaults.
    QCOMPARE(back->shapeKind, 9);
    QCOMPARE(back->font.family(), QStringLiteral("Sans"));
    QCOMPARE(back->font.pixelSize(), 30);
    QVERIFY(back->font.bold());
    QVERIFY(back->font.italic());
}

void TestDesignFile::contentKindsReadTheirDefaults_data()
{
    // One row per content element: the tag, the shapeKind the reader must set, and whether the
    // OCRB 19 pixel font is expected, true only for oned and jp.
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("shapeKind");
    QTest::addColumn<bool>("ocrbFont");
    QTest::newRow("oned") << "oned" << 11 << true;
    QTest::newRow("twod") << "twod" << 12 << false;
    QTest::newRow("jp") << "jp" << 13 << true;
    QTest::newRow("img") << "img" << 10 << false;
    QTest::newRow("text") << "text" << 9 << false;
}

void TestDesignFile::contentKindsReadTheirDefaults()
{
    QFETCH(QString, element);
    QFETCH(int, shapeKind);
    QFETCH(bool, ocrbFont);
    auto scene = newScene();
    // Each element carries only value="7", so everything else checked below comes from the
    // reader's defaults.
    const QString design =
        QStringLiteral("<canvas width=\"800\" height=\"600\"><%1 value=\"7\"/></canvas>")
            .arg(element);
    QVERIFY(read(design.toUtf8(), *scene));
    QGraphicsItem *item = topLevelShapes(*scene).value(0);
    auto *rectLike = dynamic_cast<RectLikeItem *>(item);
    QVERIFY(rectLike);
    // A content element read from its own tag is rounded; unrounded items are written as rect
    // instead, as unroundedContentItemsReadAsRectangles checks.
    QVERIFY(rectLike->rounded);
    QCOMPARE(rectLike->shapeKind, shapeKind);
    if (ocrbFont) {
        QCOMPARE(rectLike->font.family(), QStringLiteral("OCRB"));
        QCOMPARE(rectLike->font.pixelSize(), 19);
    }
    if (auto *barcode = dynamic_cast<BarcodeItem *>(item)) {
        // Missing attributes: symbology 0, bars and spaces opaque black.
        QCOMPARE(barcode->value, QStringLiteral("7"));
        QCOMPARE(barcode->barcode_type, 0);
        QCOMPARE(barcode->Tbrush.color(), QColor(Qt::black));
        QCOMPARE(barcode->Kbrush.color(), QColor(Qt::black));
    }
}

void TestDesignFile::unroundedContentItemsReadAsRectangles()
{
    auto scene = newScene();
    // Both are added unrounded; the text at z 1 over the barcode at z 0 fixes the order in which
    // they are written.
    auto *text = addRect<GraphicsTextItem>(*scene, QRect(0, 0, 50, 20), false);
    text->setZValue(1);
    addRect<GraphicsOnedItem>(*scene, QRect(0, 0, 50, 20), false);
    const QByteArray design = write(*scene);
    // Both are written as plain rect elements, so the reader brings back two GraphicsRectItems
    // that are not ellipses, and no text or barcode.
    QCOMPARE(design.count("<rect "), 2);
    auto loaded = newScene();
    QVERIFY(read(design, *loaded));
    for (QGraphicsItem *item : topLevelShapes(*loaded)) {
        QVERIFY(dynamic_cast<GraphicsRectItem *>(item));
        QVERIFY(!dynamic_cast<GraphicsEllipseItem *>(item));
    }
}

void TestDesignFile::pathKindsSkipUnknownChildren()
{
    auto scene = newScene();
    // The polygon's curve child is skipped along with its point at 99, 99, and the extra child
    // inside the second point is ignored without losing that point, which leaves three points.
    QVERIFY(read("<canvas width=\"800\" height=\"600\"><polygon x=\"50\" y=\"50\">"
                 "<point x=\"-5\" y=\"-5\"/><curve><point x=\"99\" y=\"99\"/></curve>"
                 "<point x=\"5\" y=\"-5\"><extra/></point><point x=\"0\" y=\"5\"/></polygon>"
                 "<rect x=\"7\"/></canvas>",
                 *scene));
    const QList<QGraphicsItem *> shapes = topLevelShapes(*scene);
    QCOMPARE(shapes.size(), 2);
    // Equal z: the rectangle, read later, lies on top.
    auto *polygon = dynamic_cast<GraphicsPolygonItem *>(shapes.at(1));
    QVERIFY(polygon);
    QCOMPARE(polygon->points.size(), 3);
    QCOMPARE(shapes.at(0)->pos(), QPointF(7, 0));
}

MARQUETTA_TEST_MAIN(TestDesignFile)
#include "tst_designfile.moc"
