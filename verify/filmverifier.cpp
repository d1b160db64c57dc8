#include "verify/filmverifier.h"

#include "barcode/barcodesettings.h"
#include "barcode/film/filmformat.h"
#include "barcode/zintrenderer.h"
#include "verify/barcodeverifier.h"
#include "verify/pcxreader.h"
#include "verify/symbolimage.h"
#include "verify/symbologyreading.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <zint.h>

#include <cmath>

namespace Verification
{
namespace
{

constexpr int kMarginPixels = 40; // films without quiet zones still need paper around them
constexpr int kLargestEnlargement = 8;

using Zint::FilmFormat;

bool isRaster(FilmFormat format)
{
    return format == FilmFormat::Bmp || format == FilmFormat::Pcx || format == FilmFormat::Gif ||
           format == FilmFormat::Tif || format == FilmFormat::Png;
}

QImage loadRaster(const QString &path)
{
    if (Zint::filmFormatOf(path) != FilmFormat::Pcx)
        return QImage(path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? readFilmPcx(file.readAll()) : QImage();
}

// Read through Qt's SVG picture plugin, which loads the SVG library only
// when an SVG film is read back: the engine's programs load no widget
// library, and the SVG library needs one.
QImage svgPicture(const QString &path, double moduleUnits, int pixelsPerModule)
{
    QImageReader reader(path, "svg");
    const QSize defaultSize = reader.size();
    if (!defaultSize.isValid() || defaultSize.isEmpty())
        return QImage();
    const double factor = pixelsPerModule / moduleUnits;
    const QSize size = (QSizeF(defaultSize) * factor).toSize();
    reader.setScaledSize(size);
    const QImage picture = reader.read();
    if (picture.isNull())
        return QImage();
    QImage image(size + QSize(2 * kMarginPixels, 2 * kMarginPixels), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QPoint(kMarginPixels, kMarginPixels), picture);
    return image;
}

// Raster films have as few as one pixel per module: each pixel becomes a
// square block so that the reader sees modules at least `pixelsPerModule`
// wide.
QImage enlargedOnPaper(const QImage &film, int modules, int pixelsPerModule)
{
    const int wanted = int(std::ceil(1.5 * pixelsPerModule * modules / double(film.width())));
    const int factor = qBound(1, wanted, kLargestEnlargement);
    const QSize size = film.size() * factor;
    QImage image(size + QSize(2 * kMarginPixels, 2 * kMarginPixels), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(kMarginPixels, kMarginPixels), size), film);
    return image;
}

Result notVerifiable(Result result, const QString &why)
{
    result.status = Status::NotVerifiable;
    result.detail = why;
    return result;
}

} // namespace

QImage filmPicture(const QString &path, int modules, double moduleUnits, int pixelsPerModule)
{
    const FilmFormat format = Zint::filmFormatOf(path);
    if (format == FilmFormat::Svg)
        return svgPicture(path, moduleUnits, pixelsPerModule);
    if (!isRaster(format))
        return QImage();
    const QImage film = loadRaster(path);
    if (film.isNull() || modules <= 0)
        return QImage();
    return enlargedOnPaper(film, modules, pixelsPerModule);
}

Result verifyFilmFile(const QString &path, const BarcodeSettings &settings, BarcodeItemKind kind)
{
    const FilmFormat format = Zint::filmFormatOf(path);
    if (format == FilmFormat::Eps || format == FilmFormat::Emf)
        return verifyBarcode(settings, kind, BarcodeOutput::Film);

    Result result = precheck(settings);
    if (result.status == Status::ContentNotCarried)
        return result;
    Zint::QZint renderer;
    pushBarcodeSettings(renderer, settings, kind, BarcodeOutput::Film);
    if (!renderer.encode()) {
        result.status = Status::EncodingFailed;
        result.detail = renderer.userError();
        return result;
    }
    const SymbologyReading *reading = readingOf(settings.barcode_type);
    if (!reading)
        return notVerifiable(result, whyNotVerifiable(settings.barcode_type));
    if (format != FilmFormat::Svg && !isRaster(format))
        return notVerifiable(result, QCoreApplication::translate(
                                         "Verification", "This film format is not a picture"));

    const zint_symbol *symbol = renderer.symbolRecord();
    const ReadPlan plan = planReading(settings, *reading, symbol);
    result.expected = plan.expected;
    const QImage picture = filmPicture(path, symbol->width, moduleUnits(symbol));
    if (picture.isNull()) {
        result.status = Status::Unreadable;
        result.detail = QCoreApplication::translate("Verification",
                                                    "The film file cannot be read as a picture");
        return result;
    }
    const Reading found = readSymbol(picture, plan.options);
    judgeReading(result, found.found, found.text, plan.gs1);
    return result;
}

} // namespace Verification
