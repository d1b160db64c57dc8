/*
 * Checks that labels printed on stock keep their geometry: barcode modules are snapped to whole
 * printer dots, outlines and crop marks surround printed labels, mirroring, per-printer
 * calibration, command-line export and copies spread over a sheet. The helpers paint a scene
 * either straight into a picture or into a PDF that is rasterised back at a chosen dpi, then
 * measure the ink: dark bounding boxes, grey edge pixels and run lengths along rows and columns.
 * BarcodeLabel and CornerLabel build the scenes several tests share. Every test that goes through
 * a PDF is skipped when pdftoppm is missing.
 */
#include "support/stockfixture.h"
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/commandrun.h"
#include "support/pdfpages.h"

#include "app/labelprinter.h"
#include "barcode/dotgrid.h"
#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "cli/commandline.h"
#include "items/graphicsoneditem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstwoditem.h"
#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "output/pagelayout.h"
#include "output/pagemarks.h"
#include "output/printcalibration.h"
#include "output/stocklayout.h"

#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtMath>

#include <memory>

namespace
{

// Divides scene points to give millimetres, e.g. the corner square's side is 20 / pointsPerMm mm,
// so that point-sized items can be compared with stock rectangles given in millimetres.
const double pointsPerMm = LabelStock::pointsPerMillimetre;

bool isDark(QRgb pixel)
{
    // Mid-grey threshold: anything darker than 128 counts as ink for boxes, runs and darkNear.
    return qGray(pixel) < 128;
}

// Neither paper nor ink: a pixel an edge only partly covers.
bool isPartial(QRgb pixel)
{
    const int grey = qGray(pixel);
    // The band leaves out near-black and near-white, so slight rasteriser noise on solid ink or
    // paper is not counted as a cut edge.
    return grey > 40 && grey < 215;
}

QRect darkBox(const QImage &image, const QRect &within)
{
    // Starts as a null rect; uniting a null QRect with a pixel yields that pixel, so the result
    // stays empty when no dark pixel is found, which the outline test relies on.
    QRect box;
    // Clipping to the image keeps pixel() inside it even when the padded search area or a large
    // rectangle such as 2000 × 2000 reaches past the page.
    const QRect area = within.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isDark(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The lengths of the runs of dark and light pixels along a line of pixels,
// the first and last runs (outside the symbol) left out.
QVector<int> innerRuns(const QVector<QRgb> &line)
{
    QVector<int> runs;
    int length = 1;
    // A run is pushed only when the colour changes, so the last run is never pushed. Together with
    // removeFirst this drops both outer runs: light 3, dark 2, light 2, dark 4, light 5 pushes 3,
    // 2, 2, 4 and returns 2, 2, 4.
    for (int i = 1; i < line.size(); ++i) {
        if (isDark(line[i]) == isDark(line[i - 1])) {
            ++length;
            continue;
        }
        runs << length;
        length = 1;
    }
    // A line of one colour pushes nothing and gives an empty list.
    if (!runs.isEmpty())
        runs.removeFirst();
    return runs;
}

// Both bounds are inclusive and unchecked: the callers keep them inside the image.
QVector<QRgb> row(const QImage &image, int y, int from, int to)
{
    QVector<QRgb> pixels;
    for (int x = from; x <= to; ++x)
        pixels << image.pixel(x, y);
    return pixels;
}

QVector<QRgb> column(const QImage &image, int x, int from, int to)
{
    QVector<QRgb> pixels;
    for (int y = from; y <= to; ++y)
        pixels << image.pixel(x, y);
    return pixels;
}

// A 60 × 40 mm label (170 × 113 points, whole points so a PDF page has no
// margin) with one barcode at a position and size that are no whole number
// of dots at any of the resolutions tried.
struct BarcodeLabel {
    DrawScene scene{nullptr};
    BarcodeItem *barcode = nullptr;

    // Both symbols sit at fractional positions (e.g. 61.3, 51.7) so that, without snapping, their
    // edges cannot fall on pixel boundaries.
    explicit BarcodeLabel(bool twoD)
    {
        scene.setSceneRect(0, 0, 170, 113);
        if (twoD) {
            barcode = new GraphicsTwodItem(QRect(-23, -23, 47, 47), true);
            barcode->setPos(61.3, 51.7);
        } else {
            barcode = new GraphicsOnedItem(QRect(-75, -35, 150, 70), true);
            barcode->setPos(84.3, 52.7);
        }
        barcode->setValue(QStringLiteral("MARQUETTA-15"));
        barcode->setTbrushColor(Qt::black);
        barcode->setKbrushColor(Qt::white);
        // The bars alone: the check reads them, not the text's glyphs.
        barcode->showText = false;
        // Modules of whole dots at 203 dpi: a QR Code at 152 % (1.42
        // points, 4 dots), a Code 128 at 76 % (0.71 points, 2 dots; 133
        // points wide, within the 60 mm label); the box takes the symbol's
        // size.
        barcode->scale = twoD ? 0.76f : 0.38f;
        scene.addItem(barcode);
        barcode->commitGeometry();
    }

    QRect barcodePixels(int dpi) const
    {
        const QRectF points = barcode->sceneBoundingRect();
        // Scene units are points, 72 per inch.
        const qreal scale = dpi / 72.0;
        // Rounds outward and pads by two pixels so antialiased edge pixels fall inside. At 203 dpi
        // the scale is about 2.82, so a left edge at 38 points lies at pixel 107.2, aligns to 107
        // and pads to 105.
        return QRectF(points.topLeft() * scale, points.size() * scale)
            .toAlignedRect()
            .adjusted(-2, -2, 2, 2);
    }
};

QImage paintedLabel(BarcodeLabel &label, int dpi, bool viaPdf, const DotAlignment &dots)
{
    const LabelRenderer renderer(&label.scene);
    // The picture path renders the scene directly at the dpi. The PDF path writes a one-label page
    // and rasterises it at the same dpi, so both paths yield images of the same resolution.
    if (!viaPdf) {
        QString error;
        return LabelFiles::renderPicture(renderer, dpi, &error, dots);
    }
    // The temporary directory is removed on return, so rasterising must finish inside this
    // function.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));
    const SingleLabelLayout layout;
    LabelJob job;
    job.renderer = &renderer;
    job.layout = &layout;
    // The alignment goes with the page, so the PDF path snaps to the same dot grid as the picture
    // path.
    job.page.dots = dots;
    QString error;
    if (!LabelFiles::writePdf(job, pdf, &error))
        return QImage();
    return PdfPages::rasterise(pdf, dpi);
}

// A paged job for the mark tests, painted into a PDF and read back.
QImage rasterisedJob(const LabelJob &job, int dpi)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QString error;
    if (!LabelFiles::writePdf(job, pdf, &error))
        return QImage();
    return PdfPages::rasterise(pdf, dpi);
}

LabelStock addressSheet()
{
    return a4SheetStock(QStringLiteral("3 x 8"), 3, 8, 70, 37, 70, 37, 0.5);
}

// A label on the address sheet holding a black 20 x 20 square at its
// top-left corner.
struct CornerLabel {
    // Declared before scene so it already exists when the constructor body sets it as the scene's
    // stock.
    LabelStock stock = addressSheet();
    DrawScene scene{nullptr};
    CornerLabel()
    {
        SceneStock::setStock(&scene, stock);
        // 20 × 20 points at the label's origin, i.e. 20 / pointsPerMm mm on each side.
        auto *corner = new GraphicsRectItem(QRect(0, 0, 20, 20), false);
        corner->brush = QBrush(Qt::black);
        scene.addItem(corner);
    }
};

bool darkNear(const QImage &image, const QPointF &mm, int dpi, double toleranceMm = 0.3)
{
    // Searches a square window, 2·reach + 1 pixels wide, around the point. At 200 dpi (7.87 pixels
    // per mm) a 0.3 mm tolerance gives reach ceil(2.36) = 3, a 7 × 7 window. Points outside the
    // image are skipped, not failed.
    const double pixelsPerMm = dpi / 25.4;
    const int reach = qCeil(toleranceMm * pixelsPerMm);
    const QPoint centre = (mm * pixelsPerMm).toPoint();
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (image.rect().contains(at) && isDark(image.pixel(at)))
                return true;
        }
    }
    return false;
}

} // namespace

