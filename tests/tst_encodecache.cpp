#include "support/testmain.h"

#include "barcode/barwidthreduction.h"
#include "barcode/zintrenderer.h"
#include "base/fontsetup.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstwoditem.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <zint.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace
{

const QRectF kTarget(10, 10, 380, 180);

QImage blankImage()
{
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::lightGray);
    return image;
}

QImage paint(Zint::QZint &zint)
{
    QImage image = blankImage();
    QPainter painter(&image);
    zint.render(painter, kTarget);
    return image;
}

QFont barcodeFont()
{
    QFont font(QStringLiteral("OCRB"));
    font.setPixelSize(19);
    return font;
}

// A renderer set up as a new one-dimensional item paints.
void setUpCode128(Zint::QZint &zint)
{
    zint.setSymbol(BARCODE_CODE128);
    zint.setText(QStringLiteral("ABC-123"));
    zint.setFont(barcodeFont());
    zint.setScale(0.5f);
    zint.setQuietZones(true);
    zint.setInputMode(UNICODE_MODE);
}

using Change = std::function<void(Zint::QZint &)>;
} // namespace
Q_DECLARE_METATYPE(Change)
namespace
{

// The symbol as painting looked before symbols were kept: the library's
// vector description filled rectangle by rectangle, the text drawn by
// drawText() at each string's baseline.
QImage paintLikeBefore(Zint::QZint &zint, float bwr, const QFont &font, float scale,
                       const QColor &bars)
{
    paint(zint); // encodes; the record is read below
    const zint_symbol *symbol = zint.symbolRecord();
    const zint_vector *vector = symbol->vector;
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setClipRect(kTarget, Qt::IntersectClip);
    const qreal factor = qMin(kTarget.width() / vector->width, kTarget.height() / vector->height);
    painter.translate(kTarget.x() + (kTarget.width() - vector->width * factor) / 2,
                      kTarget.y() + (kTarget.height() - vector->height * factor) / 2);
    painter.scale(factor, factor);
    painter.fillRect(QRectF(0, 0, vector->width, vector->height), Qt::white);
    for (const zint_vector_rect *rect = vector->rectangles; rect; rect = rect->next) {
        const qreal reduction = barReduction(rect->width, vector->width, vectorModule(symbol), bwr);
        painter.fillRect(
            QRectF(rect->x + reduction / 2, rect->y, rect->width - reduction, rect->height), bars);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(bars));
    QFont textFont(font);
    textFont.setPixelSize(int(font.pixelSize() * scale));
    painter.setFont(textFont);
    for (const zint_vector_string *string = vector->strings; string; string = string->next) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(string->text));
        const int width = painter.fontMetrics().boundingRect(text).width();
        const qreal x = string->halign == 1   ? string->x
                        : string->halign == 2 ? string->x - width
                                              : string->x - width / 2.0;
        painter.drawText(QPointF(x, string->y), text);
    }
    return image;
}

} // namespace

class TestEncodeCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void paintsAsBefore_data();
    void paintsAsBefore();
    void changedSettingPaintsAsFreshRenderer_data();
    void changedSettingPaintsAsFreshRenderer();
    void unchangedSettingsEncodeOnce();
    void filmWrittenBetweenPaints();
    void itemPaintFollowsItsSettings();
    void copiedTextIsDrawnText_data();
    void copiedTextIsDrawnText();
    void copiedSymbolFollowsSettings();
};

void TestEncodeCache::paintsAsBefore_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("content");
    QTest::addColumn<float>("bwr");
    QTest::newRow("Code 128") << int(BARCODE_CODE128) << "ABC-123" << 0.0f;
    QTest::newRow("Code 128 reduced") << int(BARCODE_CODE128) << "Marquetta2022" << 12.0f;
    QTest::newRow("EAN-13, text in three parts") << int(BARCODE_EANX) << "690123456001" << 0.0f;
    QTest::newRow("UPC-A, text right of the bars") << int(BARCODE_UPCA) << "01234567890" << 5.0f;
}

