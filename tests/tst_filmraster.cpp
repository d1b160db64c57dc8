#include "support/testmain.h"

#include "barcode/barwidthreducer.h"
#include "barcode/film/rasterplot.h"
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
    void everyRunLosesWholePixels_data();
    void everyRunLosesWholePixels();
    void vanishingReductionIsForeseen_data();
    void vanishingReductionIsForeseen();
    void dottedSymbolsKeepTheirDots_data();
    void dottedSymbolsKeepTheirDots();
    void pngMatchesLibraryPixels_data();
    void pngMatchesLibraryPixels();
    void pngCarriesTheReduction();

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
    // (0,2): W 4, r 1 -> R 1, left edge keeps its pixel: 20, 3 pixels;
    // (3,1): W 2, r 0.5 rounds up to R 1 -> 26, 1 pixel.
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
    // si 2: the guard extensions lose what their bars lose, bwr % of the
    // 2-pixel module, rounded half up.
    QTest::newRow("bwr 30") << 30.0f << 0 << 1; // 0.6: R 1, left edge 0
    QTest::newRow("bwr 25") << 25.0f << 0 << 1; // 0.5: R 1
    QTest::newRow("bwr 20") << 20.0f << 0 << 2; // 0.4: below half a pixel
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
    // At 100 % a module is one pixel: 60 % of it rounds to a whole pixel,
    // which would leave no single-module bar at all.
    FilmCase film;
    film.symbology = BARCODE_EANX;
    film.content = "6901234560015";
    FilmReference::SymbolPtr symbol = FilmReference::prepare(film);
    Zint::RasterImage plain;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, 0.0f, plain), 0);
    symbol = FilmReference::prepare(film);
    Zint::RasterImage reduced;
    QCOMPARE(Zint::plotRasterFilm(symbol.get(), film.content, 60.0f, reduced), 0);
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
    QCOMPARE(FilmReference::writeOurs(film, 60.0f, path), 0);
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
    // 30 %: from two pixels per module on, even a single-module bar loses a
    // whole pixel (0.6 rounds up), so a symbol of such bars shows the change.
    Zint::BarWidthReducer reducer(symbol.get(), 30.0f, si);
    QVERIFY(reducer.reduce(image));
    const int after = image.pixels.count('1');
    // At one pixel per module single-module bars keep their pixel; from two
    // pixels on, every bar loses some. None is removed.
    QVERIFY(si == 1 ? after <= before : after < before);
    QVERIFY(after >= before / 2);
}

namespace
{

struct PixelRun {
    int begin;
    int end;
};

QVector<PixelRun> inkRuns(const Zint::RasterImage &image, int y)
{
    QVector<PixelRun> runs;
    for (int x = 0; x < image.width;) {
        if (image.at(x, y) != '1') {
            ++x;
            continue;
        }
        const int begin = x;
        while (x < image.width && image.at(x, y) == '1') {
            ++x;
        }
        runs.append({begin, x});
    }
    return runs;
}

Zint::RasterImage plotted(const FilmCase &film, float bwr)
{
    FilmReference::SymbolPtr symbol = FilmReference::prepare(film);
    Zint::RasterImage image;
    const int code = Zint::plotRasterFilm(symbol.get(), film.content, bwr, image);
    if (code >= ZINT_ERROR) {
        qWarning() << symbol->errtxt;
    }
    return image;
}

} // namespace

void TestFilmRaster::everyRunLosesWholePixels_data()
{
    QTest::addColumn<FilmCase>("film");
    QTest::addColumn<float>("bwr");
    FilmCase code128;
    FilmCase ean13;
    ean13.symbology = BARCODE_EANX;
    ean13.content = "6901234560015";
    FilmCase code39;
    code39.symbology = BARCODE_CODE39;
    code39.content = "MARQ-2022";
    const QPair<const char *, FilmCase> symbols[] = {
        {"code128", code128}, {"ean-13", ean13}, {"code39", code39}};
    // The dialogs' magnifications 60 % ... 200 % and a few beyond: whole
    // and resampled pixel sizes.
    for (const auto &symbol : symbols) {
        for (const float scale : {0.3f, 0.5f, 0.6f, 0.65f, 0.75f, 0.9f, 1.0f, 1.25f, 1.5f, 2.0f}) {
            for (const float bwr : {1.0f, 5.0f, 10.0f, 25.0f, 40.0f}) {
                FilmCase film = symbol.second;
                film.scale = scale;
                QTest::addRow("%s scale %g bwr %g", symbol.first, double(scale), double(bwr))
                    << film << bwr;
            }
        }
    }
}

// The whole-pixel rule on the film's own pixels, at every pixel size: every
// dark run loses the same R = bwr % of the film's module rounded half up,
// keeps at least one pixel, and the left edge gives floor(R/2) of them.
void TestFilmRaster::everyRunLosesWholePixels()
{
    QFETCH(FilmCase, film);
    QFETCH(float, bwr);
    const Zint::RasterImage plain = plotted(film, 0.0f);
    const Zint::RasterImage reduced = plotted(film, bwr);
    QCOMPARE(reduced.width, plain.width);
    QCOMPARE(reduced.height, plain.height);
    // The top pixel row lies in the bars of these symbols.
    const QVector<PixelRun> before = inkRuns(plain, 0);
    QVERIFY(!before.isEmpty());
    QByteArray expected(plain.row(0), plain.width);
    // Pixels per module: below 100 % the film is drawn as at 100 %.
    const double module = double(std::max(0.5f, film.scale)) * 2.0;
    for (const PixelRun &run : before) {
        const int width = run.end - run.begin;
        const int cut = qBound(0, int(std::floor(double(bwr) * module / 100.0 + 0.5)), width - 1);
        expected.replace(run.begin, width, QByteArray(width, '0'));
        expected.replace(run.begin + cut / 2, width - cut, QByteArray(width - cut, '1'));
    }
    QCOMPARE(QByteArray(reduced.row(0), reduced.width), expected);
}

