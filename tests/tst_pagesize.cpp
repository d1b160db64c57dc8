#include "support/testmain.h"

#include "support/commandrun.h"
#include "support/pdfpages.h"

#include "app/labelprinter.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "output/pagelayout.h"
#include "output/pdfpagebox.h"
#include "output/stocklayout.h"
#include "stock/labelstock.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QPrinter>
#include <QTemporaryDir>

// Pages exactly as large as the label or stock, to 0.05 mm, in every PDF:
// the toolkit's writer keeps pages in whole points and is corrected.
namespace
{

const double pointsPerMm = LabelStock::pointsPerMillimetre;
const int rasterDpi = 600;

// The four numbers of the first "/MediaBox [...]" in `pdf`.
QList<double> boxNumbers(const QByteArray &pdf)
{
    const int start = pdf.indexOf("/MediaBox [");
    const int end = pdf.indexOf(']', start);
    QList<double> numbers;
    if (start < 0 || end < 0)
        return numbers;
    const QByteArray inside = pdf.mid(start + 11, end - start - 11).simplified();
    for (const QByteArray &part : inside.split(' '))
        numbers << part.toDouble();
    return numbers;
}

// A filled 4 mm square at the label's top-left and one at its bottom-right
// corner: where they land shows the label's place and size on the page.
void addCornerSquares(QGraphicsScene &scene)
{
    const qreal side = 4 * pointsPerMm;
    const QRectF label = scene.sceneRect();
    for (const QPointF &corner : {label.topLeft(), label.bottomRight() - QPointF(side, side)}) {
        auto *square = new QGraphicsRectItem(0, 0, side, side);
        square->setPos(corner);
        square->setBrush(Qt::black);
        square->setPen(Qt::NoPen);
        scene.addItem(square);
    }
}

// The dark pixels' bounding box in millimetres.
QRectF darkBoxInMm(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    const double mmPerPixel = 25.4 / rasterDpi;
    return QRectF(box.x() * mmPerPixel, box.y() * mmPerPixel, box.width() * mmPerPixel,
                  box.height() * mmPerPixel);
}

} // namespace

class TestPageSize : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void boxIsRewrittenInItsOwnLength_data();
    void boxIsRewrittenInItsOwnLength();
    void labelFillsItsPageExactly_data();
    void labelFillsItsPageExactly();
    void rollPageIsTheLabel();
};

void TestPageSize::boxIsRewrittenInItsOwnLength_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QSizeF>("exact");
    QTest::newRow("70 x 37 mm, height rounded up")
        << QByteArray("/MediaBox [0 0 198.000000 105.000000]") << QSizeF(198.4252, 104.8819);
    QTest::newRow("37.2 mm high, height rounded down")
        << QByteArray("/MediaBox [0 0 198.000000 105.000000]") << QSizeF(198.4252, 105.4488);
    QTest::newRow("whole points stay")
        << QByteArray("/MediaBox [0 0 595.000000 842.000000]") << QSizeF(595, 842);
    QTest::newRow("two-metre banner")
        << QByteArray("/MediaBox [0 0 5669.000000 283.000000]") << QSizeF(5669.2913, 283.4646);
    QTest::newRow("a width gaining a digit")
        << QByteArray("/MediaBox [0 0 100.000000 9.000000]") << QSizeF(99.6, 9.4);
}

void TestPageSize::boxIsRewrittenInItsOwnLength()
{
    QFETCH(QByteArray, written);
    QFETCH(QSizeF, exact);
    // Two pages: every page's box is rewritten, and nothing else.
    QByteArray pdf = "1 0 obj\n<<\n" + written + "\n>>\nendobj\n2 0 obj\n<<\n" + written + "\n>>\n";
    const QByteArray before = pdf;
    QCOMPARE(PdfPageBox::correct(pdf.data(), pdf.size(), exact), 2);
    QCOMPARE(pdf.size(), before.size());
    QCOMPARE(pdf.count("/MediaBox ["), 2);
    const double top = boxNumbers(before).at(3);
    const QList<double> box = boxNumbers(pdf);
    QCOMPARE(box.size(), 4);
    QCOMPARE(box.at(0), 0.0);
    // The writer's painting starts at its own top edge: the box keeps it.
    QCOMPARE(box.at(3), top);
    QVERIFY(qAbs(box.at(2) - exact.width()) < 1e-4);
    QVERIFY(qAbs(box.at(3) - box.at(1) - exact.height()) < 1e-4);
}

