#include "barcode/symbologycatalogue.h"
#include "barcode/zintrenderer.h"
#include "support/testmain.h"

#include <QImage>
#include <QPainter>
#include <zint.h>

namespace
{

// A valid content for each symbology number the catalogues offer.
QString sampleContent(int symbology)
{
    static const QHash<int, const char *> samples = {
        {1, "123-45"},
        {2, "12345"},
        {3, "12345"},
        {4, "12345"},
        {6, "12345"},
        {7, "12345"},
        {8, "MARQUETTA2022"},
        {9, "Marquetta2022"},
        {13, "6901234560015"},
        {14, "6901234560015"},
        {16, "[01]06901234560015"},
        {18, "A123456B"},
        {20, "Marquetta2022"},
        {21, "2163209234504"},
        {22, "56310243031"},
        {23, "Marquetta2022"},
        {24, "MARQUETTA2022"},
        {25, "MARQUETTA2022"},
        {28, "11223344"},
        {29, "0123456789012"},
        {30, "0123456789012"},
        {31, "[01]98898765432106"},
        {32, "Marquetta2022"},
        {34, "01234567890"},
        {35, "012345678905"},
        {37, "123456"},
        {40, "12345"},
        {47, "123456"},
        {49, "A"},
        {50, "MARQUETTA2022"},
        {51, "123456"},
        {52, "123456"},
        {55, "Marquetta2022"},
        {56, "Marquetta2022"},
        {57, "Marquetta2022"},
        {58, "Marquetta2022"},
        {60, "Marquetta2022"},
        {63, "12345678"},
        {66, "12345678"},
        {69, "9780306406157"},
        {70, "W1J0TR01"},
        {71, "Marquetta2022"},
        {72, "1234567890123"},
        {73, "2FTPX28L0XCA15511"},
        {74, "Marquetta2022"},
        {75, "12345678901234567"},
        {76, "15400233-16-4-205"},
        {77, "123456"},
        {80, "0123456789012"},
        {81, "[01]98898765432106"},
        {82, "12345678901"},
        {84, "Marquetta2022"},
        {85, "01234567094987654321"},
        {86, "0123456789ABCDEF"},
        {87, "12345678"},
        {89, "1234567890123"},
        {90, "2500GG30250"},
        {92, "Marquetta2022"},
        {93, "DAFTFDATFDAT"},
        {96, "%000393206219912345678101040"},
        {97, "12345"},
        {98, "A123BJC5D6E71"},
        {99, "A123BJC5D6E71"},
        {102, "A123BJC5D6E71"},
        {104, "A123BJC5D6E71"},
        {106, "A123BJC5D6E71"},
        {108, "A123BJC5D6E71"},
        {110, "A123BJC5D6E71"},
        {112, "A123BJC5D6E71"},
        {115, "Marquetta2022"},
        {116, "Marquetta2022"},
        {121, "11210012341234567AB19XY1A"},
        {128, "123"},
        {129, "12345678"},
        {140, "12345"},
        {141, "Marquetta2022"},
        {142, "Marquetta2022"},
        {143, "Marquetta2022"},
        {144, "Marquetta2022"},
        {145, "Marquetta2022"},
    };
    return QString::fromLatin1(samples.value(symbology, "[01]12345678901231"));
}

bool isComposite(int symbology)
{
    return symbology >= BARCODE_EANX_CC && symbology <= BARCODE_DBAR_EXPSTK_CC;
}

// The linear part each composite takes: EAN/UPC digits without check digit,
// GS1-128 and DataBar Expanded an AI string, the other DataBars 13 digits.
QString samplePrimary(int symbology)
{
    switch (symbology) {
    case BARCODE_EANX_CC:
        return QStringLiteral("331234567890");
    case BARCODE_UPCA_CC:
        return QStringLiteral("01234567890");
    case BARCODE_UPCE_CC:
        return QStringLiteral("0123456");
    case BARCODE_GS1_128_CC:
    case BARCODE_DBAR_EXP_CC:
    case BARCODE_DBAR_EXPSTK_CC:
        return QStringLiteral("[01]03312345678903");
    default:
        return QStringLiteral("0331234567890");
    }
}

struct Rendered {
    int code;
    QString error;
    float width;
};

// Paints the way a barcode item of the catalogue's kind does: item defaults
// (data mode, quiet zones, scale 0.5) with the kind's option 2.
Rendered renderLikeItem(int symbology, int option2)
{
    Zint::QZint zint;
    zint.setSymbol(symbology);
    zint.setText(isComposite(symbology) ? QStringLiteral("[99]1234-abcd")
                                        : sampleContent(symbology));
    if (isComposite(symbology))
        zint.setPrimary(samplePrimary(symbology));
    zint.setInputMode(0);
    zint.setOption2(option2);
    zint.setQuietZones(true);
    zint.setScale(0.5f);
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    zint.render(painter, image.rect());
    return {zint.lastErrorCode(), zint.lastError(), zint.vectorWidth()};
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void cataloguesHaveTheirSizes();
    void repeatedNumbersSelectTheFirstEntry_data();
    void repeatedNumbersSelectTheFirstEntry();
    void textsKeepTheirTrailingBlanks();
    void indexOutsideCatalogueHasNoNumber();
    void magnificationScales_data();
    void magnificationScales();
    void everyMagnificationFindsItself();
    void sharedLists();
    void everyEntryEncodes_data();
    void everyEntryEncodes();
};

void TestCatalogues::cataloguesHaveTheirSizes()
{
    QCOMPARE(oneDCatalogue.size(), 64);
    QCOMPARE(twoDCatalogue.size(), 28);
    QCOMPARE(productCatalogue.size(), 2);
    QCOMPARE(oneDCatalogue.numbers().size(), 64);
    QCOMPARE(oneDCatalogue.texts("tmDialog").size(), 64);
    QCOMPARE(productCatalogue.numbers(), (QVector<int>{13, 89}));
}

void TestCatalogues::repeatedNumbersSelectTheFirstEntry_data()
{
    QTest::addColumn<int>("catalogue"); // 0 one-dimensional, 1 two-dimensional, 2 product
    QTest::addColumn<int>("chosenIndex");
    QTest::addColumn<int>("storedNumber");
    QTest::addColumn<int>("reopenedIndex");

    QTest::newRow("UPC-E + Check Digit") << 0 << 24 << 35 << 22;
    QTest::newRow("Australia Post Redirection") << 0 << 33 << 66 << 33;
    QTest::newRow("Code 128") << 0 << 12 << 20 << 12;
    QTest::newRow("GS1 DataBar Expanded Stacked Composite") << 0 << 63 << 139 << 63;
    QTest::newRow("Channel Code") << 0 << 62 << 140 << 62;
    QTest::newRow("Pharmacode Two-Track") << 1 << 2 << 51 << 2;
    QTest::newRow("GS1 DataBar Stacked") << 1 << 9 << 80 << 9;
    QTest::newRow("QR Code") << 1 << 6 << 58 << 6;
    QTest::newRow("Rectangular Micro QR Code") << 1 << 27 << 145 << 27;
    QTest::newRow("ITF-14") << 2 << 1 << 89 << 1;
}

void TestCatalogues::repeatedNumbersSelectTheFirstEntry()
{
    QFETCH(int, catalogue);
    QFETCH(int, chosenIndex);
    QFETCH(int, storedNumber);
    QFETCH(int, reopenedIndex);
    const SymbologyCatalogue *catalogues[] = {&oneDCatalogue, &twoDCatalogue, &productCatalogue};
    const SymbologyCatalogue &list = *catalogues[catalogue];
    QCOMPARE(list.numberAt(chosenIndex), storedNumber);
    QCOMPARE(list.indexOf(storedNumber), reopenedIndex);
}

void TestCatalogues::textsKeepTheirTrailingBlanks()
{
    // The names as written, without the test main's Chinese.
    const Language::Scope english(Language::English);
    const QStringList oneD = oneDCatalogue.texts("tmDialog");
    QCOMPARE(oneD.at(1), QStringLiteral("2 of 5 Standard (Matrix) "));
    QCOMPARE(oneD.at(22), QStringLiteral("UPC-A + Check Digit"));
    QCOMPARE(oneD.at(24), QStringLiteral("UPC-E + Check Digit"));
    QCOMPARE(oneD.at(49), QStringLiteral("BARCODE_HIBC_128 "));
    QCOMPARE(oneD.at(63), QStringLiteral("GS1 DataBar Expanded Stacked Composite"));
    const QStringList twoD = twoDCatalogue.texts("twodDialog");
    QCOMPARE(twoD.at(0), QStringLiteral("Code 16k "));
    QCOMPARE(twoD.at(7), QStringLiteral("Data Matrix (ECC200) "));
    QCOMPARE(twoD.at(27), QStringLiteral("Rectangular Micro QR Code"));
    QCOMPARE(productCatalogue.texts("jpDialog"),
             (QStringList{QStringLiteral("EAN-13"), QStringLiteral("ITF-14")}));
}

// Numbers no entry has leave the combo box without a selection.
void TestCatalogues::indexOutsideCatalogueHasNoNumber()
{
    QCOMPARE(oneDCatalogue.indexOf(38), -1);
    QCOMPARE(oneDCatalogue.indexOf(68), -1);
    QCOMPARE(twoDCatalogue.indexOf(20), -1);
    QCOMPARE(twoDCatalogue.indexOf(53), -1);
    QCOMPARE(twoDCatalogue.indexOf(79), -1);
    QCOMPARE(productCatalogue.indexOf(34), -1);
    QCOMPARE(oneDCatalogue.numberAt(-1), -1);
    QCOMPARE(oneDCatalogue.numberAt(64), -1);
}

void TestCatalogues::magnificationScales_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("scale");
    QTest::newRow("60%") << 0 << "60%" << 0.3f;
    QTest::newRow("100%") << 8 << "100%" << 0.5f;
    QTest::newRow("135%") << 15 << "135%" << float(float(double(0.6f) + 0.75) * 0.5f);
    QTest::newRow("200%") << 28 << "200%" << 1.0f;
}