void TestFilmRaster::vanishingReductionIsForeseen_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("bwr");
    QTest::addColumn<bool>("vanishes");
    // Code 128 bars are one to four modules wide.
    // Every bar loses bwr percent of the film's module, in whole pixels.
    QTest::newRow("100% bwr 10") << 0.5f << 10.0f << true;   // 1 px module: 0.1
    QTest::newRow("100% bwr 49") << 0.5f << 49.0f << true;   // 0.49
    QTest::newRow("100% bwr 50") << 0.5f << 50.0f << false;  // 0.5 -> 1
    QTest::newRow("60% bwr 10") << 0.3f << 10.0f << true;    // drawn as 100 %
    QTest::newRow("150% bwr 10") << 0.75f << 10.0f << true;  // 1.5 px: 0.15
    QTest::newRow("150% bwr 40") << 0.75f << 40.0f << false; // 1.5 px: 0.6
    QTest::newRow("200% bwr 10") << 1.0f << 10.0f << true;   // 2 px: 0.2
    QTest::newRow("200% bwr 25") << 1.0f << 25.0f << false;  // 2 px: 0.5 -> 1
    QTest::newRow("bwr 0") << 1.0f << 0.0f << false;
}

// The dialogs' note is foreseen from the magnification alone; the film
// agrees: it is unchanged exactly when the note says so.
void TestFilmRaster::vanishingReductionIsForeseen()
{
    QFETCH(float, scale);
    QFETCH(float, bwr);
    QFETCH(bool, vanishes);
    QCOMPARE(Zint::rasterReductionVanishes(scale, bwr), vanishes);
    if (bwr == 0.0f) {
        return;
    }
    FilmCase film;
    film.scale = scale;
    QCOMPARE(plotted(film, bwr).pixels == plotted(film, 0.0f).pixels, vanishes);
}

void TestFilmRaster::dottedSymbolsKeepTheirDots_data()
{
    QTest::addColumn<FilmCase>("film");
    FilmCase c;
    c.symbology = BARCODE_DOTCODE;
    for (const float scale : {0.75f, 1.0f, 1.25f, 2.0f}) {
        c.scale = scale;
        QTest::addRow("dotcode scale %g", double(scale)) << c;
    }
    c.symbology = BARCODE_QRCODE;
    c.options = BARCODE_DOTTY_MODE;
    c.scale = 1.5f;
    QTest::newRow("qr dotty") << c;
}

void TestFilmRaster::dottedSymbolsKeepTheirDots()
{
    QFETCH(FilmCase, film);
    QCOMPARE(plotted(film, 20.0f).pixels, plotted(film, 0.0f).pixels);
}

void TestFilmRaster::pngMatchesLibraryPixels_data()
{
    QTest::addColumn<FilmCase>("film");
    FilmCase c;
    QTest::newRow("code128") << c;
    c.scale = 0.65f;
    c.fg = "1a2b3c";
    c.bg = "fedcba";
    QTest::newRow("resampled colours") << c;
    c.fg = "ff000080";
    c.bg = "00ff0000";
    QTest::newRow("transparent paper") << c;
    c = FilmCase();
    c.symbology = BARCODE_ULTRA;
    c.scale = 1.0f;
    QTest::newRow("ultracode") << c;
    c = FilmCase();
    c.symbology = BARCODE_MAXICODE;
    QTest::newRow("maxicode") << c;
}

// The library writes PNG itself; our PNG has its pixels, alpha included.
void TestFilmRaster::pngMatchesLibraryPixels()
{
    QFETCH(FilmCase, film);
    const QString path = m_dir.filePath("ours.png");
    QString error;
    QVERIFY2(FilmReference::writeOurs(film, 0.0f, path, &error) < ZINT_ERROR, qPrintable(error));
    const QImage ours = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QImage reference;
    QVERIFY(reference.loadFromData(FilmReference::libraryFile(film, "png", film.scale), "png"));
    reference = reference.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ours.size(), reference.size());
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            if (ours.pixel(x, y) != reference.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3, library %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ours.pixel(x, y), 8, 16)
                                     .arg(reference.pixel(x, y), 8, 16)));
            }
        }
    }
}

void TestFilmRaster::pngCarriesTheReduction()
{
    FilmCase film;
    film.scale = 1.0f;
    const QString png = m_dir.filePath("reduced.png");
    const QString bmp = m_dir.filePath("reduced.bmp");
    const QString plain = m_dir.filePath("plain.png");
    QCOMPARE(FilmReference::writeOurs(film, 25.0f, png), 0);
    QCOMPARE(FilmReference::writeOurs(film, 25.0f, bmp), 0);
    QCOMPARE(FilmReference::writeOurs(film, 0.0f, plain), 0);
    const QImage fromPng = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(fromPng, QImage(bmp).convertToFormat(QImage::Format_RGB32));
    QVERIFY(fromPng != QImage(plain).convertToFormat(QImage::Format_RGB32));
}

MARQUETTA_TEST_MAIN(TestFilmRaster)
#include "tst_filmraster.moc"
