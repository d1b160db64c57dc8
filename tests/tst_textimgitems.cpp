#include "support/itemxmltesting.h"
#include "support/testmain.h"

#include "items/graphicsimgitem.h"
#include "items/graphicstextitem.h"

#include <QBuffer>
#include <QMetaProperty>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

using ItemXmlTesting::ownProperties;
using ItemXmlTesting::readElement;
using ItemXmlTesting::writeElement;

namespace
{

// Paints an item centred on a white image of the given size.
QImage paintCentred(QGraphicsItem &item, const QSize &size = QSize(300, 120))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

// Bounding box of the pixels for which `match` holds.
template <typename Match> QRect pixelsWhere(const QImage &image, Match match)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (match(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool reddish(const QColor &c)
{
    return c.red() > 120 && c.green() < 100 && c.blue() < 100;
}

void saveSolidImage(const QString &path, const QColor &colour)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

std::unique_ptr<GraphicsTextItem> committedText(int w = 240, int h = 80)
{
    auto item = std::make_unique<GraphicsTextItem>(QRect(0, 0, w, h), true);
    item->commitGeometry();
    item->brush = QBrush(QColor(200, 0, 0));
    item->value = QStringLiteral("HHH");
    return item;
}

} // namespace

class TestTextImgItems : public QObject
{
    Q_OBJECT

private slots:
    void ownMetaObjectsFollowGraphicsItem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("properties");
        QTest::newRow("text") << "text"
                              << "GraphicsTextItem" << QStringList{"font", "value", "shrinkToFit"};
        QTest::newRow("image") << "img"
                               << "GraphicsImgItem" << QStringList{"filepath"};
    }

    void ownMetaObjectsFollowGraphicsItem()
    {
        QFETCH(QString, kind);
        QFETCH(QString, className);
        QFETCH(QStringList, properties);

        std::unique_ptr<GraphicsItem> item;
        if (kind == QLatin1String("text"))
            item = std::make_unique<GraphicsTextItem>(QRect(0, 0, 1, 1), true);
        else
            item = std::make_unique<GraphicsImgItem>(QRect(0, 0, 1, 1), true);
        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
        QCOMPARE(QString::fromLatin1(item->metaObject()->superClass()->className()),
                 QStringLiteral("GraphicsItem"));
        QCOMPARE(ownProperties(*item), properties);
        QCOMPARE(item->type(), QGraphicsItem::UserType + 1);
    }

    void newTextShowsDefaultTextInFillColour()
    {
        GraphicsTextItem item(QRect(0, 0, 240, 80), true);
        item.commitGeometry();
        QCOMPARE(item.value, QStringLiteral("Marquetta2022"));
        QCOMPARE(item.kindName(), QStringLiteral("rectangle"));
        const QColor fill = item.brush.color();
        const QImage image = paintCentred(item);
        // Some glyph pixel is exactly the fill colour (solid strokes).
        const QRect glyphs = pixelsWhere(image, [&](const QColor &c) { return c == fill; });
        QVERIFY(glyphs.width() > 60);
    }

    void textIsCentredAndPenDrawsNothing()
    {
        auto item = committedText();
        item->pen = QPen(Qt::green, 6);
        const QImage image = paintCentred(*item);
        const QRect text = pixelsWhere(image, reddish);
        QVERIFY(!text.isEmpty());
        QVERIFY(qAbs(text.center().x() - 150) <= 3);
        QVERIFY(qAbs(text.center().y() - 60) <= 4);
        // No outline and no fill: only the text and the blue cross.
        const QRect green = pixelsWhere(image, [](const QColor &c) {
            return c.green() > 150 && c.red() < 100 && c.blue() < 100;
        });
        QVERIFY(green.isEmpty());
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
    }

    void brushPropertyChangesTextColour()
    {
        auto item = committedText();
        QVERIFY(item->setProperty("brush", QColor(0, 0, 210)));
        const QImage image = paintCentred(*item);
        QVERIFY(pixelsWhere(image, reddish).isEmpty());
        const QRect blue = pixelsWhere(image, [](const QColor &c) {
            return c.blue() > 150 && c.red() < 60 && c.green() < 60;
        });
        // Wider than the 13-pixel cross: the glyphs are blue.
        QVERIFY(blue.width() > 30);
    }

    void fontAndValuePropertiesShowAtTheNextRepaint()
    {
        auto item = committedText();
        const int narrow = pixelsWhere(paintCentred(*item), reddish).width();
        QFont big(QStringLiteral("DejaVu Sans"));
        big.setPixelSize(40);
        QVERIFY(item->setProperty("font", big));
        QVERIFY(item->setProperty("value", QStringLiteral("HHHH")));
        QCOMPARE(item->font, big);
        QCOMPARE(item->value, QStringLiteral("HHHH"));
        QCOMPARE(item->property("value").toString(), QStringLiteral("HHHH"));
        QVERIFY(pixelsWhere(paintCentred(*item), reddish).width() > narrow * 4 / 3);
    }

    void resizingMovesTheTextWithoutScalingIt()
    {
        auto item = committedText();
        const QRect before = pixelsWhere(paintCentred(*item), reddish);
        // Stretch to the right by the right middle handle, anchored left.
        item->scaleBy(4, 1.5, 3.0, QPointF(-120, 0));
        const QRect after = pixelsWhere(paintCentred(*item), reddish);
        QCOMPARE(after.size(), before.size());
        QVERIFY(qAbs(after.center().x() - before.center().x() - 60) <= 2);
        QCOMPARE(after.center().y(), before.center().y());
    }

    void textCloneShowsSameTextAndFont()
    {
        auto item = committedText();
        item->font = QFont(QStringLiteral("OCRB"), 23);
        item->rx = 0.25;
        item->ry = 0.125;
        item->setZValue(1);
        item->shapeKind = 9;
        std::unique_ptr<QGraphicsItem> cloned(item->cloneItem());
        auto *copy = dynamic_cast<GraphicsTextItem *>(cloned.get());
        QVERIFY(copy);
        QCOMPARE(copy->value, item->value);
        QCOMPARE(copy->font, item->font);
        QCOMPARE(copy->brush, item->brush);
        QCOMPARE(copy->rx, 0.25);
        QCOMPARE(copy->ry, 0.125);
        QCOMPARE(copy->shapeKind, 9);
        QCOMPARE(copy->zValue(), 1.1);
        QCOMPARE(copy->localRect(), item->localRect());
        QCOMPARE(paintCentred(*copy), paintCentred(*item));
    }

    void textXmlRoundTrip()
    {
        auto item = committedText();
        item->value = QStringLiteral("a<b & \"c\" 中文 ");
        item->brush = QBrush(QColor(16, 32, 48, 128));
        QFont font(QStringLiteral("OCRB"), 27);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        item->font = font;
        item->rx = 0.2;
        item->setPos(40, 30);
        item->setZValue(4);

        const QByteArray bytes = writeElement(*item);
        GraphicsTextItem read(QRect(0, 0, 1, 1), true);
        QCOMPARE(readElement(bytes, read), QStringLiteral("text"));
        QCOMPARE(read.value, item->value);
        QCOMPARE(read.brush.color(), QColor(16, 32, 48, 128)); // alpha kept
        QCOMPARE(read.font.family(), QStringLiteral("OCRB"));
        QCOMPARE(read.font.pointSize(), 27);
        QVERIFY(read.font.bold());
        QVERIFY(read.font.italic());
        QVERIFY(read.font.underline());
        QCOMPARE(read.rx, 0.2);
        QCOMPARE(read.shapeKind, 9);
        QCOMPARE(read.pos(), QPointF(40, 30));
        QCOMPARE(read.zValue(), 4.0);
        QCOMPARE(read.localRect(), item->localRect());
    }

    void pixelSizedTextFontKeepsItsPixelSize()
    {
        auto item = committedText();
        QFont font(QStringLiteral("OCRB"));
        font.setPixelSize(20); // as the text tool sets it
        item->font = font;
        const QByteArray bytes = writeElement(*item);
        QVERIFY(bytes.contains("font=\"OCRB,-1,"));
        QVERIFY(bytes.contains("font_px=\"20\""));
        GraphicsTextItem read(QRect(0, 0, 1, 1), true);
        QCOMPARE(readElement(bytes, read), QStringLiteral("text"));
        QCOMPARE(read.font.family(), QStringLiteral("OCRB"));
        QCOMPARE(read.font.pixelSize(), 20);
        // Without "font_px", as older designs were written, the point size
        // of a new item stays.
        QByteArray older = bytes;
        older.replace("font_px=\"20\"", "");
        GraphicsTextItem readOlder(QRect(0, 0, 1, 1), true);
        QCOMPARE(readElement(older, readOlder), QStringLiteral("text"));
        QCOMPARE(readOlder.font.pointSize(), 19);
    }

    void plainTextItemIsWrittenAsRect()
    {
        GraphicsTextItem item(QRect(0, 0, 50, 20), false);
        item.commitGeometry();
        const QByteArray bytes = writeElement(item);
        QVERIFY(bytes.contains("<rect "));
        QVERIFY(!bytes.contains("value="));
    }

    void imageHasThreeControlHandles()
    {
        GraphicsImgItem item(QRect(0, 0, 100, 50), true);
        item.commitGeometry();
        QList<int> numbers;
        for (const SizeHandleRect *h : item.handles)
            numbers << h->number;
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QVERIFY(item.handles.last()->controlStyle);
        QCOMPARE(item.handlePosition(11), QPointF(0, 0));
        QCOMPARE(item.kindName(), QStringLiteral("AbstractType"));
    }

    void imageShowsItsFileStretched()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("red.png"));
        saveSolidImage(path, Qt::red);

