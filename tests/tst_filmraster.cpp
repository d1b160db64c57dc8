#include "support/testmain.h"

#include "barcode/barwidthreducer.h"
#include "barcode/rasterplot.h"
#include "support/filmreference.h"

#include <QImage>
#include <QTemporaryDir>

using FilmReference::FilmCase;

Q_DECLARE_METATYPE(FilmCase)

namespace
{

// Pseudo-random text: a symbol with little repetition, so that the LZW
// tables of GIF and TIF fill up and are reset.
QByteArray noisyContent(int length)
{
    QByteArray content;
    quint32 state = 12345;
    while (content.size() < length) {
        state = state * 1103515245u + 12345u;
        content.append("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[(state >> 16) % 36]);
    }
    return content;
}

QByteArray longContent()
{
    QByteArray content;
    while (content.size() < 200) {
        content += "Marquetta2022-";
    }
    return content.left(200);
}

} // namespace

// Raster films (BMP, PCX, GIF, TIF) against the library's own files, and the
// bar-width reduction of the raster plot.
class TestFilmRaster : public QObject
{
    Q_OBJECT

private slots:
    void matchesLibrary_data();
    void matchesLibrary();
    void reducesRunsAboutTheirCentre();
    void reducesEanGuardExtensions_data();
    void reducesEanGuardExtensions();
    void reductionSurvivesResampling();
    void reductionNeverErasesABar();
    void ultracodeInkOutsideItsColours();
    void reducerFindsEverySymbol_data();
    void reducerFindsEverySymbol();

private:
    QTemporaryDir m_dir;
};

void TestFilmRaster::matchesLibrary_data()
{
    QTest::addColumn<FilmCase>("film");
    QTest::addColumn<QString>("extension");

    QList<QPair<const char *, FilmCase>> cases;
    FilmCase c;
    cases.append({"code128", c});
    c.scale = 1.0f;
    cases.append({"code128 text", c});
    c.scale = 0.65f;
    cases.append({"code128 resampled", c});
    c.scale = 2.5f;
    c.options = BARCODE_BOX;
    c.borderWidth = 2;
    c.whitespace = 3;
    cases.append({"code128 box", c});
    c = FilmCase();
    c.options = BARCODE_BIND | BARCODE_QUIET_ZONES;
    c.borderWidth = 1;
    c.fg = "ffffff";
    c.bg = "000000";
    cases.append({"white on black bind", c});
    c.fg = "1a2b3c";
    c.bg = "fedcba";
    cases.append({"colours", c});
    c.options = CMYK_COLOUR;
    cases.append({"cmyk", c});
    c.options = 0;
    c.fg = "ff000080";
    c.bg = "00ff0000";
    cases.append({"alpha paper transparent", c});
    c.fg = "ff000000";
    c.bg = "00ff0080";
    cases.append({"alpha ink transparent", c});
    c.options = CMYK_COLOUR;
    cases.append({"alpha cmyk", c});
    c = FilmCase();
    c.symbology = BARCODE_EANX;
    c.content = "6901234560015";
    c.scale = 1.0f;
    cases.append({"ean-13 text scale 1", c});
    c.content = "6901234560015+12345";
    c.scale = 1.5f;
    cases.append({"ean-13 add-on", c});
    c = FilmCase();
    c.symbology = BARCODE_UPCA;
    c.content = "01234567890";
    c.scale = 1.0f;
    cases.append({"upc-a", c});
    c = FilmCase();
    c.symbology = BARCODE_QRCODE;
    cases.append({"qr", c});
    c.content = longContent();
    c.scale = 3.0f;
    cases.append({"qr 200 characters large", c});
    c.options = BARCODE_DOTTY_MODE;
    c.scale = 2.0f;
    cases.append({"qr dotty", c});
    c = FilmCase();
    c.symbology = BARCODE_MAXICODE;
    c.scale = 1.0f;
    cases.append({"maxicode", c});
    c = FilmCase();
    c.symbology = BARCODE_ULTRA;
    c.scale = 1.0f;
    cases.append({"ultracode", c});
    c.options = BARCODE_BIND;
    c.borderWidth = 1;
    c.whitespace = 2;
    c.fg = "ff0000";
    c.bg = "00ff00";
    cases.append({"ultracode bind colours", c});
    c.options = CMYK_COLOUR;
    cases.append({"ultracode cmyk", c});
    c = FilmCase();
    c.symbology = BARCODE_DATAMATRIX;
    c.scale = 4.0f;
    cases.append({"data matrix", c});
    // Enough distinct pixel strings to fill the LZW tables.
    c.content = longContent().repeated(5);
    c.scale = 0.5f;
    cases.append({"data matrix large", c});
    c.scale = 1.5f;
    c.options = CMYK_COLOUR;
    c.fg = "203040";
    cases.append({"data matrix large cmyk", c});
    c.options = 0;
    c.scale = 3.0f;
    cases.append({"data matrix large palette", c});
    c = FilmCase();
    c.symbology = BARCODE_QRCODE;
    c.content = noisyContent(1800);
    cases.append({"qr noisy", c});
    c.fg = "203040";
    c.options = CMYK_COLOUR;
    cases.append({"qr noisy cmyk", c});
    c.options = 0;
    c.bg = "ffffff00";
    cases.append({"qr noisy alpha", c});
    // Rows longer than a strip's 8 KiB: the compression ratio is checked.
    c = FilmCase();
    c.content = noisyContent(40);
    c.scale = 12.0f;
    c.height = 2.0f;
    c.options = CMYK_COLOUR;
    c.fg = "ff000080";
    cases.append({"code128 wide rows cmyk", c});

    for (const auto &entry : cases) {
        for (const char *extension : {"bmp", "pcx", "gif", "tif"}) {
            QTest::addRow("%s %s", entry.first, extension) << entry.second << extension;
        }
    }
}

void TestFilmRaster::matchesLibrary()
{
    QFETCH(FilmCase, film);
    QFETCH(QString, extension);
    const QString path = m_dir.filePath("ours." + extension);
    QString error;
    QVERIFY2(FilmReference::writeOurs(film, 0.0f, path, &error) < ZINT_ERROR, qPrintable(error));
    const QByteArray reference = FilmReference::libraryFile(film, extension, film.scale);
    QVERIFY(!reference.isEmpty());
    const QByteArray ours = FilmReference::readAll(path);
    if (ours != reference) {
        int first = 0;
        while (first < ours.size() && first < reference.size() && ours[first] == reference[first]) {
            ++first;
        }
        QFAIL(qPrintable(QStringLiteral("sizes %1/%2, first difference at byte %3")
                             .arg(ours.size())
                             .arg(reference.size())
                             .arg(first)));
    }
}

namespace
{

// The pixel columns of ink in row `y`.
QVector<int> inkColumns(const Zint::RasterImage &image, int y)
{
    QVector<int> columns;
    for (int x = 0; x < image.width; ++x) {
        if (image.at(x, y) == '1') {
            columns.append(x);
        }
    }
    return columns;
}

} // namespace

void TestFilmRaster::reducesRunsAboutTheirCentre()
{
    // Code 128 "A" with quiet zones at scale 1 (two pixels per module): the
    // symbol starts at pixel 20; the start character's bars are 2, 1, 1 modules.
    FilmCase film;
    film.content = "A";
    film.scale = 1.0f;
    film.options = BARCODE_QUIET_ZONES;
    FilmReference::SymbolPtr symbol = FilmReference::prepare(film);
    Zint::RasterImage plain;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, 0.0f, plain), 0);
    symbol = FilmReference::prepare(film);
    Zint::RasterImage reduced;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, 25.0f, reduced), 0);
    Zint::BarWidthReducer finder(symbol.get(), 25.0f, 2);
    Zint::RasterImage copy = plain;
    QVERIFY(finder.reduce(copy));
    QCOMPARE(finder.symbolOffset(), 20);
    QCOMPARE(copy.pixels, reduced.pixels);

    // Start B = 11010010000: runs (0,2) (3,1) (6,1).
    const QVector<int> before = inkColumns(plain, 0);
    QCOMPARE(before.mid(0, 4), (QVector<int>{20, 21, 22, 23}));
    const QVector<int> after = inkColumns(reduced, 0);
    // (0,2): W 4, r 1 -> start trunc(20.5) = 20, 3 pixels; (3,1): W 2, r 0.5
    // -> trunc(26.25) = 26, 1 pixel.
    QCOMPARE(after.mid(0, 4), (QVector<int>{20, 21, 22, 26}));
    // Rows outside the bars (text) are untouched.
    QCOMPARE(reduced.height, plain.height);
    QCOMPARE(reduced.row(reduced.height - 3), plain.row(plain.height - 3));
}

