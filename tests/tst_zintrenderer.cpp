#include "barcode/barwidthreduction.h"
#include "barcode/symboloutline.h"
#include "barcode/vectorplot.h"
#include "barcode/vectorscale.h"
#include "barcode/zintrenderer.h"
#include "support/paintrecorder.h"
#include "support/testmain.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <zint.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kModuleAtHalfScale = 0.9354331f; // one module at scale 0.5
const QColor kBackdrop(255, 0, 0);               // never painted by the renderer

// A Code 128 renderer with nothing around the bars, so module column c starts
// at c modules from the symbol's left edge.
void setUpPlainCode128(Zint::QZint &zint)
{
    zint.setSymbol(BARCODE_CODE128);
    zint.setText(QStringLiteral("Marquetta2022"));
    zint.setScale(0.5f);
    zint.setShowText(false);
}

bool moduleIsDark(const zint_symbol *symbol, int row, int column)
{
    return (symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

// Dark runs [start, end) of one module row, in module columns.
QVector<QPair<int, int>> darkRuns(const zint_symbol *symbol, int row)
{
    QVector<QPair<int, int>> runs;
    for (int c = 0; c < symbol->width;) {
        if (!moduleIsDark(symbol, row, c)) {
            ++c;
            continue;
        }
        const int start = c;
        while (c < symbol->width && moduleIsDark(symbol, row, c))
            ++c;
        runs.append({start, c});
    }
    return runs;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// Paints with `pixelsPerModule` device pixels per module inside a white image
// with a margin; returns the image and the symbol's target rectangle.
QImage paintAtModuleSize(Zint::QZint &zint, double pixelsPerModule, int margin, QRectF *target)
{
    QImage probe(8, 8, QImage::Format_ARGB32);
    {
        QPainter painter(&probe);
        zint.render(painter, QRectF(0, 0, 8, 8)); // learn the symbol's size
    }
    const double factor = pixelsPerModule / kModuleAtHalfScale; // renderers here use scale 0.5
    const QRectF rect(margin, margin, zint.vectorWidth() * factor, zint.vectorHeight() * factor);
    QImage image(int(rect.width()) + 2 * margin + 1, int(rect.height()) + 2 * margin + 1,
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    zint.render(painter, rect);
    painter.end();
    if (target)
        *target = rect;
    return image;
}

} // namespace

class TestZintRenderer : public QObject
{
    Q_OBJECT
private slots:
    void preparesOutputOptionsFromSettings_data();
    void preparesOutputOptionsFromSettings();
    void preparesInputModeAndColours();
    void borderWidthOutsideRangeMeansNoBorder_data();
    void borderWidthOutsideRangeMeansNoBorder();
    void moduleMeasuresFilmUnitsAtScale();

    void fitsAndCentresKeepingAspectRatio_data();
    void fitsAndCentresKeepingAspectRatio();
    void paintsInsideTargetOnly();

    void barWidthReductionRule_data();
    void barWidthReductionRule();
    void paintedBarsFollowModuleMatrix_data();
    void paintedBarsFollowModuleMatrix();
    void nominalRectanglesAreLibraryVector();
    void reducedRectanglesStayCentred();
    void bindBarsSpanningSymbolKeepWidth();
    void ultracodeColoursByIndex();
    void dotsAreDiscsAtModuleCentres();
    void rasterFillCoversDrawRectsPixels_data();
    void rasterFillCoversDrawRectsPixels();

    void textPixelSizeFollowsScale_data();
    void textPixelSizeFollowsScale();
    void centredTextIsCentredOnSymbol();

    void invalidContentPaintsLibraryError();
    void errorTextIsVisibleWithoutPen();
    void warningCountsAsSuccess();
    void reuseEncodesAfresh();

    void saveToFileWritesFilm();
    void saveToFileWritesAtPathBeyondLatin1();
    void saveToFileReportsFailure_data();
    void saveToFileReportsFailure();
};

void TestZintRenderer::preparesOutputOptionsFromSettings_data()
{
    QTest::addColumn<int>("borderType");
    QTest::addColumn<int>("fontSetting");
    QTest::addColumn<bool>("quietZones");
    QTest::addColumn<bool>("noQuietZones");
    QTest::addColumn<bool>("compliantHeight");
    QTest::addColumn<bool>("dotty");
    QTest::addColumn<bool>("cmyk");
    QTest::addColumn<int>("expected");

    QTest::newRow("defaults") << 0 << 0 << false << false << false << false << false << 0;
    QTest::newRow("bind, bold") << 1 << 1 << false << false << false << false << false
                                << (BARCODE_BIND | BOLD_TEXT);
    QTest::newRow("box, small") << 2 << 2 << false << false << false << false << false
                                << (BARCODE_BOX | SMALL_TEXT);
    QTest::newRow("unknown border, small bold")
        << 3 << 3 << false << false << false << false << false << (SMALL_TEXT | BOLD_TEXT);
    QTest::newRow("unknown text style")
        << -1 << 4 << false << false << false << false << false << 0;
    QTest::newRow("zones and height")
        << 0 << 0 << true << true << true << false << false
        << (BARCODE_QUIET_ZONES | BARCODE_NO_QUIET_ZONES | COMPLIANT_HEIGHT);
    QTest::newRow("dots, cmyk") << 0 << 0 << false << false << false << true << true
                                << (BARCODE_DOTTY_MODE | CMYK_COLOUR);
}

void TestZintRenderer::preparesOutputOptionsFromSettings()
{
    QFETCH(int, borderType);
    QFETCH(int, fontSetting);
    QFETCH(bool, quietZones);
    QFETCH(bool, noQuietZones);
    QFETCH(bool, compliantHeight);
    QFETCH(bool, dotty);
    QFETCH(bool, cmyk);
    QFETCH(int, expected);

    Zint::QZint zint;
    zint.setSymbol(BARCODE_QRCODE);
    zint.setText(QStringLiteral("Marquetta2022"));
    zint.setBorderType(borderType);
    zint.setBorderWidth(1);
    zint.setFontSetting(fontSetting);
    zint.setQuietZones(quietZones);
    zint.setNoQuietZones(noQuietZones);
    zint.setCompliantHeight(compliantHeight);
    zint.setDotty(dotty);
    zint.setCMYK(cmyk);
    QImage image(50, 50, QImage::Format_ARGB32);
    QPainter painter(&image);
    zint.render(painter, image.rect());

    QVERIFY(zint.symbolRecord());
    QCOMPARE(zint.symbolRecord()->output_options, expected);
    QCOMPARE(zint.borderBits(), expected & (BARCODE_BIND | BARCODE_BOX));
}

void TestZintRenderer::preparesInputModeAndColours()
{
    Zint::QZint zint;
    zint.setSymbol(BARCODE_GS1_128);
    zint.setText(QStringLiteral("(01)06901234560015"));
    zint.setInputMode(GS1_MODE);
    zint.setGS1Parens(true);
    zint.setGS1NoCheck(true);
    zint.setOption2(3);
    zint.setDotSize(0.6f);
    zint.setWhitespace(4);
    zint.setVWhitespace(2);
    zint.setFgColor(QColor(0x12, 0xAB, 0xEF));
    zint.setBgColor(QColor(0xFF, 0xFF, 0xFF, 0x80));
    QImage image(50, 50, QImage::Format_ARGB32);
    QPainter painter(&image);
    zint.render(painter, image.rect());

    const zint_symbol *symbol = zint.symbolRecord();
    QVERIFY(symbol);
    QCOMPARE(zint.lastErrorCode(), 0);
    QCOMPARE(symbol->input_mode, GS1_MODE | GS1PARENS_MODE | GS1NOCHECK_MODE);
    // The library upper-cases the colour texts while encoding.
    QCOMPARE(QByteArray(symbol->fgcolour).toLower(), QByteArray("12abef"));
    QCOMPARE(QByteArray(symbol->bgcolour).toLower(), QByteArray("ffffff80"));
    QCOMPARE(symbol->option_1, -1);
    QCOMPARE(symbol->option_2, 3);
    QCOMPARE(symbol->option_3, 0);
    QCOMPARE(symbol->dot_size, 0.6f);
    QCOMPARE(symbol->guard_descent, 5.0f);
    QCOMPARE(symbol->show_hrt, 1);
    QCOMPARE(zint.encodedWhitespace(), 4);
    QCOMPARE(zint.encodedVWhitespace(), 2);
    QCOMPARE(QByteArray(symbol->primary), QByteArray());
}

void TestZintRenderer::borderWidthOutsideRangeMeansNoBorder_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("effective");
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("17") << 17 << 0;
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("0") << 0 << 0;
}

// The box adds the border on both sides: the symbol grows by 2 × width modules.
void TestZintRenderer::borderWidthOutsideRangeMeansNoBorder()
{
    QFETCH(int, requested);
    QFETCH(int, effective);
    QImage image(50, 50, QImage::Format_ARGB32);
    QPainter painter(&image);

    Zint::QZint plain;
    setUpPlainCode128(plain);
    plain.render(painter, image.rect());

    Zint::QZint boxed;
    setUpPlainCode128(boxed);
    boxed.setBorderType(2);
    boxed.setBorderWidth(requested);
    boxed.render(painter, image.rect());

    QCOMPARE(boxed.encodedBorderWidth(), effective);
    QCOMPARE(boxed.vectorWidth() - plain.vectorWidth(), 2 * effective * kModuleAtHalfScale);
}

// One module is 0.9354331 units at scale 0.5 and proportional to the scale.
void TestZintRenderer::moduleMeasuresFilmUnitsAtScale()
{
    QImage image(50, 50, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (float scale : {0.3f, 0.5f, 1.0f}) {
        Zint::QZint zint;
        setUpPlainCode128(zint);
        zint.setScale(scale);
        zint.render(painter, image.rect());
        QCOMPARE(zint.vectorWidth(), zint.symbolWidth() * vectorScale(scale) * 2);
    }
}

void TestZintRenderer::fitsAndCentresKeepingAspectRatio_data()
{
    QTest::addColumn<QSize>("target");
    QTest::newRow("tall") << QSize(100, 200);
    QTest::newRow("wide") << QSize(300, 120);
}

// A square symbol in a non-square target: scaled to the shorter side and
// centred along the longer one, with the space colour behind it.
void TestZintRenderer::fitsAndCentresKeepingAspectRatio()
{
    QFETCH(QSize, target);
    Zint::QZint zint;
    zint.setSymbol(BARCODE_QRCODE);
    zint.setText(QStringLiteral("Marquetta2022"));
    zint.setBgColor(QColor(0, 0, 255));
    QImage image(target, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    zint.render(painter, image.rect());
    painter.end();

    QCOMPARE(zint.vectorWidth(), zint.vectorHeight());
    const int side = qMin(target.width(), target.height());
    const int left = (target.width() - side) / 2;
    const int top = (target.height() - side) / 2;
    const QRect symbol(left, top, side, side);
    // Just outside the symbol on the long axis the backdrop stays; inside,
    // the finder pattern's corner is dark and the separator beside it light.
    if (top > 0) {
        QCOMPARE(image.pixelColor(side / 2, top - 2), kBackdrop);
        QCOMPARE(image.pixelColor(side / 2, symbol.bottom() + 2), kBackdrop);
    }
    if (left > 0) {
        QCOMPARE(image.pixelColor(left - 2, side / 2), kBackdrop);
        QCOMPARE(image.pixelColor(symbol.right() + 2, side / 2), kBackdrop);
    }
    QCOMPARE(image.pixelColor(symbol.topLeft() + QPoint(1, 1)), QColor(Qt::black));
    const double module = double(side) / zint.symbolWidth();
    QCOMPARE(image.pixelColor(left + int(7.5 * module), top + int(3.5 * module)),
             QColor(0, 0, 255));
}

void TestZintRenderer::paintsInsideTargetOnly()
{
    Zint::QZint zint;
    setUpPlainCode128(zint);
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    const QRect target(50, 50, 300, 100);
    zint.render(painter, target);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!target.contains(x, y))
                QCOMPARE(image.pixelColor(x, y), kBackdrop);
        }
    }
    QVERIFY(image.pixelColor(target.center()) != kBackdrop);
}

void TestZintRenderer::barWidthReductionRule_data()
{
    QTest::addColumn<float>("barWidth");
    QTest::addColumn<float>("bwr");
    QTest::addColumn<float>("expected");
    // The module is 2 units: every bar loses bwr percent of it, whatever
    // its own width.
    QTest::newRow("no reduction") << 2.0f << 0.0f << 0.0f;
    QTest::newRow("half a module off a one-module bar") << 2.0f << 50.0f << 1.0f;
    QTest::newRow("the same off a four-module bar") << 8.0f << 50.0f << 1.0f;
    QTest::newRow("exactly half the symbol") << 50.0f << 10.0f << 0.2f;
    QTest::newRow("wider than half") << 50.001f << 10.0f << 0.0f;
    QTest::newRow("whole symbol") << 100.0f << 10.0f << 0.0f;
    QTest::newRow("never more than the bar") << 0.5f << 50.0f << 0.5f;
}

void TestZintRenderer::barWidthReductionRule()
{
    QFETCH(float, barWidth);
    QFETCH(float, bwr);
    QFETCH(float, expected);
    QCOMPARE(barReduction(barWidth, 100.0f, 2.0f, bwr), expected);
}

void TestZintRenderer::paintedBarsFollowModuleMatrix_data()
{
    QTest::addColumn<float>("bwr");
    QTest::newRow("nominal") << 0.0f;
    QTest::newRow("25 %") << 25.0f;
    QTest::newRow("50 %") << 50.0f;
}

// Differential check against the library's module matrix: each dark run of n
// modules is painted n × 10 px wide, less bwr percent of a module, centred on
// the run.
void TestZintRenderer::paintedBarsFollowModuleMatrix()
{
    QFETCH(float, bwr);
    const int pixelsPerModule = 10;
    Zint::QZint zint;
    setUpPlainCode128(zint);
    zint.setBwr(bwr);
    QRectF target;
    const QImage image = paintAtModuleSize(zint, pixelsPerModule, 20, &target);

    const int y = int(target.center().y());
    QVector<float> edges; // reduced bar edges, alternating start and end
    for (const auto &run : darkRuns(zint.symbolRecord(), 0)) {
        const float reduction = bwr / 100.0f * pixelsPerModule;
        edges << target.x() + run.first * pixelsPerModule + reduction / 2
              << target.x() + run.second * pixelsPerModule - reduction / 2;
    }
    QVERIFY(edges.size() > 20);
    for (int x = int(target.left()); x < int(target.right()); ++x) {
        const float centre = x + 0.5f;
        bool inside = false;
        bool nearEdge = false;
        for (int i = 0; i < edges.size(); i += 2) {
            inside = inside || (centre > edges[i] && centre < edges[i + 1]);
            nearEdge =
                nearEdge || qAbs(centre - edges[i]) < 0.75f || qAbs(centre - edges[i + 1]) < 0.75f;
        }
        if (nearEdge)
            continue;
        QVERIFY2(isDark(image.pixel(x, y)) == inside, qPrintable(QString::number(x)));
    }
}

// At bwr 0 the painted rectangles are the library's own vector rectangles,
// in order, fitted into the target.
void TestZintRenderer::nominalRectanglesAreLibraryVector()
{
    Zint::QZint zint;
    setUpPlainCode128(zint);
    zint.setBorderType(2);
    zint.setBorderWidth(3);
    zint.setWhitespace(5);
    zint.setVWhitespace(2);
    zint.setQuietZones(true);
    PaintRecorder device;
    QPainter painter(&device);
    const QRectF target(10, 20, 900, 900);
    zint.render(painter, target);
    painter.end();

    const double factor = target.width() / zint.vectorWidth();
    const QPointF origin(target.x(),
                         target.y() + (target.height() - zint.vectorHeight() * factor) / 2);
    const QVector<PaintRecorder::FilledRect> painted = device.rects();
    QCOMPARE(painted.first().rect.topLeft(), origin);
    int i = 1;
    for (const zint_vector_rect *rect = zint.symbolRecord()->vector->rectangles; rect;
         rect = rect->next, ++i) {
        QVERIFY(i < painted.size());
        const QRectF expected(origin + QPointF(rect->x, rect->y) * factor,
                              QSizeF(rect->width, rect->height) * factor);
        QCOMPARE(painted[i].rect, expected);
        QCOMPARE(painted[i].colour, QColor(Qt::black));
    }
    QCOMPARE(i, painted.size());
}

// The recorded rectangles: bwr 50 takes half a module off each bar, about
// its centre line: a one-module bar is halved, wider bars lose as much.
void TestZintRenderer::reducedRectanglesStayCentred()
{
    QVector<PaintRecorder::FilledRect> nominal, reduced;
    for (float bwr : {0.0f, 50.0f}) {
        Zint::QZint zint;
        setUpPlainCode128(zint);
        zint.setBwr(bwr);
        PaintRecorder device;
        QPainter painter(&device);
        zint.render(painter, QRectF(0, 0, 900, 300));
        painter.end();
        (bwr == 0 ? nominal : reduced) = device.rects();
    }
    QCOMPARE(nominal.size(), reduced.size());
    QVERIFY(nominal.size() > 20);
    // The first rectangle is the space fill and is not a bar.
    QCOMPARE(nominal[0].rect, reduced[0].rect);
    qreal module = nominal[1].rect.width();
    for (int i = 1; i < nominal.size(); ++i)
        module = std::min(module, nominal[i].rect.width());
    for (int i = 1; i < nominal.size(); ++i) {
        QCOMPARE(reduced[i].rect.width(), nominal[i].rect.width() - module / 2);
        QCOMPARE(reduced[i].rect.center(), nominal[i].rect.center());
        QCOMPARE(reduced[i].rect.height(), nominal[i].rect.height());
    }
}

// Bind bars run across the whole symbol: wider than half of it, not reduced,
// while the bars between them are.
void TestZintRenderer::bindBarsSpanningSymbolKeepWidth()
{
    Zint::QZint zint;
    setUpPlainCode128(zint);
    zint.setBorderType(1);
    zint.setBorderWidth(2);
    zint.setBwr(50);
    PaintRecorder device;
    QPainter painter(&device);
    zint.render(painter, QRectF(0, 0, 900, 300));
    painter.end();

    const QRectF symbol = device.rects().first().rect;
    int spanning = 0;
    for (const auto &filled : device.rects().mid(1)) {
        if (filled.rect.width() > symbol.width() / 2) {
            QCOMPARE(filled.rect.left(), symbol.left());
            QCOMPARE(filled.rect.width(), symbol.width());
            ++spanning;
        }
    }
    QCOMPARE(spanning, 2);
}

void TestZintRenderer::ultracodeColoursByIndex()
{
    Zint::QZint zint;
    zint.setSymbol(BARCODE_ULTRA);
    zint.setText(QStringLiteral("Marquetta2022"));
    zint.setFgColor(QColor(10, 20, 30));
    PaintRecorder device;
    QPainter painter(&device);
    zint.render(painter, QRectF(0, 0, 500, 500));
    painter.end();

    QSet<QRgb> expected;
    for (const zint_vector_rect *rect = zint.symbolRecord()->vector->rectangles; rect;
         rect = rect->next) {
        static const QHash<int, QRgb> byIndex = {
            {-1, qRgb(10, 20, 30)}, {1, qRgb(0, 255, 255)}, {2, qRgb(0, 0, 255)},
            {3, qRgb(255, 0, 255)}, {4, qRgb(255, 0, 0)},   {5, qRgb(255, 255, 0)},
            {6, qRgb(0, 255, 0)},   {7, qRgb(0, 0, 0)},     {8, qRgb(255, 255, 255)}};
        QVERIFY(byIndex.contains(rect->colour));
        expected.insert(byIndex.value(rect->colour));
    }
    QSet<QRgb> painted;
    for (const auto &filled : device.rects().mid(1))
        painted.insert(filled.colour.rgb());
    QCOMPARE(painted, expected);
    QVERIFY(painted.size() > 3);
}

// Dot mode paints each dark module as a disc of the dot size: dark at the
// module's centre, light at its corners.
void TestZintRenderer::dotsAreDiscsAtModuleCentres()
{
    Zint::QZint zint;
    zint.setSymbol(BARCODE_DATAMATRIX);
    zint.setText(QStringLiteral("Marquetta2022"));
    zint.setDotty(true);
    zint.setDotSize(0.8f);
    zint.setScale(0.5f);
    const int pixelsPerModule = 20;
    QRectF target;
    const QImage image = paintAtModuleSize(zint, pixelsPerModule, 10, &target);
    QVERIFY(zint.symbolRecord()->vector->circles);

    const zint_symbol *symbol = zint.symbolRecord();
    // Dotted symbols carry a border of half a dot around the modules.
    const double offset = (target.width() - symbol->width * pixelsPerModule) / 2;
    for (int row = 0; row < symbol->rows; ++row) {
        for (int column = 0; column < symbol->width; ++column) {
            const double left = target.x() + offset + column * pixelsPerModule;
            const double top = target.y() + offset + row * pixelsPerModule;
            const QRgb centre = image.pixel(int(left + 10), int(top + 10));
            QCOMPARE(isDark(centre), moduleIsDark(symbol, row, column));
            QVERIFY(!isDark(image.pixel(int(left + 1), int(top + 1))));
        }
    }
}

// On images the rectangles are filled on device pixels rather than through
// QPainter::drawRects(): at any scale, offset, mirroring and clip the same
// pixels must come out as drawRects() gives.
void TestZintRenderer::rasterFillCoversDrawRectsPixels_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("content");
    QTest::newRow("QR") << int(BARCODE_QRCODE) << QStringLiteral("Marquetta2022 label film");
    QTest::newRow("Code 128") << int(BARCODE_CODE128) << QStringLiteral("Marquetta2022");
    QTest::newRow("Data Matrix") << int(BARCODE_DATAMATRIX) << QStringLiteral("12345678901234");
    QTest::newRow("EAN-13") << int(BARCODE_EANX) << QStringLiteral("690123456001");
}

