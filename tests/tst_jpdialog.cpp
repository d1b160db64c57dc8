#include "dialogs/jpdialog.h"
#include "items/graphicsjpitem.h"
#include "support/barcodedecoder.h"
#include "support/filmdialogtesting.h"
#include "support/testmain.h"
#include "ui/modaldialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <utility>

#include <memory>

using namespace FilmDialogTesting;

namespace
{
QTextEdit *numberField(QObject *d)
{
    return child<QTextEdit>(d, "textEdit_2");
}

// ITF-14 film carries a bearer box, whose sides a reader would take for
// bars; the symbol inside it is what a scanner reads on the printed film.
QImage withoutBearerBox(const QImage &film)
{
    const auto dark = [&film](int x, int y) { return qGray(film.pixel(x, y)) < 128; };
    int side = 0;
    while (side < film.width() / 2 && dark(side, film.height() / 2))
        ++side;
    int top = 0;
    while (top < film.height() / 2 && dark(side, top)) // in the quiet zone
        ++top;
    return film.copy(side, top, film.width() - 2 * side, film.height() - 2 * top);
}

constexpr int Ean13 = 0;
constexpr int Itf14 = 1;

} // namespace

class TestJpDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QGraphicsScene> scene;
    GraphicsJpItem *item = nullptr; // owned by the scene