void TestFilmRaster::reducesEanGuardExtensions_data()
{
    QTest::addColumn<float>("bwr");
    QTest::addColumn<int>("guardStart");
    QTest::addColumn<int>("guardWidth");
    // si 2, G = 10: F = min(bwr, 10)% of 10 pixels.
    QTest::newRow("bwr 30") << 30.0f << 0 << 1; // F 1: trunc(0.5) = 0, trunc(1)
    QTest::newRow("bwr 5") << 5.0f << 0 << 1;   // F 0.5: trunc(0.25), trunc(1.5)
    QTest::newRow("bwr 0") << 0.0f << 0 << 2;
}

void TestFilmRaster::reducesEanGuardExtensions()
{
    QFETCH(float, bwr);
    QFETCH(int, guardStart);
    QFETCH(int, guardWidth);
    FilmCase film;
    film.symbology = BARCODE_EANX;
    film.content = "6901234560015";
    film.scale = 1.0f;
    FilmReference::SymbolPtr symbol = FilmReference::prepare(film);
    Zint::RasterImage image;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, bwr, image), 0);
    const int x0 = 22; // eleven modules of quiet zone
    // The last pixel row with the left guard's ink is the bottom of the
    // guard extension, where only the guards (and text) are drawn.
    int bottom = -1;
    for (int y = image.height - 1; y >= 0 && bottom < 0; --y) {
        if (image.at(x0 + guardStart, y) == '1') {
            bottom = y;
        }
    }
    QVERIFY(bottom > 0);
    for (const int guard : {0, 2, 46, 48, 92, 94}) {
        const int start = x0 + 2 * guard;
        for (int i = 0; i < 2; ++i) {
            const bool ink = i >= guardStart && i < guardStart + guardWidth;
            QCOMPARE(image.at(start + i, bottom) == '1', ink);
        }
    }
}

