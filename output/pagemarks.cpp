/*
 * Draws printer marks in device pixels, converting millimetre measures through
 * pixelsPerMillimetre. Every public function saves the painter, draws with the 0.2 mm black mark
 * pen and restores the painter. drawOutline and drawCropMarks mark single labels. The calibration
 * page combines them with two drawMillimetreRuler rulers, a centre cross and a caption. The
 * outline page numbers each place and puts its caption in the top margin only when the margin is
 * wide enough.
 */
#include "output/pagemarks.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PageMarks
{
namespace
{

constexpr qreal lineWidth = 0.2; // mm

qreal pixelsPerMillimetre(qreal pixelsPerPoint)
{
    return pixelsPerPoint * LabelStock::pointsPerMillimetre;
}

void useMarkPen(QPainter &painter, qreal pixelsPerPoint)
{
    // The 0.2 mm width is converted to pixels, so the line keeps its printed thickness at any
    // resolution.
    QPen pen(Qt::black, lineWidth * pixelsPerMillimetre(pixelsPerPoint));
    // Flat caps end each line exactly at its endpoints, so crop marks keep their 1 mm gap from the
    // corner.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // No brush, so outlines are never filled over a label.
    painter.setBrush(Qt::NoBrush);
}

void drawTickLabel(QPainter &painter, const QPointF &at, int millimetres, qreal pixelsPerMm)
{
    QFont font(QStringLiteral("Sans"));
    // The number is 2.5 mm high in pixels, never below one pixel.
    font.setPixelSize(qMax(1, qRound(2.5 * pixelsPerMm)));
    painter.setFont(font);
    painter.drawText(at, QString::number(millimetres));
}

} // namespace

void drawOutline(QPainter &painter, const QRectF &label, const LabelStock &stock,
                 qreal pixelsPerPoint)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    useMarkPen(painter, pixelsPerPoint);
    // The stock's radius is in millimetres, turned into device pixels for drawRoundedRect.
    const qreal radius = stock.cornerRadius * pixelsPerMillimetre(pixelsPerPoint);
    switch (stock.shape) {
    case LabelStock::Ellipse:
        // The ellipse is inscribed in the label's rectangle.
        painter.drawEllipse(label);
        break;
    case LabelStock::RoundRect:
        painter.drawRoundedRect(label, radius, radius);
        break;
    case LabelStock::Rect:
        painter.drawRect(label);
        break;
    }
    painter.restore();
}

void drawCropMarks(QPainter &painter, const QRectF &label, qreal pixelsPerPoint)
{
    const qreal perMm = pixelsPerMillimetre(pixelsPerPoint);
    const qreal gap = cropMarkGap * perMm;
    // Each mark runs from 1 mm to 5 mm beyond its corner.
    const qreal end = gap + cropMarkLength * perMm;
    painter.save();
    useMarkPen(painter, pixelsPerPoint);
    for (const QPointF &corner :
         {label.topLeft(), label.topRight(), label.bottomLeft(), label.bottomRight()}) {
        // Outward from the label: left of the left edge, above the top, ...
        const qreal sx = corner.x() == label.left() ? -1 : 1;
        // At the top-left corner both signs are -1: the horizontal mark runs leftwards and the
        // vertical one upwards. At the bottom-right corner both run outwards the other way.
        const qreal sy = corner.y() == label.top() ? -1 : 1;
        painter.drawLine(QPointF(corner.x() + sx * gap, corner.y()),
                         QPointF(corner.x() + sx * end, corner.y()));
        painter.drawLine(QPointF(corner.x(), corner.y() + sy * gap),
                         QPointF(corner.x(), corner.y() + sy * end));
    }
    painter.restore();
}

void drawMillimetreRuler(QPainter &painter, const QPointF &start, qreal lengthMm,
                         Qt::Orientation orientation, qreal originMm, qreal pixelsPerPoint)
{
    const qreal perMm = pixelsPerMillimetre(pixelsPerPoint);
    const bool across = orientation == Qt::Horizontal;
    // One millimetre step along the ruler; ticks stand off it upwards for a horizontal ruler and
    // leftwards for a vertical one.
    const QPointF along = across ? QPointF(perMm, 0) : QPointF(0, perMm);
    const QPointF tick = across ? QPointF(0, -perMm) : QPointF(-perMm, 0);
    painter.save();
    useMarkPen(painter, pixelsPerPoint);
    painter.drawLine(start, start + along * lengthMm);
    // The small epsilon keeps a length such as 209.9999999 from losing its last tick.
    for (int mm = 0; mm <= int(lengthMm + 1e-9); ++mm) {
        const QPointF at = start + along * mm;
        const int distance = qRound(originMm) + mm;
        // A tick at 20 mm is 4 mm long and numbered, one at 15 mm is 2.5 mm, and one at 13 mm is
        // 1.5 mm.
        const qreal size = distance % 10 == 0 ? 4 : distance % 5 == 0 ? 2.5 : 1.5;
        painter.drawLine(at, at + tick * size);
        if (distance % 10 == 0)
            drawTickLabel(painter, at + tick * 4.5 + along * 0.5, distance, perMm);
    }
    painter.restore();
}

