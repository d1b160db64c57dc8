/*
 * Tests the barcode edit panels oneDesginDialog, twoDesginDialog and desginDialog against items
 * placed on a scene that a shown view displays. Each test gets a fresh Label from init, adds an
 * item with add(), opens a panel on it and works the panel's named controls. control() finds those
 * controls and aborts the run on a missing name. Label::repaints tells whether an action reached
 * the scene's changed() signal, which separates edits that repaint at once from those that show
 * later. ModalDialogs hooks answer in place of the colour, save-file and message dialogs and
 * record what they were asked; cleanup resets them together with the label.
 */
#include "support/testmain.h"

#include "barcode/symbologycatalogue.h"
#include "barcode/symbolsize.h"
#include "dialogs/desgindialog.h"
#include "dialogs/onedesgindialog.h"
#include "dialogs/symbolsizerow.h"
#include "dialogs/twodesgindialog.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstwoditem.h"
#include "ui/modaldialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using PanelAction = std::function<void(QWidget *panel)>;
using ItemCheck = std::function<bool(const BarcodeItem &item)>;
// Both function types must be metatypes so data-driven rows can hold them in columns and hand them
// back through QFETCH.
Q_DECLARE_METATYPE(PanelAction)
Q_DECLARE_METATYPE(ItemCheck)

namespace
{

// Finds a child widget by object name and type. qFatal ends the whole run on a miss, so a missing
// or renamed control fails loudly instead of as a null dereference later.
template <class T> T *control(QWidget *panel, const char *name)
{
    T *widget = panel->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Typed shorthands over control() for the kinds of control the tests use most.
QCheckBox *checkBox(QWidget *panel, const char *name)
{
    return control<QCheckBox>(panel, name);
}

QSpinBox *spinBox(QWidget *panel, const char *name)
{
    return control<QSpinBox>(panel, name);
}

QComboBox *comboBox(QWidget *panel, const char *name)
{
    return control<QComboBox>(panel, name);
}

QPushButton *button(QWidget *panel, const char *name)
{
    return control<QPushButton>(panel, name);
}

// A label scene shown in a view, so that item repaints reach the scene's
// changed() signal.
struct Label {
    // 800 × 600 scene; add() places items at (300, 200), inside it.
    QGraphicsScene scene{0, 0, 800, 600};
    // Declared after the scene, so the view is destroyed first while the scene it shows still
    // exists.
    QGraphicsView view{&scene};

    template <class Item> Item *add()
    {
        // Every item starts as a 300 × 200 rectangle. commitGeometry runs before the item is
        // positioned and added.
        auto *item = new Item(QRect(0, 0, 300, 200), true);
        item->commitGeometry();
        item->setPos(300, 200);
        // The scene takes ownership, so items are deleted with the Label unless a test removes
        // them first.
        scene.addItem(item);
        return item;
    }

    // Whether `action` asks the scene to repaint anything.
    bool repaints(const std::function<void()> &action)
    {
        // Flushes updates queued by earlier work, so they are not counted against the action.
        QCoreApplication::processEvents();
        QSignalSpy changed(&scene, &QGraphicsScene::changed);
        action();
        // QGraphicsScene emits changed() from the event loop after an update, so the spy only sees
        // it once events are processed.
        QCoreApplication::processEvents();
        return !changed.isEmpty();
    }
};

} // namespace

class TestEditPanels : public QObject
{
    Q_OBJECT
private slots:
    // The size row says what prints: on a printer whose dots the barcodes
    // snap to, the module is a whole number of dots (0.33 mm is 3.9 dots at
    // 300 dpi and prints as 4, 2.6 % larger).
    void sizeRowTellsThePrintedModule_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<QString>("expected");
        // Each percentage is the module divided by the 0.330 mm shown without a printer: 0.339
        // gives 103 %, 0.375 gives 114 % and 0.254 gives 77 %. At 203 dpi, 0.33 mm is about 2.64
        // dots and prints as 3, that is 3 × 25.4 / 203 = 0.375 mm. At 600 dpi, 6 dots make 6 ×
        // 25.4 / 600 = 0.254 mm.
        QTest::newRow("no printer") << 0.5 << 0 << QStringLiteral("模块 0.330 mm · 放大 100% · ");
        QTest::newRow("300 dpi") << 0.5 << 300
                                 << QStringLiteral(
                                        "模块 0.339 mm（300 dpi 下 4 点）· 放大 103% · ");
        QTest::newRow("203 dpi") << 0.5 << 203
                                 << QStringLiteral(
                                        "模块 0.375 mm（203 dpi 下 3 点）· 放大 114% · ");
        QTest::newRow("600 dpi, 80 %")
            << 0.4 << 600 << QStringLiteral("模块 0.254 mm（600 dpi 下 6 点）· 放大 77% · ");
    }