class TestPrintOnStock : public QObject
{
    Q_OBJECT

private slots:
    void snappedModules_data();
    void snappedModules();
    void alignedSymbolsPutModuleEdgesOnDots();
    void turnedSymbolsAreNotSnapped();

    void barEdgesFallOnDevicePixels_data();
    void barEdgesFallOnDevicePixels();
    void snapsAreReportedForWarnings();

    void outlinesAndCropMarksSurroundEachLabel();
    void mirroredLabelsKeepTheirPlace();
    void calibrationMovesAndScalesThePage();
    void calibrationIsKeptPerPrinter();
    void calibrationPageCarriesARuler();
    void exportDrawsMarksAndSnapsAtTheGivenDpi();
    void copiesFillTheSheetFromTheChosenPlace();
};

void TestPrintOnStock::snappedModules_data()
{
    QTest::addColumn<double>("moduleDots");
    QTest::addColumn<int>("snapped");
    QTest::addColumn<bool>("tooFine");
    QTest::addColumn<bool>("resized");
    // The rows pin the rounding: at least one dot, halves up (1.5 → 2). "resized" follows the
    // relative change: 10.4 → 10 (4 %) and 3.2 → 3 (6 %) count as unchanged, while 2.3 → 2 (13 %)
    // counts as resized. Both rows that end at one dot are too fine.
    QTest::newRow("well under one dot") << 0.3 << 1 << true << true;
    QTest::newRow("just under one and a half") << 1.45 << 1 << true << true;
    QTest::newRow("one and a half") << 1.5 << 2 << false << true;
    QTest::newRow("nearly two") << 1.95 << 2 << false << false;
    QTest::newRow("a tenth off") << 2.3 << 2 << false << true;
    QTest::newRow("close to three") << 3.2 << 3 << false << false;
    QTest::newRow("many dots") << 10.4 << 10 << false << false;
}

