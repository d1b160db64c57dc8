/*
 * Tests the label-stock dialog and how a chosen stock reaches the canvas. The dialog tests build a
 * StockDialog on a given stock, drive it through its public calls or through child widgets found
 * by object name, and read back the stock, the listed names, the OK button and the preview pixels.
 * The end-to-end tests open a whole window and answer the dialog through ModalDialogs hooks. They
 * check undo and redo, how the label's shape is painted on the canvas, and the ruler's millimetre
 * mode. initTestCase must run first so that the user's own stocks file lives in the test's
 * standard-paths folder; ownStocksAreKeptAndOffered deletes that file when it finishes.
 */
#include "support/testmain.h"

#include "support/e2ewindow.h"

#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "dialogs/stockdialog.h"
#include "dialogs/stockpreview.h"
#include "document/labeldocument.h"
#include "items/graphicsrectitem.h"
#include "stock/stockcatalogue.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"
#include "view/qtrulebar.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>

namespace
{

// Converts millimetre sizes into scene units, which are points; for example, 60 mm becomes 60 ×
// pointsPerMm.
const double pointsPerMm = LabelStock::pointsPerMillimetre;

LabelStock named(const QString &name)
{
    // An unknown name yields a default-constructed LabelStock rather than failing here, so a
    // misspelt name shows up later as a wrong comparison or an invalid stock.
    return StockCatalogue::find(StockCatalogue::builtIn(), name).value_or(LabelStock());
}

template <typename T> T *field(StockDialog &dialog, const char *name)
{
    // Looks the widget up by object name and returns null if it is missing; callers dereference
    // the result directly, so renaming a widget in the dialog crashes these tests instead of
    // failing them.
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

bool okEnabled(StockDialog &dialog)
{
    // Assumes the dialog has exactly one button box and that it holds an Ok button.
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
}

QColor pixelAt(QWidget *widget, const QPointF &at)
{
    // Grabs the whole widget on every call; toPoint rounds the position to the nearest pixel.
    return widget->grab().toImage().pixelColor(at.toPoint());
}

} // namespace

class TestStockDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void searchNarrowsTheCatalogue_data();
    void searchNarrowsTheCatalogue();
    void pickingAnEntryFillsTheFields();
    void unitsShowTheSameStock();
    void impossibleStocksCannotBeApplied_data();
    void impossibleStocksCannotBeApplied();
    void previewDrawsEveryPosition();
    void ownStocksAreKeptAndOffered();

    void applyingStockResizesTheLabelAsOneUndoStep();
    void canvasShowsTheLabelShape_data();
    void canvasShowsTheLabelShape();
    void rulersCanCountMillimetres();
};

void TestStockDialog::initTestCase()
{
    // The user's own stocks go to a folder of the test's.
    QStandardPaths::setTestModeEnabled(true);
    // Removes any stock kept by an earlier run, which would otherwise show up in the searches
    // below.
    QFile::remove(StockCatalogue::userStocksPath());
}

void TestStockDialog::searchNarrowsTheCatalogue_data()
{
    // An empty expected name means no particular entry must be listed; atMost caps how many names
    // may remain after filtering.
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("atMost");
    // A plain "x" must match the "×" in catalogue names, and spaces around the "×" must not stop
    // the match.
    QTest::newRow("size with x") << "60x40"
                                 << "热敏卷标 60×40 mm" << 1;
    QTest::newRow("size with spaces") << "60 × 40"
                                      << "热敏卷标 60×40 mm" << 1;
    QTest::newRow("name, any case") << "LETTER 地址 3x10"
                                    << "Letter 地址标签 3×10 2.625×1 in" << 1;
    // The A4 row only checks that its entry is among at most 100 results.
    QTest::newRow("paper") << "A4"
                           << "A4 地址标签 3×8 70×37 mm" << 100;
    QTest::newRow("nothing") << "no such stock" << QString() << 0;
}

void TestStockDialog::searchNarrowsTheCatalogue()
{
    QFETCH(QString, search);
    QFETCH(QString, expected);
    QFETCH(int, atMost);
    StockDialog dialog(named(QStringLiteral("热敏卷标 100×150 mm")));
    const int everything = dialog.shownStockNames().size();
    // Requires a catalogue of at least 30 entries, so a result of one or zero proves the filter
    // narrowed the list.
    QVERIFY(everything >= 30);
    dialog.setFilter(search);
    const QStringList shown = dialog.shownStockNames();
    QVERIFY(shown.size() <= atMost);
    if (!expected.isEmpty())
        QVERIFY2(shown.contains(expected), qPrintable(shown.join(QLatin1Char('|'))));
    // An empty filter must bring back every entry counted before filtering.
    dialog.setFilter(QString());
    QCOMPARE(dialog.shownStockNames().size(), everything);
}

