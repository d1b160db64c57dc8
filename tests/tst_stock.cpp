/*
 * Tests label stocks: the built-in catalogue, the validity and page-fit rules, size text, sheet
 * slot geometry and user stock files. It also covers how a stock element is written to and read
 * from designs, and how PDF export, printing and the command line use a stock. Helpers fetch
 * catalogue entries, build A4 test sheets and measure where dark pixels land on a rasterised page.
 * Tests that read PDFs skip when PdfPages reports poppler's tools missing. initTestCase turns on
 * QStandardPaths test mode, so saved user stocks go to a test location rather than the user's own.
 */
#include "support/stockfixture.h"
#include "support/testmain.h"

#include "support/commandrun.h"
#include "support/designfixture.h"
#include "support/pdfpages.h"

#include "app/labelprinter.h"
#include "base/language.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "cli/commandline.h"
#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "output/stocklayout.h"
#include "stock/labelstock.h"
#include "stock/stockcatalogue.h"
#include "stock/stocknames.h"

#include <QGraphicsRectItem>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{

// Multiplies millimetres into the point units of scenes and PDF pages.
const double pointsPerMm = LabelStock::pointsPerMillimetre;

// value_or gives a default LabelStock for a missing name instead of throwing from an empty
// optional, so a renamed entry fails a comparison or validity check.
LabelStock catalogueStock(const QString &name)
{
    const std::optional<LabelStock> stock = StockCatalogue::find(StockCatalogue::builtIn(), name);
    return stock.value_or(LabelStock());
}

// All lengths in millimetres. A pitch is the distance from one label's origin to the next, so a
// pitch smaller than the label size means overlap.
LabelStock sheet(int columns, int rows, double width, double height, double hpitch, double vpitch)
{
    return a4SheetStock(QStringLiteral("test sheet"), columns, rows, width, height, hpitch, vpitch);
}

// The bounding box of the dark pixels of `image`, in millimetres at `dpi`.
QRectF darkBoxInMm(const QImage &image, int dpi)
{
    // Converting first lets qGray read every pixel the same way, whatever the source format.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Starts null. Uniting a null QRect with a pixel gives that pixel, so the first dark pixel
    // seeds the box, and an all-light image yields an empty rectangle at the origin.
    QRect box;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (qGray(rgb.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    // At 300 dpi a pixel is about 0.085 mm, so a 5 mm square spans about 59 pixels.
    const double mmPerPixel = 25.4 / dpi;
    return QRectF(box.x() * mmPerPixel, box.y() * mmPerPixel, box.width() * mmPerPixel,
                  box.height() * mmPerPixel);
}

} // namespace

class TestStock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogueEntriesAreSoundAndFitTheirPages();
    void invalidStocksAreRefused_data();
    void invalidStocksAreRefused();
    void sizeText_data();
    void sizeText();
    void sheetPositionsRunAlongTheRows();

    void userStocksSaveAndLoad();
    void unreadableUserStocksAreReported();

    void designWithStockRoundTrips();
    void designWithoutStockIsUnchanged();
    void designReadsItemsAroundTheStock_data();
    void designReadsItemsAroundTheStock();

    void pdfPlacesLabelsOnTheStock_data();
    void pdfPlacesLabelsOnTheStock();
    void exportUsesTheStockForPdfPages_data();
    void exportUsesTheStockForPdfPages();
    void printingUsesTheStockPage();
    void listStocksPrintsTheCatalogue();
    void stockNamesAreInTheInterfaceLanguage_data();
    void stockNamesAreInTheInterfaceLanguage();
    void stockUsageErrors_data();
    void stockUsageErrors();

private:
    // Shared by all tests; rows overwrite the same file names with Truncate.
    QTemporaryDir m_dir;
};

void TestStock::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
}