void TestFilmRaster::reductionSurvivesResampling()
{
    // At a magnification between whole pixel sizes the reduced plot is
    // resampled: the bars stay narrower than at bwr 0.
    FilmCase film;
    film.scale = 1.25f;
    FilmReference::SymbolPtr symbol = FilmReference::prepare(film);
    Zint::RasterImage plain;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, 0.0f, plain), 0);
    symbol = FilmReference::prepare(film);
    Zint::RasterImage reduced;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, 40.0f, reduced), 0);
    QCOMPARE(reduced.width, plain.width);
    QCOMPARE(reduced.height, plain.height);
    QVERIFY(inkColumns(reduced, 0).size() < inkColumns(plain, 0).size());
}

void TestFilmRaster::reductionNeverErasesABar()
{
    // At 100 % a module is one pixel: trunc(1 - 0.25) would be no bar at all.
    FilmCase film;
    film.symbology = BARCODE_EANX;
    film.content = "6901234560015";
    FilmReference::SymbolPtr symbol = FilmReference::prepare(film);
    Zint::RasterImage plain;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, 0.0f, plain), 0);
    symbol = FilmReference::prepare(film);
    Zint::RasterImage reduced;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, 25.0f, reduced), 0);
    QCOMPARE(reduced.width, plain.width);
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            // Single-module bars and guard extensions keep their pixel;
            // wider bars lose some.
            const bool singleBar = plain.at(x, y) == '1' && (x == 0 || plain.at(x - 1, y) == '0') &&
                                   (x + 1 == plain.width || plain.at(x + 1, y) == '0');
            if (singleBar) {
                QCOMPARE(reduced.at(x, y), '1');
            }
        }
    }
    QVERIFY(reduced.pixels.count('1') < plain.pixels.count('1'));
    const QString path = m_dir.filePath("reduced-100.bmp");
    QCOMPARE(FilmReference::writeOurs(film, 25.0f, path), 0);
    QVERIFY(!QImage(path).isNull());
}

void TestFilmRaster::ultracodeInkOutsideItsColours()
{
    // Bind bars in an ink none of Ultracode's module colours: the other
    // formats carry it as the library does; in BMP films it gets a palette
    // entry of its own.
    FilmCase film;
    film.symbology = BARCODE_ULTRA;
    film.scale = 1.0f;
    film.options = BARCODE_BIND;
    film.borderWidth = 1;
    film.fg = "123456";
    for (const char *extension : {"pcx", "gif", "tif"}) {
        const QString path = m_dir.filePath(QStringLiteral("ultra-ink.") + extension);
        QCOMPARE(FilmReference::writeOurs(film, 0.0f, path), 0);
        QCOMPARE(FilmReference::readAll(path),
                 FilmReference::libraryFile(film, extension, film.scale));
    }
    const QString path = m_dir.filePath(QStringLiteral("ultra-ink.bmp"));
    QCOMPARE(FilmReference::writeOurs(film, 0.0f, path), 0);
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixelColor(0, 0), QColor(0x12, 0x34, 0x56));
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2) != QColor(0x12, 0x34, 0x56));
}