// Painted twice with one renderer: the kept symbol and text layout give the
// picture painting gave when it encoded and laid out every time.
void TestEncodeCache::paintsAsBefore()
{
    QFETCH(int, symbology);
    QFETCH(QString, content);
    QFETCH(float, bwr);
    Zint::QZint zint;
    setUpCode128(zint);
    zint.setSymbol(symbology);
    zint.setText(content);
    zint.setBwr(bwr);
    const QImage first = paint(zint);
    const QImage second = paint(zint);
    QCOMPARE(second, first);
    const QImage before = paintLikeBefore(zint, bwr, barcodeFont(), 0.5f, Qt::black);
    QCOMPARE(first, before);
}

void TestEncodeCache::changedSettingPaintsAsFreshRenderer_data()
{
    QTest::addColumn<Change>("change");
    const auto row = [](const char *name, Change change) { QTest::newRow(name) << change; };
    row("content", [](Zint::QZint &z) { z.setText(QStringLiteral("XYZ-987")); });
    row("symbology", [](Zint::QZint &z) { z.setSymbol(BARCODE_CODE39); });
    row("scale", [](Zint::QZint &z) { z.setScale(1.0f); });
    row("bar colour", [](Zint::QZint &z) { z.setFgColor(Qt::darkBlue); });
    row("space colour", [](Zint::QZint &z) { z.setBgColor(Qt::yellow); });
    row("reduction", [](Zint::QZint &z) { z.setBwr(20.0f); });
    row("text off", [](Zint::QZint &z) { z.setShowText(false); });
    row("font", [](Zint::QZint &z) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(30);
        z.setFont(font);
    });
    row("border", [](Zint::QZint &z) {
        z.setBorderType(2);
        z.setBorderWidth(3);
    });
    row("whitespace", [](Zint::QZint &z) { z.setWhitespace(4); });
    row("quiet zones off", [](Zint::QZint &z) { z.setNoQuietZones(true); });
    row("input mode", [](Zint::QZint &z) {
        z.setSymbol(BARCODE_GS1_128);
        z.setInputMode(GS1_MODE);
        z.setGS1Parens(true);
        z.setText(QStringLiteral("(01)09501101530008"));
    });
    row("option 2", [](Zint::QZint &z) {
        z.setSymbol(BARCODE_QRCODE);
        z.setOption2(5);
    });
    row("dotty", [](Zint::QZint &z) {
        z.setSymbol(BARCODE_DATAMATRIX);
        z.setDotty(true);
        z.setDotSize(0.6f);
    });
    row("invalid content", [](Zint::QZint &z) {
        z.setSymbol(BARCODE_EANX);
        z.setText(QStringLiteral("12AB"));
    });
}

// A kept renderer whose settings change paints what a new renderer with the
// new settings paints, and back again what it painted at first.
void TestEncodeCache::changedSettingPaintsAsFreshRenderer()
{
    QFETCH(Change, change);
    Zint::QZint kept;
    setUpCode128(kept);
    const QImage original = paint(kept);
    change(kept);
    Zint::QZint fresh;
    setUpCode128(fresh);
    change(fresh);
    const QImage changed = paint(kept);
    QVERIFY(changed != original);
    QCOMPARE(changed, paint(fresh));
    QCOMPARE(kept.lastError(), fresh.lastError());
    QCOMPARE(kept.vectorWidth(), fresh.vectorWidth());

    kept.setSymbol(BARCODE_CODE128);
    kept.setText(QStringLiteral("ABC-123"));
    kept.setScale(0.5f);
    kept.setFgColor(Qt::black);
    kept.setBgColor(Qt::white);
    kept.setBwr(0.0f);
    kept.setShowText(true);
    kept.setFont(barcodeFont());
    kept.setBorderType(0);
    kept.setBorderWidth(0);
    kept.setWhitespace(0);
    kept.setNoQuietZones(false);
    kept.setInputMode(UNICODE_MODE);
    kept.setGS1Parens(false);
    kept.setOption2(0);
    kept.setDotty(false);
    kept.setDotSize(0.8f);
    QCOMPARE(paint(kept), original);
}

void TestEncodeCache::unchangedSettingsEncodeOnce()
{
    Zint::QZint zint;
    setUpCode128(zint);
    QSignalSpy encoded(&zint, &Zint::QZint::encoded);
    QSignalSpy errored(&zint, &Zint::QZint::errored);
    for (int i = 0; i < 3; ++i)
        paint(zint);
    QCOMPARE(encoded.count(), 1);
    zint.setText(QStringLiteral("other"));
    paint(zint);
    paint(zint);
    QCOMPARE(encoded.count(), 2);
    zint.setSymbol(BARCODE_EANX); // letters: refused, and refused once
    paint(zint);
    paint(zint);
    QCOMPARE(errored.count(), 1);
}