void TestStockDialog::pickingAnEntryFillsTheFields()
{
    StockDialog dialog(LabelStock::roll(QStringLiteral("mine"), 50, 30));
    QVERIFY(!field<QWidget>(dialog, "labelGroup")->isHidden());
    // The filter runs first so the entry is listed when chooseStock looks for it; chooseStock
    // reports whether it found the name.
    dialog.setFilter(QStringLiteral("70×37"));
    QVERIFY(dialog.chooseStock(QStringLiteral("A4 地址标签 3×8 70×37 mm")));
    const LabelStock chosen = named(QStringLiteral("A4 地址标签 3×8 70×37 mm"));
    QCOMPARE(dialog.stock(), chosen);
    // The chosen name reads 3×8 with 70 mm labels, and the fields must show those same numbers
    // taken from the catalogue entry.
    QCOMPARE(field<QSpinBox>(dialog, "columns")->value(), 3);
    QCOMPARE(field<QSpinBox>(dialog, "rows")->value(), 8);
    QCOMPARE(field<QDoubleSpinBox>(dialog, "labelWidth")->value(), 70.0);
    QCOMPARE(field<QComboBox>(dialog, "stockKind")->currentData().toInt(), int(LabelStock::Sheet));
    QVERIFY(okEnabled(dialog));
}

void TestStockDialog::unitsShowTheSameStock()
{
    // 50.8 mm is exactly 2 in and 25.4 mm is 1 in, so the inch view shows round numbers.
    StockDialog dialog(LabelStock::roll(QStringLiteral("mine"), 50.8, 25.4));
    auto *unit = field<QComboBox>(dialog, "stockUnit");
    auto *width = field<QDoubleSpinBox>(dialog, "labelWidth");
    unit->setCurrentIndex(unit->findData(LabelStock::Inch));
    QCOMPARE(width->value(), 2.0);
    QVERIFY(width->suffix().contains(QStringLiteral("英寸")));
    // 4 in is stored as 4 × 25.4 = 101.6 mm; the stock keeps millimetres and only records the unit
    // that was chosen.
    width->setValue(4);
    QCOMPARE(dialog.stock().labelWidth, 101.6);
    QCOMPARE(dialog.stock().unit, LabelStock::Inch);
    // Switching back to millimetres shows the stored 101.6, and the height, which was never
    // edited, is still 25.4.
    unit->setCurrentIndex(unit->findData(LabelStock::Millimetre));
    QCOMPARE(width->value(), 101.6);
    QCOMPARE(dialog.stock().labelHeight, 25.4);
}

void TestStockDialog::impossibleStocksCannotBeApplied_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<double>("value");
    // Each row puts one spin box, found by object name, at a value that breaks a 3×8 sheet of
    // 70×37 mm labels. A 50 mm pitch is below the 70 mm width. 200 mm of paper is less than 8 × 37
    // = 296 mm. A 30 mm radius is over half the 37 mm height, which is 18.5.
    QTest::newRow("no width") << "labelWidth" << 0.0;
    QTest::newRow("labels overlap") << "hpitch" << 50.0;
    QTest::newRow("labels off the paper") << "pageHeight" << 200.0;
    QTest::newRow("radius over half the label") << "cornerRadius" << 30.0;
}

void TestStockDialog::impossibleStocksCannotBeApplied()
{
    QFETCH(QString, fieldName);
    QFETCH(double, value);
    LabelStock stock = named(QStringLiteral("A4 地址标签 3×8 70×37 mm"));
    // The rounded shape with a small radius keeps the starting stock valid, so OK is enabled
    // before the one bad edit is made.
    stock.shape = LabelStock::RoundRect;
    stock.cornerRadius = 2;
    StockDialog dialog(stock);
    QVERIFY(okEnabled(dialog));
    dialog.findChild<QDoubleSpinBox *>(fieldName)->setValue(value);
    QVERIFY(!okEnabled(dialog));
    auto *problem = dialog.findChild<QLabel *>(QStringLiteral("stockProblem"));
    // The dialog must both explain the problem in the stockProblem label and show that label.
    QVERIFY(!problem->text().isEmpty());
    QVERIFY(!problem->isHidden());
}

