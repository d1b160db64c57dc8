#include "support/testmain.h"

#include "support/pdfpages.h"
#include "support/stockfixture.h"

#include "app/mainwindow.h"
#include "canvas/scenestock.h"
#include "dialogs/sheetplacepicker.h"
#include "dialogs/sheetprinttab.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace
{

// Two columns of three 90 × 80 mm labels on A4.
LabelStock sixLabelSheet()
{
    return a4SheetStock(QStringLiteral("six"), 2, 3, 90, 80, 100, 90, 10);
}

// The place's middle on a page rasterised at `dpi`.
QPoint placeCentre(const LabelStock &stock, int place, int dpi)
{
    const QPointF mm = stock.labelRect(place).center();
    return (mm * dpi / 25.4).toPoint();
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// Which places of each page carry the red label, as "page:place" words.
QStringList redPlaces(const QString &pdf, const LabelStock &stock)
{
    QStringList found;
    for (int page = 1; page <= PdfPages::pageCount(pdf); ++page) {
        const QImage raster = PdfPages::rasterisePage(pdf, 18, page);
        for (int place = 0; place < stock.labelsPerPage(); ++place) {
            if (isRed(raster.pixel(placeCentre(stock, place, 18))))
                found << QStringLiteral("%1:%2").arg(page).arg(place);
        }
    }
    return found;
}

// The dark pixels in a small square around `point`.
int inkAround(const QImage &image, QPoint point, int radius)
{
    int ink = 0;
    for (int y = point.y() - radius; y <= point.y() + radius; ++y) {
        for (int x = point.x() - radius; x <= point.x() + radius; ++x)
            ink += image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
    }
    return ink;
}

} // namespace

class TestSheetTools : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void clickChoosesThePlace_data();
    void clickChoosesThePlace();
    void keysMoveAlongTheSheet_data();
    void keysMoveAlongTheSheet();
    void usedPlacesAreGreyed();
    void fillCopiesAreThePlacesLeft_data();
    void fillCopiesAreThePlacesLeft();
    void printFillsTheSheetFromTheChosenPlace_data();
    void printFillsTheSheetFromTheChosenPlace();
    void rollsGetNoSheetTab();
    void outlinePageOutlinesEveryPlace_data();
    void outlinePageOutlinesEveryPlace();

private:
    void openWindow(const std::optional<LabelStock> &stock);
    DrawView *activeView() const
    {
        QMdiSubWindow *active = window->findChild<QMdiArea *>()->activeSubWindow();
        return active ? qobject_cast<DrawView *>(active->widget()) : nullptr;
    }

    QTemporaryDir dir;
    MainWindow *window = nullptr;
    QStringList messages;
};

void TestSheetTools::cleanup()
{
    delete window;
    window = nullptr;
    messages.clear();
    ModalDialogs::resetHooks();
}

// A window whose label is on `stock`, red all over but a thin white rim.
void TestSheetTools::openWindow(const std::optional<LabelStock> &stock)
{
    window = new MainWindow;
    window->resize(1000, 800);
    window->show();
    QGraphicsScene *scene = activeView()->scene();
    if (stock)
        SceneStock::setStock(scene, stock);
    auto *block = new QGraphicsRectItem(scene->sceneRect().adjusted(10, 10, -10, -10));
    block->setBrush(Qt::red);
    block->setPen(Qt::NoPen);
    scene->addItem(block);
    ModalDialogs::setMessageHook([this](QWidget *, const QString &, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        messages << text;
        return QMessageBox::Ok;
    });
}

void TestSheetTools::clickChoosesThePlace_data()
{
    QTest::addColumn<int>("clicked"); // -1: between two places
    QTest::addColumn<int>("chosen");
    QTest::newRow("first place") << 0 << 0;
    QTest::newRow("middle of the second row") << 3 << 3;
    QTest::newRow("last place") << 5 << 5;
    QTest::newRow("gap between places keeps the choice") << -1 << 2;
}