void TestPageSize::labelFillsItsPageExactly_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("stockText"); // a roll of this size, or none
    QTest::addColumn<QSizeF>("pageMm");
    QTest::newRow("export, 70 x 37 mm roll") << "export"
                                             << "70x37mm" << QSizeF(70, 37);
    QTest::newRow("export, 101.6 x 152.4 mm roll") << "export"
                                                   << "4x6in" << QSizeF(101.6, 152.4);
    QTest::newRow("export without stock") << "export" << QString() << QSizeF(70.1, 36.9);
    QTest::newRow("printed to a PDF file, roll") << "print"
                                                 << "70x37mm" << QSizeF(70, 37);
    QTest::newRow("printed to a PDF file, A4 turned for a wide label without stock")
        << "print" << QString() << QSizeF(297, 210);
}

void TestPageSize::labelFillsItsPageExactly()
{
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    QFETCH(QString, how);
    QFETCH(QString, stockText);
    QFETCH(QSizeF, pageMm);
    DrawScene scene;
    if (!stockText.isEmpty())
        SceneStock::setStock(&scene, LabelStock::fromSizeText(stockText));
    else
        scene.setSceneRect(QRectF(QPointF(0, 0), pageMm * pointsPerMm));
    addCornerSquares(scene);
    const QString pdf = m_dir.filePath(QStringLiteral("page.pdf"));
    QFile::remove(pdf);
    QString error;
    if (how == QLatin1String("export")) {
        QVERIFY2(LabelPrinter::exportPdf(&scene, pdf, &error), qPrintable(error));
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        LabelPrinter::prepareForLabel(printer, scene.sceneRect().size());
        QVERIFY(LabelPrinter::printLabel(&scene, printer));
    }
    const QRectF box = PdfPages::mediaBox(pdf, 1);
    const QSizeF measured = box.size() / pointsPerMm;
    QVERIFY2(qAbs(measured.width() - pageMm.width()) <= 0.05 &&
                 qAbs(measured.height() - pageMm.height()) <= 0.05,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(measured.width()).arg(measured.height())));
    // The squares sit in the page's corners: the label is neither moved
    // nor cut by the correction.
    const QRectF marks = darkBoxInMm(PdfPages::rasterise(pdf, rasterDpi));
    const double pixel = 25.4 / rasterDpi;
    QVERIFY2(qAbs(marks.left()) <= 2 * pixel && qAbs(marks.top()) <= 2 * pixel,
             qPrintable(QStringLiteral("marks from %1, %2 mm").arg(marks.left()).arg(marks.top())));
    QVERIFY2(
        qAbs(marks.right() - pageMm.width()) <= 0.1 &&
            qAbs(marks.bottom() - pageMm.height()) <= 0.1,
        qPrintable(QStringLiteral("marks to %1, %2 mm").arg(marks.right()).arg(marks.bottom())));
}

void TestPageSize::rollPageIsTheLabel()
{
    // A 60 x 40 mm label with a 3 mm gap: 60 x 40 mm pages, one per label;
    // the gap stays a property of the media.
    const LabelStock roll = LabelStock::roll(QStringLiteral("gap"), 60, 40, 3);
    QCOMPARE(roll.pageSize(), QSizeF(60, 40));
    QCOMPARE(roll.rollPitch(), 43.0);
    const StockLayout layout(roll);
    const QSizeF page = PdfPageBox::exactPoints(layout.filePageSize(QSizeF()));
    QVERIFY(qAbs(page.width() - 60 * pointsPerMm) < 1e-9);
    QVERIFY(qAbs(page.height() - 40 * pointsPerMm) < 1e-9);
    // Designs keep recording the length fed per label, as they always did.
    bool gapKept = false;
    for (const auto &attribute : roll.attributes()) {
        if (attribute.first == QLatin1String("page_height"))
            QCOMPARE(attribute.second, QStringLiteral("43"));
        gapKept = gapKept || (attribute.first == QLatin1String("gap") && attribute.second == "3");
    }
    QVERIFY(gapKept);
}

MARQUETTA_TEST_MAIN(TestPageSize)
#include "tst_pagesize.moc"