// A film written from the same renderer replaces its record; the next paint
// encodes for painting again instead of painting the film's record.
void TestEncodeCache::filmWrittenBetweenPaints()
{
    Zint::QZint zint;
    setUpCode128(zint);
    const QImage before = paint(zint);
    QTemporaryDir dir;
    QVERIFY(zint.saveToFile(dir.filePath(QStringLiteral("film.eps"))));
    QCOMPARE(paint(zint), before);
}

// An item painted, changed through its accessors and painted again shows the
// same picture as a new item with the changed settings.
void TestEncodeCache::itemPaintFollowsItsSettings()
{
    const auto paintItem = [](BarcodeItem &item) {
        QImage image = blankImage();
        QPainter painter(&image);
        painter.translate(200, 100);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option);
        return image;
    };
    GraphicsOnedItem oned(QRect(0, 0, 300, 120), false);
    GraphicsTwodItem twod(QRect(0, 0, 150, 150), false);
    GraphicsJpItem jp(QRect(0, 0, 200, 120), false);
    for (BarcodeItem *item : {static_cast<BarcodeItem *>(&oned), static_cast<BarcodeItem *>(&twod),
                              static_cast<BarcodeItem *>(&jp)}) {
        item->commitGeometry(); // centred on its origin, as its copy will be
        paintItem(*item);
        item->setValue(item == &jp ? QStringLiteral("6901234560015") : QStringLiteral("changed"));
        item->setTbrushColor(Qt::darkGreen);
        item->bwr = 10.0f;
        const QImage changed = paintItem(*item);
        std::unique_ptr<QGraphicsItem> copy(item->cloneItem());
        auto *fresh = dynamic_cast<BarcodeItem *>(copy.get());
        QVERIFY(fresh);
        fresh->setTbrushColor(Qt::darkGreen);
        fresh->Kbrush = item->Kbrush;
        fresh->showText = item->showText;
        QCOMPARE(changed, paintItem(*fresh));
    }
}

void TestEncodeCache::copiedTextIsDrawnText_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("format");
    QTest::addColumn<QColor>("space");
    const QVector<QPair<int, QString>> symbols = {
        {BARCODE_CODE128, QStringLiteral("ABC-123")},
        {BARCODE_EANX, QStringLiteral("690123456001")},
        {BARCODE_UPCA, QStringLiteral("01234567890")},
        {BARCODE_EANX_CC, QStringLiteral("[21]A12345678")},
        {BARCODE_MAXICODE, QStringLiteral("Marquetta")},
    };
    const QVector<QPair<QImage::Format, const char *>> formats = {
        {QImage::Format_ARGB32_Premultiplied, "premultiplied"},
        {QImage::Format_RGB32, "opaque"},
        {QImage::Format_ARGB32, "straight alpha"},
    };
    for (const auto &symbol : symbols) {
        for (const auto &format : formats)
            QTest::addRow("%s %s", qPrintable(symbol.second), format.second)
                << symbol.first << symbol.second << int(format.first) << QColor(Qt::white);
    }
    // Spaces that let the pixels under them through.
    const int premultiplied = int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("ABC-123 clear spaces") << int(BARCODE_CODE128) << QStringLiteral("ABC-123")
                                          << premultiplied << QColor(Qt::transparent);
    QTest::newRow("690123456001 half-clear spaces")
        << int(BARCODE_EANX) << QStringLiteral("690123456001") << premultiplied
        << QColor(255, 255, 255, 128);
}

