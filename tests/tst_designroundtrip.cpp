#include "support/designfixture.h"
#include "support/shapestate.h"
#include "support/testmain.h"

#include "file/itemattributes.h"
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
#include "items/shapemimedata.h"
#include "items/shapeops.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>

// Designs survive save, reload, copy and paste unchanged: every kind, with
// every stored property set to a random value, compared property by
// property and pixel by pixel.

namespace
{

struct Fixture {
    DrawScene &scene;
    QRandomGenerator &random;
    QString imagePath;

    // A rectangle-like item of an odd size, as a tool leaves it: committed
    // and randomised, with the content kind its placement tool gives.
    template <typename Item> QGraphicsItem *rectLike(bool rounded, int shapeKind = -1)
    {
        auto *item = new Item(QRect(0, 0, 101, 51), rounded);
        item->shapeKind = shapeKind;
        return finish(item);
    }

    QGraphicsItem *path(GraphicsPolygonItem *item, int vertices)
    {
        for (int i = 0; i < vertices; ++i)
            item->appendPoint(QPointF(100 + random.bounded(200), 80 + random.bounded(200)));
        return finish(item);
    }

    QGraphicsItem *image()
    {
        auto *item = new GraphicsImgItem(QRect(0, 0, 80, 60), true);
        item->filepath = imagePath;
        item->shapeKind = 10;
        return finish(item);
    }

    QGraphicsItem *group(const QList<QGraphicsItem *> &items)
    {
        QGraphicsItem *built = scene.createGroup(items, true);
        ShapeState::randomise(built, random);
        return built;
    }

    QGraphicsItem *finish(QGraphicsItem *item)
    {
        scene.addItem(item);
        // Drawn and deselected: no handle shows.
        item->setSelected(true);
        item->setSelected(false);
        ShapeOps::commitGeometry(item);
        ShapeState::randomise(item, random);
        return item;
    }
};

// Counts the fields of an aggregate by how many initialisers it takes.
struct AnyField {
    template <typename T> operator T() const;
};

template <typename T, typename... Fields>
constexpr auto takes(int) -> decltype(T{Fields{}...}, true)
{
    return true;
}
template <typename T, typename... Fields> constexpr bool takes(...)
{
    return false;
}
template <typename T, typename... Fields> constexpr int fieldCount()
{
    if constexpr (takes<T, Fields..., AnyField>(0))
        return fieldCount<T, Fields..., AnyField>();
    else
        return int(sizeof...(Fields));
}

using Builder = std::function<QGraphicsItem *(Fixture &)>;

QMap<QString, Builder> builders()
{
    QMap<QString, Builder> b;
    b["rect"] = [](Fixture &f) { return f.rectLike<GraphicsRectItem>(false); };
    b["roundrect"] = [](Fixture &f) { return f.rectLike<GraphicsRectItem>(true); };
    b["ellipse"] = [](Fixture &f) { return f.rectLike<GraphicsEllipseItem>(false); };
    b["text"] = [](Fixture &f) { return f.rectLike<GraphicsTextItem>(true, 9); };
    b["img"] = [](Fixture &f) { return f.image(); };
    b["oned"] = [](Fixture &f) { return f.rectLike<GraphicsOnedItem>(true, 11); };
    b["twod"] = [](Fixture &f) { return f.rectLike<GraphicsTwodItem>(true, 12); };
    b["jp"] = [](Fixture &f) { return f.rectLike<GraphicsJpItem>(true, 13); };
    b["polygon"] = [](Fixture &f) { return f.path(new GraphicsPolygonItem, 5); };
    b["bezier"] = [](Fixture &f) { return f.path(new GraphicsBezier(true), 7); };
    b["polyline"] = [](Fixture &f) { return f.path(new GraphicsBezier(false), 4); };
    b["line"] = [](Fixture &f) { return f.path(new GraphicsLineItem, 2); };
    b["group"] = [](Fixture &f) {
        return f.group({f.rectLike<GraphicsRectItem>(true), f.rectLike<GraphicsTextItem>(true, 9),
                        f.rectLike<GraphicsOnedItem>(true, 11)});
    };
    b["nested groups"] = [](Fixture &f) {
        QGraphicsItem *inner = f.group(
            {f.rectLike<GraphicsEllipseItem>(false), f.rectLike<GraphicsTwodItem>(true, 12)});
        return f.group(
            {inner, f.path(new GraphicsPolygonItem, 4), f.rectLike<GraphicsJpItem>(true, 13)});
    };
    return b;
}

QVariantList topLevelSnapshots(DrawScene &scene)
{
    QVariantList list;
    for (QGraphicsItem *item : DesignFixture::topLevelShapes(scene))
        list << ShapeState::snapshot(item);
    return list;
}

// Empty when the images agree pixel by pixel; otherwise how many differ,
// with both images kept for a look. With roundingNoise, edges may differ as
// a sub-pixel shift changes them: by two levels anywhere, and by more in a
// few pixels (a dash or curve crossing a pixel centre). The design file
// keeps six significant digits, so a computed position (a grouped shape's,
// a re-centred vertex) may move by up to 0.0005 units on reloading; a lost
// property changes far more than that.
QString pixelDifference(const QImage &expected, const QImage &actual, const QString &name,
                        bool roundingNoise = false)
{
    if (expected.size() != actual.size())
        return QStringLiteral("sizes differ");
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = expected.pixel(x, y), b = actual.pixel(x, y);
            const int delta =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (delta > (roundingNoise ? 2 : 0))
                ++differing;
            largest = std::max(largest, delta);
        }
    }
    const int allowed = roundingNoise ? 20 : 0;
    if (differing <= allowed)
        return QString();
    const QString stem = QDir::temp().filePath(QStringLiteral("roundtrip-") +
                                               QTest::currentTestFunction() + '-' + name);
    expected.save(stem + QStringLiteral("-expected.png"));
    actual.save(stem + QStringLiteral("-actual.png"));
    return QStringLiteral("%1 pixels differ by up to %3, see %2-*.png")
        .arg(differing)
        .arg(stem)
        .arg(largest);
}

} // namespace

class TestDesignRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveAndReload_data();
    void saveAndReload();
    void copyAndPaste_data() { saveAndReload_data(); }
    void copyAndPaste();
    void everyBarcodeSettingIsStored();
    void filmInkAndMarksRoundTrip_data();
    void filmInkAndMarksRoundTrip();

private:
    QTemporaryDir m_dir;
    QString m_imagePath;
};

void TestDesignRoundTrip::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage picture(40, 30, QImage::Format_ARGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), Qt::yellow);
    painter.fillRect(QRect(5, 5, 20, 10), QColor(0, 0, 255, 128));
    painter.end();
    m_imagePath = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(picture.save(m_imagePath));
}

void TestDesignRoundTrip::saveAndReload_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<quint32>("seed");
    const QStringList kinds = builders().keys();
    for (const QString &kind : kinds) {
        for (quint32 seed : {1u, 2u, 3u})
            QTest::addRow("%s seed %u", qPrintable(kind), seed) << kind << seed;
    }
}

void TestDesignRoundTrip::saveAndReload()
{
    QFETCH(QString, kind);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    DrawScene scene;
    scene.setSceneRect(0, 0, 640, 480);
    Fixture fixture{scene, random, m_imagePath};
    // Two of a kind, so that equal z values meet at the top level too.
    builders().value(kind)(fixture);
    builders().value(kind)(fixture);
    const QVariantList before = topLevelSnapshots(scene);
    const QImage pictureBefore = ShapeState::render(scene);

    const QByteArray design = DesignFixture::write(scene);
    DrawScene reloaded;
    QVERIFY(DesignFixture::read(design, reloaded));

    const QString difference = ShapeState::difference(before, topLevelSnapshots(reloaded));
    QVERIFY2(difference.isEmpty(), qPrintable(difference + QStringLiteral("\n") + design));
    const QString pixels =
        pixelDifference(pictureBefore, ShapeState::render(reloaded), QTest::currentDataTag(), true);
    QVERIFY2(pixels.isEmpty(), qPrintable(pixels));
}

void TestDesignRoundTrip::copyAndPaste()
{
    QFETCH(QString, kind);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    DrawScene scene;
    scene.setSceneRect(0, 0, 640, 480);
    Fixture fixture{scene, random, m_imagePath};
    QGraphicsItem *original = builders().value(kind)(fixture);
    original->setSelected(true);

    // As the edit menu does: the clipboard holds copies, pasting copies
    // those again and moves them by 10 units.
    const ShapeMimeData payload(scene.selectedItems());
    QCOMPARE(payload.shapes().size(), 1);
    QGraphicsItem *pasted = ShapeOps::cloneItem(payload.shapes().first());
    QVERIFY(pasted);
    pasted->moveBy(10, 10);
    DrawScene pasteScene;
    pasteScene.setSceneRect(scene.sceneRect());
    pasteScene.addItem(pasted);

    const QString difference = ShapeState::difference(ShapeState::snapshot(original, false),
                                                      ShapeState::snapshot(pasted, false));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(pasted->pos(), original->pos() + QPointF(10, 10));
    QCOMPARE(pasted->zValue(), original->zValue() + 0.2);
    // Moved back onto the original, the copy paints the same pixels.
    pasted->moveBy(-10, -10);
    const QString pixels = pixelDifference(ShapeState::render(scene),
                                           ShapeState::render(pasteScene), QTest::currentDataTag());
    QVERIFY2(pixels.isEmpty(), qPrintable(pixels));
}