void TestFilmRaster::reducerFindsEverySymbol_data()
{
    QTest::addColumn<FilmCase>("film");
    struct Symbol {
        const char *name;
        int symbology;
        const char *content;
        const char *primary;
        int inputMode;
    };
    const Symbol symbols[] = {
        {"code 11", BARCODE_CODE11, "12345", "", UNICODE_MODE},
        {"interleaved 2 of 5", BARCODE_C25INTER, "123456", "", UNICODE_MODE},
        {"ean-8", BARCODE_EANX, "1234567", "", UNICODE_MODE},
        {"ean-13 add-on", BARCODE_EANX, "690123456001+12345", "", UNICODE_MODE},
        {"upc-a add-on", BARCODE_UPCA, "01234567890+12", "", UNICODE_MODE},
        {"upc-e", BARCODE_UPCE, "123456", "", UNICODE_MODE},
        {"gs1-128", BARCODE_GS1_128, "[01]98898765432106", "", GS1_MODE},
        {"databar limited", BARCODE_DBAR_LTD, "1234567890123", "", UNICODE_MODE},
        {"postnet", BARCODE_POSTNET, "12345", "", UNICODE_MODE},
        {"royal mail", BARCODE_RM4SCC, "W1J0TR01", "", UNICODE_MODE},
        {"itf-14", BARCODE_ITF14, "1234567890123", "", UNICODE_MODE},
        {"code 16k", BARCODE_CODE16K, "Marquetta2022", "", UNICODE_MODE},
        {"code 49", BARCODE_CODE49, "MARQUETTA2022", "", UNICODE_MODE},
        {"codablock-f", BARCODE_CODABLOCKF, "Marquetta2022 Marquetta", "", UNICODE_MODE},
        {"pdf417", BARCODE_PDF417, "Marquetta2022", "", UNICODE_MODE},
        {"micropdf417", BARCODE_MICROPDF417, "Marquetta2022", "", UNICODE_MODE},
        {"databar stacked", BARCODE_DBAR_OMNSTK, "1234567890123", "", UNICODE_MODE},
        {"databar expanded stacked", BARCODE_DBAR_EXPSTK,
         "[01]98898765432106[3202]012345[15]991231", "", GS1_MODE},
        {"ean-13 composite", BARCODE_EANX_CC, "[99]1234-abcd", "331234567890", GS1_MODE},
        {"gs1-128 composite", BARCODE_GS1_128_CC, "[99]1234-abcd", "[01]03312345678903", GS1_MODE},
        {"aztec", BARCODE_AZTEC, "Marquetta2022", "", UNICODE_MODE},
        {"qr", BARCODE_QRCODE, "Marquetta2022", "", UNICODE_MODE},
    };
    for (const Symbol &symbol : symbols) {
        for (const float scale : {0.5f, 1.0f, 1.5f}) {
            FilmCase film;
            film.symbology = symbol.symbology;
            film.content = symbol.content;
            film.primary = symbol.primary;
            film.inputMode = symbol.inputMode;
            film.scale = scale;
            QTest::addRow("%s scale %g", symbol.name, double(scale)) << film;
            film.options = BARCODE_BOX | BARCODE_QUIET_ZONES;
            film.borderWidth = 2;
            film.whitespace = 1;
            QTest::addRow("%s box scale %g", symbol.name, double(scale)) << film;
        }
    }
}

void TestFilmRaster::reducerFindsEverySymbol()
{
    // The reducer must find each symbol in the library's pixel buffer; if it
    // did not, a film would silently keep its full bar width.
    QFETCH(FilmCase, film);
    FilmReference::SymbolPtr symbol = FilmReference::prepare(film);
    Zint::RasterImage image;
    const int code = Zint::plotRasterFilm(symbol.get(), film.content, 0.0f, image);
    QVERIFY2(code < ZINT_ERROR, symbol->errtxt);
    const int si = int(film.scale * 2.0f);
    const int before = image.pixels.count('1');
    Zint::BarWidthReducer reducer(symbol.get(), 20.0f, si);
    QVERIFY(reducer.reduce(image));
    const int after = image.pixels.count('1');
    // At one pixel per module single-module bars keep their pixel; from two
    // pixels on, every bar loses some. None is removed.
    QVERIFY(si == 1 ? after <= before : after < before);
    QVERIFY(after >= before / 2);
}

MARQUETTA_TEST_MAIN(TestFilmRaster)
#include "tst_filmraster.moc"