void TestStock::catalogueEntriesAreSoundAndFitTheirPages()
{
    const std::vector<LabelStock> &stocks = StockCatalogue::builtIn();
    QVERIFY(stocks.size() >= 30);
    QSet<QString> names;
    int rolls = 0;
    for (const LabelStock &stock : stocks) {
        QString why;
        QVERIFY2(stock.isValid(&why), qPrintable(stock.name + QLatin1String(": ") + why));
        QVERIFY2(stock.labelsFitPage(), qPrintable(stock.name));
        // Compared in lower case because find matches names regardless of case, as the lookup of
        // "office SHEET" shows.
        QVERIFY2(!names.contains(stock.name.toLower()), qPrintable(stock.name));
        names.insert(stock.name.toLower());
        // Adds one for each roll, since the bool converts to 0 or 1.
        rolls += stock.kind == LabelStock::Roll;
    }
    QVERIFY(rolls >= 5);
    QVERIFY(stocks.size() - rolls >= 10);
    // The common thermal sizes are there.
    for (const char *name : {"热敏卷标 100×150 mm", "热敏卷标 100×100 mm", "热敏卷标 60×40 mm",
                             "热敏卷标 50×30 mm", "热敏卷标 40×30 mm"})
        QVERIFY2(StockCatalogue::find(stocks, QString::fromUtf8(name)), name);
}

// The test sheets sit on a 210 × 297 mm page with no offset. The good sheet is 3 × 70 = 210 mm
// wide and 8 × 37 = 296 mm tall. A fourth column needs 280 mm and a ninth row 333 mm; such sheets
// are valid but do not fit. A 1.5 mm top offset makes 297.5 mm. A radius of 16 exceeds half of the
// 30 mm height.
void TestStock::invalidStocksAreRefused_data()
{
    QTest::addColumn<LabelStock>("stock");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("fits");
    QTest::newRow("good sheet") << sheet(3, 8, 70, 37, 70, 37) << true << true;
    QTest::newRow("columns overlap") << sheet(3, 8, 70, 37, 69, 37) << false << false;
    QTest::newRow("rows overlap") << sheet(3, 8, 70, 37, 70, 36) << false << false;
    QTest::newRow("no columns") << sheet(0, 8, 70, 37, 70, 37) << false << false;
    QTest::newRow("too many labels") << sheet(1000, 1000, 0.1, 0.1, 0.1, 0.1) << false << false;
    QTest::newRow("wider than the page") << sheet(4, 8, 70, 37, 70, 37) << true << false;
    QTest::newRow("taller than the page") << sheet(3, 9, 70, 37, 70, 37) << true << false;
    LabelStock offset = sheet(3, 8, 70, 37, 70, 37);
    offset.top = 1.5;
    QTest::newRow("pushed off the page by its offset") << offset << true << false;
    offset.top = -1;
    QTest::newRow("negative offset") << offset << false << false;
    LabelStock round = LabelStock::roll(QStringLiteral("r"), 40, 30);
    round.cornerRadius = 16;
    QTest::newRow("corner radius over half the label") << round << false << false;
    QTest::newRow("empty roll") << LabelStock::roll(QStringLiteral("r"), 0, 30) << false << false;
    QTest::newRow("negative gap") << LabelStock::roll(QStringLiteral("r"), 40, 30, -2) << false
                                  << false;
    QTest::newRow("not a number") << LabelStock::roll(QStringLiteral("r"), qQNaN(), 30) << false
                                  << false;
}

void TestStock::invalidStocksAreRefused()
{
    QFETCH(LabelStock, stock);
    QFETCH(bool, valid);
    QFETCH(bool, fits);
    QString why;
    // A reason is given exactly when the stock is invalid, and every invalid row also fails to
    // fit.
    QCOMPARE(stock.isValid(&why), valid);
    QCOMPARE(why.isEmpty(), valid);
    QCOMPARE(stock.labelsFitPage(), fits);
    // What a design file would carry reads back only when it is valid.
    const auto attributes = stock.attributes();
    // Looks attributes up by name, and a missing one reads as an empty string, as from an element
    // that lacks it.
    const auto read = LabelStock::fromAttributes([&attributes](const QString &name) {
        for (const auto &attribute : attributes) {
            if (attribute.first == name)
                return attribute.second;
        }
        return QString();
    });
    QCOMPARE(read.has_value(), valid);
}

