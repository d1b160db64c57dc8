/*
 * Exercises the 2D barcode design dialog against a GraphicsTwodItem that sits in a fresh scene for
 * each test. init builds the scene and the item before every test, and cleanup resets the modal
 * dialog hooks before dropping the scene, which also deletes the item. Each test builds a dialog
 * on that item and drives its child widgets by object name. It then checks that opening shows the
 * item's fields, that edits land back in those fields, and that the preview and export produce the
 * item's film. Colour and save dialogs are answered by recorders installed through the hooks, so
 * no real modal window opens.
 */
#include "dialogs/filmpreview.h"
#include "dialogs/twoddialog.h"
#include "items/graphicstwoditem.h"
#include "support/barcodedecoder.h"
#include "support/filmdialogtesting.h"
#include "support/testmain.h"
#include "ui/modaldialogs.h"

#include <QLabel>

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

using namespace FilmDialogTesting;

// Each private slot is one test. QtTest calls init before it and cleanup after it, so every test
// starts from an untouched item.
class TestTwodDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QGraphicsScene> scene;
    GraphicsTwodItem *item = nullptr; // owned by the scene

private slots:
    void init()
    {
        scene = std::make_unique<QGraphicsScene>();
        // A new item for every test, so field changes made by one test cannot leak into the next.
        item = addBarcodeItem<GraphicsTwodItem>(*scene, QRect(-50, -50, 100, 100), 12);
    }
    void cleanup()
    {
        // The hooks are reset before the scene goes, so a recorder installed by one test cannot
        // answer dialogs in a later test.
        ModalDialogs::resetHooks();
        scene.reset();
    }

    void formHasItsTitleSizeAndButtons()
    {
        twodDialog dialog(item);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("二维码工业印刷数字胶片设计"));
        // The form is 778 x 292; the verification status line below the
        // preview adds to its height.
        // The form's size is the least it opens at; its texts may ask for more.
        QVERIFY(dialog.width() >= 778);
        QVERIFY(dialog.height() >= 292);
        // The status label must lie wholly inside the dialog's rectangle, so the extra height
        // really holds it.
        QVERIFY(dialog.rect().contains(child<QLabel>(&dialog, "verificationLabel")->geometry()));
        QCOMPARE(button(&dialog, "twod_pushButton")->text(), QString::fromUtf8("确定"));
        QCOMPARE(button(&dialog, "twod_pushButton_2")->text(), QString::fromUtf8("关闭"));
        QCOMPARE(button(&dialog, "twod_pushButton_3")->text(), QString::fromUtf8("导出二维码"));
        // The type combo lists 28 symbologies.
        QCOMPARE(combo(&dialog, "tm_comboBox")->count(), 28);
        QCOMPARE(combo(&dialog, "filecomboBox_2")->itemText(1), QString::fromUtf8("上线边框"));
        auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
        QCOMPARE(tabs->tabText(0), QString::fromUtf8(" 基本设置"));
        // A 2D symbol has no text: the form offers no font or text controls.
        QVERIFY(!child<QWidget>(&dialog, "fontComboBox"));
        QVERIFY(!child<QWidget>(&dialog, "checkBox"));
        QVERIFY(!child<QWidget>(&dialog, "doubleSpinBox"));
    }

    void openingSelectsTheType_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("text");
        QTest::newRow("QR Code") << 58 << "QR 码";
        QTest::newRow("rectangular micro QR") << 145 << "矩形微型 QR 码 (rMQR)";
        // A symbology absent from the list leaves the combo with no current entry, so its text is
        // empty.
        QTest::newRow("Code 128 is not listed") << 20 << "";
    }
    void openingSelectsTheType()
    {
        QFETCH(int, symbology);
        QFETCH(QString, text);
        // Set before the dialog is built, because the dialog reads the type while opening.
        item->barcode_type = symbology;
        twodDialog dialog(item);
        QCOMPARE(combo(&dialog, "tm_comboBox")->currentText(), text);
    }

    void choosingATypeStoresItsNumber_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("symbology");
        // Each row pairs a combo index with the symbology number stored for it. The numbers do not
        // follow the index order: index 7 stores 71, while index 9 stores 80.
        QTest::newRow("Pharmacode Two-Track") << 2 << 51;
        QTest::newRow("GS1 DataBar Stacked") << 9 << 80;
        QTest::newRow("Data Matrix") << 7 << 71;
    }
    void choosingATypeStoresItsNumber()
    {
        QFETCH(int, index);
        QFETCH(int, symbology);
        twodDialog dialog(item);
        combo(&dialog, "tm_comboBox")->setCurrentIndex(index);
        QCOMPARE(item->barcode_type, symbology);
        // A type change must also leave the dialog's previewTimer running, so a preview refresh is
        // pending.
        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("previewTimer"));
        QVERIFY(timer && timer->isActive());
    }

    void zeroWhiteSpaceShowsOneAndIsKept()
    {
        item->whitespace = 0;
        item->vwhitespace = 0;
        twodDialog dialog(item);
        // A stored width of 0 is shown as 1. Opening must not write that shown value back, so the
        // item keeps 0 until the user edits the spin box.
        QCOMPARE(spin(&dialog, "spinBox_2")->value(), 1);
        QCOMPARE(spin(&dialog, "spinBox_3")->value(), 1);
        QCOMPARE(item->whitespace, 0);
        QCOMPARE(item->vwhitespace, 0);
        spin(&dialog, "spinBox_2")->setValue(3);
        spin(&dialog, "spinBox_3")->setValue(4);
        QCOMPARE(item->whitespace, 3);
        QCOMPARE(item->vwhitespace, 4);
    }

    void openingFillsTheOtherControls()
    {
        item->quietZones = true;
        item->cmyk = true;
        item->dotty = true;
        item->gs1NoCheck = true;
        item->gs1Parens = true;
        item->borderType = 1;
        item->borderWidth = 2;
        item->inputMode = 1;
        item->value = QStringLiteral("hello");
        twodDialog dialog(item);
        // Each of the five boxes mirrors one of the booleans set above. QVERIFY2 names the box
        // that failed.
        for (const char *box :
             {"checkBox_3", "checkBox_4", "checkBox_5", "checkBox_6", "checkBox_7"})
            QVERIFY2(check(&dialog, box)->isChecked(), box);
        QCOMPARE(combo(&dialog, "filecomboBox_2")->currentIndex(), 1);
        QCOMPARE(spin(&dialog, "spinBox_4")->value(), 2);
        // borderType 1 and inputMode 1 both appear as index 1 of their combos.
        QCOMPARE(combo(&dialog, "filecomboBox_3")->currentIndex(), 1);
        QCOMPARE(child<QTextEdit>(&dialog, "textEdit")->toPlainText(), QStringLiteral("hello"));
    }

    void checkBoxesWriteTheirFields()
    {
        twodDialog dialog(item);
        const struct {
            const char *box;
            // A pointer to member lets a single loop check each box against its own field.
            bool BarcodeSettings::*field;
        } boxes[] = {{"checkBox_3", &BarcodeSettings::cmyk},
                     {"checkBox_4", &BarcodeSettings::quietZones},
                     {"checkBox_5", &BarcodeSettings::gs1NoCheck},
                     {"checkBox_6", &BarcodeSettings::gs1Parens},
                     {"checkBox_7", &BarcodeSettings::dotty}};
        for (const auto &b : boxes) {
            QCheckBox *box = check(&dialog, b.box);
            // Two clicks test both directions of the toggle, whatever state the box starts in.
            for (int i = 0; i < 2; ++i) {
                box->click();
                QVERIFY2(item->*b.field == box->isChecked(), b.box);
            }
        }
        spin(&dialog, "spinBox_4")->setValue(5);
        QCOMPARE(item->borderWidth, 5);
        combo(&dialog, "filecomboBox_2")->setCurrentIndex(2);
        QCOMPARE(item->borderType, 2);
        combo(&dialog, "filecomboBox_3")->setCurrentIndex(2);
        QCOMPARE(item->inputMode, 2);
        combo(&dialog, "comboBox_3")->setCurrentIndex(8);
        // Index 8 of the scale combo stores a scale of 0.5.
        QCOMPARE(item->scale, 0.5f);
    }

    // The font, the text flag and bwr have no controls here. Edits made through other controls
    // must leave them as they were.
    void itemKeepsTheSettingsTheDialogDoesNotShow()
    {
        QFont font(QStringLiteral("OCRB"));
        font.setPixelSize(13);
        item->font = font;
        item->showText = false;
        item->bwr = 7.5f;
        twodDialog dialog(item);
        check(&dialog, "checkBox_7")->click();
        combo(&dialog, "tm_comboBox")->setCurrentIndex(7);
        QCOMPARE(item->font, font);
        QCOMPARE(item->showText, false);
        QCOMPARE(item->bwr, 7.5f);
    }

    void dotModeChangesThePreview()
    {
        item->value = QStringLiteral("dots");
        twodDialog dialog(item);
        // The film is captured before dot mode is switched on, so the two bitmaps can be compared.
        const QImage squares = previewFileBitmap();
        check(&dialog, "checkBox_7")->click();
        QVERIFY(item->dotty);
        QVERIFY(previewFileBitmap() != squares);
    }

    void previewIsTheItemsQrCode()
    {
        item->value = QStringLiteral("https://example.org/label");
        twodDialog dialog(item);
        const QImage film = previewFileBitmap();
        // The preview film is exactly the item's own film bitmap. The shown preview is that film
        // drawn on the annotated canvas with the item's vector sizes.
        QCOMPARE(film, filmBitmapOf(*item));
        QCOMPARE(shownPreview(&dialog),
                 FilmPreview::annotatedCanvas(film, item->vectorWidth, item->vectorHeight));
        // A quiet margin of 20 is added around the film before decoding.
        const auto decoded = BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(film, 20));
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.format, QStringLiteral("QRCode"));
        QCOMPARE(decoded.text, QStringLiteral("https://example.org/label"));
    }

    void colourDialogCancelledKeepsTheBars()
    {
        // No answer is set before the first click, so the bar colour must stay as it was. Setting
        // darkGreen before the second click lets that pick go through. calls counts both openings.
        ColourDialogRecorder colours;
        colours.install();
        item->Tbrush.setColor(QColor(Qt::darkBlue));
        twodDialog dialog(item);
        button(&dialog, "barcolor_pushButton")->click();
        // The picker is opened on the current bar colour.
        QCOMPARE(colours.initial, QColor(Qt::darkBlue));
        QCOMPARE(item->Tbrush.color(), QColor(Qt::darkBlue));
        colours.answer = QColor(Qt::darkGreen);
        button(&dialog, "spacecolor_pushButton")->click();
        QCOMPARE(item->Kbrush.color(), QColor(Qt::darkGreen));
        QCOMPARE(colours.calls, 2);
    }

    void exportWritesTheChosenFilmFile()
    {
        QTemporaryDir dir;
        SaveDialogRecorder save;
        // The chosen path lies in the temporary directory, so the written file goes away with it.
        save.answer = dir.filePath(QStringLiteral("qr.svg"));
        save.install();
        twodDialog dialog(item);
        // Shown so the test can check that the export closes the dialog.
        dialog.show();
        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("QR-1"));
        combo(&dialog, "filecomboBox")->setCurrentText(QStringLiteral(".svg"));
        button(&dialog, "twod_pushButton_3")->click();
        // The proposed name is the text content plus the chosen extension: "QR-1" and ".svg" give
        // "QR-1.svg".
        QCOMPARE(save.proposed, QStringLiteral("QR-1.svg"));
        QCOMPARE(save.caption, QStringLiteral("另存为"));
        QFile film(save.answer);
        QVERIFY(film.open(QIODevice::ReadOnly));
        QVERIFY(film.readAll().contains("<svg"));
        QVERIFY(!dialog.isVisible());
    }
};

MARQUETTA_TEST_MAIN(TestTwodDialog)
#include "tst_twoddialog.moc"
