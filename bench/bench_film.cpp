// Film writing: our EPS and BMP writers against the library's own print
// stage writing the same symbol, each from a fresh symbol record as the
// renderer does it.
#include "barcode/film/filmwriter.h"
#include "barcode/vectorscale.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{

QByteArray longContent()
{
    QByteArray content;
    // "Marquetta2022-" has 14 characters: 14 copies make 196, 15 make 210, and left(200) cuts the
    // result to exactly 200.
    while (content.size() < 200) {
        content += "Marquetta2022-";
    }
    return content.left(200);
}

struct FilmBench {
    int symbology;
    QByteArray content;
};

FilmBench benchCase(int index)
{
    // Argument 0 is the Code 128, 1 the short QR code, and any other index the 200-character QR
    // code.
    switch (index) {
    case 0:
        return {BARCODE_CODE128, "Marquetta2022"};
    case 1:
        return {BARCODE_QRCODE, "Marquetta2022"};
    default:
        return {BARCODE_QRCODE, longContent()};
    }
}

// Returns a new symbol on each call, which the caller must free with ZBarcode_Delete; the content
// is not encoded here.
zint_symbol *prepared(const FilmBench &film, float scale = 0.5f)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = film.symbology;
    symbol->scale = scale;
    symbol->input_mode = UNICODE_MODE;
    symbol->output_options = BARCODE_QUIET_ZONES;
    return symbol;
}

const QTemporaryDir &benchFolder()
{
    // One temporary folder is shared by every benchmark and removed at program exit; each writer
    // overwrites its own file on every iteration.
    static QTemporaryDir folder;
    return folder;
}

void ours(benchmark::State &state, const char *extension, float bwr = 0.0f, float scale = 0.5f)
{
    const FilmBench film = benchCase(int(state.range(0)));
    const QString path = benchFolder().filePath(QStringLiteral("ours.") + extension);
    for (auto _ : state) {
        // Creating and deleting the symbol is timed, as it is in library(), so both sides pay the
        // same setup.
        zint_symbol *symbol = prepared(film, scale);
        benchmark::DoNotOptimize(Zint::writeFilmFile(symbol, film.content, bwr, path));
        ZBarcode_Delete(symbol);
    }
}

void library(benchmark::State &state, const char *extension, bool vector)
{
    const FilmBench film = benchCase(int(state.range(0)));
    const QByteArray path =
        QFile::encodeName(benchFolder().filePath(QStringLiteral("library.") + extension));
    for (auto _ : state) {
        zint_symbol *symbol = prepared(film);
        if (vector) {
            // Vector formats get their scale converted by vectorScale before printing; raster
            // formats keep 0.5.
            symbol->scale = vectorScale(symbol->scale);
        }
        // The library picks the output format from the extension of outfile; qstrncpy cuts the
        // path to the buffer's size and always terminates it.
        qstrncpy(symbol->outfile, path.constData(), sizeof symbol->outfile);
        benchmark::DoNotOptimize(ZBarcode_Encode_and_Print(
            symbol, reinterpret_cast<const unsigned char *>(film.content.constData()),
            film.content.size(), 0));
        ZBarcode_Delete(symbol);
    }
}

void BM_OursEps(benchmark::State &state)
{
    ours(state, "eps");
}
void BM_LibraryEps(benchmark::State &state)
{
    library(state, "eps", true);
}
void BM_OursBmp(benchmark::State &state)
{
    ours(state, "bmp");
}
void BM_LibraryBmp(benchmark::State &state)
{
    library(state, "bmp", false);
}

// The raster writers with a bar-width reduction of 10 %: at 200 % (whole
// pixels per module) and at 150 % (plotted at two pixels and resampled).
void BM_OursBmpReduced200(benchmark::State &state)
{
    ours(state, "bmp", 10.0f, 1.0f);
}
void BM_OursBmpReduced150(benchmark::State &state)
{
    ours(state, "bmp", 10.0f, 0.75f);
}
void BM_OursGifReduced200(benchmark::State &state)
{
    ours(state, "gif", 10.0f, 1.0f);
}
void BM_OursTifReduced200(benchmark::State &state)
{
    ours(state, "tif", 10.0f, 1.0f);
}
void BM_OursPngReduced200(benchmark::State &state)
{
    ours(state, "png", 10.0f, 1.0f);
}
void BM_OursEmf(benchmark::State &state)
{
    // A 10 % reduction at the default scale of 0.5, while the library's EMF run has no reduction.
    ours(state, "emf", 10.0f);
}
void BM_LibraryEmf(benchmark::State &state)
{
    library(state, "emf", true);
}

// 0: Code 128 "Marquetta2022", 1: QR "Marquetta2022", 2: QR of 200 characters.
BENCHMARK(BM_OursEps)->DenseRange(0, 2);
// DenseRange(0, 2) registers arguments 0, 1 and 2, the three cases of benchCase.
BENCHMARK(BM_LibraryEps)->DenseRange(0, 2);
BENCHMARK(BM_OursBmp)->DenseRange(0, 2);
BENCHMARK(BM_LibraryBmp)->DenseRange(0, 2);
BENCHMARK(BM_OursBmpReduced200)->DenseRange(0, 2);
BENCHMARK(BM_OursBmpReduced150)->DenseRange(0, 2);
BENCHMARK(BM_OursGifReduced200)->DenseRange(0, 2);
BENCHMARK(BM_OursTifReduced200)->DenseRange(0, 2);
BENCHMARK(BM_OursPngReduced200)->DenseRange(0, 2);
BENCHMARK(BM_OursEmf)->DenseRange(0, 2);
BENCHMARK(BM_LibraryEmf)->DenseRange(0, 2);

} // namespace
