/*
 * Checks that a design written before the optional item attributes existed, read from
 * tests/data/design-without-options.xml under MARQUETTA_SOURCE_DIR, loads into a DrawScene with
 * today's values and is written back without losing anything. The helpers map loaded items back to
 * their DesignElement kind, flatten XML into a list of start elements, and rasterise exported PDFs
 * with pdftoppm. Each test slot stands alone: two inspect the loaded fixture, one runs the
 * command-line export and compares attributes element by element, one compares PDF output before
 * and after a save, and one checks barcode stacking in DesignBarcodes.
 */
#include "support/designfixture.h"
#include "support/testmain.h"

#include "app/labelprinter.h"
#include "cli/commandline.h"
#include "cli/designbarcodes.h"
#include "file/itemattributes.h"
#include "items/barcodeitem.h"
#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsimgitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicslineitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "items/shapeops.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

// Designs written before the optional item attributes existed read as they
// always did, and writing them again keeps every attribute they had.

namespace
{

QString fixturePath()
{
    return QString::fromLocal8Bit(qgetenv("MARQUETTA_SOURCE_DIR")) +
           QStringLiteral("/tests/data/design-without-options.xml");
}

// Tag names of the three barcode elements; their width and height follow the symbol when written
// again, so the export test lets only those two values change for them.
bool isBarcodeElement(const QString &name)
{
    return name == QLatin1String("oned") || name == QLatin1String("twod") ||
           name == QLatin1String("jp");
}

// A file that cannot be opened gives an empty array instead of an error, so a bad path shows up
// later as a failed read or an element count mismatch.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Maps a loaded item to the DesignElement it is written as, and the order of the tests decides the
// answer. An ellipse is caught first. An unrounded rect-like item is Rect whatever its class, as
// unrounded text and barcodes are written as rect. A rounded one becomes Text, Img or a barcode
// kind, and only otherwise RoundRect. Items matching none of the casts are reported as Polygon,
// and there is no group case, so callers test for groups first.
DesignElement elementOf(const QGraphicsItem *item)
{
    const auto *rectLike = dynamic_cast<const RectLikeItem *>(item);
    if (dynamic_cast<const GraphicsEllipseItem *>(item))
        return DesignElement::Ellipse;
    if (rectLike && !rectLike->rounded)
        return DesignElement::Rect;
    if (dynamic_cast<const GraphicsTextItem *>(item))
        return DesignElement::Text;
    if (dynamic_cast<const GraphicsImgItem *>(item))
        return DesignElement::Img;
    if (const auto *barcode = dynamic_cast<const BarcodeItem *>(item)) {
        switch (barcode->barcodeKind()) {
        case BarcodeItemKind::Oned:
            return DesignElement::Oned;
        case BarcodeItemKind::Twod:
            return DesignElement::Twod;
        case BarcodeItemKind::Jp:
            return DesignElement::Jp;
        }
    }
    if (rectLike)
        return DesignElement::RoundRect;
    if (dynamic_cast<const GraphicsLineItem *>(item))
        return DesignElement::Line;
    if (const auto *bezier = dynamic_cast<const GraphicsBezier *>(item))
        return bezier->curved ? DesignElement::Bezier : DesignElement::Polyline;
    return DesignElement::Polygon;
}

// Every shape of the scene, groups and their members included.
QList<QGraphicsItem *> allShapes(QGraphicsScene &scene)
{
    QList<QGraphicsItem *> shapes;
    // QGraphicsScene::items also returns children, so group members appear next to their group;
    // DescendingOrder puts the topmost first.
    for (QGraphicsItem *item : scene.items(Qt::DescendingOrder)) {
        if (ShapeOps::isShape(item))
            shapes << item;
    }
    return shapes;
}

// Packs the pen, the brush and the shape itself into the ItemState that the attribute table's
// getters read, so one getter serves every shape class.
template <typename Shape> ItemAttributes::ItemState stateOf(Shape *shape)
{
    return ItemAttributes::ItemState{shape->pen, shape->brush, *shape};
}

// One start element as it stood in the file; nesting is dropped, so two lists pair up by index
// only when both files hold the same elements in the same order.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
};

