/*
 * Drives the verifier through data-driven Qt Test slots: each row builds BarcodeSettings with
 * settingsFor, hands them to Verification::verifyBarcode, and checks the status, the expected and
 * read texts and the detail in the Result it returns. One slot first encodes a symbol with a Zint
 * renderer and passes that renderer's symbol record, so the verifier reads back that symbol and
 * compares it with newer settings. Contrast is tested apart from encoding, through symbolContrast
 * on a bar and a space colour. The HIBC, Code 32 and GS1 character helpers are called directly
 * with worked values.
 */
#include "support/testmain.h"

#include "barcode/barcodesettings.h"
#include "barcode/zintrenderer.h"
#include "verify/barcodeverifier.h"
#include "verify/normalform.h"

#include <zint.h>

using Verification::Grade;
using Verification::Status;

// Registering Status and Grade lets QTest::addColumn and QFETCH carry them in the data tables
// below.
Q_DECLARE_METATYPE(Verification::Status)
Q_DECLARE_METATYPE(Verification::Grade)

namespace
{

// Builds only the settings a row varies. inputMode defaults to 1, the mode the Unicode rows use;
// rows that pass 0 get what the outcome table calls data mode, and 2 is the GS1 mode.
BarcodeSettings settingsFor(int symbology, const QString &content, int inputMode = 1)
{
    BarcodeSettings s;
    s.barcode_type = symbology;
    s.value = content;
    s.inputMode = inputMode;
    return s;
}

} // namespace

// The verifier read back by the independent reader: the four outcomes, the
// normal form of each supported symbology, and the contrast grade.
class TestVerification : public QObject
{
    Q_OBJECT

private slots:
    void normalFormsReadEqual_data();
    void normalFormsReadEqual();
    void outcomes_data();
    void outcomes();
    void staleEncodedSymbolReadsDifferent();
    void contrastGrades_data();
    void contrastGrades();
    void reductionStillReads_data();
    void reductionStillReads();
    void readAsPrintedAtTheOutputResolution_data();
    void readAsPrintedAtTheOutputResolution();
    void hibcAndCode32Characters();
};

