#include "support/testmain.h"

#include "support/e2ewindow.h"
#include "support/testfiles.h"

#include "app/mergecontroller.h"
#include "dialogs/verifyalldialog.h"

#include <QPushButton>
#include <QTableWidget>

namespace
{

// A Code 128 of the SKU and an EAN-13 of the GTIN, from rows.csv beside it.
const QByteArray design =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE Marquetta2022>\n"
    "<canvas width=\"400\" height=\"300\">\n"
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"${sku}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" scale=\"1\" rotate=\"0\" x=\"120\" y=\"100\" "
    "z=\"1\" width=\"200\" height=\"100\"/>\n"
    "    <jp rx=\"0.1\" ry=\"0.333333\" barcode_type=\"13\" value=\"${gtin}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"300\" y=\"200\" z=\"0\" "
    "width=\"170\" height=\"90\"/>\n"
    "    <merge>\n"
    "        <csv path=\"rows.csv\" delimiter=\"auto\" header=\"1\" encoding=\"auto\"/>\n"
    "    </merge>\n"
    "</canvas>\n";

// Record 3 has letters in its GTIN, which no EAN-13 can carry.
const QByteArray rows = "sku,gtin\n"
                        "WH-0101,690123456789\n"
                        "WH-0102,690123456790\n"
                        "WH-0103,69012345ABCD\n"
                        "WH-0104,690123456791\n";

int rowShowing(QTableWidget *table, const QString &text)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0)->text().contains(text))
            return r;
    }
    return -1;
}

} // namespace

// QVERIFY for helpers that return a pointer.
#undef QVERIFY_RETURN
#define QVERIFY_RETURN(statement)                                                                  \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__))     \
            return nullptr;                                                                        \
    } while (false)

class TestVerifyRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void everyRecordIsVerifiedAndProblemsGroupedPerItem();
    void aStoppedCheckSaysSo();
    void nothingToVerifyIsSaid_data();
    void nothingToVerifyIsSaid();

private:
    VerifyAllDialog *openLabelAndVerify(E2eWindow &e2e)
    {
        QVERIFY_RETURN(writeAll(m_dir.filePath(QStringLiteral("rows.csv")), rows));
        const QString path = m_dir.filePath(QStringLiteral("label.xml"));
        QVERIFY_RETURN(writeAll(path, design));
        QVERIFY_RETURN(e2e.window->openFile(path));
        e2e.window->findChild<MergeController *>()->refresh();
        e2e.trigger("verifyAllAct");
        return e2e.window->findChild<VerifyAllDialog *>();
    }

    QTemporaryDir m_dir;
};

void TestVerifyRecords::everyRecordIsVerifiedAndProblemsGroupedPerItem()
{
    E2eWindow e2e;
    VerifyAllDialog *dialog = openLabelAndVerify(e2e);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY2(
        dialog->summaryText().contains(QStringLiteral("已检查 4 条记录(共 4 条)上的 2 个条码")),
        qPrintable(dialog->summaryText()));
    QVERIFY2(dialog->summaryText().contains(QStringLiteral("1 条记录有问题(第 3 条)")),
             qPrintable(dialog->summaryText()));
    QTableWidget *table = dialog->table();
    QCOMPARE(table->rowCount(), 2);
    const int ean = rowShowing(table, QStringLiteral("${gtin}"));
    const int code128 = rowShowing(table, QStringLiteral("${sku}"));
    QVERIFY(ean >= 0 && code128 >= 0);
    QVERIFY2(table->item(ean, 4)->text().startsWith(QStringLiteral("1 条记录有问题(第 3 条)")),
             qPrintable(table->item(ean, 4)->text()));
    QVERIFY2(table->item(code128, 4)->text().startsWith(QStringLiteral("4 条记录全部通过")),
             qPrintable(table->item(code128, 4)->text()));
    QCOMPARE(table->item(code128, 2)->text(), QStringLiteral("WH-0104"));
    // The canvas keeps showing its record.
    QCOMPARE(e2e.window->findChild<MergeController *>()->currentRecord(), 0);
}

void TestVerifyRecords::aStoppedCheckSaysSo()
{
    E2eWindow e2e;
    VerifyAllDialog *dialog = openLabelAndVerify(e2e);
    QVERIFY(dialog);
    QVector<int> told;
    dialog->setProgress([&told](int done, int) {
        told << done;
        return done < 2;
    });
    dialog->findChild<QPushButton *>(QStringLiteral("verifyAgainButton"))->click();
    QCOMPARE(told, (QVector<int>{0, 1, 2}));
    QVERIFY2(dialog->summaryText().contains(QStringLiteral("已检查 2 条记录(共 4 条)")),
             qPrintable(dialog->summaryText()));
    QVERIFY(dialog->summaryText().contains(QStringLiteral("已取消")));
}

void TestVerifyRecords::nothingToVerifyIsSaid_data()
{
    QTest::addColumn<bool>("withRectangle");
    QTest::newRow("empty label") << false;
    QTest::newRow("label without barcodes") << true;
}

void TestVerifyRecords::nothingToVerifyIsSaid()
{
    QFETCH(bool, withRectangle);
    E2eWindow e2e;
    if (withRectangle)
        e2e.drawByDrag("rectAct", QPointF(100, 100), QPointF(200, 160));
    QCOMPARE(e2e.shapes().size(), withRectangle ? 1 : 0);
    e2e.trigger("verifyAllAct");
    auto *dialog = e2e.window->findChild<VerifyAllDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->rowCount(), 0);
    QCOMPARE(dialog->summaryText(), QStringLiteral("此标签上没有条码，没有可验证的内容。"));
}

MARQUETTA_TEST_MAIN(TestVerifyRecords)
#include "tst_verifyrecords.moc"