void TestZintRenderer::rasterFillCoversDrawRectsPixels()
{
    QFETCH(int, symbology);
    QFETCH(QString, content);
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->input_mode = UNICODE_MODE;
    symbol->scale = 0.5f;
    const QByteArray bytes = content.toUtf8();
    QCOMPARE(encodeAndBufferVector(symbol, bytes), 0);
    const VectorPlot plot(symbol);
    const SymbolOutline::Style style;
    QRandomGenerator random(symbology);
    for (int trial = 0; trial < 200; ++trial) {
        const qreal scaleX = (trial % 5 == 0 ? -1 : 1) * (0.2 + random.generateDouble() * 6);
        const qreal scaleY = trial % 3 == 0 ? std::abs(scaleX) : 0.2 + random.generateDouble() * 6;
        const QPointF offset(random.generateDouble() * 200 - 50 + (scaleX < 0 ? 250 : 0),
                             random.generateDouble() * 200 - 50);
        const QRectF clip(random.generateDouble() * 40, random.generateDouble() * 40,
                          120 + random.generateDouble() * 140, 120 + random.generateDouble() * 140);
        const auto paint = [&](bool throughOutline) {
            QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::gray);
            QPainter painter(&image);
            painter.setClipRect(clip);
            painter.translate(offset);
            painter.scale(scaleX, scaleY);
            if (throughOutline) {
                SymbolOutline::paint(painter, symbol, plot, style);
            } else {
                painter.fillRect(QRectF(0, 0, symbol->vector->width, symbol->vector->height),
                                 style.space);
                painter.setPen(Qt::NoPen);
                painter.setBrush(style.bar);
                for (const VectorPlot::Layer &layer : plot.layers())
                    painter.drawRects(layer.rectangles);
            }
            return image;
        };
        if (paint(true) != paint(false))
            QFAIL(qPrintable(QStringLiteral("scale %1 x %2 at %3, %4")
                                 .arg(scaleX)
                                 .arg(scaleY)
                                 .arg(offset.x())
                                 .arg(offset.y())));
    }
    ZBarcode_Delete(symbol);
}

