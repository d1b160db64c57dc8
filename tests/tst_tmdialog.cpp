/*
 * Checks the one-dimensional barcode film dialog against a GraphicsOnedItem that init places on a
 * fresh scene for each test. Each test opens a tmDialog on that item, changes widgets found by
 * object name through the FilmDialogTesting helpers, and compares item fields, the preview label's
 * image and the film bitmap. Recorder hooks answer the modal colour, save and message dialogs
 * without user input, and keep what they were asked. cleanup clears those hooks and deletes the
 * scene. Exported films are read back from temporary directories and decoded to check their
 * content.
 */
#include "barcode/symbologycatalogue.h"
#include "dialogs/filmpreview.h"
#include "dialogs/tmdialog.h"
#include "items/graphicsoneditem.h"
#include "support/barcodedecoder.h"
#include "support/filmdialogtesting.h"
#include "support/testmain.h"
#include "ui/modaldialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

using namespace FilmDialogTesting;

// Holds one scene per test; item points into it and is valid only between init and cleanup.
class TestTmDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QGraphicsScene> scene;
    GraphicsOnedItem *item = nullptr; // owned by the scene

    // Paints the scene once, as the canvas would, so the item stores its size.
    void paintCanvas()
    {
        // Only the side effect of painting matters here; the image is thrown away once the painter
        // is done.
        QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        // Rendering runs the item's paint, after which previewShowsTheFilmBitmapWithItsSize
        // expects vectorWidth to be above zero.
        scene->render(&painter);
    }

