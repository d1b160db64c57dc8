#include "output/labelfiles.h"

#include "base/atomicwrite.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "output/pagelayout.h"
#include "output/pdfpagebox.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

#include <optional>

namespace LabelFiles
{
namespace
{

bool fail(QString *errorString, const QString &message)
{
    if (errorString)
        *errorString = message;
    return false;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("LabelFiles", text);
}

// Pixels along one side, every partial pixel counted; beyond the limit the
// limit plus one, so that no conversion overflows.
int pixelsAlong(qreal points, qreal dotsPerInch)
{
    const qreal pixels = points * dotsPerInch / LabelRenderer::pointsPerInch;
    if (pixels > maxPictureSide)
        return maxPictureSide + 1;
    // A hair of tolerance keeps exact sizes from gaining a pixel of noise.
    return qCeil(pixels - 1e-6);
}

} // namespace

const QList<int> &pictureResolutions()
{
    static const QList<int> resolutions = {72, 150, 300, 600};
    return resolutions;
}

QSize picturePixelSize(const QSizeF &labelSize, qreal dotsPerInch)
{
    if (labelSize.isEmpty() || !(dotsPerInch > 0))
        return QSize();
    return QSize(pixelsAlong(labelSize.width(), dotsPerInch),
                 pixelsAlong(labelSize.height(), dotsPerInch));
}

bool pictureSizeAllowed(const QSize &size, QString *errorString)
{
    if (size.isEmpty())
        return fail(errorString, tr("The label is empty"));
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (size.width() > maxPictureSide || size.height() > maxPictureSide ||
        bytes > maxPictureBytes) {
        return fail(
            errorString,
            tr("The picture would be %1 x %2 pixels; pictures are limited to %3 pixels "
               "a side and %4 MB. Choose a lower resolution or a smaller label")
                .arg(size.width() > maxPictureSide ? QStringLiteral("> %1").arg(maxPictureSide)
                                                   : QString::number(size.width()))
                .arg(size.height() > maxPictureSide ? QStringLiteral("> %1").arg(maxPictureSide)
                                                    : QString::number(size.height()))
                .arg(maxPictureSide)
                .arg(maxPictureBytes / (1024 * 1024)));
    }
    return true;
}

QImage renderPicture(const LabelRenderer &renderer, qreal dotsPerInch, QString *errorString,
                     const DotAlignment &dots)
{
    return renderPicture(renderer, dotsPerInch, renderer.outputContext(), errorString, dots);
}

QImage renderPicture(const LabelRenderer &renderer, qreal dotsPerInch, RenderContext context,
                     QString *errorString, const DotAlignment &dots)
{
    const QSize size = picturePixelSize(renderer.labelSize(), dotsPerInch);
    if (!pictureSizeAllowed(size, errorString))
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        fail(errorString, tr("Not enough memory for a picture of %1 x %2 pixels")
                              .arg(size.width())
                              .arg(size.height()));
        return image;
    }
    image.fill(Qt::white);
    const auto setResolution = [&image](qreal dpi) {
        const int dotsPerMeter = qRound(dpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
    };
    setResolution(LabelRenderer::canvasDotsPerInch());
    QPainter painter(&image);
    context.dots = dots.gridFor(dotsPerInch);
    renderer.paint(&painter, dotsPerInch, context);
    painter.end();
    setResolution(dotsPerInch);
    return image;
}

bool saveImage(const QImage &image, const QString &path, QString *errorString)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return fail(errorString, tr("Unknown image format"));
    if (image.isNull())
        return fail(errorString, tr("The picture is empty"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return fail(errorString, writer.errorString());
    return AtomicWrite::writeBytes(path, buffer.data(), errorString);
}

bool writePicture(const LabelRenderer &renderer, qreal dotsPerInch, const QString &path,
                  QString *errorString, const DotAlignment &dots)
{
    // The format is checked first: no picture is painted for a name that
    // cannot be written.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return fail(errorString, tr("Unknown image format"));
    const QImage image = renderPicture(renderer, dotsPerInch, errorString, dots);
    if (image.isNull())
        return false;
    return saveImage(image, path, errorString);
}

bool writePdf(const LabelJob &job, const QString &path, QString *errorString)
{
    if (!job.renderer || !job.layout)
        return fail(errorString, tr("Nothing to write"));
    const QPageSize pageSize = job.layout->filePageSize(job.renderer->labelSize());
    if (!pageSize.isValid())
        return fail(errorString, tr("The label is empty"));
    const QSizeF pagePoints = PdfPageBox::exactPoints(pageSize);
    QString pageError;
    const auto writeTo = [&](const QString &temporaryPath) {
        {
            QPdfWriter writer(temporaryPath);
            writer.setCreator(QCoreApplication::applicationName());
            writer.setResolution(LabelRenderer::canvasDotsPerInch());
            writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            const bool painted =
                paintLabelJob(painter, writer, pagePoints, writer.resolution(), job);
            if (!painter.end() || !painted)
                return false;
        }
        return PdfPageBox::correctFile(temporaryPath, pagePoints, &pageError);
    };
    // The PDF writer only opens its path: no name until the file is whole.
    if (AtomicWrite::writeThrough(path, writeTo, errorString, AtomicWrite::TemporaryName::Any))
        return true;
    if (!pageError.isEmpty() && errorString)
        *errorString = pageError;
    return false;
}

} // namespace LabelFiles
