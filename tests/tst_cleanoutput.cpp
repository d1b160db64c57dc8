/*
 * Checks that exported pictures and PDFs hold only the label, without the grid, selection frame,
 * handles or markers that the canvas draws around a selected item, unless proof printing is turned
 * on. It also checks that the renderer paints the label at its true size, that PDF jobs prepare
 * and paint each label on its own page, that text keeps its size, and where picture sizes are
 * refused. init builds a main window with one selected black block and routes message boxes into
 * `messages`; cleanup deletes the window, resets the dialog hooks and restores the saved proof
 * setting. A test that triggers an export action calls answerDialogs first, so the save and
 * resolution dialogs are answered without a user.
 */
#include "support/testmain.h"

#include "support/pdfpages.h"

#include "app/labelprinter.h"
#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "output/pagelayout.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace
{

// True when all three channels are at least 245, so pixels lightened by antialiasing or format
// conversion still count as white.
bool nearWhite(QRgb c)
{
    return qRed(c) >= 245 && qGreen(c) >= 245 && qBlue(c) >= 245;
}

// True when all three channels are at most 10.
bool nearBlack(QRgb c)
{
    return qRed(c) <= 10 && qGreen(c) <= 10 && qBlue(c) <= 10;
}

// What a picture of the label holds besides white and one black rectangle
// (`dark`, in pixels): pixels inside the rectangle that are not black, and
// pixels outside it that are not white. A band of two pixels along the
// rectangle's edges is left out for antialiasing.
struct Stray {
    // Counts pixels whose centres lie in the rectangle shrunk by two pixels on each side.
    int insideNotBlack = 0;
    // Counts pixels whose centres lie outside the rectangle grown by two pixels; the band between
    // the two rectangles is counted in neither field.
    int outsideNotWhite = 0;
    int gridColoured = 0; // outside, dark cyan like the canvas grid
};

// Each pixel is classified by its centre (x + 0.5, y + 0.5), so rectangles with fractional edges
// work. Example: with dark from 300 to 500 at 72 dpi, inner starts at 302; pixel 301 has its
// centre at 301.5, which lies in the band and is not counted.
Stray strayPixels(const QImage &picture, const QRectF &dark)
{
    // Converting to RGB32 lets each scan line be read as QRgb whatever format the PNG, BMP or
    // rasterised PDF page was loaded in.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRectF inner = dark.adjusted(2, 2, -2, -2);
    const QRectF outer = dark.adjusted(-2, -2, 2, 2);
    Stray stray;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const QRgb c = line[x];
            if (inner.contains(centre)) {
                stray.insideNotBlack += !nearBlack(c);
            } else if (!outer.contains(centre) && !nearWhite(c)) {
                ++stray.outsideNotWhite;
                // Counts a pixel when green and blue both exceed red by more than 30. For example
                // (0, 140, 140) counts, while a grey such as (200, 200, 200) does not.
                stray.gridColoured += qGreen(c) > qRed(c) + 30 && qBlue(c) > qRed(c) + 30;
            }
        }
    }
    return stray;
}

