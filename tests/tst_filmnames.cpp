#include "support/testmain.h"

#include "support/commandrun.h"
#include "support/e2ewindow.h"
#include "support/filmdialogtesting.h"
#include "support/testfiles.h"

#include "app/mergecontroller.h"
#include "dialogs/recordrundialog.h"
#include "dialogs/tmdialog.h"
#include "document/labeldocument.h"
#include "items/barcodeitem.h"
#include "items/filmnames.h"
#include "items/graphicsoneditem.h"

#include <QDir>
#include <QPushButton>

using namespace FilmDialogTesting;

namespace
{

const QByteArray code128 =
    "    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" value=\"${sku}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"120\" y=\"%1\" z=\"%2\" "
    "width=\"200\" height=\"80\"/>\n";
const QByteArray ean =
    "    <jp rx=\"0.1\" ry=\"0.333333\" barcode_type=\"13\" value=\"${gtin}\" "
    "t_brush=\"ff000000\" k_brush=\"ffffffff\" rotate=\"0\" x=\"300\" y=\"200\" z=\"0\" "
    "width=\"170\" height=\"90\"/>\n";

QByteArray designOf(const QByteArrayList &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Marquetta2022>\n"
           "<canvas width=\"400\" height=\"300\">\n" +
           items.join() +
           "    <merge>\n"
           "        <csv path=\"rows.csv\" delimiter=\"auto\" header=\"1\" encoding=\"auto\"/>\n"
           "    </merge>\n</canvas>\n";
}

QByteArray code128At(int y, int z)
{
    return QByteArray(code128)
        .replace("%1", QByteArray::number(y))
        .replace("%2", QByteArray::number(z));
}

const QByteArray rows = "sku,gtin\nWH-0101,690123456789\nWH-0102,690123456790\n";

} // namespace

class TestFilmNames : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup() { ModalDialogs::resetHooks(); }
    void symbologyTags_data();
    void symbologyTags();
    void recordFilmsNameTheirItem_data();
    void recordFilmsNameTheirItem();
    void filmDialogProposesDesignAndItem_data();
    void filmDialogProposesDesignAndItem();
    void recordFilmsDialogProposesAPatternWithTheItem();

private:
    QString writeDesign(const QByteArray &design)
    {
        const QString path = m_dir.filePath(QStringLiteral("shelf-label.xml"));
        if (!writeAll(m_dir.filePath(QStringLiteral("rows.csv")), rows) || !writeAll(path, design))
            qFatal("cannot write the fixture");
        return path;
    }

    QTemporaryDir m_dir;
};

void TestFilmNames::symbologyTags_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("tag");
    QTest::newRow("Code 128") << 20 << "code128";
    QTest::newRow("QR Code") << 58 << "qrcode";
    QTest::newRow("EAN-13") << 13 << "ean";
    QTest::newRow("EAN with check digit") << 14 << "ean";
    QTest::newRow("EAN composite") << 130 << "ean-cc";
    QTest::newRow("GS1-128") << 16 << "gs1-128";
    QTest::newRow("Data Matrix") << 71 << "datamatrix";
    QTest::newRow("ITF-14") << 89 << "itf14";
    QTest::newRow("unknown number") << 999 << "barcode999";
}

void TestFilmNames::symbologyTags()
{
    QFETCH(int, symbology);
    QFETCH(QString, tag);
    QCOMPARE(FilmNames::symbologyTag(symbology), tag);
}