void TestPrintOnStock::snappedModules()
{
    QFETCH(double, moduleDots);
    QFETCH(int, snapped);
    QFETCH(bool, tooFine);
    QFETCH(bool, resized);
    // Content is empty: tooFine and resized depend only on the requested and snapped dot counts.
    DotGrid::Snap snap{QString(), moduleDots, DotGrid::snappedModule(moduleDots)};
    QCOMPARE(snap.snappedDots, snapped);
    QCOMPARE(snap.tooFine(), tooFine);
    QCOMPARE(snap.resized(), resized);
}

// Whatever the map to the device (scale, turn by right angles, mirror,
// offset), every multiple of the module lands on a whole dot, the module is
// the nearest whole number of dots and the symbol stays centred on its
// target within half a dot.
void TestPrintOnStock::alignedSymbolsPutModuleEdgesOnDots()
{
    // A fixed seed makes all 400 random cases repeat identically, so a failing round number
    // reproduces.
    QRandomGenerator random(15);
    for (int round = 0; round < 400; ++round) {
        const qreal scale = 0.3 + random.generateDouble() * 8;
        QTransform toDots;
        toDots.translate(random.generateDouble() * 500 - 250, random.generateDouble() * 500 - 250);
        toDots.rotate(90 * random.bounded(4));
        // Half the rounds mirror horizontally, on top of a quarter-turn chosen from four.
        toDots.scale(random.bounded(2) ? -scale : scale, scale);
        const qreal module = 0.2 + random.generateDouble() * 3;
        const int across = 1 + random.bounded(200);
        const int down = 1 + random.bounded(200);
        const QSizeF symbol(across * module, down * module);
        const QRectF target(random.generateDouble() * 100, random.generateDouble() * 100,
                            1 + random.generateDouble() * 300, 1 + random.generateDouble() * 300);
        const std::optional<DotGrid::Alignment> alignment =
            DotGrid::alignSymbol(toDots, target, symbol, module);
        QVERIFY(alignment);
        // The symbol is scaled uniformly to fit the target, limited by the tighter side. With a
        // 100 × 50 target, a 40 × 40 symbol, module 1 and scale 2: fit is 1.25 and the module
        // should snap from 2.5 dots.
        const qreal fit =
            std::min(target.width() / symbol.width(), target.height() / symbol.height());
        QCOMPARE(alignment->snap.snappedDots, DotGrid::snappedModule(module * fit * scale));
        for (int probe = 0; probe < 20; ++probe) {
            // bounded(across + 1) includes the far edge, so the symbol's outer boundary is probed
            // as well as its inner module lines.
            const QPointF edge(random.bounded(across + 1) * module,
                               random.bounded(down + 1) * module);
            const QPointF dots = alignment->vectorToDots.map(edge);
            QVERIFY2(
                qAbs(dots.x() - qRound(dots.x())) < 1e-6 &&
                    qAbs(dots.y() - qRound(dots.y())) < 1e-6,
                qPrintable(
                    QStringLiteral("round %1: %2, %3").arg(round).arg(dots.x()).arg(dots.y())));
        }
        const QPointF centre =
            alignment->vectorToDots.map(QPointF(symbol.width() / 2, symbol.height() / 2));
        // Snapping may move the symbol, but by no more than half a dot from the target's centre.
        const QPointF wanted = toDots.map(target.center());
        QVERIFY(qAbs(centre.x() - wanted.x()) <= 0.5 + 1e-6);
        QVERIFY(qAbs(centre.y() - wanted.y()) <= 0.5 + 1e-6);
    }
}