void TestVerification::normalFormsReadEqual_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("inputMode");
    QTest::addColumn<QString>("expected");

    // Plain C strings keep the table compact; they become QStrings only when the rows are added.
    struct Case {
        const char *name;
        int symbology;
        const char *content;
        int inputMode;
        const char *expected;
    };
    // Each row pairs what a user types with what the reader hands back. Check digits are appended
    // (690123456001 becomes 6901234560015), Code 39 is upper-cased, and HIBC gains a leading + and
    // a check character. An EAN add-on's + turns into a space, and an odd ITF length gains a
    // leading 0 (12345 becomes 012345).
    const Case cases[] = {
        {"Code 128", BARCODE_CODE128, "Marquetta2022", 0, "Marquetta2022"},
        {"Code 128 Latin-1 in Unicode mode", BARCODE_CODE128, "Ünïcode", 1, "Ünïcode"},
        {"Code 128 B", BARCODE_CODE128B, "Marquetta2022", 0, "Marquetta2022"},
        {"GS1-128", BARCODE_GS1_128, "[01]98898765432106[10]AB12[21]XY", 2,
         "[01]98898765432106[10]AB12[21]XY"},
        {"EAN-14 adds (01) and its check digit", BARCODE_EAN14, "1234567890123", 0,
         "(01)12345678901231"},
        {"SSCC-18 adds (00) and its check digit", BARCODE_NVE18, "12345678901234567", 0,
         "(00)123456789012345675"},
        {"HIBC 128 adds + and the check character", BARCODE_HIBC_128, "A123BJC5D6E71", 0,
         "+A123BJC5D6E71G"},
        {"Code 39 in upper case", BARCODE_CODE39, "marq-2022", 0, "MARQ-2022"},
        {"Extended Code 39", BARCODE_EXCODE39, "Marq2022", 0, "Marq2022"},
        {"LOGMARS", BARCODE_LOGMARS, "MARQ2022", 0, "MARQ2022"},
        {"PZN", BARCODE_PZN, "1234567", 0, "-12345678"},
        {"Code 32 in base 32", BARCODE_CODE32, "12345678", 0, "3PRM8N"},
        {"HIBC 39", BARCODE_HIBC_39, "A123BJC5D6E71", 0, "+A123BJC5D6E71G"},
        {"Code 93 full ASCII", BARCODE_CODE93, "Marq2022", 0, "Marq2022"},
        {"Codabar keeps start and stop", BARCODE_CODABAR, "A123456B", 0, "A123456B"},
        {"ITF pads an odd length", BARCODE_C25INTER, "12345", 0, "012345"},
        {"Leitcode adds its check digit", BARCODE_DPLEIT, "2112345678900", 0, "21123456789003"},
        {"ITF-14 adds its check digit", BARCODE_ITF14, "1234567890123", 0, "12345678901231"},
        {"EAN-13 adds its check digit", BARCODE_EANX, "690123456001", 0, "6901234560015"},
        {"EAN-8 from seven digits", BARCODE_EANX, "1234567", 0, "12345670"},
        {"EAN-13 with two-digit add-on", BARCODE_EANX, "6901234560015+12", 0, "6901234560015 12"},
        {"EAN-13 with five-digit add-on", BARCODE_EANX, "6901234560015+12345", 0,
         "6901234560015 12345"},
        {"ISBN", BARCODE_ISBNX, "9780306406157", 0, "9780306406157"},
        {"UPC-A adds its check digit", BARCODE_UPCA, "01234567890", 0, "012345678905"},
        {"UPC-E expands to eight digits", BARCODE_UPCE, "123456", 0, "01234565"},
        {"DataBar gives the 14-digit GTIN", BARCODE_DBAR_OMN, "2001234567890", 0, "20012345678909"},
        {"DataBar stacked", BARCODE_DBAR_OMNSTK, "0123456789012", 0, "01234567890128"},
        {"DataBar Expanded", BARCODE_DBAR_EXP, "[01]98898765432106[3202]012345", 0,
         "(01)98898765432106(3202)012345"},
        {"DataBar Expanded with parentheses", BARCODE_DBAR_EXP, "(01)98898765432106(10)AB", 16 | 0,
         "0198898765432106(10)AB"},
        {"DataBar Expanded stacked", BARCODE_DBAR_EXPSTK, "[01]98898765432106[3202]012345", 0,
         "0198898765432106(3202)012345"},
        {"QR Code", BARCODE_QRCODE, "Marquetta2022 条码", 1, "Marquetta2022 条码"},
        {"QR Code GS1", BARCODE_QRCODE, "[01]98898765432106[10]AB12", 2, "019889876543210610AB12"},
        {"HIBC QR", BARCODE_HIBC_QR, "A123BJC5D6E71", 0, "+A123BJC5D6E71G"},
        {"UPNQR", BARCODE_UPNQR, "Marquetta2022", 1, "Marquetta2022"},
        {"Micro QR", BARCODE_MICROQR, "12345", 0, "12345"},
        {"Data Matrix", BARCODE_DATAMATRIX, "Marquetta2022", 0, "Marquetta2022"},
        {"Data Matrix GS1", BARCODE_DATAMATRIX, "[01]98898765432106[10]AB12[21]XY", 2,
         "(01)98898765432106(10)AB12(21)XY"},
        {"Aztec", BARCODE_AZTEC, "条码 Marquetta", 1, "条码 Marquetta"},
        {"PDF417", BARCODE_PDF417, "Marquetta2022", 0, "Marquetta2022"},
        {"Compact PDF417", BARCODE_PDF417COMP, "Marquetta2022", 0, "Marquetta2022"},
        {"MaxiCode", BARCODE_MAXICODE, "Marquetta2022", 0, "Marquetta2022"},
    };
    for (const Case &c : cases) {
        // fromUtf8 is needed because several contents and expected texts hold non-ASCII
        // characters, such as Ü and Chinese.
        QTest::newRow(c.name) << c.symbology << QString::fromUtf8(c.content) << c.inputMode
                              << QString::fromUtf8(c.expected);
    }
}