void TestZintRenderer::textPixelSizeFollowsScale_data()
{
    QTest::addColumn<int>("pixelSize"); // 0: font given in points only
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("expectedPixelSize");
    QTest::addColumn<int>("expectedPointSize");
    QTest::newRow("pixels at 100 %") << 40 << 0.5f << 20 << -1;
    QTest::newRow("pixels at 60 %") << 40 << 0.3f << 12 << -1;
    QTest::newRow("pixels at 200 %") << 21 << 1.0f << 21 << -1;
    QTest::newRow("truncated") << 25 << 0.65f << 16 << -1;
    QTest::newRow("points only") << 0 << 0.5f << -1 << 12;
}

void TestZintRenderer::textPixelSizeFollowsScale()
{
    QFETCH(int, pixelSize);
    QFETCH(float, scale);
    QFETCH(int, expectedPixelSize);
    QFETCH(int, expectedPointSize);
    QFont font(QStringLiteral("OCRB"));
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSize(12);

    Zint::QZint zint;
    zint.setSymbol(BARCODE_EANX);
    zint.setText(QStringLiteral("6901234560015"));
    zint.setFont(font);
    zint.setScale(scale);
    PaintRecorder device;
    QPainter painter(&device);
    zint.render(painter, QRectF(0, 0, 800, 600));
    painter.end();

    QVERIFY(!device.texts().isEmpty());
    for (const auto &text : device.texts()) {
        QCOMPARE(text.font.family(), font.family());
        QCOMPARE(text.font.pixelSize(), expectedPixelSize);
        if (expectedPointSize > 0)
            QCOMPARE(text.font.pointSize(), expectedPointSize);
    }
}