private slots:
    void init()
    {
        // A new scene for each test, so no item state carries from one test function to the next.
        scene = std::make_unique<QGraphicsScene>();
        // The item's rect is 300 by 100, centred on the origin.
        item = addBarcodeItem<GraphicsOnedItem>(*scene, QRect(-150, -50, 300, 100), 11);
        // Default content; previewShowsTheFilmBitmapWithItsSize decodes the film and expects this
        // exact text back.
        item->value = QStringLiteral("Marquetta2022");
    }
    void cleanup()
    {
        // The recorder hooks are global, so they are cleared here and a recorder installed by one
        // test cannot answer dialogs in the next.
        ModalDialogs::resetHooks();
        // Deleting the scene deletes the item, so item dangles until the next init assigns it
        // again.
        scene.reset();
    }

    void formHasItsTitleSizeAndButtons()
    {
        tmDialog dialog(item);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("一维条码工业印刷数字胶片设计"));
        // The form's size is the least it opens at; its texts may ask for more.
        QVERIFY(dialog.width() >= 1050 && dialog.height() >= 334);
        QCOMPARE(button(&dialog, "tm_pushButton")->text(), QString::fromUtf8("确定"));
        QCOMPARE(button(&dialog, "tm_pushButton_2")->text(), QString::fromUtf8(" 关闭"));
        QCOMPARE(button(&dialog, "tm_pushButton_3")->text(), QString::fromUtf8("导出条码"));
        // The type list has 64 rows and the magnification list 29; later tests use row 8 of the
        // magnification list for 100% and row 28 for 200%.
        QCOMPARE(combo(&dialog, "tm_comboBox")->count(), 64);
        QCOMPARE(combo(&dialog, "comboBox_3")->count(), 29);
        QCOMPARE(combo(&dialog, "filecomboBox")->itemText(0), QStringLiteral(".eps"));
        QCOMPARE(combo(&dialog, "filecomboBox_2")->itemText(1), QString::fromUtf8("上下边框"));
        QCOMPARE(combo(&dialog, "filecomboBox_3")->itemText(2), QStringLiteral("GS1_MODE"));
        // The preview takes the room right of the settings.
        dialog.show();
        // show() is needed first so the layout gives the label and tabs real geometries; the label
        // must start right of the tabs' right edge.
        QVERIFY(child<QLabel>(&dialog, "label_img")->geometry().left() >
                child<QTabWidget>(&dialog, "tabWidget")->geometry().right());
    }

    void openingSelectsTypeAndMagnification_data()
    {
        // typeIndex is the expected row of the type combo, -1 when the symbology has no row;
        // magnification is the expected combo text, empty when the scale matches no entry.
        QTest::addColumn<int>("symbology");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("magnification");
        QTest::newRow("Code 128 at 100%") << 20 << 0.5f << 12 << "100%";
        // When several rows carry one symbology the first is selected: row 22 here, while
        // eachControlWritesItsField picks row 24, which also writes 35.
        QTest::newRow("35 selects its first entry") << 35 << 0.5f << 22 << "100%";
        // An unlisted symbology leaves the type combo with no selection rather than a default row.
        QTest::newRow("38 is not listed") << 38 << 0.5f << -1 << "100%";
        // Scale 1.0 shows as 200%, just as 0.5 shows as 100%.
        QTest::newRow("200%") << 89 << 1.0f << 45 << "200%";
        // Dragging sets magnifications in whole percent: none is selected,
        // and the item keeps its own.
        QTest::newRow("unlisted scale") << 20 << 0.42f << 12 << "";
    }
    void openingSelectsTypeAndMagnification()
    {
        QFETCH(int, symbology);
        QFETCH(float, scale);
        QFETCH(int, typeIndex);
        QFETCH(QString, magnification);
        // Set before construction, since the dialog reads the item when it opens.
        item->barcode_type = symbology;
        item->scale = scale;
        item->value = QStringLiteral("12345678901");
        tmDialog dialog(item);
        QCOMPARE(combo(&dialog, "tm_comboBox")->currentIndex(), typeIndex);
        QCOMPARE(combo(&dialog, "comboBox_3")->currentText(), magnification);
        QCOMPARE(item->barcode_type, symbology); // opening writes no type
        QCOMPARE(item->scale, scale);            // nor magnification
    }

    void openingFillsTheControlsFromTheItem()
    {
        item->value = QStringLiteral("ABC-123");
        QFont font(QStringLiteral("OCRB"));
        font.setPixelSize(27);
        item->font = font;
        item->showText = false;
        item->quietZones = false;
        item->cmyk = true;
        item->gs1NoCheck = true;
        item->gs1Parens = false;
        item->bwr = 12.5f;
        item->whitespace = 4;
        item->vwhitespace = 6;
        item->borderType = 2;
        item->borderWidth = 3;
        item->inputMode = 1;
        tmDialog dialog(item);
        // Boxes pair with fields as in the table of eachControlWritesItsField: checkBox with
        // showText, checkBox_3 with cmyk, checkBox_4 with quietZones, checkBox_5 with gs1NoCheck,
        // checkBox_6 with gs1Parens.
        QCOMPARE(child<QTextEdit>(&dialog, "textEdit")->toPlainText(), QStringLiteral("ABC-123"));
        // The size spin box shows the font's pixel size, 27 here.
        QCOMPARE(spin(&dialog, "spinBox")->value(), 27);
        QCOMPARE(check(&dialog, "checkBox")->isChecked(), false);
        QCOMPARE(check(&dialog, "checkBox_4")->isChecked(), false);
        QCOMPARE(check(&dialog, "checkBox_3")->isChecked(), true);
        QCOMPARE(check(&dialog, "checkBox_5")->isChecked(), true);
        QCOMPARE(check(&dialog, "checkBox_6")->isChecked(), false);
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "doubleSpinBox")->value(), 12.5);
        QCOMPARE(spin(&dialog, "spinBox_2")->value(), 4);
        QCOMPARE(spin(&dialog, "spinBox_3")->value(), 6);
        // borderType and inputMode are shown as combo indices, 2 and 1 here.
        QCOMPARE(combo(&dialog, "filecomboBox_2")->currentIndex(), 2);
        QCOMPARE(spin(&dialog, "spinBox_4")->value(), 3);
        QCOMPARE(combo(&dialog, "filecomboBox_3")->currentIndex(), 1);
        // Filling the form changed nothing in the item.
        QCOMPARE(item->font.pixelSize(), 27);
        QCOMPARE(item->bwr, 12.5f);
        QCOMPARE(item->whitespace, 4);
    }

    void eachControlWritesItsField()
    {
        item->cmyk = false;
        tmDialog dialog(item);
        combo(&dialog, "tm_comboBox")->setCurrentIndex(24); // "UPC-E + Check Digit"
        // Reading picks the first row with a symbology, but writing follows the row: row 24 writes
        // 35 though opening on 35 selects row 22.
        QCOMPARE(item->barcode_type, 35);
        combo(&dialog, "comboBox_3")->setCurrentIndex(28);
        // Row 28 of the magnification list is 200%, stored as scale 1.0.
        QCOMPARE(item->scale, 1.0f);
        combo(&dialog, "filecomboBox_2")->setCurrentIndex(1);
        QCOMPARE(item->borderType, 1);
        combo(&dialog, "filecomboBox_3")->setCurrentIndex(2);
        QCOMPARE(item->inputMode, 2);
        spin(&dialog, "spinBox_2")->setValue(7);
        QCOMPARE(item->whitespace, 7);
        spin(&dialog, "spinBox_3")->setValue(8);
        QCOMPARE(item->vwhitespace, 8);
        spin(&dialog, "spinBox_4")->setValue(9);
        QCOMPARE(item->borderWidth, 9);
        // The bwr handler logs its value; ignoreMessage is registered before the change, and the
        // test fails if that exact debug text is never emitted.
        QTest::ignoreMessage(QtDebugMsg, "bwr all2: 33.3");
        child<QDoubleSpinBox>(&dialog, "doubleSpinBox")->setValue(33.3);
        // QCOMPARE on floats is fuzzy, so the double 33.3 narrowed into the float field still
        // matches.
        QCOMPARE(item->bwr, 33.3f);

        // Pointers to members pair each box's object name with the bool it writes, so one loop
        // covers all five boxes.
        const struct {
            const char *box;
            bool BarcodeSettings::*field;
        } boxes[] = {{"checkBox", &BarcodeSettings::showText},
                     {"checkBox_3", &BarcodeSettings::cmyk},
                     {"checkBox_4", &BarcodeSettings::quietZones},
                     {"checkBox_5", &BarcodeSettings::gs1NoCheck},
                     {"checkBox_6", &BarcodeSettings::gs1Parens}};
        for (const auto &b : boxes) {
            QCheckBox *box = check(&dialog, b.box);
            // click() toggles the box and emits its signals as a user click would; the second
            // click returns it to its opening state.
            box->click();
            // Agreement is checked after each click, so the test holds whichever way a box starts;
            // b.box names the failing box in the message.
            QVERIFY2(item->*b.field == box->isChecked(), b.box);
            box->click();
            QVERIFY2(item->*b.field == box->isChecked(), b.box);
        }
    }

    void contentIsTakenOnConfirmOrRefresh()
    {
        tmDialog dialog(item);
        // The preview follows the content as it is typed, so the item takes it at once.
        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("NEW-CONTENT"));
        QCOMPARE(item->value, QStringLiteral("NEW-CONTENT"));
        // Confirming keeps the content already taken rather than the value the dialog opened on.
        button(&dialog, "tm_pushButton")->click();
        QCOMPARE(item->value, QStringLiteral("NEW-CONTENT"));
        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("OTHER"));
        check(&dialog, "checkBox_4")->click(); // any refresh takes the content too
        QCOMPARE(item->value, QStringLiteral("OTHER"));
    }

    void fontControls()
    {
        tmDialog dialog(item);
        // The spin box writes the pixel size together with the family the font combo shows, so the
        // item's family matches the combo before any family is picked.
        spin(&dialog, "spinBox")->setValue(33);
        QCOMPARE(item->font.pixelSize(), 33);
        QCOMPARE(item->font.family(),
                 child<QFontComboBox>(&dialog, "fontComboBox")->currentFont().family());
        // Choosing a family drops the pixel size set with the spin box.
        const QFont other(QStringLiteral("WenQuanYi Micro Hei"));
        child<QFontComboBox>(&dialog, "fontComboBox")->setCurrentFont(other);
        QCOMPARE(item->font.family(), QStringLiteral("WenQuanYi Micro Hei"));
        // A QFont built from a family name carries a point size, so pixelSize() reports -1 once
        // that font replaces the item's.
        QCOMPARE(item->font.pixelSize(), -1);
        // The spin box still shows 33 although the item no longer has that size.
        QCOMPARE(spin(&dialog, "spinBox")->value(), 33);
    }

    void colourChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QColor>("expected");
        // Cancelling keeps the colour the dialog opened on: the item's.
        QTest::newRow("bars cancelled") << "barcolor_pushButton" << QColor() << QColor(Qt::black);
        QTest::newRow("spaces cancelled")
            << "spacecolor_pushButton" << QColor() << QColor(Qt::white);
        // An alpha below 255 shows that the alpha channel reaches the brush, since the dialog is
        // asked to offer alpha.
        QTest::newRow("bars chosen")
            << "barcolor_pushButton" << QColor(0, 0, 255, 200) << QColor(0, 0, 255, 200);
        QTest::newRow("spaces chosen")
            << "spacecolor_pushButton" << QColor(Qt::yellow) << QColor(Qt::yellow);
    }
    void colourChoice()
    {
        QFETCH(QString, button);
        QFETCH(QColor, answer);
        QFETCH(QColor, expected);
        // The recorder replaces the modal colour dialog: it counts calls, keeps the title, the
        // initial colour and whether alpha was offered, and returns answer, where an invalid
        // QColor means cancelled.
        ColourDialogRecorder colours;
        colours.answer = answer;
        colours.install();
        item->Tbrush = QBrush(Qt::black);
        item->Kbrush = QBrush(Qt::white);
        tmDialog dialog(item);
        ::button(&dialog, button.toLatin1().constData())->click();
        QCOMPARE(colours.calls, 1);
        QCOMPARE(colours.title, QString::fromUtf8("选择你要的颜色"));
        const bool bars = button == QLatin1String("barcolor_pushButton");
        // The dialog opens on the brush being edited: Tbrush for bars, Kbrush for spaces.
        QCOMPARE(colours.initial, QColor(bars ? Qt::black : Qt::white));
        QVERIFY(colours.alphaShown);
        QCOMPARE((bars ? item->Tbrush : item->Kbrush).color(), expected);
        // The brush that was not edited must keep its colour.
        QCOMPARE((bars ? item->Kbrush : item->Tbrush).color(),
                 QColor(bars ? Qt::white : Qt::black));
        // Whether chosen or cancelled, the edited brush is left with a solid pattern.
        QCOMPARE((bars ? item->Tbrush : item->Kbrush).style(), Qt::SolidPattern);
    }

    void previewShowsTheFilmBitmapWithItsSize()
    {
        // The item must be painted before the dialog opens, so vectorWidth and vectorHeight are
        // set for the annotation.
        paintCanvas();
        QVERIFY(item->vectorWidth > 0);
        tmDialog dialog(item);
        const QImage film = filmBitmapOf(*item);
        QVERIFY(!film.isNull());
        // The bitmap previewFileBitmap returns must equal the film rendered from the item.
        QCOMPARE(previewFileBitmap(), film);
        const QImage expected =
            FilmPreview::annotatedCanvas(film, item->vectorWidth, item->vectorHeight);
        QCOMPARE(shownPreview(&dialog), expected); // fits the label unscaled
        // The film is padded with a 20-pixel margin before decoding and must read back the text
        // set in init.
        const auto decoded = BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(film, 20));
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, QStringLiteral("Marquetta2022"));
    }

    void largePreviewIsShrunkToTheLabel()
    {
        item->scale = 1.0f; // 200 %
        // Sixty M characters at 200% make a film too wide for the label.
        item->value = QString(60, QLatin1Char('M'));
        tmDialog dialog(item);
        const QImage film = filmBitmapOf(*item);
        const QImage shown = shownPreview(&dialog);
        const QSize place = child<QLabel>(&dialog, "label_img")->size();
        // Guards that the film is large enough for the shrinking path to be taken.
        QVERIFY(film.width() + 40 + 10 > place.width());
        QVERIFY(shown.width() <= place.width() && shown.height() <= place.height());
        // Fitting with kept aspect ratio means one side of the shown image equals the label's.
        QVERIFY(shown.width() == place.width() || shown.height() == place.height());
    }

    void typeChangeRefreshesAgainAfterTheCanvasRepaint()
    {
        // A real view is shown so the canvas paints the item and sets its vector size; QTRY_VERIFY
        // waits for that paint.
        QGraphicsView view(scene.get());
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(item->vectorWidth > 0);
        tmDialog dialog(item);
        // The dialog owns a timer named previewTimer, idle right after opening.
        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("previewTimer"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        const float oldWidth = item->vectorWidth;

        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("12345"));
        combo(&dialog, "tm_comboBox")->setCurrentIndex(0); // Code 11: a different width
        // A type change starts a 500 ms delayed refresh, so the preview is rebuilt once the canvas
        // has repainted the item in its new width.
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        // QTRY_VERIFY polls until the timer stops, which shows it fires once rather than
        // repeating.
        QTRY_VERIFY(!timer->isActive());
        // By now the canvas has repainted, so the item carries the new width the delayed refresh
        // used.
        QVERIFY(item->vectorWidth != oldWidth);
        QCOMPARE(shownPreview(&dialog),
                 FilmPreview::annotatedCanvas(filmBitmapOf(*item), item->vectorWidth,
                                              item->vectorHeight));
    }

    void borderWidthAbove16GivesNoBorder()
    {
        tmDialog dialog(item);
        combo(&dialog, "filecomboBox_2")->setCurrentIndex(2); // box
        spin(&dialog, "spinBox_4")->setValue(3);
        // The preview bitmap is sampled after each width change.
        const QImage boxed = previewFileBitmap();
        spin(&dialog, "spinBox_4")->setValue(17);
        QCOMPARE(item->borderWidth, 17);
        const QImage tooWide = previewFileBitmap();
        spin(&dialog, "spinBox_4")->setValue(0);
        // Width 17 renders exactly like width 0 while width 3 differs, so widths above 16 draw no
        // border even though the field keeps 17.
        QCOMPARE(tooWide, previewFileBitmap());
        QVERIFY(boxed != tooWide);
    }

    void exportWritesTheChosenFilmFile()
    {
        QTemporaryDir dir;
        // The recorder replaces the save dialog and returns answer, here a file inside the
        // temporary directory.
        SaveDialogRecorder save;
        save.answer = dir.filePath(QStringLiteral("out.eps"));
        save.install();
        tmDialog dialog(item);
        dialog.show();
        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("6901234560015"));
        // Set on the item after opening, not through the type combo; the export uses the item's
        // current type.
        item->barcode_type = 13;
        button(&dialog, "tm_pushButton_3")->click();
        QCOMPARE(save.calls, 1);
        // The proposed name is the content plus the extension chosen in filecomboBox, whose first
        // entry is .eps.
        QCOMPARE(save.proposed, QStringLiteral("6901234560015.eps"));
        QCOMPARE(save.caption, QStringLiteral("另存为"));
        // No filter is passed; the extension comes only from the file type combo.
        QVERIFY(save.filter.isEmpty());
        QCOMPARE(item->value, QStringLiteral("6901234560015"));
        QFile film(save.answer);
        QVERIFY(film.open(QIODevice::ReadOnly));
        // An EPS file begins with the PostScript EPSF header line.
        QVERIFY(film.readLine().startsWith("%!PS-Adobe-3.0 EPSF-3.0"));
        // A successful export closes the dialog.
        QVERIFY(!dialog.isVisible());
    }

    void exportProposalFollowsTheFileTypeAndIsSafe()
    {
        SaveDialogRecorder save; // cancels
        save.install();
        tmDialog dialog(item);
        dialog.show();
        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("A/B"));
        combo(&dialog, "filecomboBox")->setCurrentText(QStringLiteral(".svg"));
        button(&dialog, "tm_pushButton_3")->click();
        // The slash, which a file name cannot hold, becomes an underscore in the proposal only.
        QCOMPARE(save.proposed, QStringLiteral("A_B.svg"));
        QCOMPARE(item->value, QStringLiteral("A/B")); // the content itself is kept
        QVERIFY(dialog.isVisible());                  // cancelling keeps the dialog open
    }

    void failedExportIsReportedAndKeepsTheDialogOpen()
    {
        QTemporaryDir dir;
        SaveDialogRecorder save;
        // The path lies in a subdirectory that does not exist, so writing the film fails.
        save.answer = dir.filePath(QStringLiteral("missing/film.eps"));
        save.install();
        // MessageRecorder replaces the message box and keeps each title it was shown.
        MessageRecorder messages;
        messages.install();
        tmDialog dialog(item);
        dialog.show();
        button(&dialog, "tm_pushButton_3")->click();
        QCOMPARE(messages.calls, 1);
        QCOMPARE(messages.titles.value(0), QStringLiteral("Marquetta"));
        QVERIFY(!QFile::exists(save.answer));
        // One message, no file left behind, and the dialog stays open for another try.
        QVERIFY(dialog.isVisible());
    }

    // Composites show the linear-part field; with it the film is written.
    void compositeTakesItsLinearPart()
    {
        QTemporaryDir dir;
        SaveDialogRecorder save;
        save.answer = dir.filePath(QStringLiteral("composite.bmp"));
        save.install();
        tmDialog dialog(item);
        dialog.show();
        auto *primary = child<QLineEdit>(&dialog, "primaryEdit");
        // The linear-part field is hidden for the plain symbology set in init.
        QVERIFY(primary->isHidden());
        // The row is looked up in oneDCatalogue by symbology 130 rather than written as a fixed
        // index.
        combo(&dialog, "tm_comboBox")->setCurrentIndex(oneDCatalogue.indexOf(130));
        QVERIFY(!primary->isHidden());
        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("[99]1234-abcd"));
        // keyClicks types into the line edit, so its edit signals fire as they would for a user's
        // typing.
        QTest::keyClicks(primary, QStringLiteral("331234567890"));
        QCOMPARE(item->primary, QStringLiteral("331234567890"));
        button(&dialog, "tm_pushButton_3")->click();
        const QImage film(save.answer);
        QVERIFY(!film.isNull());
        // Scaled up fourfold and padded by 40 pixels before decoding; the linear part reads as the
        // twelve typed digits followed by the check digit 3.
        QCOMPARE(BarcodeDecoder::decode(
                     BarcodeDecoder::withQuietMargin(film.scaled(film.size() * 4), 40))
                     .text,
                 QStringLiteral("3312345678903"));
    }

    void reductionNoteFollowsMagnification_data()
    {
        QTest::addColumn<int>("magnification");
        QTest::addColumn<double>("bwr");
        QTest::addColumn<bool>("shown");
        // Raster films have one pixel a module at 100 %, two at 200 %; every
        // bar loses bwr % of a module, rounded to whole pixels.
        QTest::newRow("100% bwr 10") << 8 << 10.0 << true;
        QTest::newRow("100% bwr 20") << 8 << 20.0 << true;
        // At one pixel a module, 50% is half a pixel, which rounds to one whole pixel, so the
        // reduction shows and the note stays hidden; 10% and 20% round to zero and show the note.
        QTest::newRow("100% bwr 50") << 8 << 50.0 << false;
        QTest::newRow("200% bwr 10") << 28 << 10.0 << true;
        // At two pixels a module, 25% is half a pixel and rounds to one, while 10% is 0.2 pixels
        // and rounds to zero.
        QTest::newRow("200% bwr 25") << 28 << 25.0 << false;
        // With no reduction there is nothing to lose, so the note stays hidden.
        QTest::newRow("no reduction") << 8 << 0.0 << false;
    }
    void reductionNoteFollowsMagnification()
    {
        QFETCH(int, magnification);
        QFETCH(double, bwr);
        QFETCH(bool, shown);
        tmDialog dialog(item);
        dialog.show();
        combo(&dialog, "comboBox_3")->setCurrentIndex(magnification);
        child<QDoubleSpinBox>(&dialog, "doubleSpinBox")->setValue(bwr);
        const auto *note = child<QLabel>(&dialog, "reductionNoteLabel");
        // The note's text is set whether or not it is shown; only its visibility changes.
        QCOMPARE(note->text(), QString::fromUtf8("当前放大系数下位图胶片无法体现减少量"));
        // isHidden reads the note's own flag, so the check does not depend on whether its parent
        // tab is the current one.
        QCOMPARE(!note->isHidden(), shown);
    }

    void closeButtonClosesAndKeepsChanges()
    {
        tmDialog dialog(item);
        dialog.show();
        spin(&dialog, "spinBox_2")->setValue(5);
        // The close button hides the dialog without undoing what the controls already wrote.
        button(&dialog, "tm_pushButton_2")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(item->whitespace, 5);
    }
};

MARQUETTA_TEST_MAIN_WITH_DIAGNOSTICS(TestTmDialog)
#include "tst_tmdialog.moc"
