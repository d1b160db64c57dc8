/*
 * Checks the EPS and SVG films written through FilmReference::writeOurs against the library's own
 * files and checks how EPS bar-width reduction behaves. matchesLibrary runs every listed case once
 * per format and compares the two files after FilmReference::maskedVectorFilm. The remaining tests
 * read headers, font set-up and rectangle lines straight from the output. Some of them pass a
 * hand-built zint_vector to Zint::EpsWriter so that rectangle positions are known exactly. Every
 * file goes into the one shared temporary directory.
 */
#include "support/testmain.h"

#include "barcode/film/epswriter.h"
#include "barcode/film/filmlocale.h"
#include "barcode/vectorscale.h"
#include "support/filmreference.h"

#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <cstring>

using FilmReference::FilmCase;

// Lets FilmCase be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(FilmCase)

// EPS and SVG films against the library's own vector writers, and the
// bar-width reduction of EPS films.
class TestFilmVector : public QObject
{
    Q_OBJECT

private slots:
    void matchesLibrary_data();
    void matchesLibrary();
    void epsHeaderComments();
    void epsReducesBarsAboutTheirCentre();
    void epsKeepsRectanglesWiderThanHalfTheSymbol();
    void epsReducesUltracodeModulesWithoutLimit();
    void epsReEncodedFontIsTheOneUsed();
    void svgCarriesTheReduction();
    void numbersUseDecimalPointInAnyLocale();

private:
    // Shared by all tests, and each test writes its own file name. matchesLibrary overwrites
    // "ours.<ext>" on every row.
    QTemporaryDir m_dir;
};

void TestFilmVector::matchesLibrary_data()
{
    QTest::addColumn<FilmCase>("film");
    QTest::addColumn<QString>("extension");

    // One FilmCase is changed step by step, so settings carry over until the next FilmCase()
    // reset. For example, "code128 latin-1 text" still has scale 1 and BOLD_TEXT, "ean-13 bold is
    // not bold" keeps the add-on content, and "bind small scale" keeps the border and whitespace
    // set above it.
    QList<QPair<const char *, FilmCase>> cases;
    FilmCase c;
    cases.append({"code128", c});
    c.scale = 1.0f;
    c.options = BOLD_TEXT;
    c.content = "A(B)\\C";
    cases.append({"code128 bold escapes", c});
    c.content = "M\xc3\xbcller \xc2\xa9";
    cases.append({"code128 latin-1 text", c});
    c = FilmCase();
    c.symbology = BARCODE_EANX;
    c.content = "6901234560015";
    c.scale = 1.0f;
    cases.append({"ean-13 text scale 1", c});
    c.content = "6901234560015+12";
    c.options = BOLD_TEXT | SMALL_TEXT;
    cases.append({"ean-13 add-on bold small", c});
    c.options = BOLD_TEXT;
    cases.append({"ean-13 bold is not bold", c});
    c = FilmCase();
    c.symbology = BARCODE_UPCA;
    c.content = "01234567890";
    c.scale = 0.65f;
    cases.append({"upc-a", c});
    c = FilmCase();
    c.symbology = BARCODE_QRCODE;
    cases.append({"qr", c});
    c.options = BARCODE_DOTTY_MODE;
    cases.append({"qr dotty", c});
    c.dotSize = 1.0f;
    c.scale = 2.5f;
    cases.append({"qr dotty size 1", c});
    c = FilmCase();
    c.symbology = BARCODE_MAXICODE;
    cases.append({"maxicode", c});
    c.fg = "ff000080";
    c.bg = "ffffff80";
    cases.append({"maxicode alpha", c});
    c = FilmCase();
    c.symbology = BARCODE_ULTRA;
    cases.append({"ultracode", c});
    c.options = CMYK_COLOUR | BARCODE_BOX;
    c.borderWidth = 2;
    cases.append({"ultracode cmyk box", c});
    // Options are replaced rather than added to, so this case binds without the box, but
    // borderWidth 2 still applies.
    c.options = BARCODE_BIND;
    c.fg = "00000080";
    c.bg = "ffffff00";
    cases.append({"ultracode alpha bind", c});
    c = FilmCase();
    c.fg = "1a2b3c";
    c.bg = "fedcba";
    c.options = CMYK_COLOUR;
    cases.append({"cmyk colours", c});
    c.options = 0;
    c.bg = "ffffff00";
    c.fg = "00000099";
    cases.append({"transparent paper", c});
    c = FilmCase();
    c.options = BARCODE_BOX | BARCODE_QUIET_ZONES;
    c.borderWidth = 3;
    c.whitespace = 4;
    c.vwhitespace = 2;
    c.scale = 0.475f;
    cases.append({"box quiet zones whitespace", c});
    c.options = BARCODE_BIND;
    c.scale = 0.3f;
    cases.append({"bind small scale", c});
    c = FilmCase();
    c.symbology = BARCODE_DBAR_EXPSTK;
    c.content = "[01]98898765432106[3202]012345[15]991231";
    c.inputMode = GS1_MODE;
    cases.append({"databar expanded stacked", c});
    c = FilmCase();
    c.symbology = BARCODE_PDF417;
    c.scale = 1.5f;
    cases.append({"pdf417", c});

    // Each case becomes two rows, such as "qr eps" and "qr svg".
    for (const auto &entry : cases) {
        for (const char *extension : {"eps", "svg"}) {
            QTest::addRow("%s %s", entry.first, extension) << entry.second << extension;
        }
    }
}