// The expected column is written the way a person would write the content;
// brackets, parentheses and their absence are one GS1 form.
void TestVerification::normalFormsReadEqual()
{
    QFETCH(int, symbology);
    QFETCH(QString, content);
    QFETCH(int, inputMode);
    QFETCH(QString, expected);
    // The inputMode column packs two settings. Its low three bits are the input mode and bit 16
    // asks for GS1 parentheses, so the row written 16 | 0 runs in mode 0 with gs1Parens set.
    BarcodeSettings s = settingsFor(symbology, content, inputMode & 7);
    s.gs1Parens = inputMode & 16;
    // Every row is verified as a Oned item, whether its symbology is linear or 2D.
    const Verification::Result result = Verification::verifyBarcode(s, BarcodeItemKind::Oned);
    // The failure message carries the status keyword, both texts and the detail, so a failing row
    // shows what was actually read.
    QVERIFY2(result.status == Status::Equal,
             qPrintable(QStringLiteral("%1: expected '%2', read '%3' %4")
                            .arg(Verification::statusKeyword(result.status), result.expected,
                                 result.read, result.detail)));
    // GS1 comparison is chosen by input mode 2, or by the expected text starting with ( as in
    // (01)12345678901231, or with 01 as in 0198898765432106(3202)012345.
    const bool gs1 = (inputMode & 7) == 2 || expected.startsWith(QLatin1Char('(')) ||
                     expected.startsWith(QLatin1String("01"));
    // Both sides go through comparable with the same flag, so only their normal forms have to
    // match.
    QCOMPARE(Verification::comparable(result.expected, gs1),
             Verification::comparable(expected, gs1));
}

void TestVerification::outcomes_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("inputMode");
    QTest::addColumn<QColor>("bar");
    QTest::addColumn<Status>("status");

    const QColor black(Qt::black);
    QTest::newRow("readable and equal")
        << int(BARCODE_QRCODE) << "Marquetta" << 1 << black << Status::Equal;
    // Pale yellow bars encode, but they are reported unreadable; the contrast table grades the
    // same colour F.
    QTest::newRow("pale yellow bars are unreadable")
        << int(BARCODE_CODE128) << "Marquetta" << 1 << QColor(255, 255, 150) << Status::Unreadable;
    QTest::newRow("Code 11 is not verifiable")
        << int(BARCODE_CODE11) << "12345" << 0 << black << Status::NotVerifiable;
    QTest::newRow("DataBar Limited is not verifiable")
        << int(BARCODE_DBAR_LTD) << "0123456789012" << 0 << black << Status::NotVerifiable;
    // DataBar Expanded holding only the (01) element is reported NotVerifiable, while the
    // normal-form table reads it equal once a second element such as (3202) follows.
    QTest::newRow("the reader's gap: DataBar Expanded with only a GTIN")
        << int(BARCODE_DBAR_EXP) << "[01]98898765432106" << 0 << black << Status::NotVerifiable;
    // In data mode 0, Code 128 carries neither Chinese nor Latin-1 text; the same Latin-1 text
    // reads equal in Unicode mode in the normal-form table.
    QTest::newRow("Chinese in Code 128 data mode is not carried")
        << int(BARCODE_CODE128) << "条码" << 0 << black << Status::ContentNotCarried;
    QTest::newRow("Latin-1 in Code 128 data mode is not carried")
        << int(BARCODE_CODE128) << "Ünïcode" << 0 << black << Status::ContentNotCarried;
    // Five digits for EAN-13 do encode, but as an add-on, so the outcome is not carried rather
    // than failed.
    QTest::newRow("five digits for EAN-13 become an add-on")
        << int(BARCODE_EANX) << "12345" << 0 << black << Status::ContentNotCarried;
    // Switching to Unicode mode 1 turns the Chinese Code 128 case from not carried into a failed
    // encoding.
    QTest::newRow("Chinese in Code 128 Unicode mode fails to encode")
        << int(BARCODE_CODE128) << "条码" << 1 << black << Status::EncodingFailed;
    QTest::newRow("letters for EAN-13 fail to encode")
        << int(BARCODE_EANX) << "ABC" << 0 << black << Status::EncodingFailed;
    // QR Code carries the same Chinese text in data mode 0, where Code 128 does not.
    QTest::newRow("Chinese in QR data mode is carried")
        << int(BARCODE_QRCODE) << "条码" << 0 << black << Status::Equal;
}

