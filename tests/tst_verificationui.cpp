/*
 * Checks the verification status in the widgets that show it, reading each window's
 * verificationLabel text through statusOf. Each test places items in a scene and builds a panel or
 * dialog on one. It then changes the item directly or through buttons and reads the label again,
 * calling followItemPresence in place of the periodic refresh. Modal dialogs go through
 * ModalDialogs hooks: colour and save dialogs are answered by FilmDialogTesting recorders and
 * message boxes by MessageTexts. cleanup resets every hook after each test, and the exports go
 * into one temporary directory kept for the whole test object.
 */
#include "support/testmain.h"

#include "support/editwindow.h"
#include "support/filmdialogtesting.h"

#include "dialogs/onedesgindialog.h"
#include "dialogs/tmdialog.h"
#include "dialogs/twoddialog.h"
#include "dialogs/verifyalldialog.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstwoditem.h"
#include "ui/modaldialogs.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace FilmDialogTesting;

namespace
{

QString statusOf(const QWidget *window)
{
    // The label is looked up by object name, so each panel and dialog must name its status label
    // verificationLabel.
    const auto *label = window->findChild<QLabel *>(QStringLiteral("verificationLabel"));
    // A missing label gives a placeholder instead of a null dereference, and the placeholder then
    // shows in the failure message.
    return label ? label->text() : QStringLiteral("<no status label>");
}

// Records the texts of message boxes and answers them with `answer`.
struct MessageTexts {
    QStringList texts;
    // Ok unless a test sets another answer before install.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    void install()
    {
        // The hook captures this, so the recorder must outlive every message box until cleanup
        // resets the hooks; it ignores the parent, title and buttons.
        ModalDialogs::setMessageHook([this](QWidget *, const QString &, const QString &text,
                                            QMessageBox::StandardButtons,
                                            QMessageBox::StandardButton) {
            // The texts are kept in the order the boxes appear, so texts.first() is the first
            // question or warning.
            texts << text;
            return answer;
        });
    }
};

// The same pale yellow that the verification tests find unreadable, with contrast F.
const QColor paleYellow(255, 255, 150);

} // namespace

// The verification status where users see it: edit panels, film dialogs, the
// design menu's list of every barcode, and film export.
class TestVerificationUi : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so no hook whose recorder has gone out of scope stays
    // installed.
    void cleanup() { ModalDialogs::resetHooks(); }
    void panelShowsStatusAndFollowsEdits();
    void panelWarningsFollowTheItemsPlace();
    void filmDialogsShowStatusWithThePreview();
    void verifyAllListsBarcodesAndRowClickSelects();
    void exportWarnsWhenTheFilmDoesNotReadBack();
    void exportAsksBeforeWritingContentNotCarried_data();
    void exportAsksBeforeWritingContentNotCarried();

private:
    // Lives as long as the test object, so files written by one export stay until all tests end.
    QTemporaryDir m_dir;
};

void TestVerificationUi::panelShowsStatusAndFollowsEdits()
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    auto *item = addBarcodeItem<GraphicsOnedItem>(scene, QRect(0, 0, 300, 150), 11);
    item->value = QStringLiteral("Marquetta2022");
    // Building the panel on the item computes its status at once, without any click.
    oneDesginDialog panel(item);
    QVERIFY2(statusOf(&panel).contains(QStringLiteral("可读，内容一致")),
             qPrintable(statusOf(&panel)));
    QVERIFY(statusOf(&panel).contains(QStringLiteral("对比度 A")));

    // A bar colour picked in the panel: pale yellow does not scan.
    ColourDialogRecorder colours;
    // The colour dialog that the bar-colour button opens is answered with pale yellow instead of
    // being shown.
    colours.answer = paleYellow;
    colours.install();
    button(&panel, "barcolor_pushButton")->click();
    QVERIFY2(statusOf(&panel).contains(QStringLiteral("无法识读")), qPrintable(statusOf(&panel)));
    QVERIFY(statusOf(&panel).contains(QStringLiteral("对比度 F")));

    // Content typed elsewhere (the content box) shows at the periodic refresh.
    item->Tbrush.setColor(Qt::black);
    // With the bars back to black, only the content differs, so the new status comes from the
    // content alone.
    item->value = QStringLiteral("条码");
    // Called by hand to stand in for the periodic refresh, since no panel control was used.
    panel.followItemPresence();
    QVERIFY2(statusOf(&panel).contains(QStringLiteral("内容无法承载")),
             qPrintable(statusOf(&panel)));
}