void TestPrintOnStock::turnedSymbolsAreNotSnapped()
{
    QTransform turned;
    turned.rotate(30);
    turned.scale(3, 3);
    // A 30° turn cannot put module edges on a dot grid, so no alignment is returned. The same
    // holds for unequal scales on the two axes at 307.
    QVERIFY(!DotGrid::alignSymbol(turned, QRectF(0, 0, 50, 50), QSizeF(21, 21), 1));
    QTransform stretched = QTransform::fromScale(3, 4);
    QVERIFY(!DotGrid::alignSymbol(stretched, QRectF(0, 0, 50, 50), QSizeF(21, 21), 1));

    // On a label, such an item paints exactly as without a grid.
    BarcodeLabel label(true);
    label.barcode->setRotation(30);
    std::vector<DotGrid::Snap> snaps;
    const QImage aligned = paintedLabel(label, 203, false, DotAlignment{203, &snaps});
    const QImage plain = paintedLabel(label, 203, false, DotAlignment());
    QVERIFY(snaps.empty());
    // No snap is reported and the image matches the unaligned render pixel for pixel.
    QCOMPARE(aligned, plain);
}

void TestPrintOnStock::barEdgesFallOnDevicePixels_data()
{
    QTest::addColumn<bool>("twoD");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("viaPdf");
    QTest::addColumn<bool>("aligned");
    // Eight aligned rows: each path, two dpis and both symbologies. The unaligned rows below are
    // controls for the check itself.
    for (bool viaPdf : {false, true}) {
        for (int dpi : {203, 300}) {
            for (bool twoD : {false, true}) {
                QTest::addRow("%s %d dpi %s", twoD ? "QR" : "Code 128", dpi,
                              viaPdf ? "PDF" : "picture")
                    << twoD << dpi << viaPdf << true;
            }
        }
    }
    // The check itself must see unaligned symbols: their edges cut pixels,
    // or (where the rasteriser moves edges to pixels itself) their modules
    // come out in different widths.
    QTest::newRow("Code 128 unaligned") << false << 203 << false << false;
    QTest::newRow("QR unaligned") << true << 300 << false << false;
    QTest::newRow("Code 128 unaligned PDF") << false << 300 << true << false;
}