void TestCatalogues::magnificationScales()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(float, scale);
    QCOMPARE(Magnification::texts().at(index), text);
    QVERIFY(Magnification::scaleAt(index) == scale);
    QCOMPARE(Magnification::indexOfScale(scale), index);
    QVERIFY(qAbs(Magnification::factorAt(index) - 2.0 * double(scale)) < 1e-6);
}

// The reverse lookup is exact: every entry finds itself, a value one float
// step away finds nothing.
void TestCatalogues::everyMagnificationFindsItself()
{
    QCOMPARE(Magnification::texts().size(), Magnification::count);
    QCOMPARE(Magnification::texts().last(), QStringLiteral("200%"));
    for (int i = 0; i < Magnification::count; ++i) {
        const float scale = Magnification::scaleAt(i);
        QCOMPARE(Magnification::indexOfScale(scale), i);
        QCOMPARE(Magnification::indexOfScale(std::nextafter(scale, 2.0f)), -1);
        QCOMPARE(Magnification::indexOfScale(std::nextafter(scale, 0.0f)), -1);
    }
    QCOMPARE(Magnification::indexOfScale(0.51f), -1);
    QCOMPARE(Magnification::hundredPercentIndex, Magnification::indexOfScale(0.5f));
}

void TestCatalogues::sharedLists()
{
    QCOMPARE(BorderKinds::texts("tmDialog"),
             (QStringList{QStringLiteral("无边框"), QStringLiteral("上下边框"),
                          QStringLiteral("四周边框")}));
    QCOMPARE(BorderKinds::twoDTexts("twodDialog").at(1), QStringLiteral("上线边框"));
    QCOMPARE(DataModes::texts(),
             (QStringList{QStringLiteral("DATA_MODE"), QStringLiteral("UNICODE_MODE"),
                          QStringLiteral("GS1_MODE")}));
    QCOMPARE(FilmFileTypes::texts().join(QLatin1Char(' ')),
             QStringLiteral(".eps .svg .emf .bmp .pcx .gif .tif .png .txt .pdf"));
    QCOMPARE(IndicatorDigits::texts().join(QString()), QStringLiteral("0123456789"));
}

void TestCatalogues::everyEntryEncodes_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<int>("option2");
    struct Listed {
        const char *name;
        const SymbologyCatalogue *catalogue;
        int option2; // what that kind of item paints with
    };
    const Listed lists[] = {
        {"1D", &oneDCatalogue, 0}, {"2D", &twoDCatalogue, 0}, {"product", &productCatalogue, 2}};
    for (const Listed &list : lists) {
        for (int i = 0; i < list.catalogue->size(); ++i) {
            QTest::addRow("%s %d %s", list.name, i, list.catalogue->entry(i).text)
                << list.catalogue->numberAt(i) << list.option2;
        }
    }
}

// Composites included: their 2D part is the content, their linear part the
// primary message the renderer hands to the library.
void TestCatalogues::everyEntryEncodes()
{
    QFETCH(int, symbology);
    QFETCH(int, option2);
    const Rendered rendered = renderLikeItem(symbology, option2);
    QVERIFY2(rendered.code < ZINT_ERROR, qPrintable(rendered.error));
    QVERIFY(rendered.width > 0);
}

MARQUETTA_TEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