void TestFilmVector::matchesLibrary()
{
    QFETCH(FilmCase, film);
    QFETCH(QString, extension);
    const QString path = m_dir.filePath("ours." + extension);
    QString error;
    // A result below ZINT_ERROR allows warnings, and the writer's error text becomes the failure
    // message.
    QVERIFY2(FilmReference::writeOurs(film, 0.0f, path, &error) < ZINT_ERROR, qPrintable(error));
    const QByteArray reference =
        FilmReference::libraryFile(film, extension, vectorScale(film.scale));
    QVERIFY(!reference.isEmpty());
    const QByteArray ours = FilmReference::readAll(path);
    QCOMPARE(FilmReference::maskedVectorFilm(ours), FilmReference::maskedVectorFilm(reference));
}

void TestFilmVector::epsHeaderComments()
{
    FilmCase film;
    film.scale = 0.75f;
    const QString path = m_dir.filePath("header.eps");
    // The expected result is exactly 0, so no warning may occur. A reduction of 12.5 must show up
    // in the %%BWR line below.
    QCOMPARE(FilmReference::writeOurs(film, 12.5f, path), 0);
    const QList<QByteArray> lines = FilmReference::readAll(path).split('\n');
    QVERIFY(lines.size() > 10);
    QCOMPARE(lines[0], QByteArray("%!PS-Adobe-3.0 EPSF-3.0"));
    QCOMPARE(lines[1], QByteArray("%%Creator: MarquettaLabelView 1.1.0"));
    QCOMPARE(lines[2], QByteArray("%%Title: MarquettaLabelView Generated Symbol"));
    QCOMPARE(lines[3], QByteArray("%%X-dimension:0.3300000mm"));
    QCOMPARE(lines[4], QByteArray("%%Unit:1pt=0.35277778mm"));
    // The film scale of 0.75 appears here as 1.500000.
    QCOMPARE(lines[5], QByteArray("%%Scale:1.500000"));
    QCOMPARE(lines[6], QByteArray("%%BWR:12.500000 percent"));
    QCOMPARE(lines[7], QByteArray("%%Pages: 0"));
    QVERIFY(lines[8].startsWith("%%BoundingBox: 0 0 "));
    QCOMPARE(lines[9], QByteArray("%%EndComments"));
}

namespace
{

// A hand-made vector description: a symbol 40 units wide and 20 high.
struct HandMadeVector {
    // Lives inside the struct and is borrowed by the symbol, so it must be detached before the
    // symbol is deleted.
    zint_vector vector{};
    zint_vector_rect rects[3]{};
    FilmReference::SymbolPtr symbol{ZBarcode_Create()};