void TestPrintOnStock::barEdgesFallOnDevicePixels()
{
    QFETCH(bool, twoD);
    QFETCH(int, dpi);
    QFETCH(bool, viaPdf);
    QFETCH(bool, aligned);
    if (viaPdf && !PdfPages::available())
        QSKIP("pdftoppm is not installed");
    BarcodeLabel label(twoD);
    std::vector<DotGrid::Snap> snaps;
    // A default DotAlignment renders without snapping.
    const QImage image = paintedLabel(label, dpi, viaPdf,
                                      aligned ? DotAlignment{qreal(dpi), &snaps} : DotAlignment());
    QVERIFY(!image.isNull());
    const QRect symbol = darkBox(image, label.barcodePixels(dpi));
    // Guards against an empty box, which would make every later check pass vacuously.
    QVERIFY(symbol.width() > 20);

    // Rows across the bars (a 1D symbol's text lies below them) and, for a
    // matrix, columns down it too.
    QVector<QVector<QRgb>> lines;
    // Starts one row below the top of the dark box and, for a 1D symbol, covers only its upper
    // half.
    const int rows = twoD ? symbol.height() : symbol.height() / 2;
    for (int y = symbol.top() + 1; y < symbol.top() + rows; ++y)
        lines << row(image, y, symbol.left() - 2, symbol.right() + 2);
    for (int x = symbol.left(); twoD && x <= symbol.right(); ++x)
        lines << column(image, x, symbol.top() - 2, symbol.bottom() + 2);
    const auto partial = [](const QVector<QRgb> &line) {
        return std::count_if(line.begin(), line.end(), isPartial);
    };
    qint64 partialPixels = 0;
    for (const QVector<QRgb> &line : lines)
        partialPixels += partial(line);
    if (!aligned) {
        QVector<int> runs;
        for (const QVector<QRgb> &line : lines)
            runs += innerRuns(line);
        const int narrowest = *std::min_element(runs.begin(), runs.end());
        // Runs that are not all multiples of the narrowest one reveal unequal modules. For
        // example, 2, 3, 2 has 3 % 2 = 1.
        const bool uneven = std::any_of(runs.begin(), runs.end(),
                                        [narrowest](int run) { return run % narrowest != 0; });
        QVERIFY2(partialPixels > 0 || uneven, "an unaligned symbol looks aligned");
        return;
    }
    QCOMPARE(partialPixels, qint64(0));
    // One barcode in the scene gives exactly one reported snap.
    QCOMPARE(int(snaps.size()), 1);
    const int module = snaps.front().snappedDots;
    QVERIFY(module >= 2);
    // Every bar and gap must be a whole number of modules: with a module of 4 dots, runs of 4 and
    // 8 pass and a run of 6 fails.
    for (const QVector<QRgb> &line : lines) {
        for (int run : innerRuns(line))
            QVERIFY2(
                run % module == 0,
                qPrintable(QStringLiteral("a run of %1 dots, module %2").arg(run).arg(module)));
    }
    const BarcodeDecoder::Decoded decoded =
        BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(image, 20));
    QVERIFY(decoded.valid);
    QCOMPARE(decoded.text, QStringLiteral("MARQUETTA-15"));
}

void TestPrintOnStock::snapsAreReportedForWarnings()
{
    // A QR code of 47 points: modules of some 2 points, several dots at
    // 203 dpi, well under one at 10 dpi.
    BarcodeLabel label(true);
    // One snap per barcode, carrying the barcode's value. No warning is produced when none is too
    // fine, and at 10 dpi the warning names the value.
    const std::vector<DotGrid::Snap> fine = LabelPrinter::dotSnaps(&label.scene, 203);
    QCOMPARE(int(fine.size()), 1);
    QCOMPARE(fine.front().content, QStringLiteral("MARQUETTA-15"));
    QVERIFY(!fine.front().tooFine());
    QVERIFY(LabelPrinter::dotWarning(fine).isEmpty());

    const std::vector<DotGrid::Snap> coarse = LabelPrinter::dotSnaps(&label.scene, 10);
    QCOMPARE(int(coarse.size()), 1);
    QVERIFY(coarse.front().tooFine());
    QVERIFY(LabelPrinter::dotWarning(coarse).contains(QStringLiteral("MARQUETTA-15")));
}