        GraphicsImgItem item(QRect(0, 0, 200, 100), true);
        item.commitGeometry();
        QVERIFY(item.setProperty("filepath", path));
        QCOMPARE(item.property("filepath").toString(), path);
        const QImage image = paintCentred(item, QSize(300, 120));
        // The 4 x 2 picture covers the whole 200 x 100 rectangle.
        QCOMPARE(pixelsWhere(image, [](const QColor &c) { return c == Qt::red; }),
                 QRect(50, 10, 200, 100));
    }

    void imageShowsAReplacedFileAtTheNextRepaint()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        saveSolidImage(path, Qt::red);
        GraphicsImgItem item(QRect(0, 0, 200, 100), true);
        item.commitGeometry();
        item.filepath = path;
        QCOMPARE(paintCentred(item).pixelColor(70, 30), QColor(Qt::red));

        saveSolidImage(path, Qt::blue);
        QCOMPARE(paintCentred(item).pixelColor(70, 30), QColor(Qt::blue));

        const QString other = dir.filePath(QStringLiteral("other.png"));
        saveSolidImage(other, Qt::green);
        item.filepath = other;
        QCOMPARE(paintCentred(item).pixelColor(70, 30), QColor(Qt::green));
    }

    void unreadableImageShowsAPlaceholder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << QStringLiteral("/nonexistent/picture.png");
        QTest::newRow("not an image") << QStringLiteral("NOT_AN_IMAGE");
    }

    void unreadableImageShowsAPlaceholder()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        if (path == QLatin1String("NOT_AN_IMAGE")) {
            path = dir.filePath(QStringLiteral("text.png"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no picture here");
        }
        GraphicsImgItem item(QRect(0, 0, 200, 100), true);
        item.commitGeometry();
        item.filepath = path;
        const QImage image = paintCentred(item);
        // A crossed box over the whole item instead of an invisible item.
        QCOMPARE(pixelsWhere(image, [](const QColor &c) { return c != Qt::white; }),
                 QRect(50, 10, 201, 101));
        QVERIFY(qGray(image.pixel(60, 15)) < 255);
    }

    void imageCloneAndXmlRoundTrip()
    {
        GraphicsImgItem item(QRect(0, 0, 120, 60), true);
        item.commitGeometry();
        item.filepath = QStringLiteral("/labels/logo & mark.png");
        item.ry = 0.3;
        item.setPos(15, 25);
        item.shapeKind = 10;

        std::unique_ptr<QGraphicsItem> cloned(item.cloneItem());
        auto *copy = dynamic_cast<GraphicsImgItem *>(cloned.get());
        QVERIFY(copy);
        QCOMPARE(copy->filepath, item.filepath);
        QCOMPARE(copy->ry, 0.3);
        QCOMPARE(copy->handles.size(), 11);
        QCOMPARE(copy->shapeKind, 10);

        GraphicsImgItem read(QRect(0, 0, 1, 1), true);
        QCOMPARE(readElement(writeElement(item), read), QStringLiteral("img"));
        QCOMPARE(read.filepath, item.filepath);
        QCOMPARE(read.ry, 0.3);
        QCOMPARE(read.shapeKind, 10);
        QCOMPARE(read.pos(), QPointF(15, 25));
        QCOMPARE(read.localRect(), item.localRect());
    }
};

MARQUETTA_TEST_MAIN(TestTextImgItems)
#include "tst_textimgitems.moc"
