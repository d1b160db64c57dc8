/*
 * Drives the main window's data-merge controls end to end. Each test writes a design and a
 * semicolon-separated CSV into the shared temporary directory, or reads the design straight into
 * an E2eWindow, and then works the MergeController's navigator, menu, settings, data dialog and
 * print run. Results are checked through what items show in effectiveValue, what a rendered
 * picture decodes to, and what the undo stack and the window's message list hold. The helpers
 * write fixture files, find the first item of a type in a scene, and render the 400 x 300 canvas
 * to a white picture.
 */
#include "support/testmain.h"

#include "support/barcodedecoder.h"
#include "support/e2ewindow.h"

#include "app/mergecontroller.h"
#include "dialogs/datadialog.h"
#include "dialogs/recordrundialog.h"
#include "document/labeldocument.h"
#include "items/barcodeitem.h"
#include "items/graphicstextitem.h"
#include "items/labelmerge.h"
#include "view/drawview.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>

#include "support/pdfpages.h"

namespace
{

// A Code 128 of the record's SKU at 300 %, near three pixels a module in a
// picture of one pixel a point.
const QByteArray design =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE Marquetta2022>\n"
    "<canvas width=\"400\" height=\"300\">\n"
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"${sku}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" scale=\"1.5\" rotate=\"0\" x=\"200\" y=\"120\" "
    "z=\"1\" "
    "width=\"300\" height=\"120\"/>\n"
    "    <text rx=\"0.1\" ry=\"0.333333\" value=\"${名称}\" brush=\"ff000000\" "
    "font=\"Sans,14,0,0,0,0\" rotate=\"0\" x=\"200\" y=\"240\" z=\"0\" width=\"300\" "
    "height=\"40\"/>\n"
    "    <merge>\n"
    "        <csv path=\"rows.csv\" delimiter=\"auto\" header=\"1\" encoding=\"auto\"/>\n"
    "    </merge>\n"
    "</canvas>\n";

// Three records under a header row. The semicolon is left for the design's delimiter="auto" to
// detect, and the second column name matches the text item's ${名称} field.
const QByteArray rows = "sku;名称\nAB-100;螺栓\nCD-200;垫圈\nEF-300;螺母\n";

// Truncates or creates the file and aborts the whole run through qFatal if it cannot be opened or
// the write is short, so no test goes on with a missing fixture. It returns the path so calls can
// sit inside initialisers.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Returns the first item of type T in the scene's item list, or nullptr if none matches. The
// designs here hold only one item of each type, so the list order does not decide which one is
// found.
template <class T> T *itemOf(QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        if (auto *found = dynamic_cast<T *>(item))
            return found;
    }
    return nullptr;
}

// Maps the scene rectangle 0,0 to 400,300, which is the design's canvas, onto a picture of the
// same size, so one scene unit becomes one pixel. The white fill gives the decoder a light
// background wherever items paint nothing.
QImage labelPicture(QGraphicsScene *scene)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, image.rect(), QRectF(0, 0, 400, 300));
    return image;
}

} // namespace

class TestMergeNavigator : public QObject
{
    Q_OBJECT

private slots:
    void navigatorShowsRecordsOfOpenedDesign();
    void withoutSourceContentsShowAsTyped();
    void dataDialogPreviewFollowsOptions();
    void dataDialogKeepsCounters();
    void printRecordsWithWindowInactive_data();
    void printRecordsWithWindowInactive();

private:
    // Shared by every test function. dataDialogPreviewFollowsOptions leaves rows.csv unreadable,
    // so each later test that needs it writes it again first.
    QTemporaryDir m_dir;
};

