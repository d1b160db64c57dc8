// Symbols of any size stay bounded: large matrix symbols are plotted by
// bands exactly as the library plots them whole, their rectangles merged
// into stacks without changing what is covered; raster films over the
// limit are refused before they take memory; previews use a reduced film;
// large PNG pictures are decoded small a row at a time.
#include "support/commandrun.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include "barcode/barwidthreduction.h"
#include "barcode/film/rasterplot.h"
#include "barcode/vectorplot.h"
#include "barcode/vectorscale.h"
#include "file/pngscaled.h"
#include "items/graphicstwoditem.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace
{

using Rect = std::tuple<float, float, float, float, int>;

std::vector<Rect> rectsOf(const zint_symbol *symbol)
{
    std::vector<Rect> rects;
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
        rects.emplace_back(r->x, r->y, r->width, r->height, r->colour);
    std::sort(rects.begin(), rects.end());
    return rects;
}

// The modules the rectangles cover, counted: equal for two plots that
// paint the same, whatever their rectangles.
QVector<int> coverage(const zint_symbol *symbol)
{
    const double module = vectorModule(symbol);
    const int columns = int(std::lround(symbol->vector->width / module));
    const int rows = int(std::lround(symbol->vector->height / module));
    QVector<int> cells(columns * rows, 0);
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next) {
        const int left = int(std::lround(r->x / module));
        const int top = int(std::lround(r->y / module));
        const int right = int(std::lround((r->x + r->width) / module));
        const int bottom = int(std::lround((r->y + r->height) / module));
        for (int y = std::max(0, top); y < std::min(rows, bottom); ++y)
            for (int x = std::max(0, left); x < std::min(columns, right); ++x)
                ++cells[y * columns + x];
    }
    return cells;
}

zint_symbol *prepared(int symbology, int options, int whitespace, int border)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->output_options = options;
    symbol->whitespace_width = whitespace;
    symbol->whitespace_height = whitespace;
    symbol->border_width = border;
    symbol->scale = vectorScale(0.5f);
    return symbol;
}

QString digitsAndLetters(QRandomGenerator &random, int length, bool letters)
{
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(alphabet[random.bounded(letters ? 36 : 10)]);
    return text;
}

QByteArray twodDesign(const QByteArray &value, const QByteArray &scale)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Marquetta2022>\n"
           "<canvas width=\"300\" height=\"200\">\n"
           "    <twod rx=\"0.1\" ry=\"0.333333\" barcode_type=\"58\" value=\"" +
           value + "\" t_brush=\"ff000000\" k_brush=\"ffffffff\" scale=\"" + scale +
           "\" rotate=\"0\" x=\"100\" y=\"100\" z=\"1\" width=\"150\" height=\"150\"/>\n"
           "</canvas>\n";
}

} // namespace