void TestStock::sizeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("size");
    // Accepted forms use x or ×, optional spaces, a unit in any case, and millimetres when no unit
    // is given. Inches are converted: 4 in is 101.6 mm. An invalid QSizeF marks a rejected text:
    // zero, centimetres, one side only, negative or enormous.
    QTest::newRow("mm") << "70x37mm" << QSizeF(70, 37);
    QTest::newRow("spaces, no unit") << " 60 x 40 " << QSizeF(60, 40);
    QTest::newRow("times sign, decimals") << "62.5×29MM" << QSizeF(62.5, 29);
    QTest::newRow("inches") << "4x6in" << QSizeF(101.6, 152.4);
    QTest::newRow("zero") << "0x37mm" << QSizeF();
    QTest::newRow("centimetres") << "7x3.7cm" << QSizeF();
    QTest::newRow("one side") << "70mm" << QSizeF();
    QTest::newRow("negative") << "-70x37" << QSizeF();
    QTest::newRow("enormous") << "99999x37" << QSizeF();
}

void TestStock::sizeText()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, size);
    const std::optional<LabelStock> stock = LabelStock::fromSizeText(text);
    QCOMPARE(stock.has_value(), size.isValid());
    if (stock) {
        QCOMPARE(stock->kind, LabelStock::Roll);
        // Inch conversion is compared with a small tolerance rather than exactly.
        QVERIFY(qAbs(stock->labelWidth - size.width()) < 1e-9);
        QVERIFY(qAbs(stock->labelHeight - size.height()) < 1e-9);
        QCOMPARE(stock->pageSize(), stock->labelSize());
    }
}

void TestStock::sheetPositionsRunAlongTheRows()
{
    // Slot i lies at column i % 3 and row i / 3. Slot 23 is column 2, row 7, at left + 2 × 66 and
    // top + 7 × 34.
    LabelStock stock = sheet(3, 8, 63.5, 33.9, 66, 34);
    stock.left = 7.25;
    stock.top = 12.9;
    QCOMPARE(stock.labelsPerPage(), 24);
    QCOMPARE(stock.labelRect(0), QRectF(7.25, 12.9, 63.5, 33.9));
    QCOMPARE(stock.labelRect(2).topLeft(), QPointF(7.25 + 132, 12.9));
    QCOMPARE(stock.labelRect(3).topLeft(), QPointF(7.25, 12.9 + 34));
    QCOMPARE(stock.labelRect(23).topLeft(), QPointF(7.25 + 132, 12.9 + 7 * 34));

    // A job starting on the fifth place fills the rest of the sheet, then
    // the next sheet from its first place.
    const StockLayout layout(stock, 4);
    // The first slot is clamped into the sheet's 24 places: 99 becomes 23 and -3 becomes 0.
    QCOMPARE(layout.firstSlot(), 4);
    QCOMPARE(StockLayout(stock, 99).firstSlot(), 23);
    QCOMPARE(StockLayout(stock, -3).firstSlot(), 0);
    // Column 1, row 1 of the sheet, converted to points; the requested size of 180 × 96 points is
    // kept.
    const QRectF place = layout.labelPlace(4, QSizeF(), QSizeF(180, 96));
    QVERIFY(qAbs(place.x() - (7.25 + 66) * pointsPerMm) < 1e-9);
    QVERIFY(qAbs(place.y() - (12.9 + 34) * pointsPerMm) < 1e-9);
    QCOMPARE(place.size(), QSizeF(180, 96));
}