// A quiet zone cut by the label's edge is a matter of where the item stands:
// the panel's warning comes and goes with moves, its settings unchanged.
void TestVerificationUi::panelWarningsFollowTheItemsPlace()
{
    // The scene rectangle stands for the label, so x = 0 is the edge the quiet zone can cross.
    QGraphicsScene scene(0, 0, 1000, 600);
    QGraphicsView view(&scene);
    auto *item = addBarcodeItem<GraphicsOnedItem>(scene, QRect(0, 0, 300, 150), 11);
    item->value = QStringLiteral("Marquetta2022");
    item->setPos(300, 200);
    oneDesginDialog panel(item);
    // The warning text is checked for its presence only, while the rest of the status may vary.
    const QString cut = QStringLiteral("空白区被标签边缘截断");
    QVERIFY2(!statusOf(&panel).contains(cut), qPrintable(statusOf(&panel)));

    // Moving left by half its own width puts half the symbol past x = 0, cutting its quiet zone.
    item->setPos(-item->sceneBoundingRect().width() / 2, 200);
    panel.followItemPresence();
    QVERIFY2(statusOf(&panel).contains(cut), qPrintable(statusOf(&panel)));

    // Moving back clears the warning while the item's settings stay as they were.
    item->setPos(300, 200);
    panel.followItemPresence();
    QVERIFY2(!statusOf(&panel).contains(cut), qPrintable(statusOf(&panel)));
}

void TestVerificationUi::filmDialogsShowStatusWithThePreview()
{
    QGraphicsScene scene;
    auto *oned = addBarcodeItem<GraphicsOnedItem>(scene, QRect(0, 0, 300, 150), 11);
    // Type 13 with five digits repeats the EAN-13 case that is not carried, so the dialog opens
    // with that status.
    oned->barcode_type = 13;
    oned->value = QStringLiteral("12345");
    tmDialog dialog(oned);
    QVERIFY2(statusOf(&dialog).contains(QStringLiteral("内容无法承载")),
             qPrintable(statusOf(&dialog)));
    // New content is typed into the text edit, and the status changes only after tm_pushButton is
    // clicked.
    child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("690123456001"));
    button(&dialog, "tm_pushButton")->click();
    QVERIFY2(statusOf(&dialog).contains(QStringLiteral("可读，内容一致")),
             qPrintable(statusOf(&dialog)));
    // The status sits below the preview, inside the dialog.
    dialog.show();
    // The dialog was shown just above, so the layout gives both labels real geometry to compare.
    const auto *label = dialog.findChild<QLabel *>(QStringLiteral("verificationLabel"));
    const auto *preview = dialog.findChild<QLabel *>(QStringLiteral("label_img"));
    QVERIFY(label->geometry().top() > preview->geometry().bottom());
    // The status label must lie wholly inside the dialog as well as below the preview.
    QVERIFY(dialog.rect().contains(label->geometry()));

    auto *twod = addBarcodeItem<GraphicsTwodItem>(scene, QRect(0, 0, 150, 150), 12);
    // Type 58 with input mode 1 is read equal in the 2D dialog, Chinese text included.
    twod->barcode_type = 58;
    twod->value = QStringLiteral("Marquetta 条码");
    twod->inputMode = 1;
    twodDialog qr(twod);
    QVERIFY2(statusOf(&qr).contains(QStringLiteral("可读，内容一致")), qPrintable(statusOf(&qr)));
}