void TestSheetTools::clickChoosesThePlace()
{
    QFETCH(int, clicked);
    QFETCH(int, chosen);
    SheetPlacePicker picker(sixLabelSheet());
    picker.resize(260, 340);
    picker.show();
    picker.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    picker.setPosition(2);
    int signalled = -1;
    connect(&picker, &SheetPlacePicker::positionChanged, [&](int place) { signalled = place; });
    // Between the columns of the first row: x 90..100 mm on the sheet.
    const QPointF point =
        clicked >= 0 ? picker.labelRect(clicked).center()
                     : (picker.labelRect(0).topRight() + picker.labelRect(1).bottomLeft()) / 2;
    QCOMPARE(picker.placeAt(point), clicked);
    QTest::mouseClick(&picker, Qt::LeftButton, {}, point.toPoint());
    QCOMPARE(picker.position(), chosen);
    QCOMPARE(signalled, chosen == 2 ? -1 : chosen);
    QVERIFY(picker.hasFocus());
    QVERIFY2(picker.accessibleDescription().contains(QString::number(chosen + 1)),
             qPrintable(picker.accessibleDescription()));
}

void TestSheetTools::keysMoveAlongTheSheet_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right") << 2 << int(Qt::Key_Right) << 3;
    QTest::newRow("left") << 3 << int(Qt::Key_Left) << 2;
    QTest::newRow("down a row") << 1 << int(Qt::Key_Down) << 3;
    QTest::newRow("up a row") << 4 << int(Qt::Key_Up) << 2;
    QTest::newRow("home") << 4 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 1 << int(Qt::Key_End) << 5;
    QTest::newRow("left of the first stays") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("down from the last row stays") << 4 << int(Qt::Key_Down) << 4;
    QTest::newRow("right of the last stays") << 5 << int(Qt::Key_Right) << 5;
}

void TestSheetTools::keysMoveAlongTheSheet()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    SheetPlacePicker picker(sixLabelSheet());
    QCOMPARE(picker.focusPolicy(), Qt::StrongFocus);
    picker.setPosition(from);
    QTest::keyClick(&picker, Qt::Key(key));
    QCOMPARE(picker.position(), to);
}

void TestSheetTools::usedPlacesAreGreyed()
{
    SheetPlacePicker picker(sixLabelSheet());
    picker.resize(260, 340);
    picker.setPosition(3);
    const QImage image = picker.grab().toImage();
    const auto colourAt = [&](int place) {
        // Beside the place's number, inside its outline.
        const QRectF rect = picker.labelRect(place);
        return QColor(image.pixel((rect.topLeft() + QPointF(4, 4)).toPoint()));
    };
    const QColor used = colourAt(1);
    const QColor first = colourAt(3);
    const QColor free = colourAt(5);
    QCOMPARE(colourAt(0), used);
    QCOMPARE(used.saturation(), 0);
    QVERIFY(free.saturation() > 0);
    QVERIFY(first != free && first.saturation() > 0);
}

void TestSheetTools::fillCopiesAreThePlacesLeft_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("copies");
    QTest::newRow("asked copies without filling") << 2 << false << 7 << 7;
    QTest::newRow("fills from the first place") << 0 << true << 1 << 6;
    QTest::newRow("fills from the fifth place") << 4 << true << 9 << 2;
    QTest::newRow("last place alone") << 5 << true << 1 << 1;
}

void TestSheetTools::fillCopiesAreThePlacesLeft()
{
    QFETCH(int, position);
    QFETCH(bool, fill);
    QFETCH(int, asked);
    QFETCH(int, copies);
    SheetPrintTab tab(sixLabelSheet(), true);
    tab.picker()->setPosition(position);
    tab.setFillsSheet(fill);
    QCOMPARE(tab.copies(asked), copies);
    // The check names the copies it gives, following the chosen place.
    auto *check = tab.findChild<QCheckBox *>(QStringLiteral("fillSheet"));
    QVERIFY(check->text().contains(QString::number(6 - position)));
}

void TestSheetTools::printFillsTheSheetFromTheChosenPlace_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("one copy at the first place") << 0 << false << 1 << QStringList{"1:0"};
    QTest::newRow("filled from the third place")
        << 2 << true << 1 << QStringList{"1:2", "1:3", "1:4", "1:5"};
    QTest::newRow("three copies from the fifth go on to a new sheet")
        << 4 << false << 3 << QStringList{"1:4", "1:5", "2:0"};
}