QList<Element> elements(const QByteArray &document)
{
    QList<Element> list;
    QXmlStreamReader xml(document);
    // atEnd() also turns true after an XML error, so a malformed document ends the loop early with
    // a shorter list.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            list << Element{xml.name().toString(), xml.attributes()};
    }
    return list;
}

QStringList names(const QXmlStreamAttributes &attributes)
{
    QStringList list;
    for (const QXmlStreamAttribute &attribute : attributes)
        list << attribute.name().toString();
    return list;
}

// The text-sized ink of a page: the bounding box of its dark pixels.
QRect inkBox(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Grey below 128, the middle of 0 to 255, counts as ink; each such pixel widens the
            // box, and a page with no ink gives an empty QRect.
            if (qGray(page.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage rasterise(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString prefix = pdf + QStringLiteral("-page");
    // pdftoppm renders at 150 dpi and with -singlefile writes only the first page, as prefix.png;
    // any non-zero exit status, including a tool that could not be started, gives a null image.
    if (QProcess::execute(tool, {"-r", "150", "-png", "-singlefile", pdf, prefix}) != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace

class TestDesignCompat : public QObject
{
    Q_OBJECT

private slots:
    void equalStackingValuesReadInFileOrder();
    void missingAttributesKeepTodaysValues();
    void exportKeepsExistingAttributes();
    void pixelAndPointTextsKeepTheirSizeInPdf();
    void filmOrderFollowsARaisedGroup();
};

void TestDesignCompat::equalStackingValuesReadInFileOrder()
{
    DrawScene scene;
    QVERIFY(DesignFixture::read(readAll(fixturePath()), scene));
    QStringList kinds;
    // topLevelShapes lists the topmost item first, so the expected list runs from the top of the
    // stack down; groups are named by hand since elementOf has no group case.
    for (QGraphicsItem *item : DesignFixture::topLevelShapes(scene))
        kinds << (ShapeOps::isShape(item) && dynamic_cast<GraphicsItemGroup *>(item)
                      ? QStringLiteral("group")
                      : designElementName(elementOf(item)));
    // Within one z value the element read later lies above, as always.
    QCOMPARE(kinds, QStringList({"text", "text", "img", "jp", "twod", "oned", "rect", "group",
                                 "line", "polyline", "bezier", "polygon", "ellipse", "roundrect"}));
}

void TestDesignCompat::missingAttributesKeepTodaysValues()
{
    DrawScene scene;
    QVERIFY(DesignFixture::read(readAll(fixturePath()), scene));
    const QList<QGraphicsItem *> shapes = allShapes(scene);
    QCOMPARE(shapes.size(), 16);
    for (QGraphicsItem *item : shapes) {
        auto *group = dynamic_cast<GraphicsItemGroup *>(item);
        // A freshly created item of the same kind carries today's defaults, so comparing against
        // it shows what the reader filled in for attributes the old file lacks.
        std::unique_ptr<QGraphicsItem> fresh(group ? new GraphicsItemGroup
                                                   : DesignLoader::createItem(elementOf(item)));
        const QString kind = group ? QStringLiteral("group") : designElementName(elementOf(item));
        BarcodeSettings *expected = ShapeOps::barcodeSettings(fresh.get());
        const auto *barcode = dynamic_cast<const BarcodeItem *>(item);
        if (barcode && barcode->barcodeKind() != BarcodeItemKind::Twod) {
            // What the reader has always given 1D and product barcodes.
            expected->font.setFamily(QStringLiteral("OCRB"));
            expected->font.setPixelSize(19);
        }
        // Text elements use the Text attribute family, rounded barcodes the Barcode family, and
        // everything else the Shape family; families is a bit mask tested below.
        const unsigned family = kind == QLatin1String("text") ? ItemAttributes::Text
                                : barcode && barcode->rounded ? ItemAttributes::Barcode
                                                              : ItemAttributes::Shape;
        for (const ItemAttributes::Attribute &attribute : ItemAttributes::table()) {
            if (!(attribute.families & family))
                continue;
            QVariant want, got;
            // want and got come from the same getter, one applied to the fresh item and one to the
            // loaded item, and are compared as QVariants.
            visitShape(fresh.get(), [&](auto *shape) { want = attribute.get(stateOf(shape)); });
            visitShape(item, [&](auto *shape) { got = attribute.get(stateOf(shape)); });
            if (attribute.type == ItemAttributes::Type::Colour &&
                QByteArray(attribute.name) == "brush") {
                // A new shape picks a random fill; only its opacity is fixed.
                QCOMPARE(got.value<QColor>().alpha(), 255);
                continue;
            }
            QVERIFY2(got == want, qPrintable(kind + QLatin1Char(' ') + attribute.name));
        }
        // Both barcode brushes must come back fully opaque; their colours are not compared.
        if (barcode) {
            QCOMPARE(barcode->Tbrush.color().alpha(), 255);
            QCOMPARE(barcode->Kbrush.color().alpha(), 255);
        }
    }
}

void TestDesignCompat::exportKeepsExistingAttributes()
{
    // Both in one folder, as picture paths are kept relative to the design.
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("old.xml"));
    QVERIFY(QFile::copy(fixturePath(), input));
    const QString output = dir.filePath(QStringLiteral("new.xml"));
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    QStringList files;
    // Calls the command-line entry point in process with the --export arguments; 0 is the success
    // status, and anything it prints goes to out and err.
    QCOMPARE(CommandLine::run({"--export", input, output}, &files, outStream, errStream), 0);

    const QList<Element> before = elements(readAll(fixturePath()));
    const QList<Element> after = elements(readAll(output));
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        const Element &old = before.at(i);
        const Element &now = after.at(i);
        QCOMPARE(now.name, old.name);
        for (const QXmlStreamAttribute &attribute : old.attributes) {
            const QString name = attribute.name().toString();
            QVERIFY2(now.attributes.hasAttribute(name), qPrintable(old.name + ' ' + name));
            // A barcode prints at its stored magnification and its box is
            // the symbol's size: width and height are the only values that
            // an older design's barcodes do not keep.
            if (isBarcodeElement(old.name) &&
                (name == QLatin1String("width") || name == QLatin1String("height")))
                continue;
            QVERIFY2(now.attributes.value(name) == attribute.value(),
                     qPrintable(QStringLiteral("%1 %2: was %3, now %4")
                                    .arg(old.name, name, attribute.value().toString(),
                                         now.attributes.value(name).toString())));
        }
        // The old attributes keep their order; the new ones sit between the
        // element's own attributes and the common ones.
        QStringList oldNames = names(old.attributes);
        QStringList newNames = names(now.attributes);
        QStringList added;
        for (const QString &name : newNames) {
            if (!oldNames.contains(name))
                added << name;
        }
        // Removing the added names from the new list must leave the old list exactly, which shows
        // no old attribute was moved or dropped.
        QStringList keptOrder = newNames;
        for (const QString &name : added)
            keptOrder.removeOne(name);
        QCOMPARE(keptOrder, oldNames);
        // The added names must form one run ending right before the element's first common
        // attribute, rotate. For a roundrect, old rx ry rotate x y z width height becomes rx ry
        // pen pen_width pen_style brush brush_style rotate x y z width height, as
        // exactTextOfSmallDesign shows. Groups are left out of this placement check.
        if (!added.isEmpty() && old.name != QLatin1String("group")) {
            const int firstCommon = oldNames.indexOf(QStringLiteral("rotate"));
            const int firstAdded = newNames.indexOf(added.first());
            QCOMPARE(newNames.mid(firstAdded, added.size()), added);
            QCOMPARE(newNames.at(firstAdded + added.size()), oldNames.at(firstCommon));
        }
    }
}

void TestDesignCompat::pixelAndPointTextsKeepTheirSizeInPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    DrawScene scene;
    scene.setSceneRect(0, 0, 400, 200);
    // Builds a 180 by 80 text item; a positive pixels value sets a pixel-sized font, otherwise
    // points sets a point size, so each call uses one of the two units.
    const auto addText = [&scene](const QString &value, const QPointF &at, int pixels, int points) {
        auto *text = new GraphicsTextItem(QRect(0, 0, 180, 80), true);
        text->value = value;
        text->font = QFont(QStringLiteral("DejaVu Sans"));
        if (pixels > 0)
            text->font.setPixelSize(pixels);
        else
            text->font.setPointSize(points);
        text->brush = QBrush(Qt::black);
        scene.addItem(text);
        text->commitGeometry();
        text->setPos(at);
    };
    addText(QStringLiteral("H40px"), QPointF(100, 60), 40, 0);
    addText(QStringLiteral("H12pt"), QPointF(300, 140), 0, 12);

    QString error;
    const QString before = dir.filePath(QStringLiteral("before.pdf"));
    QVERIFY2(LabelPrinter::exportPdf(&scene, before, &error), qPrintable(error));
    DrawScene reloaded;
    // The scene goes through the design text and back, so the second PDF shows the font sizes a
    // reloaded design prints at.
    QVERIFY(DesignFixture::read(DesignFixture::write(scene), reloaded));
    const QString after = dir.filePath(QStringLiteral("after.pdf"));
    QVERIFY2(LabelPrinter::exportPdf(&reloaded, after, &error), qPrintable(error));

    const QImage pageBefore = rasterise(before);
    const QImage pageAfter = rasterise(after);
    QVERIFY(!pageBefore.isNull());
    QCOMPARE(pageAfter.size(), pageBefore.size());
    // Each text's ink, left and right of the middle of all ink, keeps its size.
    const int half = inkBox(pageBefore).center().x();
    const int height = pageBefore.height();
    for (const QRect &part :
         {QRect(0, 0, half, height), QRect(half, 0, pageBefore.width() - half, height)}) {
        const QRect inkBefore = inkBox(pageBefore.copy(part));
        QVERIFY(!inkBefore.isEmpty());
        QCOMPARE(inkBox(pageAfter.copy(part)), inkBefore);
    }
    QCOMPARE(pageAfter, pageBefore);
}

void TestDesignCompat::filmOrderFollowsARaisedGroup()
{
    // A group raised above a barcode keeps its z in the file, and the film
    // command, which reads only the barcodes, stacks it as the scene does.
    DrawScene scene;
    scene.setSceneRect(0, 0, 400, 300);
    // Rounded, so it is written as a oned element the barcode reader sees; an unrounded one would
    // be written as a plain rect.
    auto *loose = new GraphicsOnedItem(QRect(0, 0, 100, 50), true);
    loose->value = QStringLiteral("LOOSE");
    loose->setZValue(1);
    scene.addItem(loose);
    auto *grouped = new GraphicsTwodItem(QRect(0, 0, 50, 50), true);
    grouped->value = QStringLiteral("GROUPED");
    scene.addItem(grouped);
    // The group is raised to z 2, above the loose barcode at z 1, while the twod inside keeps its
    // own z of 0.
    scene.createGroup({grouped})->setZValue(2);
    const QByteArray design = DesignFixture::write(scene);

    DrawScene reloaded;
    QVERIFY(DesignFixture::read(design, reloaded));
    QCOMPARE(DesignFixture::topLevelShapes(reloaded).first()->zValue(), 2.0);
    QBuffer buffer;
    buffer.setData(design);
    buffer.open(QIODevice::ReadOnly);
    DesignBarcodes barcodes;
    QVERIFY(barcodes.read(&buffer));
    QStringList order;
    for (const BarcodeItem *barcode : barcodes.topmostFirst())
        order << barcode->value;
    // GROUPED must come first: by the twod's own z of 0 it would lie under LOOSE at z 1, so only
    // its group's z of 2 puts it on top, as in the scene.
    QCOMPARE(order, QStringList({"GROUPED", "LOOSE"}));
}

MARQUETTA_TEST_MAIN(TestDesignCompat)
#include "tst_designcompat.moc"