void TestStock::userStocksSaveAndLoad()
{
    const QString path = m_dir.filePath(QStringLiteral("user/stocks.json"));
    QString error;
    // A missing file is no error and yields no stocks.
    QVERIFY(StockCatalogue::loadUserStocks(path, &error).empty());
    QVERIFY(error.isEmpty());

    // Non-default shape, radius, unit and gap plus a non-ASCII name, so the round trip covers
    // these fields.
    LabelStock mine = LabelStock::roll(QStringLiteral("我的卷标 57×32"), 57, 32, 2.5);
    mine.shape = LabelStock::RoundRect;
    mine.cornerRadius = 2;
    mine.unit = LabelStock::Inch;
    LabelStock sheetStock = catalogueStock(QStringLiteral("A4 地址标签 3×8 63.5×33.9 mm"));
    sheetStock.name = QStringLiteral("Office sheet");
    const std::vector<LabelStock> stocks = {mine, sheetStock};
    // The user directory does not exist yet, so the save has to create it.
    QVERIFY2(StockCatalogue::saveUserStocks(stocks, path, &error), qPrintable(error));
    const std::vector<LabelStock> loaded = StockCatalogue::loadUserStocks(path, &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(loaded.size(), size_t(2));
    QVERIFY(loaded[0] == mine);
    QVERIFY(loaded[1] == sheetStock);

    // The user's stocks are listed after the built-in ones and found by name.
    QVERIFY2(StockCatalogue::saveUserStocks(stocks, StockCatalogue::userStocksPath(), &error),
             qPrintable(error));
    const std::vector<LabelStock> all = StockCatalogue::allStocks();
    QCOMPARE(all.size(), StockCatalogue::builtIn().size() + 2);
    QVERIFY(all.back() == sheetStock);
    QVERIFY(StockCatalogue::find(all, QStringLiteral("office SHEET")));
    QFile::remove(StockCatalogue::userStocksPath());
}

void TestStock::unreadableUserStocksAreReported()
{
    const QString path = m_dir.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One entry has a negative width and one is valid: the bad entry is skipped and named in the
    // error, and the good one still loads.
    file.write("{\"stocks\": [{\"name\": \"bad\", \"kind\": \"roll\", \"label_width\": -4,"
               " \"label_height\": 10}, {\"name\": \"good\", \"kind\": \"roll\","
               " \"label_width\": 40, \"label_height\": 30}]}");
    file.close();
    QString error;
    const std::vector<LabelStock> stocks = StockCatalogue::loadUserStocks(path, &error);
    QCOMPARE(stocks.size(), size_t(1));
    QCOMPARE(stocks[0].name, QStringLiteral("good"));
    QVERIFY(error.contains(QLatin1String("bad")));

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{not json");
    file.close();
    QVERIFY(StockCatalogue::loadUserStocks(path, &error).empty());
    QVERIFY(!error.isEmpty());

    // A save that cannot happen says so and leaves the old file alone.
    const QString blocked = m_dir.filePath(QStringLiteral("broken.json/stocks.json"));
    QVERIFY(!StockCatalogue::saveUserStocks({}, blocked, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{not json"));
}

void TestStock::designWithStockRoundTrips()
{
    const LabelStock stock = catalogueStock(QStringLiteral("A4 地址标签 3×7 63.5×38.1 mm"));
    DrawScene scene;
    scene.setSceneRect(0, 0, 800, 600);
    SceneStock::setStock(&scene, stock);
    scene.addItem(DesignLoader::createItem(DesignElement::Rect));
    const QByteArray written = DesignFixture::write(scene);
    // The canvas size is the label size in points, 63.5 × 38.1 mm giving 180 × 108. The stock
    // element comes first, before the items, with every sheet attribute.
    QVERIFY(written.contains("<canvas width=\"180\" height=\"108\">\n    <stock kind=\"sheet\" "
                             "label_width=\"63.5\" label_height=\"38.1\" corner_radius=\"2\" "
                             "shape=\"roundrect\" page_width=\"210\" page_height=\"297\" "
                             "columns=\"3\" rows=\"7\" left=\"7.25\" top=\"15.15\" hpitch=\"66\" "
                             "vpitch=\"38.1\" gap=\"0\"/>\n    <rect "));

    DrawScene reread;
    QVERIFY(DesignFixture::read(written, reread));
    const std::optional<LabelStock> readStock = SceneStock::stock(&reread);
    QVERIFY(readStock);
    QCOMPARE(readStock->attributes(), stock.attributes());
    // The label is the stock's, to the full precision of a double.
    QCOMPARE(reread.sceneRect(), QRectF(0, 0, 63.5 * pointsPerMm, 38.1 * pointsPerMm));
    QCOMPARE(DesignFixture::topLevelShapes(reread).size(), 1);
    // Writing the re-read scene gives the same bytes.
    QCOMPARE(DesignFixture::write(reread), written);
}

void TestStock::designWithoutStockIsUnchanged()
{
    const QByteArray design = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE Marquetta2022>\n"
                              "<canvas width=\"800\" height=\"600\">\n"
                              "    <rect rotate=\"0\" x=\"100\" y=\"500\" z=\"0\" width=\"100\" "
                              "height=\"60\"/>\n"
                              "</canvas>\n";
    DrawScene scene;
    QVERIFY(DesignFixture::read(design, scene));
    QVERIFY(!SceneStock::stock(&scene));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 800, 600));
    // Without a stock the canvas is written as it always was, directly
    // followed by the items, and reads back to the same bytes.
    const QByteArray written = DesignFixture::write(scene);
    // The output matches the input byte for byte up to and including "<rect ", the 6 characters
    // after its index.
    QVERIFY(written.startsWith(design.left(design.indexOf("<rect ") + 6)));
    QVERIFY(!written.contains("stock"));
    DrawScene reread;
    QVERIFY(DesignFixture::read(written, reread));
    QVERIFY(!SceneStock::stock(&reread));
    QCOMPARE(DesignFixture::write(reread), written);
}

void TestStock::designReadsItemsAroundTheStock_data()
{
    // A stock is recognised only as the canvas's first child element; comments before it are
    // skipped. A misplaced, senseless or unknown-kind stock is ignored, the items are still read,
    // and the canvas keeps its 100 × 50 size.
    QTest::addColumn<QByteArray>("canvas");
    QTest::addColumn<int>("shapes");
    QTest::addColumn<bool>("hasStock");
    QTest::addColumn<QSizeF>("size");
    const QByteArray stock = "<stock kind=\"roll\" label_width=\"60\" label_height=\"40\"/>";
    const QByteArray rect =
        "<rect rotate=\"0\" x=\"1\" y=\"2\" z=\"0\" width=\"10\" height=\"6\"/>";
    const QSizeF roll(60 * pointsPerMm, 40 * pointsPerMm);
    QTest::newRow("stock alone") << stock << 0 << true << roll;
    QTest::newRow("stock then items") << stock + rect + rect << 2 << true << roll;
    QTest::newRow("items without stock") << rect + rect << 2 << false << QSizeF(100, 50);
    QTest::newRow("comment before the stock")
        << "<!-- a note -->" + stock + rect << 1 << true << roll;
    QTest::newRow("stock not first: skipped like any unknown element")
        << rect + stock << 1 << false << QSizeF(100, 50);
    QTest::newRow("a stock that makes no sense keeps the canvas size")
        << "<stock kind=\"roll\" label_width=\"-60\" label_height=\"40\"/>" + rect << 1 << false
        << QSizeF(100, 50);
    QTest::newRow("unknown kind")
        << "<stock kind=\"fanfold\" label_width=\"60\" label_height=\"40\"/>" + rect << 1 << false
        << QSizeF(100, 50);
    QTest::newRow("empty canvas") << QByteArray() << 0 << false << QSizeF(100, 50);
}

void TestStock::designReadsItemsAroundTheStock()
{
    QFETCH(QByteArray, canvas);
    QFETCH(int, shapes);
    QFETCH(bool, hasStock);
    QFETCH(QSizeF, size);
    const QByteArray design =
        "<?xml version=\"1.0\"?>\n<canvas width=\"100\" height=\"50\">" + canvas + "</canvas>\n";
    DrawScene scene;
    QString error;
    // Reading must succeed in every row, so a bad stock is never a read error.
    QVERIFY2(DesignFixture::read(design, scene, &error), qPrintable(error));
    QCOMPARE(DesignFixture::topLevelShapes(scene).size(), shapes);
    QCOMPARE(SceneStock::stock(&scene).has_value(), hasStock);
    QCOMPARE(scene.sceneRect().size(), size);
}

void TestStock::pdfPlacesLabelsOnTheStock_data()
{
    QTest::addColumn<LabelStock>("stock");
    QTest::addColumn<int>("first");
    QTest::addColumn<QPointF>("square"); // mm
    // Expected top-left corners of the mark in millimetres. The fifth place is column 1, row 1, so
    // this catalogue sheet's vertical pitch equals its 33.9 mm label height. The Letter offsets
    // are 0.1875 in and 0.5 in, and the 69.85 mm pitch is 2.75 in.
    const LabelStock a4 = catalogueStock(QStringLiteral("A4 地址标签 3×8 63.5×33.9 mm"));
    QTest::newRow("roll 60 x 40") << catalogueStock(QStringLiteral("热敏卷标 60×40 mm")) << 0
                                  << QPointF(0, 0);
    QTest::newRow("A4 sheet, first place") << a4 << 0 << QPointF(7.25, 12.9);
    QTest::newRow("A4 sheet, fifth place") << a4 << 4 << QPointF(7.25 + 66, 12.9 + 33.9);
    QTest::newRow("A4 sheet, last place") << a4 << 23 << QPointF(7.25 + 132, 12.9 + 7 * 33.9);
    const LabelStock letter = catalogueStock(QStringLiteral("Letter address 3×10 2.625×1 in"));
    QTest::newRow("Letter sheet, third place") << letter << 2 << QPointF(4.7625 + 2 * 69.85, 12.7);
}

void TestStock::pdfPlacesLabelsOnTheStock()
{
    if (!PdfPages::available())
        QSKIP("poppler's tools are missing");
    QFETCH(LabelStock, stock);
    QFETCH(int, first);
    QFETCH(QPointF, square);
    QVERIFY(stock.isValid());
    DrawScene scene;
    SceneStock::setStock(&scene, stock);
    // A filled 5 mm square in the label's top-left corner marks where the
    // label landed.
    auto *mark = new QGraphicsRectItem(0, 0, 5 * pointsPerMm, 5 * pointsPerMm);
    mark->setBrush(Qt::black);
    mark->setPen(Qt::NoPen);
    scene.addItem(mark);

    const StockLayout layout(stock, first);
    const LabelRenderer renderer(&scene);
    LabelJob job;
    job.renderer = &renderer;
    job.layout = &layout;
    const QString pdf = m_dir.filePath(QStringLiteral("placed.pdf"));
    QString error;
    QVERIFY2(LabelFiles::writePdf(job, pdf, &error), qPrintable(error));

    const QSizeF page = PdfPages::pageSize(pdf);
    // The page size may be off by up to half a point.
    QVERIFY(qAbs(page.width() - stock.pageSize().width() * pointsPerMm) <= 0.5 + 1e-6);
    QVERIFY(qAbs(page.height() - stock.pageSize().height() * pointsPerMm) <= 0.5 + 1e-6);
    const int dpi = 300;
    const QRectF box = darkBoxInMm(PdfPages::rasterise(pdf, dpi), dpi);
    // 0.2 mm is about 2.4 pixels at 300 dpi.
    QVERIFY2(qAbs(box.x() - square.x()) <= 0.2 && qAbs(box.y() - square.y()) <= 0.2,
             qPrintable(QStringLiteral("square at %1, %2 mm").arg(box.x()).arg(box.y())));
    QVERIFY(qAbs(box.width() - 5) <= 0.2 && qAbs(box.height() - 5) <= 0.2);
}

void TestStock::exportUsesTheStockForPdfPages_data()
{
    QTest::addColumn<QString>("stockElement");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSizeF>("pageMm");
    // An empty stockElement means the design carries no stock. With 24 places on the sheet,
    // --first 24 uses the last place and still gives one page. The Letter page is 8.5 × 11 in,
    // 215.9 × 279.4 mm.
    const QString sheetElement = QStringLiteral(
        "<stock kind=\"sheet\" label_width=\"70\" label_height=\"37\" page_width=\"210\" "
        "page_height=\"297\" columns=\"3\" rows=\"8\" top=\"0.5\" hpitch=\"70\" vpitch=\"37\"/>");
    QTest::newRow("design's sheet") << sheetElement << QStringList() << QSizeF(210, 297);
    QTest::newRow("design's sheet from position 24")
        << sheetElement << QStringList{QStringLiteral("--first"), QStringLiteral("24")}
        << QSizeF(210, 297);
    QTest::newRow("design's roll with gap")
        << QStringLiteral("<stock kind=\"roll\" label_width=\"50\" label_height=\"30\" gap=\"2\"/>")
        << QStringList() << QSizeF(50, 30); // the page is the label, the gap is fed
    QTest::newRow("roll of a size in tenths of points")
        << QString()
        << QStringList{QStringLiteral("--stock"), QStringLiteral("70x37mm"),
                       QStringLiteral("--crop")}
        << QSizeF(70, 37);
    QTest::newRow("size overrides the design's sheet")
        << sheetElement << QStringList{QStringLiteral("--stock"), QStringLiteral("100x150mm")}
        << QSizeF(100, 150);
    // The 800 x 600 point design is larger than these labels: --crop says
    // that it is to be cut.
    QTest::newRow("catalogue name without a stock in the design")
        << QString()
        << QStringList{QStringLiteral("--stock"), QStringLiteral("Thermal roll 4×6 in"),
                       QStringLiteral("--crop")}
        << QSizeF(101.6, 152.4); // without the catalogue's 3 mm gap
    QTest::newRow("Letter sheet by name")
        << QString()
        << QStringList{QStringLiteral("--stock"), QStringLiteral("letter address 2×10 4×1 in"),
                       QStringLiteral("--crop")}
        << QSizeF(215.9, 279.4);
}

void TestStock::exportUsesTheStockForPdfPages()
{
    if (!PdfPages::available())
        QSKIP("poppler's tools are missing");
    QFETCH(QString, stockElement);
    QFETCH(QStringList, options);
    QFETCH(QSizeF, pageMm);
    const QString design = m_dir.filePath(QStringLiteral("stock.xml"));
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written fresh each row into the shared directory, with an 800 × 600 canvas, the optional
    // stock and one rectangle.
    file.write(("<?xml version=\"1.0\"?>\n<canvas width=\"800\" height=\"600\">" + stockElement +
                "<rect rotate=\"0\" x=\"1\" y=\"2\" z=\"0\" width=\"10\" height=\"6\"/></canvas>\n")
                   .toUtf8());
    file.close();
    const QString pdf = m_dir.filePath(QStringLiteral("export.pdf"));
    // Removed first, so a PDF left by an earlier row cannot pass the checks.
    QFile::remove(pdf);
    const CommandResult result =
        runCommand(QStringList{QStringLiteral("--export"), design, pdf} + options);
    QVERIFY2(result.code == CommandLine::Success, qPrintable(result.err));
    QCOMPARE(PdfPages::pageCount(pdf), 1);
    // Exact to 0.05 mm, not whole points; the box as poppler reads it.
    const QRectF box = PdfPages::mediaBox(pdf, 1);
    QVERIFY2(qAbs(box.width() / pointsPerMm - pageMm.width()) <= 0.05 &&
                 qAbs(box.height() / pointsPerMm - pageMm.height()) <= 0.05,
             qPrintable(QStringLiteral("%1 x %2 mm")
                            .arg(box.width() / pointsPerMm)
                            .arg(box.height() / pointsPerMm)));
}

void TestStock::printingUsesTheStockPage()
{
    if (!PdfPages::available())
        QSKIP("poppler's tools are missing");
    // A roll wider than it is tall, so a turned page would show up as 50 × 100.
    const LabelStock stock = catalogueStock(QStringLiteral("热敏卷标 100×50 mm"));
    DrawScene scene;
    SceneStock::setStock(&scene, stock);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(pdf);
    // Whatever paper the printer had, the roll's page is printed, the
    // wide label not turned.
    printer.setPageSize(QPageSize(QPageSize::A4));
    LabelPrinter::prepareForLabel(printer, scene.sceneRect().size());
    QVERIFY(LabelPrinter::printLabel(&scene, printer));
    // The roll's page is the label, without the 3 mm gap, to 0.05 mm.
    const QRectF box = PdfPages::mediaBox(pdf, 1);
    QVERIFY2(qAbs(box.width() / pointsPerMm - 100) <= 0.05 &&
                 qAbs(box.height() / pointsPerMm - 50) <= 0.05,
             qPrintable(QStringLiteral("%1 x %2 pt").arg(box.width()).arg(box.height())));
}

void TestStock::listStocksPrintsTheCatalogue()
{
    // Each stock gives one line: name, kind and size separated by tabs; a sheet's size shows
    // columns × rows, then the label size.
    const CommandResult result = runCommand({"--lang", "zh", "--list-stocks"});
    QCOMPARE(result.code, int(CommandLine::Success));
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(size_t(lines.size()), StockCatalogue::allStocks().size());
    QVERIFY(lines.contains(QStringLiteral("热敏卷标 60×40 mm\troll\t60 × 40 mm")));
    QVERIFY(lines.contains(QStringLiteral("A4 地址标签 3×8 70×37 mm\tsheet\t3 × 8 · 70 × 37 mm")));
    QVERIFY(CommandLine::helpText().contains(QLatin1String("--list-stocks")));
}

void TestStock::stockNamesAreInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("a4Address");
    QTest::addColumn<QString>("letterRoll");
    QTest::newRow("Chinese") << Language::Chinese << "A4 地址标签 3×8 70×37 mm"
                             << "热敏卷标 4×6 in";
    QTest::newRow("English") << Language::English << "A4 address 3×8 70×37 mm"
                             << "Thermal roll 4×6 in";
}

// The catalogue's names are composed from translated words around the
// numbers: one language per list, and every name still tells the stocks apart.
void TestStock::stockNamesAreInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, a4Address);
    QFETCH(QString, letterRoll);
    Language::Translations translations;
    // Applied in this process too, so the names from builtIn are in the run's language, as the Han
    // check below requires.
    QVERIFY(translations.apply(language));
    const QRegularExpression han(QStringLiteral("\\p{Han}"));

    const CommandResult result = runCommand({"--lang", language, "--list-stocks"});
    QCOMPARE(result.code, int(CommandLine::Success));
    QStringList names;
    for (const QString &line : result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char('\t'), 0, 0);
    QVERIFY(names.contains(a4Address));
    QVERIFY(names.contains(letterRoll));
    // No two names in the listing are the same.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const LabelStock &stock : StockCatalogue::builtIn()) {
        // Chinese names have Chinese words; English ones none.
        QVERIFY2(stock.name.contains(han) == (language == Language::Chinese),
                 qPrintable(stock.name));
        // Scripts may name a stock in the source texts or in English,
        // whatever the language of the run.
        for (const auto words : {StockNames::Words::Source, StockNames::Words::English}) {
            const QString other = StockNames::compose(stock, stock.use, words);
            const std::optional<LabelStock> found =
                StockCatalogue::find(StockCatalogue::builtIn(), other);
            QVERIFY2(found && *found == stock, qPrintable(other));
        }
    }
}