// Text copied from an earlier paint gives the pixels drawing it gives, at
// every scale and sub-pixel offset, moved by whole pixels, clipped, turned
// (where it is drawn), over other pixels, after its font changes, and with
// spaces that let the pixels under them through.
void TestEncodeCache::copiedTextIsDrawnText()
{
    QFETCH(int, symbology);
    QFETCH(QString, content);
    QFETCH(int, format);
    QFETCH(QColor, space);
    Zint::QZint copying;
    Zint::QZint drawing;
    for (Zint::QZint *zint : {&copying, &drawing}) {
        setUpCode128(*zint);
        zint->setSymbol(symbology);
        zint->setText(content);
        zint->setBgColor(space);
        if (symbology == BARCODE_EANX_CC)
            zint->setPrimary(QStringLiteral("331234567890"));
    }
    drawing.setCopyTexts(false);

    struct Placement {
        double scale;
        QPointF offset;
        double degrees;
        QRect clip;
    };
    const QVector<Placement> placements = {
        {1, {0, 0}, 0, {}},
        {1, {0, 0}, 0, {}},
        {1, {3, 7}, 0, {}},
        {3.7, {0.3, 0.6}, 0, {}},
        {3.7, {5.3, 2.6}, 0, {}},
        {0.45, {0.25, 0}, 0, {}},
        {2.2, {-40.5, -9.1}, 0, {}},
        {2.2, {0, 0}, 30, {}},
        {1.6, {1, 1}, 0, {50, 40, 300, 90}},
        // A clip through the text, then the whole text at the same place.
        {1.6, {1, 1}, 0, {0, 0, 200, 400}},
        {1.6, {1, 1}, 0, {}},
    };
    for (int i = 0; i < placements.size() + 1; ++i) {
        const Placement placement = placements.value(i, placements.last());
        if (i == placements.size()) {
            QFont font = barcodeFont();
            font.setPixelSize(31);
            copying.setFont(font);
            drawing.setFont(font);
        }
        QImage images[2];
        Zint::QZint *renderers[2] = {&copying, &drawing};
        for (int r = 0; r < 2; ++r) {
            // What lies under the text changes too: another colour, a
            // transparent picture.
            QImage image(700, 400, QImage::Format(format));
            const QColor under[] = {Qt::lightGray, Qt::lightGray, Qt::yellow, Qt::transparent};
            image.fill(under[i % 4]);
            QPainter painter(&image);
            if (!placement.clip.isNull())
                painter.setClipRect(placement.clip);
            painter.translate(placement.offset);
            painter.rotate(placement.degrees);
            painter.scale(placement.scale, placement.scale);
            renderers[r]->render(painter, QRectF(0, 0, 300, 100));
            painter.end();
            images[r] = image;
        }
        QVERIFY2(images[0] == images[1], qPrintable(QStringLiteral("placement %1").arg(i)));
    }
}

// A symbol copied whole from an earlier paint at the same place is painted
// afresh after anything that changes its pixels, and gives the pixels
// drawing gives.
void TestEncodeCache::copiedSymbolFollowsSettings()
{
    Zint::QZint copying;
    Zint::QZint drawing;
    drawing.setCopyTexts(false);
    const std::function<void(Zint::QZint &)> changes[] = {
        [](Zint::QZint &) {},
        [](Zint::QZint &z) { z.setText(QStringLiteral("XYZ-987")); },
        [](Zint::QZint &z) { z.setFgColor(Qt::darkBlue); },
        [](Zint::QZint &z) { z.setBgColor(Qt::yellow); },
        [](Zint::QZint &z) { z.setBwr(10); },
        [](Zint::QZint &z) { z.setScale(1.5f); },
        [](Zint::QZint &z) { z.setShowText(false); },
        [](Zint::QZint &z) { z.setSymbol(BARCODE_QRCODE); },
        [](Zint::QZint &z) { z.setBgColor(QColor(255, 255, 255, 100)); },
        [](Zint::QZint &z) { z.setBgColor(Qt::white); },
    };
    for (Zint::QZint *zint : {&copying, &drawing})
        setUpCode128(*zint);
    int step = 0;
    for (const auto &change : changes) {
        QImage images[2];
        Zint::QZint *renderers[2] = {&copying, &drawing};
        for (int r = 0; r < 2; ++r) {
            change(*renderers[r]);
            QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
            image.fill(step % 2 ? Qt::lightGray : Qt::cyan);
            QPainter painter(&image);
            painter.translate(10.25, 20.5);
            renderers[r]->render(painter, QRectF(0, 0, 300, 100));
            painter.end();
            images[r] = image;
        }
        QVERIFY2(images[0] == images[1], qPrintable(QStringLiteral("change %1").arg(step)));
        ++step;
    }
}

MARQUETTA_TEST_MAIN(TestEncodeCache)
#include "tst_encodecache.moc"