void TestStockDialog::previewDrawsEveryPosition()
{
    LabelStock stock = named(QStringLiteral("A4 圆形标签 4×6 Ø40 mm"));
    QVERIFY(stock.isValid());
    StockDialog dialog(stock);
    // The dialog is sized and shown so the preview has real geometry before its pixels are
    // grabbed.
    dialog.resize(900, 560);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *preview = dialog.findChild<StockPreview *>();
    const QRectF page = preview->pageRect();
    QVERIFY(page.width() > 100);
    // The page keeps the paper's proportions.
    QVERIFY(qAbs(page.height() / page.width() - 297.0 / 210.0) < 0.02);
    for (int position = 0; position < stock.labelsPerPage(); ++position) {
        const QRectF label = preview->labelRect(position);
        QVERIFY(page.contains(label));
        // Round labels: filled at their centre, paper at their box's corner.
        QVERIFY(pixelAt(preview, label.center()) != QColor(Qt::white));
        // The sample sits one pixel inside the box's corner, which lies outside a round label but
        // clear of any outline drawn on the box's edge.
        QCOMPARE(pixelAt(preview, label.topLeft() + QPointF(1, 1)), QColor(Qt::white));
    }
}

void TestStockDialog::ownStocksAreKeptAndOffered()
{
    LabelStock own = LabelStock::roll(QStringLiteral("Warehouse bin 75×25"), 75, 25, 3);
    {
        StockDialog dialog(own);
        // The inner scope destroys the first dialog, so the kept stock has to come back in a new
        // dialog.
        dialog.findChild<QPushButton *>(QStringLiteral("keepStock"))->click();
    }
    StockDialog dialog(LabelStock::roll(QStringLiteral("other"), 10, 10));
    dialog.setFilter(QStringLiteral("warehouse"));
    // The lowercase filter finds the capitalised name, so the search ignores case.
    QCOMPARE(dialog.shownStockNames(), QStringList{own.name});
    QVERIFY(dialog.chooseStock(own.name));
    QCOMPARE(dialog.stock(), own);

    // A file the dialog cannot read is reported and left alone.
    QFile file(StockCatalogue::userStocksPath());
    // Overwrites the saved stocks with text that is not valid JSON.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ not json");
    file.close();
    QStringList warnings;
    // The hook records the warning's text and answers Ok in place of showing a message box.
    ModalDialogs::setMessageHook([&warnings](QWidget *, const QString &, const QString &text,
                                             QMessageBox::StandardButtons,
                                             QMessageBox::StandardButton) {
        warnings << text;
        return QMessageBox::Ok;
    });
    dialog.findChild<QPushButton *>(QStringLiteral("keepStock"))->click();
    // The hooks are reset before the checks because a failing QCOMPARE returns at once and would
    // leave the hook in place for later tests.
    ModalDialogs::resetHooks();
    QCOMPARE(warnings.size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Keeping a stock must not overwrite a file that could not be read.
    QCOMPARE(file.readAll(), QByteArray("{ not json"));
    file.close();
    QFile::remove(StockCatalogue::userStocksPath());
}

void TestStockDialog::applyingStockResizesTheLabelAsOneUndoStep()
{
    E2eWindow e2e;
    DrawScene *scene = e2e.scene();
    QVERIFY(scene);
    // A box placed at 55,33 shows whether changing the stock moves the items.
    auto *box = new GraphicsRectItem(QRect(0, 0, 40, 30), false);
    box->setPos(55, 33);
    scene->addItem(box);
    const QRectF before = scene->sceneRect();
    int shown = 0;
    // Answers the stock dialog by choosing the 60×40 roll and accepting; any other dialog is
    // rejected. shown counts how many times the stock dialog opened.
    ModalDialogs::setExecHook([&shown](QDialog *dialog) {
        auto *stockDialog = qobject_cast<StockDialog *>(dialog);
        if (!stockDialog)
            return int(QDialog::Rejected);
        ++shown;
        stockDialog->setFilter(QStringLiteral("60x40"));
        stockDialog->chooseStock(QStringLiteral("热敏卷标 60×40 mm"));
        return int(QDialog::Accepted);
    });
    e2e.trigger("stockAct");
    QCOMPARE(shown, 1);
    // The scene becomes the label's size in points, with its origin at 0,0.
    const QRectF label(0, 0, 60 * pointsPerMm, 40 * pointsPerMm);
    QCOMPARE(scene->sceneRect(), label);
    QCOMPARE(SceneStock::stock(scene)->name, QStringLiteral("热敏卷标 60×40 mm"));
    QCOMPARE(box->pos(), QPointF(55, 33));
    QVERIFY(e2e.view()->document()->isModified());

    // A single undo brings back the old scene rect, removes the stock and clears the modified
    // flag, so applying the stock was one step.
    e2e.trigger("undoAct");
    QCOMPARE(scene->sceneRect(), before);
    QVERIFY(!SceneStock::stock(scene));
    QVERIFY(!e2e.view()->document()->isModified());
    QCOMPARE(box->pos(), QPointF(55, 33));
    e2e.trigger("redoAct");
    QCOMPARE(scene->sceneRect(), label);
    QVERIFY(SceneStock::stock(scene));

    // Cancelling, or accepting the stock as it is, changes nothing and adds
    // no step.
    ModalDialogs::setExecHook([](QDialog *) { return int(QDialog::Rejected); });
    e2e.trigger("stockAct");
    QCOMPARE(scene->sceneRect(), label);
    // Accepting without choosing anything must push no step: one undo afterwards goes straight
    // back to the size from before the stock was applied.
    ModalDialogs::setExecHook([](QDialog *) { return int(QDialog::Accepted); });
    e2e.trigger("stockAct");
    QCOMPARE(scene->sceneRect(), label);
    e2e.trigger("undoAct");
    QCOMPARE(scene->sceneRect(), before);
}

void TestStockDialog::canvasShowsTheLabelShape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("cornerIsLabel");
    // cornerIsLabel tells whether scene point 1.5,1.5 falls inside the label. It does for a
    // rectangle, but not for a label with an 8 mm corner radius or for an ellipse.
    QTest::newRow("rectangle") << int(LabelStock::Rect) << true;
    QTest::newRow("rounded") << int(LabelStock::RoundRect) << false;
    QTest::newRow("round") << int(LabelStock::Ellipse) << false;
}