void TestMergeNavigator::navigatorShowsRecordsOfOpenedDesign()
{
    writeFile(m_dir.filePath(QStringLiteral("rows.csv")), rows);
    // The design names rows.csv with no directory, so the CSV is written next to label.xml before
    // the design is opened.
    const QString path = writeFile(m_dir.filePath(QStringLiteral("label.xml")), design);
    E2eWindow e2e;
    QVERIFY(e2e.window->openFile(path));
    auto *controller = e2e.window->findChild<MergeController *>();
    QVERIFY(controller);
    // Called explicitly, so the navigator reflects the opened design before its widgets are read.
    controller->refresh();
    QToolBar *navigator = controller->navigator();
    auto *count = navigator->findChild<QLabel *>(QStringLiteral("recordCount"));
    auto *number = navigator->findChild<QSpinBox *>(QStringLiteral("recordNumber"));
    // The header row is not counted, which leaves "/ 3". The spin box is one-based, while
    // currentRecord is zero-based, as the checks below show.
    QCOMPARE(count->text().trimmed(), QStringLiteral("/ 3"));
    QCOMPARE(number->value(), 1);

    auto *oned = itemOf<BarcodeItem>(e2e.scene());
    auto *text = itemOf<GraphicsTextItem>(e2e.scene());
    QCOMPARE(text->effectiveValue(), QStringLiteral("螺栓"));

    // Next, through the tool bar's action.
    for (QAction *a : navigator->actions()) {
        // The action is found by object name rather than by position, so tool bar layout changes
        // do not affect the test.
        if (a->objectName() == QLatin1String("nextRecord"))
            a->trigger();
    }
    QCOMPARE(number->value(), 2);
    QCOMPARE(text->effectiveValue(), QStringLiteral("垫圈"));
    // Decoding the painted picture shows that drawing uses the merged value too, not only
    // effectiveValue.
    QCOMPARE(BarcodeDecoder::decode(labelPicture(e2e.scene()), false).text,
             QStringLiteral("CD-200"));
    // The item and what saving writes stay as typed.
    QCOMPARE(oned->getValue(), QStringLiteral("${sku}"));

    // Typing a number, then the ends of the range.
    number->setValue(3);
    // Setting the spin box to 3 binds the third record, index 2.
    QCOMPARE(oned->effectiveValue(), QStringLiteral("EF-300"));
    // Both ends of the range hold: nextRecord on the last record keeps number 3, and
    // previousRecord on the first keeps index 0.
    controller->nextRecord();
    QCOMPARE(number->value(), 3);
    controller->firstRecord();
    QCOMPARE(oned->effectiveValue(), QStringLiteral("AB-100"));
    controller->previousRecord();
    QCOMPARE(controller->currentRecord(), 0);
    controller->lastRecord();
    QCOMPARE(controller->currentRecord(), 2);

    // The data menu sits before the window menu.
    const QList<QAction *> menus = e2e.window->menuBar()->actions();
    // indexOf gives -1 if the menu is missing and 0 if nothing comes before it, so data > 0
    // excludes both.
    const int data = menus.indexOf(controller->menu()->menuAction());
    QVERIFY(data > 0);
    QVERIFY(menus.at(data + 1)->text().contains(QStringLiteral("窗口")));
}

void TestMergeNavigator::withoutSourceContentsShowAsTyped()
{
    E2eWindow e2e;
    // Reads the design from memory, then replaces its merge settings with default ones, so the
    // label has no data source at all.
    QVERIFY(DesignFixture::read(design, *e2e.scene()));
    auto *controller = e2e.window->findChild<MergeController *>();
    LabelMerge::setSettings(e2e.scene(), MergeSettings());
    controller->refresh();
    // With no source there are zero records, the navigator is disabled, and the fields stay
    // literal.
    QCOMPARE(controller->recordCount(), 0);
    QVERIFY(!controller->navigator()->isEnabled());
    QCOMPARE(itemOf<GraphicsTextItem>(e2e.scene())->effectiveValue(), QStringLiteral("${名称}"));

    // Choosing a source in the dialog binds its first record and is one
    // step of the label's history, which marks the label modified; undoing
    // it takes the source away again.
    e2e.view()->document()->undoStack()->clear();
    // Starting from an empty stack and a clean flag means the single command and the modified
    // state checked below come from applySettings alone.
    e2e.view()->document()->setModified(false);
    MergeSettings settings;
    settings.kind = MergeSettings::Kind::Csv;
    settings.csvPath = writeFile(m_dir.filePath(QStringLiteral("rows.csv")), rows);
    controller->applySettings(settings);
    QVERIFY(e2e.view()->document()->isModified());
    QCOMPARE(e2e.view()->document()->undoStack()->count(), 1);
    QCOMPARE(controller->recordCount(), 3);
    QCOMPARE(itemOf<GraphicsTextItem>(e2e.scene())->effectiveValue(), QStringLiteral("螺栓"));
    e2e.view()->document()->undoStack()->undo();
    // In this test, refresh after undo or redo is what reloads records from the restored settings.
    controller->refresh();
    // Undoing back to the clean index clears the modified flag again.
    QVERIFY(!e2e.view()->document()->isModified());
    QCOMPARE(controller->recordCount(), 0);
    QCOMPARE(itemOf<GraphicsTextItem>(e2e.scene())->effectiveValue(), QStringLiteral("${名称}"));
    e2e.view()->document()->undoStack()->redo();
    controller->refresh();
    QCOMPARE(controller->recordCount(), 3);

    // A source that cannot be read is reported once; contents show as typed.
    settings.csvPath = m_dir.filePath(QStringLiteral("gone.csv"));
    controller->applySettings(settings);
    // E2eWindow collects reported messages. Exactly one is expected, and it must name the file.
    QCOMPARE(e2e.messages.size(), 1);
    QVERIFY(e2e.messages.first().contains(QStringLiteral("gone.csv")));
    QCOMPARE(itemOf<GraphicsTextItem>(e2e.scene())->effectiveValue(), QStringLiteral("${名称}"));
    // A second refresh with the same unreadable source must not report again.
    controller->refresh();
    QCOMPARE(e2e.messages.size(), 1);
}