void TestDesignRoundTrip::everyBarcodeSettingIsStored()
{
    // Stored by the attributes designs have always had: value, barcode_type,
    // t_brush, k_brush. Never stored: the size of the last paint.
    const int oldAttributes = 4;
    const int paintResults = 2;
    int optional = 0;
    for (const ItemAttributes::Attribute &attribute : ItemAttributes::table()) {
        if ((attribute.families & ItemAttributes::Barcode) &&
            !(attribute.families & ItemAttributes::Shape) &&
            attribute.type != ItemAttributes::Type::PixelSize)
            ++optional;
    }
    QVERIFY2(fieldCount<BarcodeSettings>() == oldAttributes + optional + paintResults,
             "BarcodeSettings has a field the design file does not store: add it to the table "
             "of file/itemattributes.cpp");
}

void TestDesignRoundTrip::filmInkAndMarksRoundTrip_data()
{
    QTest::addColumn<QString>("ink");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<QStringList>("written");
    // Without an ink or marks a design is written as before they existed.
    QTest::newRow("none") << QString() << false << QStringList();
    QTest::newRow("spot ink") << "PANTONE 485 C" << false
                              << QStringList{"ink=PANTONE 485 C", "ink_cmyk=0,95,100,0"};
    QTest::newRow("marks") << QString() << true << QStringList{"margin_marks=1"};
}

void TestDesignRoundTrip::filmInkAndMarksRoundTrip()
{
    QFETCH(QString, ink);
    QFETCH(bool, marks);
    QFETCH(QStringList, written);
    DrawScene scene;
    scene.setSceneRect(0, 0, 400, 300);
    auto *item = new GraphicsJpItem(QRect(0, 0, 120, 80), true);
    item->barcode_type = 13;
    item->value = QStringLiteral("690123456001");
    item->ink = ink;
    item->inkAlternate = QColor::fromCmykF(0, 0.95, 1, 0);
    item->marginMarks = marks;
    item->commitGeometry(); // the box takes the symbol's size, as a drawn one does
    scene.addItem(item);
    const QByteArray design = DesignFixture::write(scene);

    // After the attributes older designs have, before the common ones.
    QXmlStreamReader xml(design);
    while (xml.readNextStartElement() && xml.name() != QLatin1String("jp")) {
    }
    QStringList names, added;
    for (const QXmlStreamAttribute &attribute : xml.attributes()) {
        names << attribute.name().toString();
        if (attribute.name() == QLatin1String("ink") ||
            attribute.name() == QLatin1String("ink_cmyk") ||
            attribute.name() == QLatin1String("margin_marks"))
            added << attribute.name() + '=' + attribute.value();
    }
    QCOMPARE(added, written);
    if (!written.isEmpty()) {
        QCOMPARE(names.indexOf(QStringLiteral("primary")) + 1,
                 names.indexOf(written.first().section('=', 0, 0)));
        QCOMPARE(names.indexOf(QStringLiteral("rotate")),
                 names.indexOf(written.last().section('=', 0, 0)) + 1);
    }

    DrawScene reloaded;
    QVERIFY(DesignFixture::read(design, reloaded));
    const auto shapes = DesignFixture::topLevelShapes(reloaded);
    QCOMPARE(shapes.size(), 1);
    auto *copy = dynamic_cast<GraphicsJpItem *>(shapes.first());
    QVERIFY(copy);
    QCOMPARE(copy->ink, ink);
    QCOMPARE(copy->marginMarks, marks);
    if (!ink.isEmpty())
        QCOMPARE(copy->inkAlternate.toCmyk(), QColor::fromCmykF(0, 0.95, 1, 0));
    // Written again, the design is the same bytes.
    QCOMPARE(DesignFixture::write(reloaded), design);
}

MARQUETTA_TEST_MAIN(TestDesignRoundTrip)
#include "tst_designroundtrip.moc"