void TestStockDialog::canvasShowsTheLabelShape()
{
    QFETCH(int, shape);
    QFETCH(bool, cornerIsLabel);
    E2eWindow e2e;
    LabelStock stock = LabelStock::roll(QStringLiteral("shaped"), 40, 40);
    stock.shape = LabelStock::Shape(shape);
    stock.cornerRadius = shape == LabelStock::RoundRect ? 8 : 0;
    SceneStock::setStock(e2e.scene(), stock);
    DrawView *view = e2e.view();
    // Zoom 1 and a centred view keep the three sample points inside the viewport.
    view->resetTransform();
    view->centerOn(e2e.scene()->sceneRect().center());
    // Lets the view repaint before its viewport is grabbed.
    QCoreApplication::processEvents();
    QWidget *viewport = view->viewport();
    const QImage shot = viewport->grab().toImage();
    const QPoint corner = view->mapFromScene(QPointF(1.5, 1.5));
    // Between the grid's lines, which fall every 20 units.
    const QPoint centre = view->mapFromScene(QPointF(50, 50));
    const QPoint outside = view->mapFromScene(QPointF(-10, -10));
    QCOMPARE(shot.pixelColor(centre), QColor(Qt::white));
    // Outside the label, the canvas is painted dark grey.
    QCOMPARE(shot.pixelColor(outside), QColor(Qt::darkGray));
    QCOMPARE(shot.pixelColor(corner) == QColor(Qt::white), cornerIsLabel);
}

void TestStockDialog::rulersCanCountMillimetres()
{
    E2eWindow e2e;
    DrawView *view = e2e.view();
    view->resetTransform();
    // Scrolling fully left brings the scene origin into view, so the ruler shows ticks at 0 and
    // 10.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    const auto *ruler = view->findChildren<QtRuleBar *>().constFirst();
    view->updateRuler();
    // lower and upper are the ruler's visible range; here they are taken in points as the
    // baseline.
    const double pointsSpan = ruler->upper - ruler->lower;
    QAction *millimetres = e2e.action("rulerMillimetresAct");
    QVERIFY(millimetres);
    QVERIFY(!millimetres->isChecked());
    millimetres->setChecked(true);
    QCOMPARE(QtRuleBar::unit(), QtRuleBar::Millimetre);
    // In millimetres the same view covers the point span divided by pointsPerMm.
    QVERIFY(qAbs((ruler->upper - ruler->lower) - pointsSpan / pointsPerMm) < 1e-6);
    // Ten millimetres on the ruler span the scene's 28.35 points (zoom 1).
    int zero = INT_MIN, ten = INT_MIN;
    for (const QtRuleBar::Tick &tick : ruler->ticks()) {
        if (tick.value == 0)
            zero = tick.position;
        if (tick.value == 10)
            ten = tick.position;
    }
    QVERIFY(zero != INT_MIN && ten != INT_MIN);
    // A tolerance of one pixel covers rounding of the tick positions.
    QVERIFY(qAbs(ten - zero - 10 * pointsPerMm) <= 1);
    // unit() is static, so unchecking the action also puts the ruler back into points for any
    // later test.
    millimetres->setChecked(false);
    QCOMPARE(QtRuleBar::unit(), QtRuleBar::Point);
    QVERIFY(qAbs((ruler->upper - ruler->lower) - pointsSpan) < 1e-6);
}

MARQUETTA_TEST_MAIN(TestStockDialog)
#include "tst_stockdialog.moc"
