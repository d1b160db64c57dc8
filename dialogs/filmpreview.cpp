#include "dialogs/filmpreview.h"

#include "barcode/barcodesettings.h"
#include "dialogs/previewfile.h"
#include "items/shapeops.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QStyleOptionGraphicsItem>

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace FilmPreview
{
namespace
{

constexpr int Margin = 40;   // extra canvas width and height
constexpr int BitmapAt = 30; // the bitmap's top left corner on the canvas
constexpr int FitSpare = 10; // room the label must leave around an unscaled canvas
constexpr int LabelGap = 6;  // between a size label and the symbol or a mark line
constexpr int RightMargin = 10;
constexpr int BottomMargin = 10;
constexpr int ErrorPadding = 10;

} // namespace

QImage writeAndLoadBitmap(const FilmWriter &writer)
{
    const QString path = PreviewFile::path();
    if (path.isEmpty() || !writer(path))
        return QImage();
    return QImage(path);
}

QImage itemPreview(QGraphicsItem *item, const ReportingFilmWriter &writer)
{
    QString error;
    const QImage bitmap =
        writeAndLoadBitmap([&](const QString &path) { return writer(path, &error); });
    const BarcodeSettings *settings = ShapeOps::barcodeSettings(item);
    if (bitmap.isNull() || !settings) {
        return errorCanvas(error.isEmpty() ? QCoreApplication::translate(
                                                 "FilmPreview", "The barcode cannot be previewed")
                                           : error);
    }
    refreshPaintedSize(item);
    return annotatedCanvas(bitmap, settings->vectorWidth, settings->vectorHeight);
}

QImage errorCanvas(const QString &message)
{
    constexpr int width = 280;
    constexpr int cross = 36;
    const QRect textArea(cross + 2 * ErrorPadding, ErrorPadding, width - cross - 3 * ErrorPadding,
                         400);
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QRect needed = QFontMetrics(QFont(), &probe)
                             .boundingRect(textArea, Qt::TextWordWrap | Qt::AlignLeft, message);
    const int height = std::max(cross, needed.height()) + 2 * ErrorPadding;
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    const QRect box(ErrorPadding, ErrorPadding, cross, cross);
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    painter.setPen(Qt::black);
    painter.drawText(textArea, Qt::TextWordWrap | Qt::AlignLeft, message);
    return canvas;
}

void refreshPaintedSize(QGraphicsItem *item)
{
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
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
    const QString widthText = millimetreText(vectorWidth);
    const QString heightText = millimetreText(vectorHeight);
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics(QFont(), &probe);
    const int widthLabel = metrics.horizontalAdvance(widthText);
    const int heightLabel = metrics.horizontalAdvance(heightText);

    // The height label stands in a column of its own left of the symbol.
    const int left = std::max(BitmapAt, heightLabel + LabelGap);
    const int top = BitmapAt;
    const int symbolWidth = bitmap.width();
    const int symbolHeight = bitmap.height();
    const int width = left + std::max(symbolWidth, widthLabel) + RightMargin;
    const int height = top + std::max(symbolHeight, metrics.height()) + BottomMargin;
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    if (!bitmap.isNull())
        painter.drawImage(left, top, bitmap);
    painter.setPen(QPen(Qt::black, 1));

    // Width: ticks at the symbol's edges above it, a line broken for the label.
    const int right = left + std::max(symbolWidth - 1, 0);
    painter.drawLine(left, 0, left, 16);
    painter.drawLine(right, 0, right, 16);
    const int labelX = std::clamp(left + symbolWidth / 2 - widthLabel / 2, 0, width - widthLabel);
    if (labelX - LabelGap > left)
        painter.drawLine(left, 8, labelX - LabelGap, 8);
    if (labelX + widthLabel + LabelGap < right)
        painter.drawLine(labelX + widthLabel + LabelGap, 8, right, 8);
    painter.drawText(QPoint(labelX, 8 + metrics.ascent() / 2), widthText);

    // Height: ticks at the symbol's top and bottom, the label between them.
    const int bottom = top + std::max(symbolHeight - 1, 0);
    painter.drawLine(0, top, 16, top);
    painter.drawLine(0, bottom, 16, bottom);
    const int labelTop = std::max(top + 2, top + symbolHeight / 2 - metrics.height() / 2);
    if (labelTop - LabelGap > top)
        painter.drawLine(8, top, 8, labelTop - LabelGap);
    if (labelTop + metrics.height() + LabelGap < bottom)
        painter.drawLine(8, labelTop + metrics.height() + LabelGap, 8, bottom);
    painter.drawText(QPoint(0, labelTop + metrics.ascent()), heightText);
    return canvas;
}

} // namespace FilmPreview