private slots:
    void init()
    {
        scene = std::make_unique<QGraphicsScene>();
        item = addBarcodeItem<GraphicsJpItem>(*scene, QRect(-100, -50, 200, 100), 13);
        item->barcode_type = 13;
        item->value = QStringLiteral("6901234560015");
    }
    void cleanup()
    {
        ModalDialogs::resetHooks();
        scene.reset();
    }

    void formHasItsTitleSizeAndButtons()
    {
        jpDialog dialog(item);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("商品条码工业印刷数字胶片设计"));
        // The form's size is the least it opens at; its texts may ask for more.
        QVERIFY(dialog.width() >= 896 && dialog.height() >= 278);
        QCOMPARE(button(&dialog, "pushButton")->text(), QString::fromUtf8("确定"));
        QCOMPARE(button(&dialog, "pushButton_2")->text(), QString::fromUtf8("关闭"));
        QCOMPARE(button(&dialog, "tm_pushButton_3")->text(), QString::fromUtf8("导出数字胶片"));
        QCOMPARE(combo(&dialog, "tm_comboBox")->count(), 2);
        QCOMPARE(combo(&dialog, "comboBox_4")->count(), 10);
        QCOMPARE(combo(&dialog, "comboBox_4")->itemText(9), QStringLiteral("9"));
        // Type, magnification and film format each stand left of their field.
        dialog.show();
        for (const auto &[label, field] :
             {std::pair{"label", "tm_comboBox"}, std::pair{"label_3", "comboBox_3"},
              std::pair{"label_2", "filecomboBox"}}) {
            const QRect text = child<QLabel>(&dialog, label)->geometry();
            const QRect box = child<QComboBox>(&dialog, field)->geometry();
            QVERIFY(text.right() < box.left());
            QVERIFY(text.top() < box.bottom() && box.top() < text.bottom());
        }
        QCOMPARE(child<QLabel>(&dialog, "label_img")->parentWidget()->objectName(),
                 QStringLiteral("groupBox"));
    }

    void itf14Composition_data()
    {
        QTest::addColumn<int>("indicator");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("content");
        QTest::newRow("indicator 1 and 12 digits") << 1 << "234567890123"
                                                   << "1234567890123";
        QTest::newRow("13 digits lose the last") << 1 << "2345678901234"
                                                 << "1234567890123";
        QTest::newRow("short number") << 5 << "123"
                                      << "5123";
        QTest::newRow("empty number") << 0 << ""
                                      << "0";
    }
    void itf14Composition()
    {
        QFETCH(int, indicator);
        QFETCH(QString, number);
        QFETCH(QString, content);
        jpDialog dialog(item);
        combo(&dialog, "tm_comboBox")->setCurrentIndex(Itf14);
        QCOMPARE(item->barcode_type, 89);
        combo(&dialog, "comboBox_4")->setCurrentIndex(indicator);
        numberField(&dialog)->setPlainText(number);
        button(&dialog, "pushButton")->click();
        QCOMPARE(item->value, content);
        QCOMPARE(dialog.composedContent(), content);
    }

    void previewReadsBack_data()
    {
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<int>("indicator");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("read");
        QTest::newRow("EAN-13") << Ean13 << 0 << "690123456001"
                                << "6901234560015";
        QTest::newRow("ITF-14") << Itf14 << 1 << "234567890123"
                                << "12345678901231";
    }
    void previewReadsBack()
    {
        QFETCH(int, typeIndex);
        QFETCH(int, indicator);
        QFETCH(QString, number);
        QFETCH(QString, read);
        jpDialog dialog(item);
        combo(&dialog, "tm_comboBox")->setCurrentIndex(typeIndex);
        combo(&dialog, "comboBox_4")->setCurrentIndex(indicator);
        numberField(&dialog)->setPlainText(number);
        button(&dialog, "pushButton")->click();
        const QImage film = previewFileBitmap();
        QVERIFY(!film.isNull());
        QCOMPARE(film, filmBitmapOf(*item));
        const QImage symbol = typeIndex == Itf14 ? withoutBearerBox(film) : film;
        const auto decoded = BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(symbol, 30));
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, read);
    }

    void openingSplitsAnItf14Content_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("number");
        QTest::newRow("14 digits") << 89 << "12345678901231"
                                   << "1"
                                   << "2345678901231";
        QTest::newRow("not a digit first") << 89 << "X234"
                                           << "0"
                                           << "234";
        QTest::newRow("empty") << 89 << ""
                               << "0"
                               << "";
        QTest::newRow("EAN-13 whole") << 13 << "6901234560015"
                                      << "0"
                                      << "6901234560015";
    }
    void openingSplitsAnItf14Content()
    {
        QFETCH(int, symbology);
        QFETCH(QString, value);
        QFETCH(QString, indicator);
        QFETCH(QString, number);
        item->barcode_type = symbology;
        item->value = value;
        jpDialog dialog(item);
        QCOMPARE(combo(&dialog, "comboBox_4")->currentText(), indicator);
        QCOMPARE(numberField(&dialog)->toPlainText(), number);
        QCOMPARE(combo(&dialog, "tm_comboBox")->currentIndex(), symbology == 89 ? Itf14 : Ean13);
    }

    void openingAn14DigitItf14KeepsThirteenDigits()
    {
        item->barcode_type = 89;
        item->value = QStringLiteral("12345678901231");
        jpDialog dialog(item);
        // The stored check digit is dropped: the library computes it again.
        QCOMPARE(item->value, QStringLiteral("1234567890123"));
    }

    void switchingToEan13UsesTheNumberAlone()
    {
        item->barcode_type = 89;
        item->value = QStringLiteral("3690123456789");
        jpDialog dialog(item);
        combo(&dialog, "tm_comboBox")->setCurrentIndex(Ean13);
        QCOMPARE(item->barcode_type, 13);
        QCOMPARE(item->value, QStringLiteral("690123456789"));
        QCOMPARE(combo(&dialog, "comboBox_4")->currentText(), QStringLiteral("3"));
    }

    void indicatorWhileEan13ChangesNothing()
    {
        jpDialog dialog(item);
        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("previewTimer"));
        QVERIFY(timer);
        combo(&dialog, "comboBox_4")->setCurrentIndex(7);
        QCOMPARE(item->value, QStringLiteral("6901234560015"));
        QVERIFY(timer->isActive()); // the preview runs again, and once more later
        QTRY_VERIFY(!timer->isActive());
    }

    void unknownSymbologyShowsNoType()
    {
        item->barcode_type = 20;
        item->value = QStringLiteral("ABC");
        jpDialog dialog(item);
        QCOMPARE(combo(&dialog, "tm_comboBox")->currentIndex(), -1);
        QCOMPARE(item->value, QStringLiteral("ABC"));
        QCOMPARE(item->barcode_type, 20);
    }

    void logsTheReductionAndTheMagnification()
    {
        item->bwr = 2.5f;
        QTest::ignoreMessage(QtDebugMsg, "bwr all: 2.5");
        jpDialog dialog(item);
        QTest::ignoreMessage(QtDebugMsg, "base_scale: 2");
        combo(&dialog, "comboBox_3")->setCurrentIndex(28);
        QCOMPARE(item->scale, 1.0f);
        QTest::ignoreMessage(QtDebugMsg, "bwr all2: 10");
        child<QDoubleSpinBox>(&dialog, "doubleSpinBox")->setValue(10);
        QCOMPARE(item->bwr, 10.0f);
    }

    void showTextIsAlwaysOn()
    {
        item->showText = false;
        jpDialog dialog(item);
        QCheckBox *box = check(&dialog, "checkBox");
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->text(), QString::fromUtf8("显示文字"));
    }

    void controlsWriteTheirFields()
    {
        jpDialog dialog(item);
        spin(&dialog, "spinBox")->setValue(40);
        QCOMPARE(item->font.pixelSize(), 40);
        spin(&dialog, "spinBox_2")->setValue(2);
        QCOMPARE(item->whitespace, 2);
        spin(&dialog, "spinBox_3")->setValue(3);
        QCOMPARE(item->vwhitespace, 3);
        spin(&dialog, "spinBox_4")->setValue(4);
        QCOMPARE(item->borderWidth, 4);
        combo(&dialog, "filecomboBox_2")->setCurrentIndex(2);
        QCOMPARE(item->borderType, 2);
        combo(&dialog, "filecomboBox_3")->setCurrentIndex(1);
        QCOMPARE(item->inputMode, 1);
        const struct {
            const char *box;
            bool BarcodeSettings::*field;
        } boxes[] = {{"checkBox_3", &BarcodeSettings::cmyk},
                     {"checkBox_4", &BarcodeSettings::quietZones},
                     {"checkBox_5", &BarcodeSettings::gs1NoCheck},
                     {"checkBox_6", &BarcodeSettings::gs1Parens}};
        for (const auto &b : boxes) {
            QCheckBox *box = check(&dialog, b.box);
            for (int i = 0; i < 2; ++i) {
                box->click();
                QVERIFY2(item->*b.field == box->isChecked(), b.box);
            }
        }
    }

    void confirmWritesNoFileNamedAfterTheContent()
    {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        {
            jpDialog dialog(item);
            numberField(&dialog)->setPlainText(QStringLiteral("contents.eps"));
            button(&dialog, "pushButton")->click();
        }
        QDir::setCurrent(old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void exportUsesTheComposedContent()
    {
        QTemporaryDir dir;
        SaveDialogRecorder save;
        save.answer = dir.filePath(QStringLiteral("film.bmp"));
        save.install();
        jpDialog dialog(item);
        dialog.show();
        combo(&dialog, "tm_comboBox")->setCurrentIndex(Itf14);
        combo(&dialog, "comboBox_4")->setCurrentIndex(1);
        numberField(&dialog)->setPlainText(QStringLiteral("2345678901234"));
        combo(&dialog, "filecomboBox")->setCurrentText(QStringLiteral(".bmp"));
        button(&dialog, "tm_pushButton_3")->click();
        QCOMPARE(save.proposed, QStringLiteral("1234567890123.bmp"));
        QCOMPARE(item->value, QStringLiteral("1234567890123"));
        QCOMPARE(QImage(save.answer), filmBitmapOf(*item));
        QVERIFY(!dialog.isVisible());
    }
};

MARQUETTA_TEST_MAIN_WITH_DIAGNOSTICS(TestJpDialog)
#include "tst_jpdialog.moc"
