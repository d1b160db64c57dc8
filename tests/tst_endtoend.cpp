/*
 * End-to-end tests that drive the label editor through E2eWindow. Each test draws shapes with tool
 * actions and mouse gestures, and answers modal dialogs and file pickers through ModalDialogs
 * hooks. It then checks the result by reading barcodes back from the rendered scene, exported
 * files or a rasterised PDF. init() gives every test a fresh window and temporary directory, and
 * cleanup() tears both down. Document snapshots compare states byte for byte across undo and redo.
 */
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/e2ewindow.h"

#include "commands/addshapecommand.h"
#include "commands/resizeshapecommand.h"
#include "dialogs/tmdialog.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsoneditem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cmath>
#include <memory>

using namespace E2e;

namespace
{

// The label as the image export draws it, read back for the barcode.
BarcodeDecoder::Decoded decodeLabel(DrawScene *scene)
{
    // Deselecting first keeps any selection decoration out of the picture the decoder reads.
    scene->clearSelection();
    // The image is exactly the scene rectangle in size, and the white fill gives the bars a light
    // background instead of uninitialised pixels.
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target have the same size, so one scene unit maps to one pixel: an 800 by 600
    // scene gives an 800 by 600 image.
    scene->render(&painter, QRectF(image.rect()), scene->sceneRect());
    // Ending the painter flushes all drawing before the image is handed to the decoder.
    painter.end();
    return BarcodeDecoder::decode(image);
}

// Returns null when the dialog has no editor of that object name; the double-click test answers
// that case with Rejected.
QTextEdit *contentEditOf(QDialog *dialog)
{
    return dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"));
}

// Callers click the result straight away, so the name must match a push button inside the dialog.
QPushButton *buttonOf(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

// Each slot runs against a fresh window, so no state from one test carries into the next.
class TestEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<E2eWindow> ui;
    // A new temporary directory per test, so exported and saved files of different tests never
    // meet.
    std::unique_ptr<QTemporaryDir> dir;

    // Returns the first GraphicsOnedItem that ui->shapes() lists, or null when the drag produced
    // none; its bars are set black so the decoder can read them.
    GraphicsOnedItem *drawOned(const QPointF &from = QPointF(100, 100),
                               const QPointF &to = QPointF(420, 220))
    {
        ui->drawByDrag("onedAct", from, to);
        for (QGraphicsItem *item : ui->shapes()) {
            auto *oned = dynamic_cast<GraphicsOnedItem *>(item);
            if (!oned)
                continue;
            // New items take a random bar colour; the user picks black.
            oned->Tbrush = QBrush(Qt::black);
            return oned;
        }
        return nullptr;
    }

private slots:
    // Runs once before all tests, so QGraphicsItem pointers are known to Qt's meta-type system
    // from the start.
    void initTestCase() { qRegisterMetaType<QGraphicsItem *>(); }
    void init()
    {
        ui = std::make_unique<E2eWindow>();
        // Mouse events sent before the window is exposed may not reach it, so the test waits here
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(ui->window));
        // A non-null view means the new window already holds an open document.
        QVERIFY(ui->view());
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup()
    {
        // The window goes first, then the directory together with every file the test wrote into
        // it.
        ui.reset();
        dir.reset();
    }

    void onedToolDragAddsOneUndoableItem()
    {
        // Snapshot of the empty document; after undo the document must match it byte for byte.
        const QByteArray empty = ui->snapshot();
        ui->trigger("onedAct");
        QCOMPARE(DrawTool::currentShape, ShapeKind::oned);
        ui->drag(QPointF(100, 100), QPointF(420, 220));

        const QList<QGraphicsItem *> shapes = ui->shapes();
        QCOMPARE(shapes.size(), 1);
        auto *item = dynamic_cast<GraphicsOnedItem *>(shapes.first());
        QVERIFY(item);
        QCOMPARE(item->shapeKind, int(ShapeKind::oned));
        // One completed drag returns the tool to selection on its own.
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        // The tool bar follows at the window's next refresh.
        ui->window->updateActions();
        QVERIFY(ui->action("selectAct")->isChecked());
        QVERIFY(ui->view()->document()->isModified());
        // New items start from the unit rectangle at (1, 1) of the press point.
        QCOMPARE(sceneRectOf(item).topLeft(), QPointF(101, 101));
        // The drag spans 320 units across, so the item must have grown from the unit rectangle to
        // more than 300 wide.
        QVERIFY(sceneRectOf(item).width() > 300);

        // The drag's sizing belongs to the addition: one step.
        QCOMPARE(ui->stack()->count(), 1);
        // Exactly one command, and it is the addition, so a single undo removes the item with its
        // size.
        QVERIFY(dynamic_cast<const AddShapeCommand *>(ui->stack()->command(0)));

        item->Tbrush = QBrush(Qt::black); // new items take a random bar colour
        // Taken after the colour change, so the redo comparison below includes the black bars.
        const QByteArray drawn = ui->snapshot();
        const auto decoded = decodeLabel(ui->scene());
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, item->value);

        ui->undo();
        QVERIFY(ui->shapes().isEmpty());
        QCOMPARE(ui->snapshot(), empty);
        ui->redo();
        // QList equality compares pointers, so redo must put back the very same item objects.
        QCOMPARE(ui->shapes(), shapes);
        QCOMPARE(ui->snapshot(), drawn);
    }