// The bounding box of the dark pixels of a picture.
QRect darkBox(const QImage &picture)
{
    // A pixel is dark when its grey value is under 128.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // A default QRect is null, and uniting a null rectangle with another yields the other, so the
    // first dark pixel starts the box; an image with no dark pixel returns a null rectangle of
    // width 0.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

// One black rectangle, selected, on the 800 x 600 label of a main window:
// on the canvas it carries the grid, its blue stretch-origin cross, its
// selection frame and eight handles, and the scene its marker at the origin.
class TestCleanOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void outputsHoldOnlyTheLabel_data();
    void outputsHoldOnlyTheLabel();
    void rendererPlacesTheLabelAtTrueSize_data();
    void rendererPlacesTheLabelAtTrueSize();
    void pdfJobPreparesEachLabelOnItsOwnPage();
    void textKeepsItsSizeInEveryOutput_data();
    void textKeepsItsSizeInEveryOutput();
    void pictureLimits_data();
    void pictureLimits();
    void oversizedLabelIsRefusedInTheWindow();
    void proofSettingIsRemembered();

private:
    // Looks the action up by object name and gives null if no such action exists.
    QAction *action(const char *name) const { return window->findChild<QAction *>(name); }
    // Null when no subwindow is active or its widget is not a DrawView.
    DrawView *activeView() const
    {
        QMdiSubWindow *active = mdiArea->activeSubWindow();
        return active ? qobject_cast<DrawView *>(active->widget()) : nullptr;
    }
    // Answers the save dialog with `path` and the resolution dialog with
    // `dpi`; counts the resolution dialogs.
    void answerDialogs(const QString &path, int dpi);

    // Shared by all tests; the tests remove a file's earlier copy or use a name of their own.
    QTemporaryDir dir;
    MainWindow *window = nullptr;
    QMdiArea *mdiArea = nullptr;
    GraphicsRectItem *block = nullptr;
    // Texts of every message box that the hook installed in init answered.
    QStringList messages;
    // Raised by the exec hook from answerDialogs, once for each dialog run.
    int resolutionDialogs = 0;
    // The proof setting outlives the window (see proofSettingIsRemembered), so it is saved here
    // and put back in cleanup.
    bool proofBefore = false;
};

void TestCleanOutput::init()
{
    // Each test starts from clean output whatever an earlier run left stored.
    proofBefore = LabelPrinter::proofPrinting();
    LabelPrinter::setProofPrinting(false);
    window = new MainWindow;
    window->resize(1000, 800);
    window->show();
    mdiArea = window->findChild<QMdiArea *>();
    // Both are needed below; without an active view, activeView() would be null when the block is
    // added.
    QVERIFY(mdiArea && activeView());
    block = new GraphicsRectItem(QRect(0, 0, 200, 100), false);
    block->brush = QBrush(Qt::black);
    block->commitGeometry();
    block->setPos(400, 300);
    activeView()->scene()->addItem(block);
    // The selection is what makes the canvas draw the frame and handles that clean outputs must
    // leave out.
    block->setSelected(true);
    messages.clear();
    resolutionDialogs = 0;
    // Every message box is answered Ok and its text is recorded, so an export error shows up in
    // `messages` instead of blocking the test.
    ModalDialogs::setMessageHook([this](QWidget *, const QString &, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        messages << text;
        return QMessageBox::Ok;
    });
}

void TestCleanOutput::cleanup()
{
    // The window is deleted before the hooks are reset, and the hooks, which capture `this`, are
    // reset before the next test builds a new window.
    delete window;
    window = nullptr;
    ModalDialogs::resetHooks();
    LabelPrinter::setProofPrinting(proofBefore);
}

void TestCleanOutput::answerDialogs(const QString &path, int dpi)
{
    // Every save dialog returns `path`, whatever caption, folder or filter it asks with.
    ModalDialogs::setSaveFileHook(
        [path](QWidget *, const QString &, const QString &, const QString &) { return path; });
    // Every dialog run through the exec hook is counted. One without a `resolutionBox` is
    // rejected. If `dpi` is not among the box's data, findData gives -1 and the box is left with
    // no current item.
    ModalDialogs::setExecHook([this, dpi](QDialog *dialog) {
        ++resolutionDialogs;
        auto *box = dialog->findChild<QComboBox *>(QStringLiteral("resolutionBox"));
        if (!box)
            return int(QDialog::Rejected);
        box->setCurrentIndex(box->findData(dpi));
        return int(QDialog::Accepted);
    });
}