    void sizeRowTellsThePrintedModule()
    {
        QFETCH(double, scale);
        QFETCH(int, dotsPerInch);
        QFETCH(QString, expected);
        BarcodeSettings settings;
        settings.scale = float(scale);
        // A symbol of 100 × 50 units at scale 0.5 grows with the module.
        const QSizeF symbol(100, 50);
        // The same size is passed for both symbol arguments.
        const QString text = SymbolSizeRow::describe(settings, symbol, symbol, dotsPerInch);
        // Only the start is fixed; the text continues with the symbol's width.
        QVERIFY2(text.startsWith(expected), qPrintable(text));
        // The symbol keeps its number of modules: its size follows the module.
        const double module = text.mid(3, 5).toDouble();
        // The width in millimetres is the first word after the last '· ', the part beyond the
        // expected prefix.
        const double widthMm =
            text.section(QStringLiteral("· "), -1).section(QLatin1Char(' '), 0, 0).toDouble();
        // The number of modules across is the symbol's width in millimetres over the scale's
        // nominal module. The printed width over the printed module must give the same count
        // within 0.5 %.
        const double modulesAcross = symbol.width() * SymbolSize::kMillimetresPerUnit /
                                     SymbolSize::moduleMillimetres(float(scale));
        QVERIFY2(qAbs(widthMm / module / modulesAcross - 1) < 0.005, qPrintable(text));
    }

    void init()
    {
        label = std::make_unique<Label>();
        // Shown, so item repaints reach the scene's changed() signal.
        label->view.show();
    }
    void cleanup()
    {
        label.reset();
        // Hooks set by one test must not answer another test's dialogs.
        ModalDialogs::resetHooks();
    }

    void panelWithoutItemShowsFormDefaultsAndDoesNothing()
    {
        // Any colour dialog opened by a panel without an item aborts the run.
        ModalDialogs::setColorHook([](const QColor &, QWidget *, const QString &,
                                      QColorDialog::ColorDialogOptions) -> QColor {
            qFatal("a panel without item opened the colour dialog");
            return QColor();
        });
        desginDialog panel;
        // Without an item the panel is disabled and has no edited item, yet its controls still
        // show the defaults checked below.
        QVERIFY(!panel.isEnabled());
        QVERIFY(!panel.editedItem());
        QCOMPARE(spinBox(&panel, "spinBox")->value(), 20);
        QCOMPARE(spinBox(&panel, "spinBox_2")->value(), 1);
        QCOMPARE(spinBox(&panel, "spinBox_3")->value(), 1);
        QCOMPARE(spinBox(&panel, "spinBox_4")->value(), 0);
        auto *reduction = control<QDoubleSpinBox>(&panel, "doubleSpinBox");
        QCOMPARE(reduction->value(), 0.0);
        QCOMPARE(reduction->decimals(), 3);
        // The reduction spin box keeps three decimals and stops at 99.99.
        QCOMPARE(reduction->maximum(), 99.99);
        for (const char *name :
             {"checkBox", "checkBox_3", "checkBox_4", "checkBox_5", "checkBox_6"})
            QVERIFY2(checkBox(&panel, name)->isChecked(), name);
        QCOMPARE(comboBox(&panel, "comboBox_3")->currentIndex(), 0);
        // This panel's symbology list is filled from productCatalogue.
        QCOMPARE(comboBox(&panel, "tm_comboBox")->count(), productCatalogue.size());
        QCOMPARE(comboBox(&panel, "filecomboBox")->currentText(), QStringLiteral(".eps"));
        // Nothing is connected: the slots have no item to act on either.
        button(&panel, "barcolor_pushButton")->click();
        // The button sits in a disabled panel, so its click does nothing. Calling the slots
        // directly is what checks that they cope with no item.
        panel.getSpaceColor_btn_clicked();
        panel.output_btn_clicked();
        panel.spinBox_2_SpinValueChanged(5);
    }

