/*
 * Checks the three barcode item classes through shared helpers: makeBarcode builds and commits an
 * item of one kind, paintItem renders it into a white image, and pixelsWhere or BarcodeDecoder
 * then read that image back. Painting is also what records vectorWidth and vectorHeight, so tests
 * paint an item before reading those sizes. Other tests cover the property system, cloning, the
 * XML written and read through ItemXmlTesting, and the film files an item writes.
 */
#include "support/barcodedecoder.h"
#include "support/itemxmltesting.h"
#include "support/testmain.h"

#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstwoditem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <memory>

using ItemXmlTesting::ownProperties;
using ItemXmlTesting::readElement;
using ItemXmlTesting::writeElement;

namespace
{

// Any kind other than "oned" or "twod" gives a GraphicsJpItem; the rectangle starts at the origin
// with the given size, and the item is committed before it is returned.
std::unique_ptr<BarcodeItem> makeBarcode(const QString &kind, const QSize &size = QSize(300, 300))
{
    const QRect rect(QPoint(0, 0), size);
    std::unique_ptr<BarcodeItem> item;
    if (kind == QLatin1String("oned"))
        item = std::make_unique<GraphicsOnedItem>(rect, true);
    else if (kind == QLatin1String("twod"))
        item = std::make_unique<GraphicsTwodItem>(rect, true);
    else
        item = std::make_unique<GraphicsJpItem>(rect, true);
    item->commitGeometry();
    return item;
}

// Paints a committed (centred) item into a white image with a margin around
// its rectangle.
QImage paintItem(QGraphicsItem &item, int margin = 30)
{
    // The image is the box plus a margin on each side, and the painter is shifted so the box's
    // top-left lands at (margin, margin): a 300 by 300 box starting at -150 with margin 30 gives a
    // 360-pixel square image and a shift of 180.
    const QRectF r = item.boundingRect();
    QImage image(int(r.width()) + 2 * margin, int(r.height()) + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(margin - r.x(), margin - r.y());
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

// Grows the box by a one-pixel rectangle for each matching pixel, giving the smallest rectangle
// that holds them all; when nothing matches it stays a null QRect, whose isEmpty the colour test
// relies on.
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

// Exact comparison: only pure black counts, and a grey pixel at an edge does not.
bool isBlack(const QColor &c)
{
    return c == Qt::black;
}

// One column of the three kind strings, shared by the tests that run once per kind.
void addKindRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("oned") << "oned";
    QTest::newRow("twod") << "twod";
    QTest::newRow("jp") << "jp";
}

} // namespace

class TestBarcodeItems : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndProperties_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("barcodeType");
        QTest::addColumn<QString>("value");