void TestCleanOutput::outputsHoldOnlyTheLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dpi"); // of the picture, or of the rasterised PDF page
    QTest::addColumn<bool>("proof");
    // Six rows: a PNG at 72 dpi, a BMP at 150 dpi and a PDF rasterised at 72 dpi, each once clean
    // and once as a proof.
    for (bool proof : {false, true}) {
        const char *kind = proof ? "proof" : "clean";
        QTest::addRow("%s picture, 72 dpi", kind) << "label.png" << 72 << proof;
        QTest::addRow("%s picture, 150 dpi", kind) << "label.bmp" << 150 << proof;
        QTest::addRow("%s pdf", kind) << "label.pdf" << 72 << proof;
    }
}

void TestCleanOutput::outputsHoldOnlyTheLabel()
{
    QFETCH(QString, name);
    QFETCH(int, dpi);
    QFETCH(bool, proof);
    DrawView *view = activeView();
    // Zoomed in and scrolled: the output still shows the whole label.
    view->zoomIn();
    view->zoomIn();
    view->centerOn(100, 100);
    // Checking the action must switch LabelPrinter's global flag, which the next line confirms.
    action("proofAct")->setChecked(proof);
    QCOMPARE(LabelPrinter::proofPrinting(), proof);
    // Grabbed before the export, for comparison afterwards.
    const QImage canvasBefore = view->viewport()->grab().toImage();

    const QString path = dir.filePath(name);
    // Removing the file keeps a stale file from an earlier row from passing the checks.
    QFile::remove(path);
    answerDialogs(path, dpi);
    const bool pdf = name.endsWith(QLatin1String(".pdf"));
    action(pdf ? "pdfAct" : "imageAct")->trigger();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    // A picture asks for its resolution once; a PDF asks for none.
    QCOMPARE(resolutionDialogs, pdf ? 0 : 1);

    QImage picture;
    if (pdf) {
        if (!PdfPages::available())
            QSKIP("poppler's pdftoppm and pdfinfo are not installed");
        // The PDF page is the label's size in points.
        QCOMPARE(PdfPages::pageSize(path), QSizeF(800, 600));
        picture = PdfPages::rasterise(path, dpi);
    } else {
        picture = QImage(path);
    }
    const qreal scale = dpi / 72.0;
    // Pixels are the label size times dpi/72, rounded up. At 150 dpi the scale is 2.0833, so 800
    // becomes 1666.67 and rounds up to 1667, while 600 becomes exactly 1250. The 1e-6 keeps exact
    // products from being rounded up by floating-point error.
    QCOMPARE(picture.size(), QSize(qCeil(800 * scale - 1e-6), qCeil(600 * scale - 1e-6)));
    // The test expects the 200 by 100 block set at (400, 300) to cover 300 to 500 by 250 to 350 in
    // label units, so the block's position is its centre.
    const QRectF dark(QPointF(300, 250) * scale, QSizeF(200, 100) * scale);
    const Stray stray = strayPixels(picture, dark);
    if (proof) {
        // The grid runs over the white label; the cross lies on the block.
        QVERIFY2(stray.gridColoured > 200, qPrintable(QString::number(stray.gridColoured)));
        QVERIFY(stray.insideNotBlack > 0);
    } else {
        QCOMPARE(stray.insideNotBlack, 0);
        QCOMPARE(stray.outsideNotWhite, 0);
    }

    // The canvas is as it was: still selected, still with its aids.
    QVERIFY(block->isSelected());
    // The export must not disturb the canvas: zoom, scroll, selection and aids must match pixel
    // for pixel.
    QCOMPARE(view->viewport()->grab().toImage(), canvasBefore);
}

void TestCleanOutput::rendererPlacesTheLabelAtTrueSize_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QPointF>("topLeft");
    QTest::newRow("72 dpi at the origin") << 72 << QPointF(0, 0);
    // At 300 dpi, the quarter-inch square covers 75 pixels starting at (40, 30).
    QTest::newRow("300 dpi, shifted") << 300 << QPointF(40, 30);
    // At 600 dpi, the square is 150 pixels wide and starts between pixels, at (10.5, 7.25).
    QTest::newRow("600 dpi, fractional shift") << 600 << QPointF(10.5, 7.25);
}