void TestFilmNames::recordFilmsNameTheirItem_data()
{
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("films");
    const QByteArray two = designOf({code128At(100, 1), ean});
    QTest::newRow("pattern, two barcodes") << two << QStringList{"--film-name", "${sku}"}
                                           << QStringList{"WH-0101-code128.eps", "WH-0101-ean.eps",
                                                          "WH-0102-code128.eps", "WH-0102-ean.eps"};
    QTest::newRow("pattern naming the item")
        << two << QStringList{"--film-name", "${ITEM}_${sku}"}
        << QStringList{"code128_WH-0101.eps", "code128_WH-0102.eps", "ean_WH-0101.eps",
                       "ean_WH-0102.eps"};
    QTest::newRow("no pattern, two barcodes")
        << two << QStringList{}
        << QStringList{"690123456789-ean.eps", "690123456790-ean.eps", "WH-0101-code128.eps",
                       "WH-0102-code128.eps"};
    QTest::newRow("two of one symbology")
        << designOf({code128At(60, 1), code128At(200, 0)})
        << QStringList{"--film-name", "${sku}", "--records", "1"}
        << QStringList{"WH-0101-code128-2.eps", "WH-0101-code128.eps"};
    QTest::newRow("one barcode keeps the pattern's name")
        << designOf({code128At(100, 1)}) << QStringList{"--film-name", "${sku}"}
        << QStringList{"WH-0101.eps", "WH-0102.eps"};
}

void TestFilmNames::recordFilmsNameTheirItem()
{
    QFETCH(QByteArray, design);
    QFETCH(QStringList, options);
    QFETCH(QStringList, films);
    const QString path = writeDesign(design);
    const QString folder = m_dir.filePath(QStringLiteral("films-%1").arg(QTest::currentDataTag()));
    const CommandResult result = runCommand(QStringList{"--films", path, folder} + options);
    QVERIFY2(result.code == 0, qPrintable(result.err));
    QCOMPARE(QDir(folder).entryList(QDir::Files), films);
}

void TestFilmNames::filmDialogProposesDesignAndItem_data()
{
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("saved design") << designOf({code128At(100, 1), ean}) << QString()
                                  << "shelf-label-code128.eps";
    QTest::newRow("second of its symbology") << designOf({code128At(60, 1), code128At(200, 0)})
                                             << QString() << "shelf-label-code128-2.eps";
    QTest::newRow("item named by the user") << designOf({code128At(100, 1)}) << "carton"
                                            << "shelf-label-carton.eps";
}

void TestFilmNames::filmDialogProposesDesignAndItem()
{
    QFETCH(QByteArray, design);
    QFETCH(QString, objectName);
    QFETCH(QString, proposed);
    LabelDocument label;
    QVERIFY(label.load(writeDesign(design)));
    // The bottom-most Code 128: the second where there are two.
    GraphicsOnedItem *item = nullptr;
    for (QGraphicsItem *each : label.scene()->items(Qt::DescendingOrder)) {
        if (auto *oned = dynamic_cast<GraphicsOnedItem *>(each))
            item = oned;
    }
    QVERIFY(item);
    item->setObjectName(objectName);
    tmDialog dialog(item);
    SaveDialogRecorder save;
    save.install();
    QVERIFY(QMetaObject::invokeMethod(&dialog, "output_btn_clicked"));
    QCOMPARE(save.calls, 1);
    QCOMPARE(save.proposed, QDir(m_dir.path()).filePath(proposed));
}

void TestFilmNames::recordFilmsDialogProposesAPatternWithTheItem()
{
    E2eWindow e2e;
    QVERIFY(e2e.window->openFile(writeDesign(designOf({code128At(100, 1), ean}))));
    auto *controller = e2e.window->findChild<MergeController *>();
    controller->refresh();
    QCOMPARE(controller->recordCount(), 2);
    ModalDialogs::setExecHook([](QDialog *dialog) {
        return qobject_cast<RecordRunDialog *>(dialog) ? int(QDialog::Accepted)
                                                       : int(QDialog::Rejected);
    });
    SaveDialogRecorder save;
    save.install(); // answers nothing: the run stops there
    controller->exportRecordFilms();
    QCOMPARE(save.calls, 1);
    QCOMPARE(save.proposed, QDir(m_dir.path()).filePath(QStringLiteral("${sku}-${ITEM}.eps")));
}

MARQUETTA_TEST_MAIN(TestFilmNames)
#include "tst_filmnames.moc"
