/*
 * Runs end-to-end checks of preview and printing for a design that fills its barcode from CSV
 * records. Each test opens the design in a window. An exec hook stands in for the modal dialogs:
 * it sets the preview's record box or the print dialog's start place and sends the output to a
 * PDF. The PDF is rasterised with poppler's tools and each page or label place is decoded, so the
 * tests check page counts and which record landed where. They are skipped when those tools are
 * missing.
 */
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/e2ewindow.h"
#include "support/pdfpages.h"
#include "support/stockfixture.h"

#include "app/mergecontroller.h"
#include "canvas/scenestock.h"
#include "dialogs/recordrundialog.h"
#include "dialogs/sheetplacepicker.h"
#include "dialogs/sheetprinttab.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>

namespace
{

// A 100 × 90 mm label with a Code 128 of the record's SKU.
const QByteArray design =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE Marquetta2022>\n"
    "<canvas width=\"283\" height=\"255\">\n"
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"${sku}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" scale=\"0.75\" rotate=\"0\" x=\"141\" y=\"110\" "
    "z=\"1\" width=\"230\" height=\"120\"/>\n"
    "    <merge>\n"
    "        <csv path=\"rows.csv\" delimiter=\"auto\" header=\"1\" encoding=\"auto\"/>\n"
    "    </merge>\n"
    "</canvas>\n";

// Five records under a header line; their sku values are the texts the barcodes must decode to.
const QByteArray rows = "sku\nAA-100\nBB-200\nCC-300\nDD-400\nEE-500\n";

// Six of those labels on A4.
LabelStock sixLabelSheet()
{
    return a4SheetStock(QStringLiteral("six"), 2, 3, 100, 90, 105, 95, 5);
}

// A failure to open or fully write the file stops the run with qFatal; the path is returned so
// init can keep the design's.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The barcode read from a place of a PDF's page; the whole page without
// stock. Empty when there is none.
QString readPlace(const QString &pdf, int page, const std::optional<LabelStock> &stock, int place)
{
    // Millimetres become pixels as mm × dpi / 25.4, so a label 100 mm wide is about 590 pixels at
    // 150 dpi.
    const int dpi = 150;
    const QImage raster = PdfPages::rasterisePage(pdf, dpi, page);
    QImage part = raster;
    if (stock) {
        const QRectF mm = stock->labelRect(place);
        part = raster.copy(QRectF(mm.topLeft() * dpi / 25.4, mm.size() * dpi / 25.4).toRect());
    }
    return BarcodeDecoder::decode(BarcodeDecoder::withQuietMargin(part, 20)).text;
}

} // namespace

class TestRecordPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void previewStepsThroughTheRecords_data();
    void previewStepsThroughTheRecords();
    void previewWithoutDataHasNoRecordBox();
    void printRecordsStartsAtTheChosenPlace();

private:
    // One temporary folder for the object's whole life, shared by every test function and data
    // row.
    QTemporaryDir m_dir;
    QString m_design;
};

// Runs before each test function and data row; the CSV goes beside the design because the design
// names it by the relative path rows.csv.
void TestRecordPreview::init()
{
    writeFile(m_dir.filePath(QStringLiteral("rows.csv")), rows);
    m_design = writeFile(m_dir.filePath(QStringLiteral("label.xml")), design);
}

void TestRecordPreview::previewStepsThroughTheRecords_data()
{
    QTest::addColumn<bool>("onSheet");
    QTest::addColumn<int>("shown");  // the record the window shows, 0-based
    QTest::addColumn<int>("chosen"); // the preview's first record, 1-based
    QTest::addColumn<int>("pages");
    // Page and place of each record previewed, with its SKU.
    QTest::addColumn<QStringList>("labels");
    // Without stock each record gets a page and place 0 means the whole page: starting at record 3
    // of 5 gives pages for records 3, 4 and 5.
    QTest::newRow("one page a record from the third")
        << false << 0 << 3 << 3 << QStringList{"1:0:CC-300", "2:0:DD-400", "3:0:EE-500"};
    QTest::newRow("last record alone") << false << 1 << 5 << 1 << QStringList{"1:0:EE-500"};
    // On the six-place sheet all five records fit one page and place 5 stays blank; starting from
    // record 2 leaves four records, so place 4 is blank.
    QTest::newRow("a sheet of all records")
        << true << 2 << 1 << 1 << QStringList{"1:0:AA-100", "1:4:EE-500", "1:5:"};
    QTest::newRow("a sheet from the second record")
        << true << 0 << 2 << 1 << QStringList{"1:0:BB-200", "1:3:EE-500", "1:4:"};
}