    void openingFillsTheControlsFromTheItem()
    {
        auto *item = label->add<GraphicsOnedItem>();
        item->barcode_type = oneDCatalogue.numberAt(5);
        item->scale = Magnification::scaleAt(12);
        QFont font(QStringLiteral("OCR B"));
        font.setPixelSize(33);
        item->font = font;
        item->showText = false;
        item->bwr = 12.5f;
        item->quietZones = false;
        item->cmyk = true;
        item->whitespace = 0; // below the spin box's minimum
        item->vwhitespace = 9;
        item->borderType = 2;
        item->borderWidth = 4;
        item->inputMode = 1;
        item->gs1NoCheck = true;
        item->gs1Parens = true;

        // The panel must log these two debug lines while filling the form. ignoreMessage both
        // expects them and keeps them out of the output.
        QTest::ignoreMessage(QtDebugMsg, QStringLiteral("scale: %1").arg(item->scale).toLatin1());
        QTest::ignoreMessage(QtDebugMsg,
                             QByteArray("barcode_type: ") + QByteArray::number(item->barcode_type));
        oneDesginDialog panel(item);
        QVERIFY(panel.isEnabled());
        QCOMPARE(panel.editedItem(), item);
        // The type at catalogue index 5 selects row 5, and the scale at magnification index 12
        // selects row 12: the combos follow the catalogue order.
        QCOMPARE(comboBox(&panel, "tm_comboBox")->currentIndex(), 5);
        QCOMPARE(comboBox(&panel, "comboBox_3")->currentIndex(), 12);
        QCOMPARE(control<QFontComboBox>(&panel, "fontComboBox")->currentFont().family(),
                 QStringLiteral("OCR B"));
        // Pixel size 33 shows in the font-size spin box.
        QCOMPARE(spinBox(&panel, "spinBox")->value(), 33);
        QVERIFY(!checkBox(&panel, "checkBox")->isChecked());
        QCOMPARE(control<QDoubleSpinBox>(&panel, "doubleSpinBox")->value(), 12.5);
        QVERIFY(!checkBox(&panel, "checkBox_4")->isChecked());
        QVERIFY(checkBox(&panel, "checkBox_3")->isChecked());
        // A white space of 0 is below the spin box's minimum, so the box shows 1.
        QCOMPARE(spinBox(&panel, "spinBox_2")->value(), 1);
        QCOMPARE(spinBox(&panel, "spinBox_3")->value(), 9);
        // borderType 2 and inputMode 1 select those rows of their combos.
        QCOMPARE(comboBox(&panel, "filecomboBox_2")->currentIndex(), 2);
        QCOMPARE(spinBox(&panel, "spinBox_4")->value(), 4);
        QCOMPARE(comboBox(&panel, "filecomboBox_3")->currentIndex(), 1);
        QVERIFY(checkBox(&panel, "checkBox_5")->isChecked());
        QVERIFY(checkBox(&panel, "checkBox_6")->isChecked());
        // Filling the form wrote nothing back: the white space stays 0 until
        // the user changes it.
        QCOMPARE(item->whitespace, 0);
        QCOMPARE(item->font, font);
    }

    void sizeOfAPointSizedFontIsShownInPixels()
    {
        auto *item = label->add<GraphicsOnedItem>(); // 19 point by default
        oneDesginDialog panel(item);
        // A point-sized font reports pixelSize() -1, so the panel shows the size QFontInfo
        // resolves in pixels. The item's font stays point-sized.
        QCOMPARE(spinBox(&panel, "spinBox")->value(), QFontInfo(item->font).pixelSize());
        QVERIFY(spinBox(&panel, "spinBox")->value() > 1);
        QCOMPARE(item->font.pixelSize(), -1);
    }