void TestPrintOnStock::outlinesAndCropMarksSurroundEachLabel()
{
    if (!PdfPages::available())
        QSKIP("pdftoppm is not installed");
    const LabelStock stock = addressSheet();
    DrawScene scene{nullptr};
    SceneStock::setStock(&scene, stock);
    const LabelRenderer renderer(&scene);
    // The layout starts at 0-based position 4, so the two labels fill positions 4 and 5.
    const StockLayout layout(stock, 4);
    LabelJob job;
    job.renderer = &renderer;
    job.layout = &layout;
    job.labelCount = 2;
    const int dpi = 200;
    // The scene is empty, so without marks the page carries no ink at all.
    QVERIFY(darkBox(rasterisedJob(job, dpi), QRect(0, 0, 2000, 2000)).isEmpty());

    job.page.outlines = true;
    job.page.cropMarks = true;
    const QImage page = rasterisedJob(job, dpi);
    // Positions 5 and 6 (0-based 4, 5): the middle and right of the second row.
    for (int position : {4, 5}) {
        const QRectF label = stock.labelRect(position);
        // Ink on the top and left edges, but none within 5 mm of the centre: an outline, not a
        // fill.
        QVERIFY(darkNear(page, QPointF(label.center().x(), label.top()), dpi));
        QVERIFY(darkNear(page, QPointF(label.left(), label.center().y()), dpi));
        QVERIFY(!darkNear(page, label.center(), dpi, 5));
        // Crop marks continue the left edge below the label.
        QVERIFY(darkNear(page, QPointF(label.left(), label.bottom() + 3), dpi));
        // A gap just below the corner: crop marks begin away from the label and are found 3 mm
        // out.
        QVERIFY(!darkNear(page, QPointF(label.left(), label.bottom() + 0.5), dpi, 0.2));
    }
    // ... and the top edge beyond the right, over the neighbour's place.
    QVERIFY(darkNear(page, QPointF(stock.labelRect(4).right() + 3, stock.labelRect(4).top()), dpi));
    // Unprinted positions get neither outline nor marks.
    QVERIFY(!darkNear(page, stock.labelRect(0).center(), dpi, 15));
    QVERIFY(
        !darkNear(page, QPointF(stock.labelRect(9).center().x(), stock.labelRect(9).top()), dpi));
}

void TestPrintOnStock::mirroredLabelsKeepTheirPlace()
{
    if (!PdfPages::available())
        QSKIP("pdftoppm is not installed");
    CornerLabel corner;
    const LabelStock &stock = corner.stock;
    DrawScene &scene = corner.scene;
    const LabelRenderer renderer(&scene);
    // The layout starts at position 1, so the label is expected in labelRect(1).
    const StockLayout layout(stock, 1);
    LabelJob job;
    job.renderer = &renderer;
    job.layout = &layout;
    job.page.mirrored = true;
    const int dpi = 100;
    const QImage page = rasterisedJob(job, dpi);
    const QRectF label = stock.labelRect(1);
    const double square = 20 / pointsPerMm;
    const QRect box = darkBox(page, page.rect());
    const double mmPerPixel = 25.4 / dpi;
    // Mirroring keeps the label in place and flips its content: the top-left square appears at the
    // label's top-right, within 0.3 mm.
    QVERIFY(qAbs(box.left() * mmPerPixel - (label.right() - square)) < 0.3);
    // QRect::right() is inclusive, hence + 1 to reach the square's far edge.
    QVERIFY(qAbs((box.right() + 1) * mmPerPixel - label.right()) < 0.3);
    QVERIFY(qAbs(box.top() * mmPerPixel - label.top()) < 0.3);
}