    HandMadeVector()
    {
        vector.width = 40.0f;
        vector.height = 20.0f;
        vector.rectangles = &rects[0];
        symbol->vector = &vector;
    }
    // Runs before the members are destroyed, so the symbol is deleted with no vector attached and
    // does not touch the member vector.
    ~HandMadeVector() { symbol->vector = nullptr; }
    // Every rectangle sits at y 2 with height 15. Linking rects[i - 1] to rects[i] means calls
    // must go in index order. Setting index 0 again clears its next pointer, which leaves a
    // one-rectangle chain.
    void setRect(int i, float x, float width, int colour = -1)
    {
        rects[i] = {x, 2.0f, 15.0f, width, colour, nullptr};
        if (i > 0) {
            rects[i - 1].next = &rects[i];
        }
    }
    QByteArray eps(float bwr) const
    {
        // The scope object stays alive for the whole write call.
        const Zint::CNumericScope cNumbers;
        return Zint::EpsWriter(symbol.get(), 0.5f, bwr).write();
    }
};

} // namespace

void TestFilmVector::epsReducesBarsAboutTheirCentre()
{
    // The library's default scale 1: a module is 2 units. Every bar loses
    // bwr % of the module, whatever its own width.
    HandMadeVector hand;
    // Lines read "height y TB x width TR". The y value of 3.00 is 20 − 2 − 15. A 10 % reduction
    // removes 0.2 units, 0.1 from each side, so 10/2 becomes 10.10/1.80 and 20/8 becomes
    // 20.10/7.80.
    hand.setRect(0, 10.0f, 2.0f);
    hand.setRect(1, 20.0f, 8.0f);
    const QByteArray reduced = hand.eps(10.0f);
    QVERIFY(reduced.contains("\n15.00 3.00 TB 10.10 1.80 TR\nTE\n"));
    QVERIFY(reduced.contains("\n15.00 3.00 TB 20.10 7.80 TR\nTE\n"));
    QVERIFY(hand.eps(0.0f).contains("\n15.00 3.00 TB 10.00 2.00 TR\nTE\n"));
    // Exactly half the symbol is still a bar.
    hand.setRect(0, 0.0f, 20.0f);
    QVERIFY(hand.eps(50.0f).contains("\n15.00 3.00 TB 0.50 19.00 TR\n"));
}

void TestFilmVector::epsKeepsRectanglesWiderThanHalfTheSymbol()
{
    HandMadeVector hand;
    // At 20 % a bar loses 0.4 units. The 2-wide bar becomes 4.20/1.60, while the 40-wide bar and
    // the 20.5-wide bar, both more than half of 40, stay as they are.
    hand.setRect(0, 0.0f, 40.0f); // bind bar
    hand.setRect(1, 4.0f, 2.0f);
    hand.setRect(2, 0.0f, 20.5f);
    const QByteArray eps = hand.eps(20.0f);
    QVERIFY(eps.contains("\n15.00 3.00 TB 0.00 40.00 TR\n"));
    QVERIFY(eps.contains("\n15.00 3.00 TB 4.20 1.60 TR\n"));
    QVERIFY(eps.contains("\n15.00 3.00 TB 0.00 20.50 TR\n"));
}

