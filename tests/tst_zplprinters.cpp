/*
 * Tests the dialog that chooses which print queues receive raw ZPL and at what density, and the
 * Zpl functions that keep those choices in QSettings. A queue sends ZPL either because its
 * make-and-model says so, which cannot be unticked, or because the user marked it. A mark for a
 * queue the print system no longer lists still gets a row, so it can be removed. apply() writes
 * marks and densities; a rejected dialog opened from zplPrintersAct writes nothing.
 */
#include "support/testmain.h"

#include "app/mainwindow.h"
#include "dialogs/zplprintersdialog.h"
#include "output/zplqueue.h"
#include "ui/modaldialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>

namespace
{

Cups::Queue queue(const QString &name, const QString &makeModel)
{
    // The description is made from the name.
    Cups::Queue q;
    q.name = name;
    q.description = name + QStringLiteral(" on the shelf");
    q.makeModel = makeModel;
    return q;
}

// The make-and-model strings are chosen so that only "thermal" takes ZPL through its driver; "epl"
// needs the user's mark.
const QVector<Cups::Queue> queues = {
    queue(QStringLiteral("office"), QStringLiteral("Generic PostScript Printer")),
    queue(QStringLiteral("thermal"), QStringLiteral("Zebra ZPL Label Printer")),
    queue(QStringLiteral("epl"), QStringLiteral("Zebra EPL2 Label Printer")),
};

} // namespace

class TestZplPrinters : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsQueuesWithTheirChoice();
    void applyKeepsMarksAndResolutions();
    void cancelChangesNothing();
    void queueResolution_data();
    void queueResolution();
    void unreadableQueuesAreSaid();
    void menuOpensTheDialog();
};

void TestZplPrinters::init()
{
    // No print system answers here; the window's dialog opens all the same.
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    // Clearing QSettings removes marks and densities left by an earlier test, so each test starts
    // with no marks and the 203 default.
    QSettings().clear();
}

void TestZplPrinters::cleanup()
{
    // Removes exec hooks set by a test, so dialogs in later tests run normally.
    ModalDialogs::resetHooks();
    QSettings().clear();
}

void TestZplPrinters::listsQueuesWithTheirChoice()
{
    // Marked earlier: one queue still there, one the print system lost.
    Zpl::markQueue(QStringLiteral("epl"), true);
    Zpl::markQueue(QStringLiteral("gone"), true);
    Zpl::setQueueDotsPerInch(QStringLiteral("epl"), 600);
    const ZplPrintersDialog dialog(queues, QString());
    // Four rows: the three listed queues plus the marked "gone". There is no error label, because
    // the queue list came with an empty error text.
    QCOMPARE(dialog.table()->rowCount(), 4);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("queueError")), nullptr);

    const int office = dialog.rowOf(QStringLiteral("office"));
    const int thermal = dialog.rowOf(QStringLiteral("thermal"));
    const int epl = dialog.rowOf(QStringLiteral("epl"));
    const int gone = dialog.rowOf(QStringLiteral("gone"));
    QVERIFY(office >= 0 && thermal >= 0 && epl >= 0 && gone >= 0);
    QVERIFY(!dialog.sendsZpl(office));
    QVERIFY(dialog.sendsZpl(thermal));
    QVERIFY(dialog.sendsZpl(epl));
    QVERIFY(dialog.sendsZpl(gone));
    // The driver's choice cannot be unticked; the resolution only matters
    // where ZPL is sent.
    const QTableWidgetItem *driven = dialog.table()->item(thermal, ZplPrintersDialog::ZplColumn);
    // The cell that the driver decides has no check box.
    QVERIFY(!driven->flags().testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!dialog.table()->cellWidget(office, ZplPrintersDialog::ResolutionColumn)->isEnabled());
    QVERIFY(dialog.table()->cellWidget(epl, ZplPrintersDialog::ResolutionColumn)->isEnabled());
    QCOMPARE(dialog.dotsPerInch(epl), 600);
    // office has no stored density, so it shows the 203 default.
    QCOMPARE(dialog.dotsPerInch(office), 203);
}

void TestZplPrinters::applyKeepsMarksAndResolutions()
{
    Zpl::markQueue(QStringLiteral("gone"), true);
    ZplPrintersDialog dialog(queues, QString());
    const int office = dialog.rowOf(QStringLiteral("office"));
    const int thermal = dialog.rowOf(QStringLiteral("thermal"));
    // Ticked by the user, as a click on the check does.
    dialog.table()->item(office, ZplPrintersDialog::ZplColumn)->setCheckState(Qt::Checked);
    QVERIFY(dialog.table()->cellWidget(office, ZplPrintersDialog::ResolutionColumn)->isEnabled());
    dialog.setDotsPerInch(office, 300);
    dialog.setDotsPerInch(thermal, 600);
    dialog.setSendsZpl(thermal, false); // the driver's choice stands
    dialog.setSendsZpl(dialog.rowOf(QStringLiteral("gone")), false);
    dialog.apply();

    // Only office stays marked. thermal sends ZPL through its driver, not a mark, and gone's mark
    // was cleared. Densities are still saved for thermal, and epl keeps the default.
    QCOMPARE(Zpl::markedQueues(), QStringList{QStringLiteral("office")});
    QCOMPARE(Zpl::queueDotsPerInch(QStringLiteral("office")), 300);
    QCOMPARE(Zpl::queueDotsPerInch(QStringLiteral("thermal")), 600);
    QCOMPARE(Zpl::queueDotsPerInch(QStringLiteral("epl")), 203);
    QVERIFY(Zpl::queueTakesZpl(QStringLiteral("office"), queues.at(0).makeModel));
    QVERIFY(Zpl::queueTakesZpl(QStringLiteral("thermal"), queues.at(1).makeModel));
    // epl was not marked in this test, so its make-and-model alone decides, and it takes no ZPL.
    QVERIFY(!Zpl::queueTakesZpl(QStringLiteral("epl"), queues.at(2).makeModel));
}