void TestPrintOnStock::calibrationMovesAndScalesThePage()
{
    if (!PdfPages::available())
        QSKIP("pdftoppm is not installed");
    const LabelStock roll = LabelStock::roll(QStringLiteral("roll"), 60, 40);
    DrawScene scene{nullptr};
    SceneStock::setStock(&scene, roll);
    auto *square = new GraphicsRectItem(QRect(0, 0, 40, 40), false);
    square->brush = QBrush(Qt::black);
    square->setPos(20 * pointsPerMm, 10 * pointsPerMm);
    scene.addItem(square);
    const LabelRenderer renderer(&scene);
    const StockLayout layout(roll);
    LabelJob job;
    job.renderer = &renderer;
    job.layout = &layout;
    job.page.calibration.offsetX = 2;
    job.page.calibration.offsetY = -1.5;
    job.page.calibration.scale = 1.05;
    const int dpi = 200;
    const QImage page = rasterisedJob(job, dpi);
    const QRect box = darkBox(page, page.rect());
    const double mmPerPixel = 25.4 / dpi;
    const double side = 40 / pointsPerMm;
    // Scaling is applied about the page origin before the offset: 20 · 1.05 + 2 = 23 mm across and
    // 10 · 1.05 − 1.5 = 9 mm down. The 0.2 mm tolerance is about 1.6 pixels at 200 dpi.
    QVERIFY(qAbs(box.left() * mmPerPixel - (20 * 1.05 + 2)) < 0.2);
    QVERIFY(qAbs(box.top() * mmPerPixel - (10 * 1.05 - 1.5)) < 0.2);
    QVERIFY(qAbs(box.width() * mmPerPixel - side * 1.05) < 0.2);
}

void TestPrintOnStock::calibrationIsKeptPerPrinter()
{
    PrinterCalibration thermal;
    thermal.offsetX = 1.25;
    thermal.offsetY = -0.5;
    thermal.scale = 0.995;
    PrinterCalibration office;
    office.offsetX = 60; // beyond the range: kept at its edge
    office.scale = std::nan("");
    PrinterCalibration::save(QStringLiteral("Zebra/GK420d"), thermal);
    PrinterCalibration::save(QStringLiteral("Office"), office);
    // Each printer name keeps its own calibration.
    QCOMPARE(PrinterCalibration::load(QStringLiteral("Zebra/GK420d")), thermal);
    // An out-of-range offset loads clamped to maxOffset, and a NaN scale loads as 1.0.
    QCOMPARE(PrinterCalibration::load(QStringLiteral("Office")).offsetX,
             PrinterCalibration::maxOffset);
    QCOMPARE(PrinterCalibration::load(QStringLiteral("Office")).scale, 1.0);
    // A name that is only a prefix of a saved one gets the identity.
    QVERIFY(PrinterCalibration::load(QStringLiteral("Zebra")).isIdentity());
    PrinterCalibration::save(QStringLiteral("Zebra/GK420d"), PrinterCalibration());
    QVERIFY(PrinterCalibration::load(QStringLiteral("Zebra/GK420d")).isIdentity());
}

void TestPrintOnStock::calibrationPageCarriesARuler()
{
    const LabelStock roll = LabelStock::roll(QStringLiteral("roll"), 100, 60);
    const double pixelsPerMm = 8;
    // 8 pixels per mm gives an 800 × 480 pixel image; the painter scale at 532 turns points into
    // those pixels.
    QImage image(QSize(100, 60) * pixelsPerMm, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PageMarks::paintCalibrationPage(painter, roll, QString(), pixelsPerMm / pointsPerMm);
    }
    // The horizontal ruler runs along the middle (30 mm); its ten-millimetre
    // ticks rise 4 mm above it, the one-millimetre ticks 1.5 mm.
    const auto inkAt = [&](double xMm, double yMm) {
        // The dpi is round(8 · 25.4) = 203; a 0.15 mm tolerance gives a 5 × 5 pixel window.
        return darkNear(image, QPointF(xMm, yMm), qRound(pixelsPerMm * 25.4), 0.15);
    };
    for (int mm : {10, 20, 70})
        QVERIFY2(inkAt(mm, 30 - 3.5), qPrintable(QString::number(mm)));
    // 13 mm carries only a short tick: ink 1 mm above the line, none at 3.5 mm.
    QVERIFY(inkAt(13, 30 - 1));
    QVERIFY(!inkAt(13, 30 - 3.5));
    // The outline runs along the label's edges.
    QVERIFY(inkAt(25, 0.05));
    QVERIFY(inkAt(99.95, 45));
}