void paintCalibrationPage(QPainter &painter, const LabelStock &stock, const QString &caption,
                          qreal pixelsPerPoint)
{
    const qreal perMm = pixelsPerMillimetre(pixelsPerPoint);
    for (int position = 0; position < stock.labelsPerPage(); ++position) {
        // The stock's places and page are in millimetres and are scaled here into device pixels.
        const QRectF place = stock.labelRect(position);
        const QRectF label(place.topLeft() * perMm, place.size() * perMm);
        drawOutline(painter, label, stock, pixelsPerPoint);
        drawCropMarks(painter, label, pixelsPerPoint);
    }
    const QSizeF page = stock.pageSize();
    // Whole millimetres from the paper's edges, so a tick's number is its
    // distance from the edge as it should measure.
    const qreal middleX = std::floor(page.width() / 2);
    const qreal middleY = std::floor(page.height() / 2);
    drawMillimetreRuler(painter, QPointF(0, middleY * perMm), std::floor(page.width()),
                        Qt::Horizontal, 0, pixelsPerPoint);
    drawMillimetreRuler(painter, QPointF(middleX * perMm, 0), std::floor(page.height()),
                        Qt::Vertical, 0, pixelsPerPoint);
    const QPointF centre = stock.labelRect(0).center() * perMm;
    painter.save();
    useMarkPen(painter, pixelsPerPoint);
    // A cross 6 mm each way at the first place's centre.
    painter.drawLine(centre - QPointF(3 * perMm, 0), centre + QPointF(3 * perMm, 0));
    painter.drawLine(centre - QPointF(0, 3 * perMm), centre + QPointF(0, 3 * perMm));
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(qMax(1, qRound(2.5 * perMm)));
    painter.setFont(font);
    // The caption box is inset 3 mm from the edges and limited to the upper half of the page,
    // wrapping long captions.
    painter.drawText(
        QRectF(QPointF(3, 3) * perMm, QSizeF(page.width() - 6, page.height() / 2 - 6) * perMm),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    painter.restore();
}

void paintOutlinePage(QPainter &painter, const LabelStock &stock, const QString &caption,
                      qreal pixelsPerPoint)
{
    const qreal perMm = pixelsPerMillimetre(pixelsPerPoint);
    painter.save();
    QFont font(QStringLiteral("Sans"));
    for (int position = 0; position < stock.labelsPerPage(); ++position) {
        const QRectF place = stock.labelRect(position);
        const QRectF label(place.topLeft() * perMm, place.size() * perMm);
        // drawOutline restores the painter to the state it found, so the mark pen is set again
        // below for the number.
        drawOutline(painter, label, stock, pixelsPerPoint);
        // Large enough to read at arm's length, small enough for the place.
        const qreal heightMm = qBound(1.5, std::min(place.height(), place.width()) / 3, 8.0);
        font.setPixelSize(qMax(1, qRound(heightMm * perMm)));
        painter.setFont(font);
        useMarkPen(painter, pixelsPerPoint);
        painter.drawText(label, Qt::AlignCenter, QString::number(position + 1));
    }
    // Only where it cannot be taken for a place's mark: in a margin above
    // the first row.
    const qreal topMargin = stock.labelRect(0).top();
    // Below 3 mm of margin the caption is left out. A 3 mm margin gives 2 mm text; 3.5 mm or more
    // gives 2.5 mm.
    if (topMargin >= 3) {
        font.setPixelSize(qMax(1, qRound(qMin(2.5, topMargin - 1) * perMm)));
        painter.setFont(font);
        const QSizeF page = stock.pageSize();
        painter.drawText(
            QRectF(QPointF(1, 0.5) * perMm, QSizeF(page.width() - 2, topMargin - 0.5) * perMm),
            Qt::AlignLeft | Qt::AlignTop, caption);
    }
    painter.restore();
}

} // namespace PageMarks