        QTest::newRow("oned") << "oned"
                              << "GraphicsOnedItem" << 20 << "Marquetta2022";
        QTest::newRow("twod") << "twod"
                              << "GraphicsTwodItem" << 58 << "Marquetta2022";
        QTest::newRow("jp") << "jp"
                            << "GraphicsJpItem" << 13 << "6901234560015";
    }

    // Tbrush must start in the colour of brush and Kbrush in white, and ownProperties must list
    // exactly these five properties in this order.
    void defaultsAndProperties()
    {
        QFETCH(QString, kind);
        QFETCH(QString, className);
        QFETCH(int, barcodeType);
        QFETCH(QString, value);

        auto item = makeBarcode(kind);
        QCOMPARE(item->barcode_type, barcodeType);
        QCOMPARE(item->value, value);
        QCOMPARE(item->kindName(), QStringLiteral("rectangle"));
        QCOMPARE(item->Tbrush.color(), item->brush.color());
        QCOMPARE(item->Kbrush.color(), QColor(Qt::white));
        QCOMPARE(item->type(), QGraphicsItem::UserType + 1);
        // Handles 9 and 10 of a rounded item.
        QCOMPARE(item->handles.size(), 10);

        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
        QCOMPARE(QString::fromLatin1(item->metaObject()->superClass()->className()),
                 QStringLiteral("GraphicsItem"));
        QCOMPARE(ownProperties(*item),
                 (QStringList{"font", "value", "barcode_type", "Tbrush", "Kbrush"}));

        QFont font(QStringLiteral("OCRB"));
        // Each setProperty must return true, and setting Kbrush from a bare QColor must yield a
        // solid brush of that colour.
        QVERIFY(item->setProperty("font", font));
        QVERIFY(item->setProperty("value", QStringLiteral("12345")));
        QVERIFY(item->setProperty("barcode_type", 8));
        QVERIFY(item->setProperty("Kbrush", QColor(1, 2, 3)));
        QCOMPARE(item->font, font);
        QCOMPARE(item->value, QStringLiteral("12345"));
        QCOMPARE(item->property("barcode_type").toInt(), 8);
        QCOMPARE(item->property("Kbrush").value<QColor>(), QColor(1, 2, 3));
        QCOMPARE(item->Kbrush.style(), Qt::SolidPattern);
    }

    // Each row names the format the decoder must report and the text it must read back from the
    // painted symbol.
    void paintedSymbolDecodesBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");

        QTest::newRow("2D: QR Code") << "twod"
                                     << "QRCode"
                                     << "Marquetta2022";
        QTest::newRow("product: EAN-13") << "jp"
                                         << "EAN-13"
                                         << "6901234560015";
        QTest::newRow("1D: Code 128") << "oned"
                                      << "Code128"
                                      << "Marquetta2022";
    }

    void paintedSymbolDecodesBack()
    {
        QFETCH(QString, kind);
        QFETCH(QString, format);
        QFETCH(QString, text);

        auto item = makeBarcode(kind);
        item->Tbrush = QBrush(Qt::black);
        // 250 %: a module of 4.7 units, so at least 4 pixels at one pixel
        // per unit; the box follows the symbol.
        item->scale = 1.25f;
        // followSymbol resizes the box to the symbol at the new scale before painting, and the
        // image gets a further 40-pixel quiet margin before it is decoded.
        item->followSymbol();
        const QImage image = paintItem(*item);
        const BarcodeDecoder::Decoded decoded =
            BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(image, 40));
        QVERIFY2(decoded.valid, qPrintable(kind));
        QCOMPARE(decoded.format, format);
        QCOMPARE(decoded.text, text);
        // The size of the painted symbol is kept for the dialogs.
        QVERIFY(item->vectorWidth > 10);
        QVERIFY(item->vectorHeight > 10);
        // The box left by followSymbol must be exactly the symbol size that painting recorded.
        QCOMPARE(item->localRect().size(), QSizeF(item->vectorWidth, item->vectorHeight));
    }

    void unencodableContentPaintsTheErrorAndStoresNoSize()
    {
        // The first paint stores a nonzero size; switching to type 13 with letters it cannot
        // encode must reset both sizes to zero on the next paint.
        auto item = makeBarcode("oned", QSize(400, 200));
        paintItem(*item);
        QVERIFY(item->vectorWidth > 0);

        item->barcode_type = 13; // EAN-13
        item->value = QStringLiteral("ABCDEF");
        item->Tbrush = QBrush(Qt::black);
        const QImage image = paintItem(*item);
        QCOMPARE(item->vectorWidth, 0.0f);
        QCOMPARE(item->vectorHeight, 0.0f);
        // Some text, wider than the 13-pixel cross, is painted inside the
        // rectangle, and it is no barcode.
        const QRect ink = pixelsWhere(image, [](const QColor &c) { return c != Qt::white; });
        QVERIFY(ink.width() > 100);
        // The box is 400 by 200 and paintItem's margin is 30, so all the ink must lie in the
        // rectangle of that size starting at (30, 30).
        QVERIFY(QRect(30, 30, 400, 200).contains(ink));
        QVERIFY(!BarcodeDecoder::decode(image).valid);
    }

    // Fitted to its box on request, as every barcode was before it printed
    // at its magnification.
    void fitToBoxFillsTheWidthOfASquareCentred()
    {
        // With fitToBox the 400-pixel square box is kept after commit, and yellow marks the
        // spaces, so their extent shows where the symbol lies: from x 30 to 429 (the margin plus
        // 400, less one), under 300 high, and centred at y 230 (the margin plus half of 400).
        auto item = std::make_unique<GraphicsOnedItem>(QRect(0, 0, 400, 400), true);
        item->fitToBox = true;
        item->commitGeometry();
        QCOMPARE(item->localRect().size(), QSizeF(400, 400));
        item->Kbrush = QBrush(Qt::yellow);
        const QImage image = paintItem(*item, 30);
        const QRect spaces =
            pixelsWhere(image, [](const QColor &c) { return c == QColor(Qt::yellow); });
        QVERIFY(qAbs(spaces.left() - 30) <= 1);
        QVERIFY(qAbs(spaces.right() - 429) <= 1);
        QVERIFY(spaces.height() < 300);
        QVERIFY(qAbs(spaces.center().y() - 230) <= 2);
    }

    // Settings that only some kinds pass to the renderer when painting: the
    // painted symbol's size shows whether a setting took effect.
    void paintingHonoursOnlyTheKindsOwnSettings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("changesSize");

        QTest::newRow("2D symbol size") << "twod"
                                        << "option2" << true;
        QTest::newRow("1D text hidden") << "oned"
                                        << "showText" << true;
        QTest::newRow("product text stays") << "jp"
                                            << "showText" << false;
        QTest::newRow("2D text stays") << "twod"
                                       << "showText" << false;
    }

    // The first paint records the size; after one setting changes, the second size must differ
    // exactly when the row expects it, and the first size must be nonempty so that a size never
    // recorded cannot pass as unchanged.
    void paintingHonoursOnlyTheKindsOwnSettings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, setting);
        QFETCH(bool, changesSize);

        auto item = makeBarcode(kind, QSize(400, 400));
        paintItem(*item);
        const QSizeF before(item->vectorWidth, item->vectorHeight);
        if (setting == QLatin1String("option2"))
            item->option2 = 5; // QR Code version 5
        else
            item->showText = false;
        paintItem(*item);
        const QSizeF after(item->vectorWidth, item->vectorHeight);
        QVERIFY(!before.isEmpty());
        QCOMPARE(after != before, changesSize);
    }

    // Setting brush must leave the painted image identical, while setting Tbrush to red must leave
    // no black pixel and red pixels covering exactly the box the black ones covered.
    void tbrushColoursTheBarsAndBrushDoesNothing()
    {
        auto item = makeBarcode("twod");
        item->Tbrush = QBrush(Qt::black);
        const QImage black = paintItem(*item);

        QVERIFY(item->setProperty("brush", QColor(0, 200, 0)));
        QCOMPARE(paintItem(*item), black);

        QVERIFY(item->setProperty("Tbrush", QColor(Qt::red)));
        const QImage red = paintItem(*item);
        QVERIFY(pixelsWhere(red, isBlack).isEmpty());
        QCOMPARE(pixelsWhere(red, [](const QColor &c) { return c == QColor(Qt::red); }),
                 pixelsWhere(black, isBlack));
    }

    void cornerHandlesLeaveTheSymbolAlone_data() { addKindRows(); }

    void cornerHandlesLeaveTheSymbolAlone()
    {
        QFETCH(QString, kind);
        auto item = makeBarcode(kind);
        const QImage before = paintItem(*item);
        // Handles 9 and 10 are dragged; the check below asserts only that at least one radius
        // moved off 0.1 or one third, and the image painted afterwards must equal the one before.
        item->moveControlPoint(9, QPointF(150, 0));
        item->moveControlPoint(10, QPointF(0, -150));
        QVERIFY(item->rx != 0.1 || item->ry != 1.0 / 3);
        // The cross and the symbol are all the item paints.
        QCOMPARE(paintItem(*item), before);
    }

    void cloneKeepsContentOptionsAndColours_data() { addKindRows(); }

    void cloneKeepsContentOptionsAndColours()
    {
        QFETCH(QString, kind);
        auto source = makeBarcode(kind);
        // Every stored field is given a distinct value here and compared on the copy, so any field
        // the clone does not carry shows up as a mismatch.
        source->value = QStringLiteral("12345678");
        source->barcode_type = 8;
        source->font = QFont(QStringLiteral("OCRB"), 11);
        source->shapeKind = 12;
        source->quietZones = false;
        source->noQuietZones = true;
        source->borderType = 2;
        source->borderWidth = 3;
        source->whitespace = 4;
        source->vwhitespace = 5;
        source->compliantHeight = true;
        source->gs1Parens = true;
        source->gs1NoCheck = true;
        source->dotty = true;
        source->dotSize = 0.7f;
        source->option2 = 6;
        source->inputMode = 1;
        source->bwr = 12.5f;
        source->scale = 0.8f;
        source->Tbrush = QBrush(QColor(1, 2, 3));
        source->Kbrush = QBrush(QColor(4, 5, 6));
        source->showText = false;
        source->cmyk = true;
        source->rx = 0.2;
        source->ry = 0.3;
        source->setZValue(5);
        // The box follows the new settings, as the panels have it do.
        source->followSymbol();
        paintItem(*source);

        // cloneItem's result is owned by the unique_ptr; the copy must be of the same class and
        // sit at a z value 0.1 above the source's 5.
        std::unique_ptr<QGraphicsItem> cloned(source->cloneItem());
        auto *copy = dynamic_cast<BarcodeItem *>(cloned.get());
        QVERIFY(copy);
        QCOMPARE(copy->metaObject(), source->metaObject());
        QCOMPARE(copy->zValue(), 5.1);
        QCOMPARE(copy->localRect(), source->localRect());
        QCOMPARE(copy->value, source->value);
        QCOMPARE(copy->barcode_type, 8);
        QCOMPARE(copy->font, source->font);
        QCOMPARE(copy->shapeKind, 12);
        QCOMPARE(copy->quietZones, false);
        QCOMPARE(copy->noQuietZones, true);
        QCOMPARE(copy->borderType, 2);
        QCOMPARE(copy->borderWidth, 3);
        QCOMPARE(copy->whitespace, 4);
        QCOMPARE(copy->vwhitespace, 5);
        QCOMPARE(copy->compliantHeight, true);
        QCOMPARE(copy->gs1Parens, true);
        QCOMPARE(copy->gs1NoCheck, true);
        QCOMPARE(copy->dotty, true);
        QCOMPARE(copy->dotSize, 0.7f);
        QCOMPARE(copy->option2, 6);
        QCOMPARE(copy->inputMode, 1);
        QCOMPARE(copy->bwr, 12.5f);
        QCOMPARE(copy->scale, 0.8f);
        QCOMPARE(copy->rx, 0.2);
        QCOMPARE(copy->ry, 0.3);
        // The colours and the text flag travel too, as everything stored does.
        QCOMPARE(copy->Tbrush.color(), QColor(1, 2, 3));
        QCOMPARE(copy->Kbrush.color(), QColor(4, 5, 6));
        QCOMPARE(copy->showText, false);
        QCOMPARE(copy->cmyk, true);
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("shapeKind");
        QTest::addColumn<bool>("ocrbFont");
        QTest::newRow("oned") << "oned" << 11 << true;
        QTest::newRow("twod") << "twod" << 12 << false;
        QTest::newRow("jp") << "jp" << 13 << true;
    }

    void xmlRoundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(int, shapeKind);
        QFETCH(bool, ocrbFont);

        auto source = makeBarcode(kind, QSize(240, 120));
        // The value holds XML special characters that must survive escaping, and Kbrush carries an
        // alpha of 100 that must be read back.
        source->value = QStringLiteral("<12&34>");
        source->barcode_type = 8;
        source->Tbrush = QBrush(QColor(10, 20, 30));
        source->Kbrush = QBrush(QColor(250, 240, 230, 100));
        source->rx = 0.25;
        source->setPos(70, 80);
        source->setRotation(90);
        source->setZValue(2);
        const QByteArray bytes = writeElement(*source);

        // Read into a 1 by 1 item, so the box, position, rotation and z value can only match if
        // they come from the XML.
        auto read = makeBarcode(kind, QSize(1, 1));
        const QFont constructorFont = read->font;
        QCOMPARE(readElement(bytes, *read), kind);
        QCOMPARE(read->value, source->value);
        QCOMPARE(read->barcode_type, 8);
        QCOMPARE(read->Tbrush.color(), QColor(10, 20, 30));
        QCOMPARE(read->Kbrush.color(), QColor(250, 240, 230, 100)); // alpha kept
        QCOMPARE(read->rx, 0.25);
        QCOMPARE(read->shapeKind, shapeKind);
        QCOMPARE(read->pos(), QPointF(70, 80));
        QCOMPARE(read->rotation(), 90.0);
        QCOMPARE(read->zValue(), 2.0);
        // Sizes are written to six digits; this box, of content the
        // symbology refuses, keeps the symbol size it had before.
        const QRectF readBox = read->localRect();
        const QRectF sourceBox = source->localRect();
        QVERIFY(std::abs(readBox.width() - sourceBox.width()) < 1e-3);
        QVERIFY(std::abs(readBox.height() - sourceBox.height()) < 1e-3);
        QCOMPARE(readBox.center(), sourceBox.center());
        QCOMPARE(read->font, source->font);

        // Without "font" and "font_px", as older designs were written, the
        // font is the one the reader has always given.
        const QByteArray older =
            QString::fromUtf8(bytes)
                .remove(QRegularExpression(QStringLiteral(" font(_px)?=\"[^\"]*\"")))
                .toUtf8();
        // The pattern strips both the font and font_px attributes with their leading space; rows
        // with ocrbFont then expect family OCRB at 19 pixels, and the other row the font its
        // constructor gave.
        auto readOlder = makeBarcode(kind, QSize(1, 1));
        QCOMPARE(readElement(older, *readOlder), kind);
        if (ocrbFont) {
            QCOMPARE(readOlder->font.family(), QStringLiteral("OCRB"));
            QCOMPARE(readOlder->font.pixelSize(), 19);
        } else {
            QCOMPARE(readOlder->font, constructorFont);
        }
    }

    void plainBarcodeIsWrittenAsRect()
    {
        // With false as the second argument the item must be written as a plain rect element, with
        // no barcode_type attribute.
        GraphicsTwodItem item(QRect(0, 0, 50, 50), false);
        item.commitGeometry();
        const QByteArray bytes = writeElement(item);
        QVERIFY(bytes.contains("<rect "));
        QVERIFY(!bytes.contains("barcode_type"));
    }

    void writeFilmFileWritesTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("oned eps") << "oned"
                                  << "film.eps";
        QTest::newRow("twod svg") << "twod"
                                  << "film.svg";
        QTest::newRow("jp bmp") << "jp"
                                << "film.bmp";
        QTest::newRow("twod txt") << "twod"
                                  << "film.txt";
    }

    void writeFilmFileWritesTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        auto item = makeBarcode(kind);
        // One row per extension; the file only has to be written and nonempty, and nothing more of
        // its content is checked.
        QVERIFY(item->writeFilmFile(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }

    void writtenBitmapFilmDecodesBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("film.bmp"));
        // The default content is written as a bitmap with black bars, so the decoded text must be
        // the value defaultsAndProperties expects for this kind.
        auto item = makeBarcode("twod");
        item->Tbrush = QBrush(Qt::black);
        QVERIFY(item->writeFilmFile(path));
        QImage film(path);
        QVERIFY(!film.isNull());
        // Bring the film to at least 4 pixels per module.
        film = film.scaled(film.size() * 8);
        const BarcodeDecoder::Decoded decoded =
            BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(film, 40));
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, QStringLiteral("Marquetta2022"));
    }

    void filmOfUnencodableContentFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("film.svg"));
        auto item = makeBarcode("jp");
        item->value = QStringLiteral("not digits");
        // With letters in the value, writeFilmFile must report failure.
        QVERIFY(!item->writeFilmFile(path));
    }
};

MARQUETTA_TEST_MAIN(TestBarcodeItems)
#include "tst_barcodeitems.moc"