// Code 128's text is centred: the painted string's middle is the library's x.
void TestZintRenderer::centredTextIsCentredOnSymbol()
{
    QFont font(QStringLiteral("OCRB"));
    font.setPixelSize(20);
    Zint::QZint zint;
    zint.setSymbol(BARCODE_CODE128);
    zint.setText(QStringLiteral("Marquetta2022"));
    zint.setScale(0.5f);
    zint.setFont(font);
    PaintRecorder device;
    QPainter painter(&device);
    const QRectF target(0, 0, 600, 600);
    zint.render(painter, target);
    painter.end();

    QCOMPARE(device.texts().size(), 1);
    const auto text = device.texts().first();
    QCOMPARE(text.text, QStringLiteral("Marquetta2022"));
    const double factor = target.width() / zint.vectorWidth();
    const double top = (target.height() - zint.vectorHeight() * factor) / 2;
    QFont painted(font);
    painted.setPixelSize(10);
    const double width = QFontMetrics(painted, &device).boundingRect(text.text).width();
    const zint_vector_string *string = zint.symbolRecord()->vector->strings;
    QCOMPARE(string->halign, 0);
    // Within a fraction of a device pixel: the text engine snaps glyph origins.
    QVERIFY(qAbs(text.position.x() - (string->x - width / 2) * factor) < 0.25);
    QVERIFY(qAbs(text.position.y() - (top + string->y * factor)) < 0.25);
}