void TestVerification::outcomes()
{
    QFETCH(int, symbology);
    QFETCH(QString, content);
    QFETCH(int, inputMode);
    QFETCH(QColor, bar);
    QFETCH(Status, status);
    BarcodeSettings s = settingsFor(symbology, content, inputMode);
    // Only the bar colour varies per row, set through the colour of Tbrush.
    s.Tbrush.setColor(bar);
    const Verification::Result result = Verification::verifyBarcode(s, BarcodeItemKind::Oned);
    // Statuses are compared by keyword, so a failure prints readable names instead of enum values.
    QCOMPARE(Verification::statusKeyword(result.status), Verification::statusKeyword(status));
    // Equal and Unreadable need no detail; every other outcome must explain itself in
    // result.detail.
    const bool explained =
        status == Status::Equal || status == Status::Unreadable || !result.detail.isEmpty();
    QVERIFY(explained);
}

// A symbol encoded from older settings (a stale cache) reads back as what it
// carries, which is not the content.
void TestVerification::staleEncodedSymbolReadsDifferent()
{
    Zint::QZint renderer;
    BarcodeSettings old = settingsFor(BARCODE_QRCODE, QStringLiteral("old content"));
    // The old settings are pushed as a Twod item painted on screen, and encode must succeed before
    // the renderer's symbol record holds anything to read.
    pushBarcodeSettings(renderer, old, BarcodeItemKind::Twod, BarcodeOutput::Paint);
    QVERIFY(renderer.encode());
    BarcodeSettings now = settingsFor(BARCODE_QRCODE, QStringLiteral("new content"));
    // The renderer's record is handed in, so the result reads what that symbol holds rather than a
    // symbol built from now.
    const Verification::Result result = Verification::verifyBarcode(
        now, BarcodeItemKind::Twod, BarcodeOutput::Paint, renderer.symbolRecord());
    QCOMPARE(Verification::statusKeyword(result.status), QStringLiteral("different"));
    QCOMPARE(result.read, QStringLiteral("old content"));
    QCOMPARE(result.expected, QStringLiteral("new content"));
    // statusText has to quote the text that was read, so the stale content is visible to the user.
    QVERIFY(Verification::statusText(result).contains(QStringLiteral("old content")));
}

void TestVerification::contrastGrades_data()
{
    QTest::addColumn<QColor>("bar");
    QTest::addColumn<QColor>("space");
    QTest::addColumn<Grade>("grade");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << Grade::A;
    QTest::newRow("dark blue on white") << QColor(0, 0, 139) << QColor(Qt::white) << Grade::A;
    // The luminance in each row name is what the grade follows: grey 128 at 0.21 still gets A,
    // grey 160 at 0.35 gets B, grey 180 at 0.46 gets C and grey 210 at 0.64 gets D.
    QTest::newRow("grey 50 % (luminance 0.21)")
        << QColor(128, 128, 128) << QColor(Qt::white) << Grade::A;
    QTest::newRow("grey 160 (luminance 0.35)")
        << QColor(160, 160, 160) << QColor(Qt::white) << Grade::B;
    QTest::newRow("grey 180 (luminance 0.46)")
        << QColor(180, 180, 180) << QColor(Qt::white) << Grade::C;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << Grade::A;
    QTest::newRow("green on white (luminance 0.41)")
        << QColor(0, 200, 0) << QColor(Qt::white) << Grade::B;
    QTest::newRow("grey 210 (luminance 0.64)")
        << QColor(210, 210, 210) << QColor(Qt::white) << Grade::D;
    QTest::newRow("pale yellow is flagged")
        << QColor(255, 255, 150) << QColor(Qt::white) << Grade::F;
    // The next two rows fail on the space side: dark grey spaces leave too little contrast, and
    // white bars on black are reversed.
    QTest::newRow("black on dark grey") << QColor(Qt::black) << QColor(90, 90, 90) << Grade::F;
    QTest::newRow("white bars on black are inverted")
        << QColor(Qt::white) << QColor(Qt::black) << Grade::F;
    // Alpha 64 of 255 over white paper comes to about 191 per channel, between the grey 180 row
    // (C) and the grey 210 row (D); the row expects C.
    QTest::newRow("quarter-opaque black over white paper")
        << QColor(0, 0, 0, 64) << QColor(Qt::white) << Grade::C;
    // Fully transparent red spaces are graded as the white paper beneath them, so black bars get
    // the same A as black on white.
    QTest::newRow("transparent spaces are the paper")
        << QColor(Qt::black) << QColor(255, 0, 0, 0) << Grade::A;
}