void TestRecordPreview::previewStepsThroughTheRecords()
{
    QFETCH(bool, onSheet);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(int, pages);
    QFETCH(QStringList, labels);
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    E2eWindow e2e;
    QVERIFY(e2e.window->openFile(m_design));
    auto *controller = e2e.window->findChild<MergeController *>();
    // Loads the CSV so the record count is known before the window moves to the shown record.
    controller->refresh();
    QCOMPARE(controller->recordCount(), 5);
    controller->goToRecord(shown);
    std::optional<LabelStock> stock;
    if (onSheet) {
        stock = sixLabelSheet();
        SceneStock::setStock(e2e.view()->scene(), stock);
    }
    const QString pdf = m_dir.filePath(QStringLiteral("preview.pdf"));
    // The folder is shared between rows, so an old preview.pdf is removed; a row that painted
    // nothing would otherwise be judged on a previous row's pages.
    QFile::remove(pdf);
    int startedAt = 0;
    QString range;
    // Any dialog that is not a preview with the record box is rejected; the preview's box is read,
    // set to the chosen record and painted to the PDF, and then the preview is rejected as well.
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
        auto *record =
            preview ? preview->findChild<QSpinBox *>(QStringLiteral("previewRecord")) : nullptr;
        if (!record)
            return int(QDialog::Rejected);
        startedAt = record->value();
        if (record->minimum() != 1 || record->maximum() != 5)
            qWarning("the record box does not span the records");
        record->setValue(chosen);
        range = preview->findChild<QLabel *>(QStringLiteral("previewRecords"))->text();
        // What the preview's pages are painted from, onto a file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Emitting paintRequested with a PDF printer captures the pages the preview would show.
        emit preview->paintRequested(&printer);
        return int(QDialog::Rejected);
    });
    e2e.window->findChild<QAction *>(QStringLiteral("previewAct"))->trigger();
    QVERIFY2(e2e.messages.isEmpty(), qPrintable(e2e.messages.join('\n')));
    // The box opens on the record the window shows, counted from 1 where the controller counts
    // from 0.
    QCOMPARE(startedAt, shown + 1);
    // The label holds the previewed range with an en dash, such as 3–5 when record 3 is chosen.
    QVERIFY2(range.contains(QStringLiteral("%1–%2").arg(chosen).arg(5)), qPrintable(range));
    QCOMPARE(PdfPages::pageCount(pdf), pages);
    for (const QString &label : labels) {
        const QStringList parts = label.split(QLatin1Char(':'));
        QCOMPARE(readPlace(pdf, parts[0].toInt(), stock, parts[1].toInt()), parts[2]);
    }
    // The window still shows its own record.
    QCOMPARE(controller->currentRecord(), shown);
}

void TestRecordPreview::previewWithoutDataHasNoRecordBox()
{
    E2eWindow e2e;
    // Starts true so the test also fails if the hook is never reached.
    bool boxed = true;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        boxed = dialog->findChild<QSpinBox *>(QStringLiteral("previewRecord")) != nullptr;
        return int(QDialog::Rejected);
    });
    e2e.window->findChild<QAction *>(QStringLiteral("previewAct"))->trigger();
    QVERIFY(!boxed);
}

void TestRecordPreview::printRecordsStartsAtTheChosenPlace()
{
    if (!PdfPages::available())
        QSKIP("poppler's pdftoppm and pdfinfo are not installed");
    E2eWindow e2e;
    QVERIFY(e2e.window->openFile(m_design));
    auto *controller = e2e.window->findChild<MergeController *>();
    controller->refresh();
    const LabelStock stock = sixLabelSheet();
    SceneStock::setStock(e2e.view()->scene(), stock);
    const QString pdf = m_dir.filePath(QStringLiteral("records.pdf"));
    bool fillOffered = true;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        // The run dialog is accepted at once so printing goes on to the print dialog.
        if (qobject_cast<RecordRunDialog *>(dialog))
            return int(QDialog::Accepted);
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        auto *tab = print ? print->findChild<SheetPrintTab *>() : nullptr;
        if (!tab)
            return int(QDialog::Rejected);
        // The run's copies are its own: no filling here.
        fillOffered = tab->findChild<QCheckBox *>() != nullptr;
        // Focus goes to the picker before the key press; position 2 plus one step right selects
        // place 3, the fourth place counted from 0.
        tab->picker()->setFocus();
        tab->picker()->setPosition(2);
        QTest::keyClick(tab->picker(), Qt::Key_Right);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    controller->printRecords();
    QVERIFY2(e2e.messages.isEmpty(), qPrintable(e2e.messages.join('\n')));
    QVERIFY(!fillOffered);
    // Five records from the fourth place: three on the first sheet, two on
    // the next from its start.
    QCOMPARE(PdfPages::pageCount(pdf), 2);
    // Records 1 to 3 take places 3 to 5, so place 2 before them stays blank, and page 2 starts
    // again at place 0.
    QCOMPARE(readPlace(pdf, 1, stock, 2), QString());
    QCOMPARE(readPlace(pdf, 1, stock, 3), QStringLiteral("AA-100"));
    QCOMPARE(readPlace(pdf, 1, stock, 5), QStringLiteral("CC-300"));
    QCOMPARE(readPlace(pdf, 2, stock, 0), QStringLiteral("DD-400"));
    QCOMPARE(readPlace(pdf, 2, stock, 1), QStringLiteral("EE-500"));
}

MARQUETTA_TEST_MAIN(TestRecordPreview)
#include "tst_recordpreview.moc"