void TestZintRenderer::invalidContentPaintsLibraryError()
{
    // Code 39 content is left to the library to check (EAN/UPC content is
    // checked first by our own rules, whose text is painted alike).
    Zint::QZint zint;
    zint.setSymbol(BARCODE_CODE39);
    zint.setText(QStringLiteral("AB!"));
    QSignalSpy encoded(&zint, &Zint::QZint::encoded);
    QSignalSpy errored(&zint, &Zint::QZint::errored);
    PaintRecorder device;
    QPainter painter(&device);
    zint.render(painter, QRectF(0, 0, 400, 200));
    painter.end();

    QCOMPARE(errored.count(), 1);
    QCOMPARE(encoded.count(), 0);
    QVERIFY(zint.hasErrors());
    QVERIFY(zint.lastError().contains(QLatin1String("324: Invalid character")));
    QCOMPARE(zint.vectorWidth(), 0.0f);
    QCOMPARE(zint.vectorHeight(), 0.0f);
    QCOMPARE(zint.symbolWidth(), 0);
    QCOMPARE(zint.symbolRows(), 0);
    QVERIFY(device.rects().isEmpty()); // no symbol, no space fill
    QString painted;
    for (const auto &text : device.texts()) {
        QCOMPARE(text.font.family(), QStringLiteral("Helvetica"));
        QCOMPARE(text.font.pointSize(), 14);
        painted += text.text + QLatin1Char(' ');
    }
    // Our own sentence, the library's text below it.
    QCOMPARE(painted.simplified(), zint.userError().simplified());
    QVERIFY(painted.contains(zint.lastError()));
}