void TestVerification::contrastGrades()
{
    QFETCH(QColor, bar);
    QFETCH(QColor, space);
    QFETCH(Grade, grade);
    // Contrast is computed from the two colours alone, with no symbol encoded.
    const Verification::Contrast contrast = Verification::symbolContrast(bar, space);
    // Grades are compared by their letters, so a failure prints A to F.
    QCOMPARE(Verification::gradeLetter(contrast.grade), Verification::gradeLetter(grade));
    // Only failing grades are checked for the full-width comma in the contrast text.
    if (grade == Grade::F)
        QVERIFY(Verification::contrastText(contrast).contains(QStringLiteral("，")));
}

void TestVerification::reductionStillReads_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("content");
    // The column is float, so every row must push a float literal such as 90.0f.
    QTest::addColumn<float>("bwr");
    QTest::addColumn<bool>("readable");
    // Every bar and run of 2D modules loses the same share of a module, so
    // the ratios the readers measure hold far beyond what films ask for; a
    // bar nine tenths gone is no bar.
    for (const float bwr : {0.0f, 5.0f, 10.0f, 20.0f}) {
        // %g prints the reductions as 0, 5, 10 and 20 in the row names; each value gets one Code
        // 128 row and one QR row.
        QTest::addRow("Code 128 bwr %g", double(bwr))
            << int(BARCODE_CODE128) << "Marquetta2022" << bwr << true;
        QTest::addRow("QR bwr %g", double(bwr))
            << int(BARCODE_QRCODE) << "Marquetta" << bwr << true;
    }
    // A 90 % reduction is the only row expected not to read.
    QTest::newRow("Code 128 bwr 90") << int(BARCODE_CODE128) << "Marquetta2022" << 90.0f << false;
}

void TestVerification::reductionStillReads()
{
    QFETCH(int, symbology);
    QFETCH(QString, content);
    QFETCH(float, bwr);
    QFETCH(bool, readable);
    BarcodeSettings s = settingsFor(symbology, content);
    // The reduction stays fixed while the border varies below.
    s.bwr = bwr;
    // Each reduction is checked with no border and with a border of type and width 2, and both
    // must give the row's readability.
    for (const int border : {0, 2}) {
        s.borderType = border;
        s.borderWidth = border;
        // Both symbologies are verified as a Twod item.
        const Verification::Result result = Verification::verifyBarcode(s, BarcodeItemKind::Twod);
        QCOMPARE(result.status == Status::Equal, readable);
    }
}