void TestMergeNavigator::dataDialogPreviewFollowsOptions()
{
    MergeSettings settings;
    settings.kind = MergeSettings::Kind::Csv;
    settings.csvPath = writeFile(m_dir.filePath(QStringLiteral("rows.csv")), rows);
    DataDialog dialog(settings);
    // previewText takes a row and then a column, both zero-based, and row 0 is the header.
    QCOMPARE(dialog.previewRowCount(), 4); // header and three records
    QCOMPARE(dialog.previewText(0, 1), QStringLiteral("名称"));
    QCOMPARE(dialog.previewText(2, 0), QStringLiteral("CD-200"));

    // Comma instead of the detected semicolon: one column.
    auto *delimiter = dialog.findChild<QComboBox *>(QStringLiteral("delimiter"));
    // The combo box holds each delimiter's character code as item data. Picking the comma splits
    // the semicolon lines nowhere, so each line stays whole in column 0.
    delimiter->setCurrentIndex(delimiter->findData(int(',')));
    QCOMPARE(dialog.previewText(2, 0), QStringLiteral("CD-200;垫圈"));
    // settings() follows the combo box choice, not the settings the dialog was built from.
    QCOMPARE(dialog.settings().csv.delimiter, ',');

    // A file that cannot be read says why instead of showing rows.
    writeFile(settings.csvPath, "a,b\n\"open\n");
    dialog.refreshPreview();
    QCOMPARE(dialog.previewRowCount(), 0);
    QVERIFY2(dialog.previewMessage().contains(QStringLiteral("rows.csv:2:1")),
             qPrintable(dialog.previewMessage()));
}

void TestMergeNavigator::dataDialogKeepsCounters()
{
    MergeSettings settings;
    settings.kind = MergeSettings::Kind::Sql;
    settings.sql.driver = QStringLiteral("QPSQL");
    settings.sql.database = QStringLiteral("labels");
    settings.sql.host = QStringLiteral("db");
    settings.sql.port = 5433;
    settings.sql.user = QStringLiteral("u");
    settings.sql.passwordVariable = QStringLiteral("PW");
    settings.sql.table = QStringLiteral("parts");
    // Every counter field is set to a value of its own, so dropping or resetting any one of them
    // breaks the equality below.
    settings.counters << MergeCounter{QStringLiteral("lot"),          100, 5, 6, "L", "-A",
                                      MergeCounter::Advance::PerLabel};
    // Any modal dialog the constructor execs is rejected at once instead of blocking. The hooks
    // are reset straight after so that later tests see normal dialogs.
    ModalDialogs::setExecHook([](QDialog *) { return int(QDialog::Rejected); });
    DataDialog dialog(settings);
    ModalDialogs::resetHooks();
    // SQL settings with a counter pass through the dialog and must come back equal.
    QVERIFY(dialog.settings() == settings);
}

// Without a window manager the main window need not be the active window
// when a run starts or after its dialogs close; the run still prints the
// label it was started on.
void TestMergeNavigator::printRecordsWithWindowInactive_data()
{
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("inactive after the dialogs") << false;
    QTest::newRow("inactive from the start") << true;
}

void TestMergeNavigator::printRecordsWithWindowInactive()
{
    QFETCH(bool, fromTheStart);
    writeFile(m_dir.filePath(QStringLiteral("rows.csv")), rows);
    const QString path = writeFile(m_dir.filePath(QStringLiteral("label.xml")), design);
    E2eWindow e2e;
    QVERIFY(e2e.window->openFile(path));
    auto *controller = e2e.window->findChild<MergeController *>();
    controller->refresh();
    QCOMPARE(controller->recordCount(), 3);
    // What the application gets when another program's window takes over.
    const auto deactivate = [] {
        QEvent off(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &off);
    };
    // In the "from the start" row the application is already inactive when printRecords begins. In
    // both rows it is made inactive again whenever a dialog is accepted.
    if (fromTheStart)
        deactivate();

    const QString pdf = m_dir.filePath(QStringLiteral("records.pdf"));
    // Removing any earlier PDF lets the existence check below prove that this run wrote it.
    QFile::remove(pdf);
    int dialogs = 0;
    // Replaces exec for each modal dialog. The print dialog is pointed at a PDF file, the record
    // run dialog is accepted as it is, and any other dialog is rejected without deactivating the
    // application.
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        ++dialogs;
        if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
        } else if (!qobject_cast<RecordRunDialog *>(dialog)) {
            return int(QDialog::Rejected);
        }
        deactivate();
        return int(QDialog::Accepted);
    });
    controller->printRecords();
    // Only the record run dialog and the print dialog are expected; a third dialog would raise the
    // count.
    QCOMPARE(dialogs, 2);
    QVERIFY2(e2e.messages.isEmpty(), qPrintable(e2e.messages.join('\n')));
    QVERIFY(QFileInfo::exists(pdf));
    // The page count is checked only when PdfPages is available, and one page per record is
    // expected.
    if (PdfPages::available())
        QCOMPARE(PdfPages::pageCount(pdf), 3);
}

MARQUETTA_TEST_MAIN(TestMergeNavigator)
#include "tst_mergenavigator.moc"