void TestZplPrinters::cancelChangesNothing()
{
    Zpl::markQueue(QStringLiteral("thermal"), true);
    int opened = 0;
    // The hook runs in place of exec. It edits the ZPL dialog and rejects it; any other dialog is
    // rejected without being counted.
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        auto *zpl = qobject_cast<ZplPrintersDialog *>(dialog);
        if (!zpl)
            return int(QDialog::Rejected);
        ++opened;
        const int row = zpl->rowOf(QStringLiteral("thermal"));
        zpl->setSendsZpl(row, false);
        zpl->setDotsPerInch(row, 600);
        return int(QDialog::Rejected);
    });
    MainWindow window;
    window.findChild<QAction *>(QStringLiteral("zplPrintersAct"))->trigger();
    QCOMPARE(opened, 1);
    QCOMPARE(Zpl::markedQueues(), QStringList{QStringLiteral("thermal")});
    // After the rejection the mark is still there and the density is still 203, so none of the
    // edits reached QSettings.
    QCOMPARE(Zpl::queueDotsPerInch(QStringLiteral("thermal")), 203);
}

void TestZplPrinters::queueResolution_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("read");
    // Only 203, 300 and 600 are read back. Nothing stored, another number or non-numeric text all
    // read as 203. A valid number stored as text is accepted.
    QTest::newRow("nothing stored") << QVariant() << 203;
    QTest::newRow("300") << QVariant(300) << 300;
    QTest::newRow("600 as text") << QVariant(QStringLiteral("600")) << 600;
    QTest::newRow("no printer has 200") << QVariant(200) << 203;
    QTest::newRow("garbage") << QVariant(QStringLiteral("fast")) << 203;
}

void TestZplPrinters::queueResolution()
{
    QFETCH(QVariant, stored);
    QFETCH(int, read);
    QVariantMap map;
    if (stored.isValid())
        map.insert(QStringLiteral("p"), stored);
    // The densities live in one map under resolutionsSettingsKey, keyed by queue name.
    QSettings().setValue(QLatin1String(Zpl::resolutionsSettingsKey), map);
    QCOMPARE(Zpl::queueDotsPerInch(QStringLiteral("p")), read);
    // Setting one keeps the others'.
    QVERIFY(!Zpl::setQueueDotsPerInch(QStringLiteral("q"), 250));
    QVERIFY(Zpl::setQueueDotsPerInch(QStringLiteral("q"), 300));
    QCOMPARE(Zpl::queueDotsPerInch(QStringLiteral("p")), read);
    QCOMPARE(Zpl::queueDotsPerInch(QStringLiteral("q")), 300);
}

void TestZplPrinters::unreadableQueuesAreSaid()
{
    Zpl::markQueue(QStringLiteral("thermal"), true);
    // An empty queue list with an error text, as when the print system cannot be reached.
    const ZplPrintersDialog dialog({}, QStringLiteral("connection refused"));
    const auto *error = dialog.findChild<QLabel *>(QStringLiteral("queueError"));
    QVERIFY(error && error->text().contains(QLatin1String("connection refused")));
    // What is marked can still be taken back.
    QCOMPARE(dialog.table()->rowCount(), 1);
    // Row 0 is the marked thermal, shown as sending ZPL.
    QVERIFY(dialog.sendsZpl(0));
}

void TestZplPrinters::menuOpensTheDialog()
{
    Zpl::markQueue(QStringLiteral("thermal"), true);
    int opened = 0;
    ModalDialogs::setExecHook([&](QDialog *dialog) {
        auto *zpl = qobject_cast<ZplPrintersDialog *>(dialog);
        if (!zpl)
            return int(QDialog::Rejected);
        ++opened;
        const int row = zpl->rowOf(QStringLiteral("thermal"));
        zpl->setDotsPerInch(row, 300);
        // Accepting applies the dialog's edits, so 300 reaches QSettings.
        return int(QDialog::Accepted);
    });
    MainWindow window;
    window.findChild<QAction *>(QStringLiteral("zplPrintersAct"))->trigger();
    QCOMPARE(opened, 1);
    QCOMPARE(Zpl::queueDotsPerInch(QStringLiteral("thermal")), 300);
}

MARQUETTA_TEST_MAIN(TestZplPrinters)
#include "tst_zplprinters.moc"