// A barcode item paints with its outline pen, by default none at all.
void TestZintRenderer::errorTextIsVisibleWithoutPen()
{
    Zint::QZint zint;
    zint.setSymbol(BARCODE_EANX);
    zint.setText(QStringLiteral("ABCDEF"));
    zint.setFgColor(QColor(0, 0, 200));
    QImage image(300, 150, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    zint.render(painter, image.rect());
    QCOMPARE(painter.pen().style(), Qt::NoPen); // the painter's state is restored
    painter.end();

    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel != QColor(Qt::white)) {
                QVERIFY(pixel.blue() > pixel.red()); // drawn in the bar colour
                ++inked;
            }
        }
    }
    QVERIFY(inked > 100);
}

void TestZintRenderer::warningCountsAsSuccess()
{
    Zint::QZint zint;
    zint.setSymbol(BARCODE_QRCODE);
    zint.setText(QStringLiteral("汉字"));
    QSignalSpy encoded(&zint, &Zint::QZint::encoded);
    QSignalSpy errored(&zint, &Zint::QZint::errored);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    zint.render(painter, image.rect());

    QCOMPARE(encoded.count(), 1);
    QCOMPARE(errored.count(), 0);
    QCOMPARE(zint.lastErrorCode(), ZINT_WARN_USES_ECI);
    QVERIFY(zint.lastError().startsWith(QLatin1String("Warning")));
    QVERIFY(zint.vectorWidth() > 0);
}

