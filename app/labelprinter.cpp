#include "app/labelprinter.h"

#include "file/atomicwrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace LabelPrinter
{

void renderScene(QGraphicsScene *scene, QPainter *painter)
{
    scene->render(painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
}

QSizeF pdfPaperSize(const QPageSize &pageSize, int dpiX, int dpiY)
{
    const QSizeF definition = pageSize.definitionSize();
    return QSizeF(definition.width() / 72 * dpiX, definition.height() / 72 * dpiY);
}

void setUpPdfPrinter(QPrinter &printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    const QPageSize defaultPage =
        defaultPrinter.isNull() ? QPageSize() : defaultPrinter.defaultPageSize();
    if (defaultPage.isValid()) {
        const QSizeF paper =
            pdfPaperSize(defaultPage, printer.logicalDpiX(), printer.logicalDpiY());
        printer.setPageSize(QPageSize(paper, QPageSize::Point, QString(), QPageSize::ExactMatch));
    } else {
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    printer.setPageOrientation(QPageLayout::Landscape);
}

bool printScene(QGraphicsScene *scene, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    renderScene(scene, &painter);
    return painter.end();
}

bool exportPdf(QGraphicsScene *scene, const QString &path, QString *errorString)
{
    const auto writePdf = [scene](const QString &temporaryPath) {
        QPrinter printer(QPrinter::HighResolution);
        setUpPdfPrinter(printer);
        printer.setOutputFileName(temporaryPath);
        return printScene(scene, printer);
    };
    return AtomicWrite::writeThrough(path, writePdf, errorString);
}

QImage viewImage(QGraphicsView *view)
{
    const QRectF sceneRect = view->sceneRect();
    QImage image(int(sceneRect.width()), int(sceneRect.height()), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    // The high-quality hint of older releases is plain antialiasing now.
    painter.setRenderHint(QPainter::Antialiasing);
    view->render(&painter, QRectF(), QRect(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

QImage labelImage(QGraphicsScene *scene)
{
    const QRectF sceneRect = scene->sceneRect();
    QImage image(int(sceneRect.width()), int(sceneRect.height()), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    scene->render(&painter, QRectF(image.rect()), sceneRect, Qt::KeepAspectRatio);
    painter.end();
    return image;
}

bool saveImage(const QImage &image, const QString &path, QString *errorString)
{
    const auto fail = [errorString](const QString &message) {
        if (errorString)
            *errorString = message;
        return false;
    };
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return fail(QCoreApplication::translate("LabelPrinter", "Unknown image format"));
    if (image.isNull())
        return fail(QCoreApplication::translate("LabelPrinter", "The picture is empty"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return fail(writer.errorString());
    return AtomicWrite::writeBytes(path, buffer.data(), errorString);
}

} // namespace LabelPrinter