void TestFilmVector::epsReducesUltracodeModulesWithoutLimit()
{
    HandMadeVector hand;
    hand.symbol->symbology = BARCODE_ULTRA;
    // Colour −1 is the ink written first and left unreduced. Colour 1 comes out as cyan and colour
    // 7 as black. Both lose 0.2 units, and the 40-wide colour 7 shrinks to 0.10/39.80 even though
    // it is wider than half the symbol.
    hand.setRect(0, 0.0f, 40.0f, 7);
    hand.setRect(1, 4.0f, 2.0f, 1);
    hand.setRect(2, 0.0f, 40.0f, -1);
    const QByteArray eps = hand.eps(10.0f);
    // Ink rectangles first and unreduced, then colours in index order, each
    // announced once.
    const int ink = eps.indexOf("0.00 0.00 0.00 setrgbcolor\n15.00 3.00 TB 0.00 40.00 TR\n");
    const int cyan = eps.indexOf("0.00 1.00 1.00 setrgbcolor\n15.00 3.00 TB 4.10 1.80 TR\n");
    const int black = eps.indexOf("0.00 0.00 0.00 setrgbcolor\n15.00 3.00 TB 0.10 39.80 TR\n");
    // Being above zero proves the ink line was found and follows the header.
    QVERIFY(ink > 0);
    QVERIFY(cyan > ink);
    QVERIFY(black > cyan);
}

void TestFilmVector::epsReEncodedFontIsTheOneUsed()
{
    FilmCase film;
    film.content = "M\xc3\xbcller";
    film.options = BOLD_TEXT;
    const QString path = m_dir.filePath("latin.eps");
    QCOMPARE(FilmReference::writeOurs(film, 0.0f, path), 0);
    const QByteArray eps = FilmReference::readAll(path);
    // The bold font is copied and re-encoded as OCRB-ISOLatin1, and that copy is the font selected
    // for the text. The UTF-8 content is shown as a single Latin-1 byte for the non-ASCII letter.
    QVERIFY(eps.contains("/OCRB-Bold findfont\ndup length dict begin\n"));
    QVERIFY(eps.contains("/OCRB-ISOLatin1 exch definefont pop\n"));
    QVERIFY(eps.contains("/OCRB-ISOLatin1 findfont\n"));
    QVERIFY(eps.contains(" (M\xfcller) show\n"));
}

// SVG films carry the reduction as every other writer does (the width each
// bar loses is tested with the others in tst_printedsize); all else is the
// same file.
void TestFilmVector::svgCarriesTheReduction()
{
    FilmCase film;
    film.symbology = BARCODE_EANX;
    film.content = "6901234560015";
    const QString plain = m_dir.filePath("plain.svg");
    const QString reduced = m_dir.filePath("reduced.svg");
    QCOMPARE(FilmReference::writeOurs(film, 0.0f, plain), 0);
    QCOMPARE(FilmReference::writeOurs(film, 25.0f, reduced), 0);
    const QByteArray plainSvg = FilmReference::readAll(plain);
    const QByteArray reducedSvg = FilmReference::readAll(reduced);
    // The reduction changes only bar geometry, so the file differs but the rectangle count stays
    // the same.
    QVERIFY(reducedSvg != plainSvg);
    QCOMPARE(reducedSvg.count("<rect "), plainSvg.count("<rect "));
    QVERIFY(plainSvg.contains("<desc>MarquettaLabelView Generated Symbol\n"));
}

void TestFilmVector::numbersUseDecimalPointInAnyLocale()
{
    // Copied because later setlocale calls may overwrite the string it returns.
    const QByteArray before = std::setlocale(LC_ALL, nullptr);
    // Either locale uses a decimal comma. If neither is installed, the original locale is restored
    // before skipping.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        std::setlocale(LC_ALL, before.constData());
        QSKIP("no locale with a decimal comma installed");
    }
    const QByteArray during = std::setlocale(LC_ALL, nullptr);
    FilmCase film;
    const QString path = m_dir.filePath("locale.eps");
    QCOMPARE(FilmReference::writeOurs(film, 10.0f, path), 0);
    // Writing must leave the process locale exactly as it found it.
    QCOMPARE(QByteArray(std::setlocale(LC_ALL, nullptr)), during);
    // Restored before the last check, so a failure there does not leave the comma locale active.
    std::setlocale(LC_ALL, before.constData());
    // A locale-dependent printf would have written "10,000000" here.
    QVERIFY(FilmReference::readAll(path).contains("%%BWR:10.000000 percent"));
}

MARQUETTA_TEST_MAIN(TestFilmVector)
#include "tst_filmvector.moc"
