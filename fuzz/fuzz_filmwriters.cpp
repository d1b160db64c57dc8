// libFuzzer harness for the renderer and every film writer: the input picks
// the barcode settings (symbology from the dialogs' catalogues, content
// bytes, magnification, bar-width reduction, colours with alpha, border,
// white space, dots, option 2, data mode, linear part of composites). The
// symbol is painted, then written in every film format, and each film that
// is written must read back through a reader of ours: raster films through
// Qt's image readers (PCX through the test reader), EMF through the test EMF
// reader, SVG through Qt SVG, EPS and the text dump by their layout.
#include "barcode/symbologycatalogue.h"
#include "barcode/zintrenderer.h"
#include "support/emfreader.h"
#include "support/filmpcxreader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace
{

QApplication *application = nullptr;
QTemporaryDir *folder = nullptr;

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

[[noreturn]] void readBackFailed(const char *format, const QString &why)
{
    std::fprintf(stderr, "%s film does not read back: %s\n", format, qPrintable(why));
    std::abort();
}

QColor colourFrom(FuzzedDataProvider &input)
{
    const uint32_t rgba = input.ConsumeIntegral<uint32_t>();
    // Mostly opaque, sometimes half or fully transparent.
    const int alphas[] = {255, 255, 128, 0};
    return QColor(int(rgba & 0xff), int((rgba >> 8) & 0xff), int((rgba >> 16) & 0xff),
                  alphas[(rgba >> 24) & 3]);
}

int symbologyFrom(FuzzedDataProvider &input)
{
    const SymbologyCatalogue *catalogues[] = {&oneDCatalogue, &twoDCatalogue, &productCatalogue};
    const SymbologyCatalogue &catalogue = *catalogues[input.ConsumeIntegralInRange(0, 2)];
    return catalogue.numberAt(input.ConsumeIntegralInRange(0, catalogue.size() - 1));
}

void configure(Zint::QZint &renderer, FuzzedDataProvider &input)
{
    renderer.setSymbol(symbologyFrom(input));
    // Magnifications of the dialogs (60 % to 200 %) and up to 300 %.
    renderer.setScale(0.3f + 0.05f * float(input.ConsumeIntegralInRange(0, 24)));
    renderer.setBwr(float(input.ConsumeIntegralInRange(0, 9999)) / 100.0f);
    renderer.setFgColor(colourFrom(input));
    renderer.setBgColor(colourFrom(input));
    renderer.setBorderType(input.ConsumeIntegralInRange(0, 3));
    renderer.setBorderWidth(input.ConsumeIntegralInRange(-1, 17));
    renderer.setWhitespace(input.ConsumeIntegralInRange(0, 20));
    renderer.setVWhitespace(input.ConsumeIntegralInRange(0, 20));
    renderer.setDotty(input.ConsumeBool());
    renderer.setDotSize(float(input.ConsumeIntegralInRange(1, 40)) / 10.0f);
    renderer.setOption2(input.ConsumeIntegralInRange(0, 40));
    renderer.setInputMode(input.ConsumeIntegralInRange(0, 2));
    renderer.setCMYK(input.ConsumeBool());
    renderer.setQuietZones(input.ConsumeBool());
    renderer.setShowText(input.ConsumeBool());
    renderer.setFontSetting(input.ConsumeIntegralInRange(0, 3));
    renderer.setGS1Parens(input.ConsumeBool());
    renderer.setPrimary(QString::fromUtf8(input.ConsumeRandomLengthString(40).c_str()));
    const std::string content = input.ConsumeRandomLengthString(160);
    renderer.setText(QString::fromUtf8(content.data(), int(content.size())));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void checkRaster(const char *format, const QString &path)
{
    const QImage image = QByteArray(format) == "pcx" ? readFilmPcx(readAll(path)) : QImage(path);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        readBackFailed(format, QStringLiteral("no image"));
}

void checkReadBack(const char *format, const QString &path)
{
    const QByteArray name(format);
    if (name == "emf") {
        const EmfReader::Rendered emf = EmfReader::render(readAll(path), 0.25);
        if (!emf.ok)
            readBackFailed(format, emf.error);
    } else if (name == "svg") {
        if (!QSvgRenderer(path).isValid())
            readBackFailed(format, QStringLiteral("invalid SVG"));
    } else if (name == "eps") {
        const QByteArray eps = readAll(path);
        if (!eps.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n") || !eps.contains("%%BoundingBox: 0 0 "))
            readBackFailed(format, QStringLiteral("no EPS header"));
    } else if (name == "txt") {
        if (readAll(path).isEmpty())
            readBackFailed(format, QStringLiteral("empty"));
    } else {
        checkRaster(format, path);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silenceMessages);
    application = new QApplication(*argc, *argv);
    folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    Zint::QZint renderer;
    configure(renderer, input);

    QImage canvas(200, 120, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        renderer.render(painter, QRectF(0, 0, 200, 120));
    }
    if (renderer.hasErrors())
        return 0;
    for (const char *format : {"eps", "svg", "emf", "bmp", "pcx", "gif", "tif", "png", "txt"}) {
        const QString path = folder->filePath(QStringLiteral("film.") + QLatin1String(format));
        QFile::remove(path);
        if (renderer.saveToFile(path))
            checkReadBack(format, path);
        else if (QFile::exists(path))
            readBackFailed(format, QStringLiteral("a failed write left a file"));
    }
    return 0;
}