// A renderer reused after a failure encodes afresh and reports success.
void TestZintRenderer::reuseEncodesAfresh()
{
    Zint::QZint zint;
    zint.setSymbol(BARCODE_EANX);
    zint.setText(QStringLiteral("ABC"));
    QSignalSpy encoded(&zint, &Zint::QZint::encoded);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    zint.render(painter, image.rect());
    QCOMPARE(zint.vectorWidth(), 0.0f);

    zint.setText(QStringLiteral("6901234560015"));
    zint.render(painter, image.rect());
    QCOMPARE(encoded.count(), 1);
    QVERIFY(!zint.hasErrors());
    QVERIFY(zint.lastError().isEmpty());
    QCOMPARE(zint.symbolWidth(), 95);
    QVERIFY(zint.vectorWidth() > 95 * kModuleAtHalfScale);
}

void TestZintRenderer::saveToFileWritesFilm()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("film.bmp"));
    Zint::QZint zint;
    setUpPlainCode128(zint);
    QSignalSpy encoded(&zint, &Zint::QZint::encoded);
    QSignalSpy errored(&zint, &Zint::QZint::errored);
    QVERIFY(zint.saveToFile(path));
    QCOMPARE(errored.count(), 0);
    QCOMPARE(encoded.count(), 0);
    const QImage film(path);
    QVERIFY(!film.isNull());
    // Film scale is not adjusted: scale 0.5 writes one pixel per module.
    QCOMPARE(QByteArray::number(zint.symbolRecord()->scale), QByteArray("0.5"));
}