void TestVerificationUi::verifyAllListsBarcodesAndRowClickSelects()
{
    EditWindow w;
    // The window must be exposed before the table's cells have on-screen rectangles to click.
    QVERIFY(w.exposed);
    auto *qr = addBarcodeItem<GraphicsTwodItem>(*w.scene, QRect(0, 0, 150, 150), 12);
    qr->barcode_type = 58;
    qr->setPos(150, 150);
    auto *pale = addBarcodeItem<GraphicsOnedItem>(*w.scene, QRect(0, 0, 300, 150), 11);
    pale->Tbrush.setColor(paleYellow);
    pale->setPos(500, 300);
    // The rectangle is not a barcode, so the table must list exactly two rows.
    w.addRect(QRectF(20, 20, 40, 40));

    QAction *action = w.action("verifyAllAct");
    QVERIFY(action);
    action->trigger();
    auto *dialog = w.window->findChild<VerifyAllDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QTableWidget *table = dialog->table();
    QCOMPARE(table->rowCount(), 2);

    // Find each barcode's row by what it shows and click it.
    for (BarcodeItem *target : {static_cast<BarcodeItem *>(pale), static_cast<BarcodeItem *>(qr)}) {
        // Rows are found by status text, since the test does not assume their order; the last
        // matching row wins.
        const QString status =
            target == pale ? QStringLiteral("无法识读") : QStringLiteral("可读，内容一致");
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r) {
            // Column 4 holds the status text.
            if (table->item(r, 4)->text().contains(status))
                row = r;
        }
        QVERIFY2(row >= 0, qPrintable(status));
        // The click lands in the centre of column 2 of the found row.
        const QRect cell = table->visualItemRect(table->item(row, 2));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // The click must select exactly the target barcode and nothing else.
        QCOMPARE(w.scene->selectedItems(), QList<QGraphicsItem *>{target});
    }

    // A barcode deleted after listing: its row selects nothing and nothing breaks.
    const QRect firstCell = table->visualItemRect(table->item(0, 2));
    // firstCell was taken just before, since no row rectangle is read after the items are deleted.
    delete pale;
    delete qr;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, firstCell.center());
    // Clicking a row whose barcode is gone must leave the selection empty.
    QVERIFY(w.scene->selectedItems().isEmpty());
}

void TestVerificationUi::exportWarnsWhenTheFilmDoesNotReadBack()
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    auto *item = addBarcodeItem<GraphicsOnedItem>(scene, QRect(0, 0, 300, 150), 11);
    oneDesginDialog panel(item);
    SaveDialogRecorder save;
    save.answer = m_dir.filePath(QStringLiteral("good.bmp"));
    save.install();
    MessageTexts messages;
    messages.install();
    // The export handler is called directly, and the save recorder supplies the file name.
    panel.output_btn_clicked();
    QVERIFY(QFile::exists(save.answer));
    // A symbol that reads back produces no message box.
    QCOMPARE(messages.texts, QStringList());

    // Bars cut to a tenth of their width are written, then the user is warned.
    item->bwr = 90;
    // bwr 90 is the reduction that the verification tests find unreadable; this time the output is
    // EPS.
    save.answer = m_dir.filePath(QStringLiteral("thin.eps"));
    panel.output_btn_clicked();
    QVERIFY(QFile::exists(save.answer));
    // The file is still written, and exactly one warning follows it.
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.first().contains(QStringLiteral("回读验证未通过")),
             qPrintable(messages.texts.first()));
}

// The answer column holds an int, which is cast back to StandardButton when the hook is set.
void TestVerificationUi::exportAsksBeforeWritingContentNotCarried_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
}

void TestVerificationUi::exportAsksBeforeWritingContentNotCarried()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    QGraphicsScene scene;
    auto *item = addBarcodeItem<GraphicsOnedItem>(scene, QRect(0, 0, 300, 150), 11);
    // Chinese content that this Code 128 item cannot carry.
    item->value = QStringLiteral("条码");
    tmDialog dialog(item);
    SaveDialogRecorder save;
    save.answer = m_dir.filePath(QStringLiteral("carried-%1.eps").arg(answer));
    save.install();
    MessageTexts messages;
    messages.answer = QMessageBox::StandardButton(answer);
    messages.install();
    // Clicking tm_pushButton_3 starts the film export from this dialog.
    button(&dialog, "tm_pushButton_3")->click();
    // The first message must name the content that is not carried.
    QVERIFY(!messages.texts.isEmpty());
    QVERIFY(messages.texts.first().contains(QStringLiteral("内容无法承载")));
    // With No, the save dialog is never opened and nothing is written; with Yes it opens once, so
    // the question comes before the save dialog.
    QCOMPARE(save.calls, written ? 1 : 0);
    QCOMPARE(QFile::exists(save.answer), written);
}

MARQUETTA_TEST_MAIN(TestVerificationUi)
#include "tst_verificationui.moc"
