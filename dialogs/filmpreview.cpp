#include "dialogs/filmpreview.h"

#include "dialogs/previewfile.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace FilmPreview
{
namespace
{

constexpr int Margin = 40;   // extra canvas width and height
constexpr int BitmapAt = 30; // the bitmap's top left corner on the canvas
constexpr int FitSpare = 10; // room the label must leave around an unscaled canvas

} // namespace

QImage writeAndLoadBitmap(const FilmWriter &writer)
{
    const QString path = PreviewFile::path();
    if (path.isEmpty())
        return QImage();
    writer(path);
    return QImage(path);
}

QImage padPreviewImage(const QImage &bitmap)
{
    QImage canvas(bitmap.width() + Margin, bitmap.height() + Margin,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    if (!bitmap.isNull()) {
        QPainter painter(&canvas);
        painter.drawImage(BitmapAt, BitmapAt, bitmap);
    }
    return canvas;
}

QString millimetreText(double units)
{
    return QString::number(units * MillimetresPerUnit, 'f', 2) + QStringLiteral("mm");
}

void drawDimensionMarks(QImage &canvas, const QString &widthText, const QString &heightText)
{
    const int w = canvas.width();
    const int h = canvas.height();
    const int halfW = w / 2;
    const int halfH = h / 2;
    QPainter painter(&canvas);
    painter.setPen(QPen(Qt::black, 1));
    // Width: end ticks at x = 15 and x = W - 2, a line broken for the label.
    painter.drawLine(15, 0, 15, 16);
    painter.drawLine(15, 8, halfW - 25, 8);
    painter.drawText(QPoint(halfW - 25, 12), widthText);
    painter.drawLine(halfW + 25, 8, w - 2, 8);
    painter.drawLine(w - 2, 0, w - 2, 16);
    // Height: end ticks at y = 30 and y = H - 10.
    painter.drawLine(0, 30, 16, 30);
    painter.drawLine(8, 30, 8, halfH - 5);
    painter.drawText(QPoint(0, halfH + 15), heightText);
    painter.drawLine(8, halfH + 25, 8, h - 10);
    painter.drawLine(0, h - 10, 16, h - 10);
}

void showInLabel(QLabel *label, const QImage &canvas)
{
    const bool fits = label->width() >= canvas.width() + FitSpare &&
                      label->height() >= canvas.height() + FitSpare;
    if (fits) {
        label->setPixmap(QPixmap::fromImage(canvas));
        return;
    }
    const QImage shrunk =
        canvas.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(QPixmap::fromImage(shrunk));
}

QImage annotatedCanvas(const QImage &bitmap, double vectorWidth, double vectorHeight)
{
    QImage canvas = padPreviewImage(bitmap);
    drawDimensionMarks(canvas, millimetreText(vectorWidth), millimetreText(vectorHeight));
    return canvas;
}

} // namespace FilmPreview