void TestCleanOutput::rendererPlacesTheLabelAtTrueSize()
{
    QFETCH(int, dpi);
    QFETCH(QPointF, topLeft);
    // A small label keeps the pictures small at high resolutions.
    DrawScene scene;
    scene.setSceneRect(0, 0, 72, 36); // one inch by half an inch
    auto *square = new GraphicsRectItem(QRect(0, 0, 18, 18), false);
    square->brush = QBrush(Qt::black);
    square->commitGeometry();
    square->setPos(9, 9); // the top-left quarter inch
    scene.addItem(square);
    square->setSelected(true);

    // The renderer works from the scene alone, with no view or window.
    const LabelRenderer renderer(&scene);
    // Device size is the label's size in points times dpi/72; for example 72 by 36 at 300 dpi
    // gives 300 by 150.
    QCOMPARE(renderer.deviceSize(dpi), QSizeF(dpi, dpi / 2.0));
    // The page has a 20-pixel margin past the label and is filled grey, so pixels the renderer
    // leaves untouched can be told from the label's white.
    QImage page(qCeil(topLeft.x() + dpi + 20), qCeil(topLeft.y() + dpi / 2.0 + 20),
                QImage::Format_RGB32);
    page.fill(Qt::gray);
    QPainter painter(&page);
    renderer.paint(&painter, dpi, topLeft);
    painter.end();

    // The 18-point square is a quarter inch, which is dpi/4 pixels.
    const qreal quarter = dpi / 4.0;
    const QRectF dark(topLeft, QSizeF(quarter, quarter));
    // The check below copies the label's aligned rectangle shrunk by one pixel on each side, which
    // drops edge pixels blended with the grey at fractional offsets. It then moves `dark` into the
    // copy's coordinates.
    const QRectF label(topLeft, renderer.deviceSize(dpi));
    // Inside the label only white and the square; outside, the page is untouched.
    QCOMPARE(strayPixels(page.copy(label.toAlignedRect().adjusted(1, 1, -1, -1)),
                         dark.translated(-label.toAlignedRect().topLeft() - QPointF(1, 1)))
                 .outsideNotWhite,
             0);
    // In the row at the origin, page pixel (0, 0) belongs to the label, so the grey is checked
    // only when the label is shifted by at least one pixel.
    if (topLeft.x() >= 1 && topLeft.y() >= 1)
        QCOMPARE(page.pixel(0, 0), QColor(Qt::gray).rgb());
    // The bottom-right pixel lies in the 20-pixel margin, past the label in every row.
    QCOMPARE(page.pixel(page.width() - 1, page.height() - 1), QColor(Qt::gray).rgb());
    // The square's centre pixel must be black.
    QVERIFY(nearBlack(page.pixel(dark.center().toPoint())));
}

void TestCleanOutput::pdfJobPreparesEachLabelOnItsOwnPage()
{
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    DrawScene scene;
    scene.setSceneRect(0, 0, 144, 72);
    // The item is as large as the label, so the page centre sampled below lies on it.
    auto *square = new GraphicsRectItem(QRect(0, 0, 144, 72), false);
    square->commitGeometry();
    square->setPos(72, 36);
    scene.addItem(square);

    const LabelRenderer renderer(&scene);
    const SingleLabelLayout layout;
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    QList<int> prepared;
    LabelJob job;
    job.renderer = &renderer;
    job.layout = &layout;
    job.labelCount = colours.size();
    // LabelJob calls this with each label's index before painting it. The test records the order
    // and sets the colour of that index, so page n shows colours[n].
    job.prepareLabel = [&](int label) {
        prepared << label;
        square->brush = QBrush(colours.at(label));
    };
    const QString path = dir.filePath(QStringLiteral("run.pdf"));
    QString error;
    QVERIFY2(LabelFiles::writePdf(job, path, &error), qPrintable(error));
    QCOMPARE(prepared, QList<int>({0, 1, 2}));
    // With this layout, each of the three labels must land on its own page.
    QCOMPARE(PdfPages::pageCount(path), 3);
    QCOMPARE(PdfPages::pageSize(path), QSizeF(144, 72));
    // The first page carries the first record's colour.
    const QImage first = PdfPages::rasterise(path, 72);
    QCOMPARE(first.size(), QSize(144, 72));
    // At 72 dpi one pixel is one point, so (72, 36) is the first page's centre and must show red.
    QCOMPARE(QColor(first.pixel(72, 36)), QColor(Qt::red));
}