    void doubleClickOpensTheFilmDialogThatEditsTheItem()
    {
        GraphicsOnedItem *item = drawOned();
        QVERIFY(item);
        QString dialogClass;
        // The hook is given the dialog and its return value is the dialog's result; it records the
        // class name, fills the content and presses tm_pushButton.
        ModalDialogs::setExecHook([&](QDialog *dialog) {
            dialogClass = QString::fromLatin1(dialog->metaObject()->className());
            QTextEdit *edit = contentEditOf(dialog);
            // Without an editor the hook rejects, so the comparisons below fail instead of the
            // hook crashing.
            if (!edit)
                return int(QDialog::Rejected);
            edit->setPlainText(QStringLiteral("E2E-4711"));
            buttonOf(dialog, "tm_pushButton")->click();
            return int(QDialog::Accepted);
        });

        ui->doubleClick(sceneRectOf(item).center());

        QCOMPARE(dialogClass, QStringLiteral("tmDialog"));
        QCOMPARE(item->value, QStringLiteral("E2E-4711"));
        const auto decoded = decodeLabel(ui->scene());
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, QStringLiteral("E2E-4711"));
    }

    void filmExportedFromTheDialogDecodes()
    {
        GraphicsOnedItem *item = drawOned();
        QVERIFY(item);
        const QString path = dir->filePath(QStringLiteral("film.bmp"));
        ModalDialogs::setSaveFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &) { return path; });
        ModalDialogs::setExecHook([&](QDialog *dialog) {
            contentEditOf(dialog)->setPlainText(QStringLiteral("FILM-0042"));
            // tm_pushButton_3 writes the film to the path the save hook returns, which the test
            // then loads.
            buttonOf(dialog, "tm_pushButton_3")->click();
            return int(QDialog::Accepted);
        });

        ui->doubleClick(sceneRectOf(item).center());

        const QImage film(path);
        QVERIFY2(!film.isNull(), qPrintable(path));
        // A 20-pixel white margin is added around the film before decoding.
        const auto decoded = BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(film, 20));
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, QStringLiteral("FILM-0042"));
        // An empty message list means no error was reported during the export.
        QVERIFY(ui->messages.isEmpty());
    }

    // A product barcode set to ITF-14 in its dialog: the label and the film
    // both carry the 14 digits, with the one check digit of the symbology.
    void productItf14ReadsItsFourteenDigits()
    {
        ui->drawByDrag("jpAct", QPointF(100, 100), QPointF(500, 260));
        QCOMPARE(ui->shapes().size(), 1);
        QGraphicsItem *item = ui->shapes().first();
        BarcodeSettings *settings = ShapeOps::barcodeSettings(item);
        QVERIFY(settings);
        settings->Tbrush = QBrush(Qt::black);
        const QString filmPath = dir->filePath(QStringLiteral("itf14.bmp"));
        ModalDialogs::setSaveFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &) { return filmPath; });
        ModalDialogs::setExecHook([&](QDialog *dialog) {
            dialog->findChild<QComboBox *>(QStringLiteral("tm_comboBox"))->setCurrentIndex(1);
            dialog->findChild<QComboBox *>(QStringLiteral("comboBox_4"))->setCurrentIndex(1);
            dialog->findChild<QTextEdit *>(QStringLiteral("textEdit_2"))
                ->setPlainText(QStringLiteral("234567890123"));
            // The settings are applied first, so the film exported by the next click already uses
            // them.
            buttonOf(dialog, "pushButton")->click();
            buttonOf(dialog, "tm_pushButton_3")->click();
            return int(QDialog::Accepted);
        });

        ui->doubleClick(sceneRectOf(item).center());

        QCOMPARE(settings->barcode_type, 89);
        // The 12 typed digits are stored as 13; the symbol appends its check digit, so the reader
        // sees 14 digits ending in 1.
        QCOMPARE(settings->value, QStringLiteral("1234567890123"));
        const auto painted = decodeLabel(ui->scene());
        QVERIFY(painted.valid);
        QCOMPARE(painted.text, QStringLiteral("12345678901231"));
        const QImage film(filmPath);
        QVERIFY2(!film.isNull(), qPrintable(filmPath));
        const auto fromFilm = BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(film, 30));
        QVERIFY(fromFilm.valid);
        QCOMPARE(fromFilm.text, QStringLiteral("12345678901231"));
    }

    void savedLabelReopensWithTheSameItems()
    {
        ui->drawByDrag("rectAct", QPointF(50, 50), QPointF(150, 120));
        ui->drawByClicks("polygonAct",
                         QPolygonF({QPointF(200, 60), QPointF(300, 60), QPointF(260, 140)}));
        ui->drawByDrag("textAct", QPointF(400, 50), QPointF(560, 110));
        GraphicsOnedItem *oned = drawOned(QPointF(80, 300), QPointF(400, 420));
        QVERIFY(oned);
        oned->value = QStringLiteral("SAVE-123");
        oned->followSymbol(); // as the content panel has the box do
        // Its edges are then at fractions of a unit; a centre on whole units
        // is written exactly, so that the comparison below is to the pixel.
        oned->setPos(oned->pos().toPoint());
        ui->drawByDrag("ellipseAct", QPointF(500, 300), QPointF(600, 360));
        ui->drawByDrag("rectAct", QPointF(620, 300), QPointF(700, 380));
        QCOMPARE(ui->shapes().size(), 6);
        // The ellipse and the last rectangle become a group.
        ui->select(ui->shapes().mid(0, 2));
        ui->trigger("groupAct");
        // Grouping replaces two items with one, so six shapes become five.
        QCOMPARE(ui->shapes().size(), 5);
        // Descriptions taken before saving, to compare against the reopened label.
        const QStringList before = describeAll(ui->shapes());

        // A file name in non-ASCII characters runs save and open through a Unicode path.
        const QString path = dir->filePath(QStringLiteral("标签.xml"));
        ModalDialogs::setSaveFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &) { return path; });
        ui->trigger("saveAct");
        QVERIFY(QFileInfo::exists(path));
        // A successful save clears the modified flag and records the file name.
        QVERIFY(!ui->view()->document()->isModified());
        QCOMPARE(ui->view()->document()->fileName(), path);

        ui->trigger("closeAct");
        // The sub-window may close only after the event loop runs, so the check is retried until
        // it holds.
        QTRY_VERIFY(ui->mdiArea->subWindowList().isEmpty());
        ModalDialogs::setOpenFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &) { return path; });
        ui->trigger("openAct");
        // Opening the file must create a new view, since the old one was closed above.
        QVERIFY(ui->view());
        QCOMPARE(ui->view()->document()->fileName(), path);
        QVERIFY(ui->messages.isEmpty());

        // Items of equal z come back in reverse stacking order (the file
        // lists them topmost first and the reader stacks them in file
        // order), so the label is compared item by item, not by its order.
        QCOMPARE(describeAll(ui->shapes()), before);
        const auto decoded = decodeLabel(ui->scene());
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, QStringLiteral("SAVE-123"));
    }

    // A damaged design: vertices that are not numbers open as 0 rather than
    // as non-finite points that would poison the label's geometry.
    void nonFiniteVerticesOpenAsZero()
    {
        const QString path = dir->filePath(QStringLiteral("damaged.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each point carries one bad coordinate: nan, inf, or 1e999, which is beyond the range of
        // a double.
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Marquetta2022>\n"
                   "<canvas width=\"800\" height=\"600\">"
                   "<polygon rotate=\"0\" x=\"100\" y=\"100\" z=\"0\" width=\"20\" "
                   "height=\"20\"><point x=\"nan\" y=\"-10\"/><point x=\"10\" y=\"inf\"/>"
                   "<point x=\"-10\" y=\"1e999\"/></polygon></canvas>");
        file.close();
        ModalDialogs::setOpenFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &) { return path; });
        ui->trigger("openAct");
        QCOMPARE(ui->view()->document()->fileName(), path);
        QCOMPARE(ui->shapes().size(), 1);
        auto *polygon = dynamic_cast<GraphicsPolygonItem *>(ui->shapes().first());
        QVERIFY(polygon);
        QCOMPARE(polygon->points.size(), 3);
        for (const QPointF &p : polygon->points)
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        const QRectF bounds = polygon->sceneBoundingRect();
        // With every vertex finite and within 10 of the origin, a sound polygon stays far under
        // 100 wide.
        QVERIFY(std::isfinite(bounds.width()) && bounds.width() < 100);
    }

    void labelExportsToImageAndPdf()
    {
        GraphicsOnedItem *item = drawOned();
        QVERIFY(item);
        item->value = QStringLiteral("EXPORT-77");
        ui->drawByDrag("rectAct", QPointF(500, 400), QPointF(600, 500));
        // Deselection keeps selection decoration out of both exports.
        ui->scene()->clearSelection();
        // The picture shows the whole label, whatever part of it the window
        // shows on a small offscreen screen.
        ui->view()->horizontalScrollBar()->setValue(ui->view()->horizontalScrollBar()->minimum());
        ui->view()->verticalScrollBar()->setValue(ui->view()->verticalScrollBar()->minimum());

        const QString imagePath = dir->filePath(QStringLiteral("label.png"));
        const QString pdfPath = dir->filePath(QStringLiteral("label.pdf"));
        // The hook captures answer by reference, so the same hook returns the image path first and
        // the PDF path later.
        QString answer;
        ModalDialogs::setSaveFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &) { return answer; });

        // The resolution the save step proposes: one pixel per point.
        int resolutionDialogs = 0;
        // Counts the dialog runs and accepts each one unchanged.
        ModalDialogs::setExecHook([&](QDialog *) {
            ++resolutionDialogs;
            return int(QDialog::Accepted);
        });
        answer = imagePath;
        ui->trigger("imageAct");
        // Image export opens exactly one dialog.
        QCOMPARE(resolutionDialogs, 1);
        const QImage image(imagePath);
        QVERIFY2(!image.isNull(), qPrintable(imagePath));
        // With one pixel per point, the image is exactly the size of the scene.
        QCOMPARE(image.size(), ui->scene()->sceneRect().size().toSize());
        const auto fromImage = BarcodeDecoder::decode(image);
        QVERIFY(fromImage.valid);
        QCOMPARE(fromImage.text, QStringLiteral("EXPORT-77"));

        answer = pdfPath;
        ui->trigger("pdfAct");
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Every PDF file starts with these five bytes.
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(ui->messages.isEmpty());

        // Rasterised again, the page still carries a readable barcode.
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // The checks above have already passed; only the raster check of the page is skipped.
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed");
        const QString pagePrefix = dir->filePath(QStringLiteral("page"));
        // -singlefile writes one page to pagePrefix.png, at 150 pixels per inch.
        QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("150"),
                                              QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              pdfPath, pagePrefix}),
                 0);
        const QImage page(pagePrefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // The page is the label.
        const QSizeF label = ui->scene()->sceneRect().size() * 150 / 72.0;
        QCOMPARE(page.size(), QSize(qRound(label.width()), qRound(label.height())));
        // As for the vector films in the decode table, the anti-aliased page goes to the reader
        // with false rather than the fixed-threshold mode used for raster films.
        const auto fromPdf = BarcodeDecoder::decode(page, false);
        QVERIFY(fromPdf.valid);
        QCOMPARE(fromPdf.text, QStringLiteral("EXPORT-77"));
    }
};

MARQUETTA_TEST_MAIN(TestEndToEnd)
#include "document/labeldocument.h"
#include "tst_endtoend.moc"