void TestSheetTools::printFillsTheSheetFromTheChosenPlace()
{
    QFETCH(int, position);
    QFETCH(bool, fill);
    QFETCH(int, asked);
    QFETCH(QStringList, places);
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    const LabelStock stock = sixLabelSheet();
    openWindow(stock);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile::remove(pdf);
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        auto *tab = print ? print->findChild<SheetPrintTab *>() : nullptr;
        if (!tab)
            return int(QDialog::Rejected);
        // Chosen on the drawing, as the user does.
        SheetPlacePicker *picker = tab->picker();
        picker->resize(260, 340);
        QTest::mouseClick(picker, Qt::LeftButton, {},
                          picker->labelRect(position).center().toPoint());
        tab->setFillsSheet(fill);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        print->printer()->setCopyCount(asked);
        return int(QDialog::Accepted);
    });
    window->findChild<QAction *>(QStringLiteral("printAct"))->trigger();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QCOMPARE(redPlaces(pdf, stock), places);
}

void TestSheetTools::rollsGetNoSheetTab()
{
    openWindow(LabelStock::roll(QStringLiteral("roll"), 60, 40, 3));
    bool tabbed = true;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        tabbed = dialog->findChild<SheetPrintTab *>() != nullptr;
        return int(QDialog::Rejected);
    });
    window->findChild<QAction *>(QStringLiteral("printAct"))->trigger();
    QVERIFY(!tabbed);
}

void TestSheetTools::outlinePageOutlinesEveryPlace_data()
{
    QTest::addColumn<bool>("sheet");
    QTest::newRow("sheet of six") << true;
    QTest::newRow("label without stock") << false;
}

void TestSheetTools::outlinePageOutlinesEveryPlace()
{
    QFETCH(bool, sheet);
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    openWindow(sheet ? std::optional<LabelStock>(sixLabelSheet()) : std::nullopt);
    const LabelStock stock =
        sheet ? sixLabelSheet()
              : LabelStock::roll(QString(), 800 / LabelStock::pointsPerMillimetre,
                                 600 / LabelStock::pointsPerMillimetre);
    const QString pdf = dir.filePath(QStringLiteral("outlines.pdf"));
    QFile::remove(pdf);
    int dialogs = 0;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        ++dialogs;
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        if (!print)
            return int(QDialog::Rejected);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    window->findChild<QAction *>(QStringLiteral("outlinePageAct"))->trigger();
    QCOMPARE(dialogs, 1);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QCOMPARE(PdfPages::pageCount(pdf), 1);
    const QSizeF page = PdfPages::pageSize(pdf) / LabelStock::pointsPerMillimetre;
    QVERIFY2(qAbs(page.width() - stock.pageSize().width()) < 0.1 &&
                 qAbs(page.height() - stock.pageSize().height()) < 0.1,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    // Ink on each place's edges and its number in the middle; none in the
    // label itself away from those, nor between places.
    const int dpi = 72;
    const QImage raster = PdfPages::rasterise(pdf, dpi);
    const auto at = [dpi](const QPointF &mm) { return (mm * dpi / 25.4).toPoint(); };
    for (int place = 0; place < stock.labelsPerPage(); ++place) {
        const QRectF rect = stock.labelRect(place);
        const QString which = QString::number(place + 1);
        // The outline lies on the label's edge, half of it off the paper
        // at the page's own edge.
        const QPointF inside(qMin(rect.left() + 0.2, rect.right()), rect.center().y());
        QVERIFY2(inkAround(raster, at(QPointF(rect.center().x(), rect.top() + 0.1)), 1) > 0,
                 qPrintable(which));
        QVERIFY2(inkAround(raster, at(inside), 1) > 0, qPrintable(which));
        QVERIFY2(inkAround(raster, at(rect.center()), 4) > 0, qPrintable(which));
        QCOMPARE(
            inkAround(raster, at(rect.topLeft() + QPointF(rect.width() / 4, rect.height() / 4)), 2),
            0);
    }
    if (sheet)
        QCOMPARE(inkAround(raster, at(QPointF(95, 150)), 2), 0);
}

MARQUETTA_TEST_MAIN(TestSheetTools)
#include "tst_sheettools.moc"