void TestPrintOnStock::exportDrawsMarksAndSnapsAtTheGivenDpi()
{
    if (!PdfPages::available())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    BarcodeLabel label(false);
    LabelStock roll = LabelStock::roll(QStringLiteral("roll"), 60, 40);
    roll.shape = LabelStock::RoundRect;
    roll.cornerRadius = 3;
    SceneStock::setStock(&label.scene, roll);
    const QString design = dir.filePath(QStringLiteral("label.xml"));
    QString error;
    QVERIFY2(DesignWriter::save(&label.scene, design, &error), qPrintable(error));
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));

    // Runs the command-line export on the saved design, with both marks at 300 dpi.
    const CommandResult result = runCommand(
        {QStringLiteral("--export"), design, pdf, QStringLiteral("--outlines"),
         QStringLiteral("--crop-marks"), QStringLiteral("--dpi"), QStringLiteral("300")});
    QCOMPARE(result.code, 0);
    const QImage page = PdfPages::rasterise(pdf, 300);
    // The outline's straight top edge, and no ink at its rounded corner.
    QVERIFY(darkNear(page, QPointF(30, 0.05), 300, 0.1));
    // Inside the 3 mm corner radius the outline curves away, so the very corner stays empty.
    QVERIFY(!darkNear(page, QPointF(0.2, 0.2), 300, 0.1));
    const QRect symbol = darkBox(page, label.barcodePixels(300));
    const QVector<QRgb> line =
        row(page, symbol.top() + symbol.height() / 4, symbol.left() - 2, symbol.right() + 2);
    // A row a quarter of the way down the bars has no grey pixels, so the export snapped the
    // modules at the dpi it was given.
    QCOMPARE(std::count_if(line.begin(), line.end(), isPartial), qint64(0));

    const CommandResult coarse = runCommand(
        {QStringLiteral("--export"), design, pdf, QStringLiteral("--dpi"), QStringLiteral("40")});
    QCOMPARE(coarse.code, 0);
    // At 40 dpi the export still succeeds, but stderr carries a warning naming the too-fine
    // barcode.
    QVERIFY2(coarse.err.contains(QStringLiteral("MARQUETTA-15")), qPrintable(coarse.err));
    QVERIFY(coarse.err.contains(QStringLiteral("warning")));
}

void TestPrintOnStock::copiesFillTheSheetFromTheChosenPlace()
{
    if (!PdfPages::available())
        QSKIP("pdftoppm is not installed");
    CornerLabel corner;
    const LabelStock &stock = corner.stock;
    DrawScene &scene = corner.scene;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    printer.setCopyCount(5);
    // Starts at position 2; the printer's five copies become five labels on one page, and the copy
    // count is left at 5.
    QVERIFY(LabelPrinter::printLabel(&scene, printer, 2));
    QCOMPARE(printer.copyCount(), 5);
    QCOMPARE(PdfPages::pageCount(printer.outputFileName()), 1);
    const int dpi = 100;
    const QImage page = PdfPages::rasterise(printer.outputFileName(), dpi);
    const double square = 20 / pointsPerMm;
    for (int position = 0; position < stock.labelsPerPage(); ++position) {
        const QPointF inCorner = stock.labelRect(position).topLeft() + QPointF(square, square) / 2;
        // Only positions 2 through 6 carry the square, checked at its centre half a side in from
        // each label's corner.
        QCOMPARE(darkNear(page, inCorner, dpi, 0.5), position >= 2 && position < 7);
    }
}

MARQUETTA_TEST_MAIN(TestPrintOnStock)
#include "tst_printonstock.moc"