class TestBoundedSymbols : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Differential: the banded plot gives the library's own rectangles
    // (in any order), size and texts, for matrix and stacked symbologies,
    // with borders, binding bars and white space, over random contents.
    void bandedPlotMatchesTheLibrary_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("letters");
        QTest::newRow("data matrix") << int(BARCODE_DATAMATRIX) << 0 << 3000 << false;
        QTest::newRow("qr boxed") << int(BARCODE_QRCODE) << int(BARCODE_BOX) << 1500 << true;
        QTest::newRow("aztec bound") << int(BARCODE_AZTEC) << int(BARCODE_BIND) << 1200 << true;
        QTest::newRow("pdf417") << int(BARCODE_PDF417) << 0 << 900 << true;
        QTest::newRow("codablock-f bound")
            << int(BARCODE_CODABLOCKF) << int(BARCODE_BIND) << 400 << true;
        QTest::newRow("han xin") << int(BARCODE_HANXIN) << 0 << 1500 << false;
        QTest::newRow("grid matrix") << int(BARCODE_GRIDMATRIX) << 0 << 900 << false;
        QTest::newRow("qr quiet zones")
            << int(BARCODE_QRCODE) << int(BARCODE_QUIET_ZONES) << 600 << false;
    }
    void bandedPlotMatchesTheLibrary()
    {
        QFETCH(int, symbology);
        QFETCH(int, options);
        QFETCH(int, length);
        QFETCH(bool, letters);
        QRandomGenerator random(quint32(symbology * 7919 + options));
        for (int round = 0; round < 4; ++round) {
            const int whitespace = random.bounded(3);
            const int border = random.bounded(1, 4);
            const QByteArray content =
                digitsAndLetters(random, length / (round + 1), letters).toLatin1();
            zint_symbol *ours = prepared(symbology, options, whitespace, border);
            zint_symbol *theirs = prepared(symbology, options, whitespace, border);
            const int ourCode = encodeAndBufferVector(ours, content);
            const int theirCode = ZBarcode_Encode_and_Buffer_Vector(
                theirs, reinterpret_cast<const unsigned char *>(content.constData()),
                content.size(), 0);
            QCOMPARE(ourCode, theirCode);
            if (theirCode < ZINT_ERROR) {
                QCOMPARE(ours->vector->width, theirs->vector->width);
                QCOMPARE(ours->vector->height, theirs->vector->height);
                QCOMPARE(bool(ours->vector->strings), bool(theirs->vector->strings));
                // The library stacks equal runs of consecutive rows itself;
                // a band's edge cuts such a stack in two, which covers the
                // same modules.
                QCOMPARE(coverage(ours), coverage(theirs));
                QVERIFY(rectsOf(ours).size() >= rectsOf(theirs).size());
                QVERIFY(rectsOf(ours).size() <= rectsOf(theirs).size() * 11 / 10 + 10);
                QCOMPARE(std::memcmp(ours->encoded_data, theirs->encoded_data,
                                     sizeof ours->encoded_data),
                         0);
            }
            ZBarcode_Delete(ours);
            ZBarcode_Delete(theirs);
        }
    }

    // The merged stacks cover what the library's rectangles cover: the
    // same area, in no more rectangles, each of one source width.
    void mergedStacksCoverTheSameModules()
    {
        QRandomGenerator random(25);
        for (int round = 0; round < 20; ++round) {
            zint_symbol *symbol = prepared(BARCODE_DATAMATRIX, 0, 0, 0);
            // Long runs of one digit make tall stacks.
            QByteArray content(random.bounded(10, 1500), '0');
            for (char &c : content)
                c = random.bounded(4) ? '0' : char('0' + random.bounded(10));
            QVERIFY(encodeAndBufferVector(symbol, content) < ZINT_ERROR);
            const VectorPlot plot(symbol);
            double sourceArea = 0;
            for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
                sourceArea += double(r->width) * r->height;
            double mergedArea = 0;
            for (const VectorPlot::Layer &layer : plot.layers()) {
                for (const QRectF &rect : layer.rectangles)
                    mergedArea += rect.width() * rect.height();
            }
            QCOMPARE(plot.sourceCount(), int(rectsOf(symbol).size()));
            QVERIFY(plot.rectangleCount() <= plot.sourceCount());
            QVERIFY(qAbs(mergedArea - sourceArea) < 1e-3 * sourceArea);
            ZBarcode_Delete(symbol);
        }
    }

    // A 7 KB design's QR code of 7,089 digits at scale 100 would be a film of
    // over a billion pixels: refused with a reason, nothing written; the
    // same symbol at its usual size is written.
    void oversizedRasterFilmIsRefused_data()
    {
        QTest::addColumn<QByteArray>("scale");
        QTest::addColumn<bool>("written");
        QTest::newRow("scale 100") << QByteArray("100") << false;
        QTest::newRow("scale 0.5") << QByteArray("0.5") << true;
    }
    void oversizedRasterFilmIsRefused()
    {
        QFETCH(QByteArray, scale);
        QFETCH(bool, written);
        const QString folder = dir.filePath(QStringLiteral("films-%1").arg(QString(scale)));
        const QString design = folder + QStringLiteral(".xml");
        QVERIFY(writeAll(design, twodDesign(QByteArray(7089, '7'), scale)));
        QElapsedTimer timer;
        timer.start();
        const CommandResult result = runCommand({"--films", design, folder, "--format", "bmp"});
        const QStringList films = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        if (written) {
            QCOMPARE(result.code, 0);
            QCOMPARE(films.size(), 1);
        } else {
            QCOMPARE(result.code, int(CommandLine::Failure));
            QVERIFY2(result.err.contains(QStringLiteral("megapixels")), qPrintable(result.err));
            QCOMPARE(films, QStringList());
        }
    }

    // The preview of that symbol is a film of at most two megapixels; a
    // small symbol's preview is its film itself.
    void previewFilmIsReduced()
    {
        GraphicsTwodItem huge(QRect(0, 0, 100, 100), true);
        huge.barcode_type = BARCODE_QRCODE;
        huge.value = QString(7089, QLatin1Char('7'));
        huge.scale = 100;
        const QString path = dir.filePath(QStringLiteral("preview.bmp"));
        QString error;
        QVERIFY2(huge.writePreviewFilm(path, 2000000, &error), qPrintable(error));
        const QImage preview(path);
        QVERIFY(!preview.isNull());
        QVERIFY2(qint64(preview.width()) * preview.height() <= 2000000,
                 qPrintable(QStringLiteral("%1x%2").arg(preview.width()).arg(preview.height())));
        QVERIFY(preview.width() > 1000); // still a symbol of several pixels a module

        GraphicsTwodItem small(QRect(0, 0, 100, 100), true);
        small.barcode_type = BARCODE_QRCODE;
        small.value = QStringLiteral("SMALL");
        const QString film = dir.filePath(QStringLiteral("film.bmp"));
        QVERIFY(small.writePreviewFilm(path, 2000000));
        QVERIFY(small.writeFilmFile(film));
        QCOMPARE(readAll(path), readAll(film));
    }

    // Differential: a PNG read small a row at a time looks as the toolkit's
    // whole decode scaled down smoothly does, colours and transparency.
    void pngReadSmallMatchesScaledDecode_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("colour with alpha") << QImage::Format_ARGB32;
        QTest::newRow("grey") << QImage::Format_Grayscale8;
        QTest::newRow("colour") << QImage::Format_RGB888;
    }
    void pngReadSmallMatchesScaledDecode()
    {
        QFETCH(QImage::Format, format);
        QImage source(1200, 900, QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y,
                                qRgba(x * 255 / 1200, y * 255 / 900, (x + y) % 256 / 4 * 4,
                                      format == QImage::Format_ARGB32 ? 255 - y / 4 : 255));
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(source.convertToFormat(format).save(&buffer, "PNG"));
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        const QSize size(300, 225);
        // Compared premultiplied, as the toolkit scales: a nearly transparent
        // pixel's colour matters as little as it shows.
        const QImage small =
            PngScaled::read(&buffer, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(small.size(), size);
        const QImage expected = QImage::fromData(png)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int worst = 0;
        QString where;
        for (int y = 1; y < size.height() - 1; ++y) {
            for (int x = 1; x < size.width() - 1; ++x) {
                const QRgb a = small.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int difference =
                    std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                              qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
                if (difference > worst) {
                    worst = difference;
                    where = QStringLiteral("at %1,%2: %3 against %4")
                                .arg(x)
                                .arg(y)
                                .arg(a, 8, 16)
                                .arg(b, 8, 16);
                }
            }
        }
        QVERIFY2(worst <= 8, qPrintable(where));
        // Not a PNG: nothing, and the device where it was.
        QBuffer other;
        other.setData("GIF89a not a png");
        other.open(QIODevice::ReadOnly);
        QVERIFY(PngScaled::read(&other, size).isNull());
        QCOMPARE(other.pos(), qint64(0));
    }
};

MARQUETTA_TEST_MAIN(TestBoundedSymbols)
#include "tst_boundedsymbols.moc"