    void eachKindLooksUpItsOwnCatalogue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("2D QR Code") << "twod";
        QTest::newRow("product EAN-13") << "jp";
    }
    void eachKindLooksUpItsOwnCatalogue()
    {
        QFETCH(QString, kind);
        std::unique_ptr<BarcodeEditPanel> panel;
        int expected = -1;
        if (kind == QLatin1String("twod")) {
            auto *item = label->add<GraphicsTwodItem>();
            // Each panel must select its item's type in that kind's own catalogue, twoDCatalogue
            // or productCatalogue.
            expected = twoDCatalogue.indexOf(item->barcode_type);
            panel = std::make_unique<twoDesginDialog>(item);
        } else {
            auto *item = label->add<GraphicsJpItem>();
            expected = productCatalogue.indexOf(item->barcode_type);
            // The product panel logs the reduction while filling.
            QTest::ignoreMessage(QtDebugMsg, "bwr all: 0");
            panel = std::make_unique<desginDialog>(item);
        }
        // The item's default type must be present in its catalogue for the row index to mean
        // anything.
        QVERIFY(expected >= 0);
        QCOMPARE(comboBox(panel.get(), "tm_comboBox")->currentIndex(), expected);
    }

    void controlsOfSettingsTheKindIgnoresAreGreyedOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fontActs");
        QTest::addColumn<bool>("textFlagActs");
        // Font controls and the text flag both act for 1D, neither acts for 2D, and only the font
        // acts for product items.
        QTest::newRow("1D") << "oned" << true << true;
        QTest::newRow("2D") << "twod" << false << false;
        QTest::newRow("product") << "jp" << true << false;
    }
    void controlsOfSettingsTheKindIgnoresAreGreyedOut()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fontActs);
        QFETCH(bool, textFlagActs);
        std::unique_ptr<QWidget> panel;
        if (kind == QLatin1String("oned"))
            panel = std::make_unique<oneDesginDialog>(label->add<GraphicsOnedItem>());
        else if (kind == QLatin1String("twod"))
            panel = std::make_unique<twoDesginDialog>(label->add<GraphicsTwodItem>());
        else
            panel = std::make_unique<desginDialog>(label->add<GraphicsJpItem>());
        QCOMPARE(control<QFontComboBox>(panel.get(), "fontComboBox")->isEnabled(), fontActs);
        QCOMPARE(spinBox(panel.get(), "spinBox")->isEnabled(), fontActs);
        QCOMPARE(checkBox(panel.get(), "checkBox")->isEnabled(), textFlagActs);
        // The quiet-zone box and the export button stay enabled for every kind.
        QVERIFY(checkBox(panel.get(), "checkBox_4")->isEnabled());
        QVERIFY(button(panel.get(), "tm_pushButton_3")->isEnabled());
    }

    void eachControlWritesItsFieldOfTheItem_data()
    {
        QTest::addColumn<PanelAction>("action");
        QTest::addColumn<ItemCheck>("check");
        QTest::addColumn<bool>("repaint");
        QTest::addColumn<bool>("changesItem");

        // Each row holds an action on one control, a check the item must pass afterwards, whether
        // the action repaints the scene at once, and whether the check fails before the action.
        QTest::newRow("checkBox: text flag")
            << PanelAction([](QWidget *p) { checkBox(p, "checkBox")->click(); })
            << ItemCheck([](const BarcodeItem &i) { return !i.showText; }) << true << true;
        QTest::newRow("checkBox_3: CMYK")
            << PanelAction([](QWidget *p) { checkBox(p, "checkBox_3")->click(); })
            << ItemCheck([](const BarcodeItem &i) { return i.cmyk; }) << true << true;
        QTest::newRow("checkBox_4: quiet zones")
            << PanelAction([](QWidget *p) { checkBox(p, "checkBox_4")->click(); })
            << ItemCheck([](const BarcodeItem &i) { return !i.quietZones; }) << true << true;
        QTest::newRow("checkBox_5: GS1 no check")
            << PanelAction([](QWidget *p) { checkBox(p, "checkBox_5")->click(); })
            << ItemCheck([](const BarcodeItem &i) { return i.gs1NoCheck; }) << true << true;
        QTest::newRow("checkBox_6: GS1 parentheses")
            << PanelAction([](QWidget *p) { checkBox(p, "checkBox_6")->click(); })
            << ItemCheck([](const BarcodeItem &i) { return i.gs1Parens; }) << true << true;
        QTest::newRow("spinBox_2: white space")
            << PanelAction([](QWidget *p) { spinBox(p, "spinBox_2")->setValue(7); })
            << ItemCheck([](const BarcodeItem &i) { return i.whitespace == 7; }) << true << true;
        QTest::newRow("spinBox_3: vertical white space")
            << PanelAction([](QWidget *p) { spinBox(p, "spinBox_3")->setValue(8); })
            << ItemCheck([](const BarcodeItem &i) { return i.vwhitespace == 8; }) << true << true;
        QTest::newRow("spinBox_4: border width")
            << PanelAction([](QWidget *p) { spinBox(p, "spinBox_4")->setValue(3); })
            << ItemCheck([](const BarcodeItem &i) { return i.borderWidth == 3; }) << true << true;
        QTest::newRow("doubleSpinBox: bar-width reduction") << PanelAction([](QWidget *p) {
            // The panel logs the new reduction as it stores it.
            QTest::ignoreMessage(QtDebugMsg, "bwr all2: 12.345");
            control<QDoubleSpinBox>(p, "doubleSpinBox")->setValue(12.345);
        }) << ItemCheck([](const BarcodeItem &i) { return i.bwr == 12.345f; })
                                                            << true << true;
        QTest::newRow("comboBox_3: magnification") << PanelAction([](QWidget *p) {
            // Choosing magnification row 10 logs the base scale.
            QTest::ignoreMessage(QtDebugMsg, "base_scale: 1.1");
            comboBox(p, "comboBox_3")->setCurrentIndex(10);
        }) << ItemCheck([](const BarcodeItem &i) { return i.scale == Magnification::scaleAt(10); })
                                                   << true << true;
        QTest::newRow("spinBox: font pixel size")
            << PanelAction([](QWidget *p) { spinBox(p, "spinBox")->setValue(41); })
            << ItemCheck([](const BarcodeItem &i) { return i.font.pixelSize() == 41; }) << true
            << true;
        QTest::newRow("fontComboBox: family") << PanelAction([](QWidget *p) {
            control<QFontComboBox>(p, "fontComboBox")->setCurrentFont(QFont("OCR B"));
        }) << ItemCheck([](const BarcodeItem &i) {
            return i.font.family() == QLatin1String("OCR B");
        }) << true << true;
        // The button repaints without changing the item. Its check is a property a new item
        // already has, so it holds both before and after.
        QTest::newRow("pushButton: repaint only")
            << PanelAction([](QWidget *p) { button(p, "pushButton")->click(); })
            << ItemCheck([](const BarcodeItem &i) { return i.barcode_type == 20; }) << true
            << false;
        // Type, border kind and data mode change the symbol's size; they show
        // at the next repaint.
        QTest::newRow("tm_comboBox: symbology") << PanelAction([](QWidget *p) {
            comboBox(p, "tm_comboBox")->setCurrentIndex(3);
        }) << ItemCheck([](const BarcodeItem &i) {
            return i.barcode_type == oneDCatalogue.numberAt(3);
        }) << false << true;
        QTest::newRow("filecomboBox_2: border kind")
            << PanelAction([](QWidget *p) { comboBox(p, "filecomboBox_2")->setCurrentIndex(2); })
            << ItemCheck([](const BarcodeItem &i) { return i.borderType == 2; }) << false << true;
        QTest::newRow("filecomboBox_3: data mode")
            << PanelAction([](QWidget *p) { comboBox(p, "filecomboBox_3")->setCurrentIndex(1); })
            << ItemCheck([](const BarcodeItem &i) { return i.inputMode == 1; }) << false << true;
        QTest::newRow("applicationCombo: where it is scanned")
            << PanelAction([](QWidget *p) { comboBox(p, "applicationCombo")->setCurrentIndex(2); })
            << ItemCheck([](const BarcodeItem &i) { return i.application == 2; }) << true << true;
        QTest::newRow("utf8BytesCheck: UTF-8 bytes")
            << PanelAction([](QWidget *p) { checkBox(p, "utf8BytesCheck")->click(); })
            << ItemCheck([](const BarcodeItem &i) { return i.utf8Bytes; }) << true << true;
        // The export type is a choice of the panel only: no item field changes and nothing
        // repaints.
        QTest::newRow("filecomboBox: export type only")
            << PanelAction([](QWidget *p) { comboBox(p, "filecomboBox")->setCurrentIndex(1); })
            << ItemCheck([](const BarcodeItem &i) { return i.barcode_type == 20; }) << false
            << false;
    }
    void eachControlWritesItsFieldOfTheItem()
    {
        QFETCH(PanelAction, action);
        QFETCH(ItemCheck, check);
        QFETCH(bool, repaint);
        QFETCH(bool, changesItem);
        auto *item = label->add<GraphicsOnedItem>();
        oneDesginDialog panel(item);
        // For rows that change the item, the check must fail before the action; otherwise it
        // already holds. A pass afterwards therefore shows the action's own effect.
        QCOMPARE(check(*item), !changesItem);
        // Whether the scene saw changed() during the action must match the row.
        QCOMPARE(label->repaints([&] { action(&panel); }), repaint);
        QVERIFY(check(*item));
    }

    // The status line tells a symbol outside its standard's sizes, after the
    // table of the application chosen.
    void statusWarnsOfSizeLimits()
    {
        auto *item = label->add<GraphicsOnedItem>();
        // The test expects this item to pass under the default application and to warn only once
        // combo row 2 is chosen.
        item->barcode_type = 13;
        item->value = QStringLiteral("6901234560015");
        item->barHeight = 70;
        oneDesginDialog panel(item);
        QLabel *status = panel.findChild<QLabel *>("verificationLabel");
        // Before the application is chosen, the tooltip does not carry the figure 0.495.
        QVERIFY(!status->toolTip().contains(QStringLiteral("0.495")));
        comboBox(&panel, "applicationCombo")->setCurrentIndex(2); // general distribution
        // After it, the status text shows the warning sign and the tooltip gives the figure.
        QVERIFY2(status->text().contains(QStringLiteral("⚠")), qPrintable(status->text()));
        QVERIFY2(status->toolTip().contains(QStringLiteral("0.495")),
                 qPrintable(status->toolTip()));
    }

    void colourButtonsTakeTheDialogsColour_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QColor>("expected");
        // Columns: the button clicked, what the hooked dialog returns, and the colour the brush
        // must end with. An invalid QColor is what QColorDialog::getColor returns on cancel.
        QTest::newRow("bars, chosen")
            << "barcolor_pushButton" << QColor(0, 0, 255) << QColor(0, 0, 255);
        QTest::newRow("spaces, chosen")
            << "spacecolor_pushButton" << QColor(10, 200, 30, 128) << QColor(10, 200, 30, 128);
        // The dialog opens on the item's colour, and cancelling keeps it.
        QTest::newRow("bars, cancelled") << "barcolor_pushButton" << QColor() << QColor(40, 50, 60);
        QTest::newRow("spaces, cancelled")
            << "spacecolor_pushButton" << QColor() << QColor(40, 50, 60);
    }
    void colourButtonsTakeTheDialogsColour()
    {
        QFETCH(QString, buttonName);
        QFETCH(QColor, answer);
        QFETCH(QColor, expected);
        QColor initial;
        QColorDialog::ColorDialogOptions options;
        // The hook records the starting colour and options it is given, then answers with the
        // row's colour.
        ModalDialogs::setColorHook([&](const QColor &start, QWidget *, const QString &,
                                       QColorDialog::ColorDialogOptions o) {
            initial = start;
            options = o;
            return answer;
        });
        auto *item = label->add<GraphicsTwodItem>();
        const bool bars = buttonName == QLatin1String("barcolor_pushButton");
        (bars ? item->Tbrush : item->Kbrush).setColor(QColor(40, 50, 60));
        twoDesginDialog panel(item);
        // The scene repaints even when the dialog is cancelled.
        QVERIFY(label->repaints([&] { button(&panel, buttonName.toLatin1())->click(); }));
        QCOMPARE(initial, QColor(40, 50, 60));
        // The dialog shows the alpha channel, so a translucent colour such as (10, 200, 30, 128)
        // can be chosen.
        QVERIFY(options.testFlag(QColorDialog::ShowAlphaChannel));
        QCOMPARE(bars ? item->Tbrush.color() : item->Kbrush.color(), expected);
    }

    void exportProposesASafeNameFromTheContent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("1D, eps") << "oned"
                                 << "6901234560015" << 0 << 0 << "6901234560015.eps";
        QTest::newRow("2D, svg") << "twod"
                                 << "hello" << 0 << 1 << "hello.svg";
        // In ../a/b\tc\nd the slashes, the tab, the newline and the leading dot each become '_',
        // giving _._a_b_c_d. File type 3 adds .bmp, as 0 adds .eps and 1 adds .svg in the rows
        // above.
        QTest::newRow("slashes and control characters")
            << "oned"
            << "../a/b\tc\nd" << 0 << 3 << "_._a_b_c_d.bmp";
        QTest::newRow("product EAN-13 keeps the whole content")
            << "jp"
            << "69012345600151" << 0 << 0 << "69012345600151.eps";
        // Type index 1 keeps only the first 13 of the 14 digits, so the name drops the last one.
        QTest::newRow("product ITF-14 uses 13 digits")
            << "jp"
            << "69012345600151" << 1 << 0 << "6901234560015.eps";
    }
    void exportProposesASafeNameFromTheContent()
    {
        QFETCH(QString, kind);
        QFETCH(QString, content);
        QFETCH(int, typeIndex);
        QFETCH(int, fileType);
        QFETCH(QString, proposed);
        std::unique_ptr<QWidget> panel;
        BarcodeItem *item = nullptr;
        if (kind == QLatin1String("oned")) {
            item = label->add<GraphicsOnedItem>();
            panel = std::make_unique<oneDesginDialog>(static_cast<GraphicsOnedItem *>(item));
        } else if (kind == QLatin1String("twod")) {
            item = label->add<GraphicsTwodItem>();
            panel = std::make_unique<twoDesginDialog>(static_cast<GraphicsTwodItem *>(item));
        } else {
            item = label->add<GraphicsJpItem>();
            panel = std::make_unique<desginDialog>(static_cast<GraphicsJpItem *>(item));
        }
        // Set after the panel has opened: the proposed name is read from item->value at export
        // time.
        item->value = content;
        comboBox(panel.get(), "tm_comboBox")->setCurrentIndex(typeIndex);
        comboBox(panel.get(), "filecomboBox")->setCurrentIndex(fileType);

        QString askedDir;
        QString askedCaption;
        QString askedFilter = QStringLiteral("unasked");
        QWidget *askedParent = nullptr;
        // The hook records what the export asks and then cancels.
        ModalDialogs::setSaveFileHook([&](QWidget *parent, const QString &caption,
                                          const QString &dir, const QString &filter) {
            askedParent = parent;
            askedCaption = caption;
            askedDir = dir;
            askedFilter = filter;
            return QString(); // cancelled
        });
        button(panel.get(), "tm_pushButton_3")->click();
        // The proposed file name arrives as the dialog's dir argument.
        QCOMPARE(askedDir, proposed);
        QCOMPARE(askedCaption, QStringLiteral("Save As"));
        QCOMPARE(askedParent, panel.get());
        // askedFilter starts non-empty, so a hook that was never called fails here too; the export
        // passes an empty filter.
        QVERIFY(askedFilter.isEmpty());
        // A cancelled export leaves the item's content unchanged.
        QCOMPARE(item->value, content);
    }

    void exportWritesTheFilmOrReportsTheFailure()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto *item = label->add<GraphicsOnedItem>();
        // Black bars: a new item's random bar colour may be too pale to read
        // back, and the export then warns about that.
        item->Tbrush.setColor(Qt::black);
        oneDesginDialog panel(item);
        // Row 1 is the .svg type, which the file name film.svg and the check for "<svg" expect.
        comboBox(&panel, "filecomboBox")->setCurrentIndex(1);

        QString target = dir.filePath(QStringLiteral("film.svg"));
        // target is captured by reference, so reassigning it later redirects the second export.
        ModalDialogs::setSaveFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &) { return target; });
        int warnings = 0;
        // Counts every message box the export raises and answers each with Ok.
        ModalDialogs::setMessageHook([&](QWidget *, const QString &, const QString &,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) {
            ++warnings;
            return QMessageBox::Ok;
        });
        button(&panel, "tm_pushButton_3")->click();
        QFile film(target);
        QVERIFY(film.open(QIODevice::ReadOnly));
        QVERIFY(film.readAll().contains("<svg"));
        QCOMPARE(warnings, 0);

        // The temporary directory is empty, so "missing" does not exist. Writing into it fails
        // with one warning and leaves no file.
        target = dir.filePath(QStringLiteral("missing/film.svg"));
        button(&panel, "tm_pushButton_3")->click();
        QCOMPARE(warnings, 1);
        QVERIFY(!QFile::exists(target));
    }

    void aDeletedItemIsNeverTouched()
    {
        auto *item = label->add<GraphicsOnedItem>();
        oneDesginDialog panel(item);
        QVERIFY(panel.isEnabled());
        // Deleting the item alone, with no call on the panel, disables the panel and clears
        // editedItem.
        delete item;
        QVERIFY(!panel.isEnabled());
        QVERIFY(!panel.editedItem());

        // Every slot, as a control or a late signal would call it.
        ModalDialogs::setColorHook(
            [](const QColor &, QWidget *, const QString &, QColorDialog::ColorDialogOptions) {
                return QColor(Qt::blue);
            });
        // Any export of the deleted item aborts the run.
        ModalDialogs::setSaveFileHook(
            [](QWidget *, const QString &, const QString &, const QString &) -> QString {
                qFatal("exporting a deleted item");
                return QString();
            });
        panel.yes_btn_clicked();
        panel.output_btn_clicked();
        panel.getBarColor_btn_clicked();
        panel.getSpaceColor_btn_clicked();
        panel.fontComboBoxFontChanged(QFont("OCR B"));
        panel.checkBox_clicked();
        panel.fontSpinValueChanged(30);
        panel.checkBox_3_clicked();
        panel.checkBox_4_clicked();
        panel.checkBox_5_clicked();
        panel.checkBox_6_clicked();
        panel.spinBox_2_SpinValueChanged(3);
        panel.spinBox_3_SpinValueChanged(3);
        panel.spinBox_4_SpinValueChanged(3);
        panel.doubleSpinBox_SpinValueChanged(3);
        // Combo changes reach the panel through their own signals rather than direct slot calls.
        comboBox(&panel, "tm_comboBox")->setCurrentIndex(4);
        comboBox(&panel, "comboBox_3")->setCurrentIndex(4);
        comboBox(&panel, "filecomboBox_2")->setCurrentIndex(1);
        comboBox(&panel, "filecomboBox_3")->setCurrentIndex(1);
        // After all of these the panel must still be disabled.
        panel.followItemPresence();
        QVERIFY(!panel.isEnabled());
    }

    void panelFollowsWhetherItsItemIsOnAShownLabel()
    {
        auto *item = label->add<GraphicsJpItem>();
        desginDialog panel(item);
        // An item on a scene that a view shows keeps the panel enabled.
        panel.followItemPresence();
        QVERIFY(panel.isEnabled());

        // As undoing the item's addition does.
        label->scene.removeItem(item);
        // Once removed, the scene no longer owns the item, so the unique_ptr holds it until it
        // goes back.
        std::unique_ptr<GraphicsJpItem> owned(item);
        panel.followItemPresence();
        QVERIFY(!panel.isEnabled());

        // Ownership passes back to the scene, and the panel enables again.
        label->scene.addItem(owned.release());
        panel.followItemPresence();
        QVERIFY(panel.isEnabled());

        // A closed label keeps its scene without a view.
        label->view.setScene(nullptr);
        panel.followItemPresence();
        QVERIFY(!panel.isEnabled());
    }

    void escapeDoesNotHideAnEmbeddedPanel()
    {
        QWidget dock;
        // The panel is a child of a plain widget, as when it is embedded in a dock.
        auto *panel = new oneDesginDialog(label->add<GraphicsOnedItem>(), &dock);
        dock.show();
        QVERIFY(panel->isVisible());
        // Neither Escape in one of its controls nor no_btn_clicked may hide a panel that lives
        // inside another widget.
        QTest::keyClick(spinBox(panel, "spinBox_2"), Qt::Key_Escape);
        QVERIFY(panel->isVisible());
        panel->no_btn_clicked();
        QVERIFY(panel->isVisible());
    }

    // The 1D panel asks for a composite's linear part and stores it; the
    // note next to the reduction follows magnification and reduction.
    void compositeLinearPartAndReductionNote()
    {
        auto *item = label->add<GraphicsOnedItem>();
        item->barcode_type = 20;
        item->scale = 0.5f;
        item->bwr = 0.0f;
        oneDesginDialog panel(item);
        panel.show();
        auto *primary = control<QLineEdit>(&panel, "primaryEdit");
        auto *note = control<QLabel>(&panel, "reductionNoteLabel");
        QVERIFY(primary->isHidden());
        // For type 20 the linear-part field is hidden, and with no reduction the note is hidden
        // too.
        QVERIFY(note->isHidden());
        // A quarter of the module off every bar: a quarter pixel at 100 %,
        // none when rounded; half a pixel at 200 %, one.
        control<QDoubleSpinBox>(&panel, "doubleSpinBox")->setValue(25.0);
        QVERIFY(!note->isHidden());
        // At the last magnification row the note hides again.
        comboBox(&panel, "comboBox_3")->setCurrentIndex(Magnification::count - 1);
        QVERIFY(note->isHidden());
        // Type 130 shows the linear-part field; going back to type 20 hides it.
        comboBox(&panel, "tm_comboBox")->setCurrentIndex(oneDCatalogue.indexOf(130));
        QVERIFY(!primary->isHidden());
        QTest::keyClicks(primary, QStringLiteral("331234567890"));
        // Typing in the field is stored at once in item->primary.
        QCOMPARE(item->primary, QStringLiteral("331234567890"));
        comboBox(&panel, "tm_comboBox")->setCurrentIndex(oneDCatalogue.indexOf(20));
        QVERIFY(primary->isHidden());

        twoDesginDialog twod(label->add<GraphicsTwodItem>());
        // The 2D panel has no such field at all.
        QVERIFY(!twod.findChild<QLineEdit *>(QStringLiteral("primaryEdit")));
    }

    void slotsAreDeclaredInTheDocumentedOrder()
    {
        // The signatures expected of each panel, in this order; checkBox_4 comes before
        // checkBox_3.
        const QStringList expected = {"yes_btn_clicked()",
                                      "no_btn_clicked()",
                                      "output_btn_clicked()",
                                      "getBarColor_btn_clicked()",
                                      "getSpaceColor_btn_clicked()",
                                      "fontComboBoxFontChanged(QFont)",
                                      "checkBox_clicked()",
                                      "fontSpinValueChanged(int)",
                                      "checkBox_4_clicked()",
                                      "checkBox_3_clicked()",
                                      "checkBox_5_clicked()",
                                      "checkBox_6_clicked()",
                                      "spinBox_2_SpinValueChanged(int)",
                                      "spinBox_3_SpinValueChanged(int)",
                                      "spinBox_4_SpinValueChanged(int)",
                                      "doubleSpinBox_SpinValueChanged(double)"};
        for (const QMetaObject *meta :
             {&oneDesginDialog::staticMetaObject, &twoDesginDialog::staticMetaObject,
              &desginDialog::staticMetaObject}) {
            QStringList declared;
            // Starting at methodOffset skips inherited methods, so only the methods each class
            // itself declares are compared, in declaration order. All three panels must match the
            // same list.
            for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
                declared << QString::fromLatin1(meta->method(i).methodSignature());
            QCOMPARE(declared, expected);
        }
    }

private:
    // Created fresh in init and destroyed in cleanup.
    std::unique_ptr<Label> label;
};

MARQUETTA_TEST_MAIN_WITH_DIAGNOSTICS(TestEditPanels)
#include "tst_editpanels.moc"