void TestStock::stockUsageErrors_data()
{
    QTest::addColumn<QStringList>("options");
    // Positions count from 1, so 0 is refused, and a roll has one place per page, so 2 is refused
    // there.
    QTest::newRow("unknown stock")
        << QStringList{QStringLiteral("--stock"), QStringLiteral("no such stock")};
    QTest::newRow("stock without value") << QStringList{QStringLiteral("--stock")};
    QTest::newRow("position 0") << QStringList{QStringLiteral("--first"), QStringLiteral("0")};
    QTest::newRow("position not a number")
        << QStringList{QStringLiteral("--first"), QStringLiteral("two")};
    QTest::newRow("position beyond a roll")
        << QStringList{QStringLiteral("--stock"), QStringLiteral("60x40mm"),
                       QStringLiteral("--first"), QStringLiteral("2")};
}

void TestStock::stockUsageErrors()
{
    QFETCH(QStringList, options);
    const QString design = m_dir.filePath(QStringLiteral("plain.xml"));
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\"?>\n<canvas width=\"80\" height=\"60\"/>\n");
    file.close();
    const QString pdf = m_dir.filePath(QStringLiteral("never.pdf"));
    const CommandResult result =
        runCommand(QStringList{QStringLiteral("--export"), design, pdf} + options);
    // Every row is a usage error with a message, and no PDF is written.
    QCOMPARE(result.code, int(CommandLine::UsageError));
    QVERIFY(!result.err.isEmpty());
    QVERIFY(!QFile::exists(pdf));
}

MARQUETTA_TEST_MAIN(TestStock)
#include "tst_stock.moc"