void TestVerification::readAsPrintedAtTheOutputResolution_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("atRiskOrUnreadable");
    // A module of 0.33 mm at 100 %: 2.6 dots at 203 dpi, 3.9 at 300.
    QTest::newRow("Code 128 100 % at 203 dpi") << int(BARCODE_CODE128) << 0.5f << 203 << false;
    QTest::newRow("Code 128 100 % at 300 dpi") << int(BARCODE_CODE128) << 0.5f << 300 << false;
    // Scale 0.5 is 100 %, so 0.38 is 76 %: 0.33 mm × 0.76 ≈ 0.25 mm, and 0.25 / 25.4 × 203 ≈ 2.0
    // dots, the smallest module still expected to read equal.
    QTest::newRow("Code 128 76 % at 203 dpi, 2 dots")
        << int(BARCODE_CODE128) << 0.38f << 203 << false;
    // 0.19 is 38 %, about 0.125 mm, or 1.0 dot at 203 dpi; 0.29 is 58 %, or about 1.5 dots.
    QTest::newRow("Code 128 one dot at 203 dpi") << int(BARCODE_CODE128) << 0.19f << 203 << true;
    QTest::newRow("Code 128 1.5 dots at 203 dpi") << int(BARCODE_CODE128) << 0.29f << 203 << true;
    // At 300 dpi, 0.13 is 26 %, about 0.086 mm, which is again about one dot.
    QTest::newRow("Code 128 one dot at 300 dpi") << int(BARCODE_CODE128) << 0.13f << 300 << true;
    // 0.25 is 50 %, about 0.165 mm, or 1.3 dots at 203 dpi.
    QTest::newRow("QR 1.3 dots at 203 dpi") << int(BARCODE_QRCODE) << 0.25f << 203 << true;
    QTest::newRow("QR 100 % at 203 dpi") << int(BARCODE_QRCODE) << 0.5f << 203 << false;
}

// The symbol is read at its true size in the dots of the output: under two
// dots a module it is at risk or unreadable, and the reason says so.
void TestVerification::readAsPrintedAtTheOutputResolution()
{
    QFETCH(int, symbology);
    QFETCH(float, scale);
    QFETCH(int, dpi);
    QFETCH(bool, atRiskOrUnreadable);
    // The same content is used for Code 128 and QR, so only size and resolution vary.
    BarcodeSettings s = settingsFor(symbology, QStringLiteral("Marquetta2022"));
    s.scale = scale;
    const Verification::Result result =
        Verification::verifyBarcode(s, BarcodeItemKind::Twod, BarcodeOutput::Paint, nullptr, dpi);
    if (!atRiskOrUnreadable) {
        QCOMPARE(result.status, Status::Equal);
        return;
    }
    QVERIFY2(result.status == Status::AtRisk || result.status == Status::Unreadable,
             qPrintable(Verification::statusKeyword(result.status)));
    // acceptable() must be false for AtRisk as well as for Unreadable.
    QVERIFY(!result.acceptable());
    // The detail must name the resolution, such as 203 dpi, as the reason.
    QVERIFY2(result.detail.contains(QStringLiteral("%1 dpi").arg(dpi)), qPrintable(result.detail));
    // The outcome text shown to users must include that same detail.
    QVERIFY(Verification::outcomeText(result).contains(result.detail));
}

void TestVerification::hibcAndCode32Characters()
{
    // Worked by hand: "+" 41, A 10, 1 1, 2 2, 3 3 → 57 mod 43 = 14 → "E".
    QCOMPARE(Verification::hibcCheckCharacter(QStringLiteral("A123")), QLatin1Char('E'));
    // A lower-case letter has no HIBC check value, so a null QChar comes back.
    QVERIFY(Verification::hibcCheckCharacter(QStringLiteral("a")).isNull());
    // What the reader reads from the library's Code 32 symbol for 12345678
    // (printed "A123456788").
    QCOMPARE(Verification::code32Characters(QStringLiteral("123456788")), QStringLiteral("3PRM8N"));
    // Nine zeros map to six zeros.
    QCOMPARE(Verification::code32Characters(QStringLiteral("000000000")), QStringLiteral("000000"));
    // With GS1 weights 3 and 1 counted from the right, the digits of 690123456001 sum to 75, so
    // the check digit is 10 − 5 = 5, as in the EAN-13 row.
    QCOMPARE(Verification::gs1CheckDigit(QStringLiteral("690123456001")), QLatin1Char('5'));
    // The digits of 0123456789012 sum to 92 with the same weights, giving 8, the digit the DataBar
    // stacked row expects.
    QCOMPARE(Verification::gs1CheckDigit(QStringLiteral("0123456789012")), QLatin1Char('8'));
}

MARQUETTA_TEST_MAIN(TestVerification)
#include "tst_verification.moc"