void TestZintRenderer::saveToFileWritesAtPathBeyondLatin1()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("胶片 film.eps"));
    Zint::QZint zint;
    setUpPlainCode128(zint);
    zint.setBwr(10);
    QVERIFY2(zint.saveToFile(path), qPrintable(zint.lastError()));
    QFile film(path);
    QVERIFY(film.open(QIODevice::ReadOnly));
    QVERIFY(film.readLine().startsWith("%!PS-Adobe-3.0 EPSF-3.0"));
}

void TestZintRenderer::saveToFileReportsFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown type") << "film.xyz"
                                  << "225: Unknown output format";
    QTest::newRow("png, missing folder") << "missing/film.png"
                                         << "632: Could not open output file";
    QTest::newRow("missing folder") << "missing/film.eps"
                                    << "Could not open output file";
}

// A failed film keeps the error for the caller and forgets the symbol size.
void TestZintRenderer::saveToFileReportsFailure()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    Zint::QZint zint;
    setUpPlainCode128(zint);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    zint.render(painter, image.rect());
    QVERIFY(zint.symbolWidth() > 0);

    QSignalSpy errored(&zint, &Zint::QZint::errored);
    QVERIFY(!zint.saveToFile(dir.filePath(name)));
    QCOMPARE(errored.count(), 1);
    QVERIFY2(zint.lastError().contains(message), qPrintable(zint.lastError()));
    QVERIFY(zint.hasErrors());
    QCOMPARE(zint.symbolWidth(), 0);
    QCOMPARE(zint.symbolRows(), 0);
    QVERIFY(!QFile::exists(dir.filePath(name)));
}

MARQUETTA_TEST_MAIN(TestZintRenderer)
#include "tst_zintrenderer.moc"