void TestCleanOutput::textKeepsItsSizeInEveryOutput_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<int>("dpi");
    QTest::newRow("picture, 72 dpi") << false << 72;
    QTest::newRow("picture, 144 dpi") << false << 144;
    QTest::newRow("pdf at 72 dpi") << true << 72;
    QTest::newRow("pdf at 216 dpi") << true << 216;
}

// Fonts are resolved against the device's resolution before any scaling;
// an output painted at another resolution than the canvas would scale its
// text twice. The text must cover the same share of the label as on the
// canvas.
void TestCleanOutput::textKeepsItsSizeInEveryOutput()
{
    QFETCH(bool, pdf);
    QFETCH(int, dpi);
    DrawScene scene;
    scene.setSceneRect(0, 0, 200, 100);
    auto *text = new GraphicsTextItem(QRect(0, 0, 200, 100), false);
    text->value = QStringLiteral("HH");
    text->font = QFont(QStringLiteral("Sans"), 24);
    text->brush = QBrush(Qt::black);
    text->commitGeometry();
    text->setPos(100, 50);
    scene.addItem(text);

    // What the canvas shows at 100 %: one pixel per unit.
    QImage canvas(200, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Renders the whole scene rectangle into 200 by 100 pixels, one pixel per unit, as the canvas
    // shows it at 100 %.
    scene.render(&painter, QRectF(canvas.rect()), scene.sceneRect());
    painter.end();
    const QRect onCanvas = darkBox(canvas);
    // Guards against text that drew nothing: an empty box has width 0 and would make the
    // comparison below meaningless.
    QVERIFY(onCanvas.width() > 20);

    const LabelRenderer renderer(&scene);
    QImage output;
    if (pdf) {
        if (!PdfPages::available())
            QSKIP("poppler's pdftoppm and pdfinfo are not installed");
        const QString path = dir.filePath(QStringLiteral("text.pdf"));
        const SingleLabelLayout layout;
        LabelJob job;
        job.renderer = &renderer;
        job.layout = &layout;
        // Only the renderer and layout are set; no prepareLabel is given.
        QVERIFY(LabelFiles::writePdf(job, path, nullptr));
        output = PdfPages::rasterise(path, dpi);
    } else {
        output = LabelFiles::renderPicture(renderer, dpi, nullptr);
    }
    const qreal scale = dpi / 72.0;
    const QRect inOutput = darkBox(output);
    // Two canvas pixels, scaled; at 216 dpi the scale is 3, so 6 pixels.
    const qreal slack = 2 * scale;
    // Width, height and left edge are compared; the top is only printed in the message.
    QVERIFY2(qAbs(inOutput.width() - onCanvas.width() * scale) <= slack &&
                 qAbs(inOutput.height() - onCanvas.height() * scale) <= slack &&
                 qAbs(inOutput.left() - onCanvas.left() * scale) <= slack,
             qPrintable(QStringLiteral("canvas %1,%2 %3x%4, output %5,%6 %7x%8")
                            .arg(onCanvas.left())
                            .arg(onCanvas.top())
                            .arg(onCanvas.width())
                            .arg(onCanvas.height())
                            .arg(inOutput.left())
                            .arg(inOutput.top())
                            .arg(inOutput.width())
                            .arg(inOutput.height())));
}

void TestCleanOutput::pictureLimits_data()
{
    QTest::addColumn<QSizeF>("label");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("one pixel per point") << QSizeF(800, 600) << 72 << QSize(800, 600) << true;
    // 800 × 150/72 = 1666.67, which rounds up to 1667; 600 × 150/72 = 1250 exactly.
    QTest::newRow("partial pixels counted") << QSizeF(800, 600) << 150 << QSize(1667, 1250) << true;
    // 100.2 points at 72 dpi is 100.2 pixels; the partial pixel rounds up to 101.
    QTest::newRow("fractional label") << QSizeF(100.2, 50) << 72 << QSize(101, 50) << true;
    // Each side may be at most 20000 pixels.
    QTest::newRow("a side at the limit") << QSizeF(20000, 10) << 72 << QSize(20000, 10) << true;
    QTest::newRow("a side beyond") << QSizeF(20001, 10) << 72 << QSize(20001, 10) << false;
    // 10240 x 10240 x 4 bytes is exactly 400 MB of memory.
    QTest::newRow("memory at the limit")
        << QSizeF(10240, 10240) << 72 << QSize(10240, 10240) << true;
    // One more row than the memory limit allows is refused, though both sides are well under
    // 20000.
    QTest::newRow("memory beyond") << QSizeF(10240, 10241) << 72 << QSize(10240, 10241) << false;
    // A label of a million points per side reports 20001 per side instead of its true size, so the
    // figure stays within int.
    QTest::newRow("huge canvas") << QSizeF(1e6, 1e6) << 72 << QSize(20001, 20001) << false;
    // A huge resolution is capped at 20001 per side in the same way.
    QTest::newRow("huge resolution") << QSizeF(800, 600) << 1000000 << QSize(20001, 20001) << false;
    // A side of zero gives an invalid QSize, which is refused.
    QTest::newRow("empty label") << QSizeF(0, 600) << 72 << QSize() << false;
}

void TestCleanOutput::pictureLimits()
{
    QFETCH(QSizeF, label);
    QFETCH(int, dpi);
    QFETCH(QSize, pixels);
    QFETCH(bool, allowed);
    QCOMPARE(LabelFiles::picturePixelSize(label, dpi), pixels);
    QString reason;
    QCOMPARE(LabelFiles::pictureSizeAllowed(pixels, &reason), allowed);
    // A reason is filled in exactly when the size is refused.
    QCOMPARE(reason.isEmpty(), allowed);
    if (allowed)
        return;
    // Refused before any picture is made: the file is not written.
    DrawScene scene;
    // The scene rectangle gives the refused size, so writePicture must stop before it renders
    // anything.
    scene.setSceneRect(QRectF(QPointF(0, 0), label));
    const QString path = dir.filePath(QStringLiteral("refused.png"));
    QVERIFY(!LabelFiles::writePicture(LabelRenderer(&scene), dpi, path, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestCleanOutput::oversizedLabelIsRefusedInTheWindow()
{
    // A label of a million points per side, past the side limit even at 72 dpi.
    activeView()->scene()->setSceneRect(0, 0, 1000000, 1000000);
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    answerDialogs(path, 72);
    action("imageAct")->trigger();
    // The size is refused before the resolution is asked for, with one message naming the 20000
    // limit, and no file is written.
    QCOMPARE(resolutionDialogs, 0);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).contains(QLatin1String("20000")), qPrintable(messages.at(0)));
    QVERIFY(!QFile::exists(path));
}

void TestCleanOutput::proofSettingIsRemembered()
{
    action("proofAct")->setChecked(true);
    // The window is replaced and the new one must show the stored setting; cleanup deletes the new
    // window.
    delete window;
    window = new MainWindow;
    QVERIFY(window->findChild<QAction *>("proofAct")->isChecked());
    // Unchecking the new window's action must clear the global flag too.
    action("proofAct")->setChecked(false);
    QVERIFY(!LabelPrinter::proofPrinting());
}

MARQUETTA_TEST_MAIN(TestCleanOutput)
#include "tst_cleanoutput.moc"
