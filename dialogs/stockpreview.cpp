/*
 * Draws a LabelStock scaled to fit the widget: a sheet as its page with every label position, a
 * roll as a strip of three labels. Each setter stores its value and calls update for a repaint.
 * drawnSize gives the millimetre size to fit and pixelsPerMillimetre the scale. pageRect and
 * labelRect map millimetres to widget pixels, centred with at least a 12-pixel margin. paintEvent
 * numbers each label from 1 and marks it as first, used or free.
 */
#include "dialogs/stockpreview.h"

#include <QPainter>

namespace
{
constexpr int margin = 12; // pixels around the page
constexpr int rollLabelsShown = 3;
} // namespace

StockPreview::StockPreview(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(160, 160);
}

void StockPreview::setStock(const LabelStock &stock)
{
    m_stock = stock;
    update();
}

void StockPreview::setFirstPosition(int position)
{
    m_firstPosition = position;
    update();
}

void StockPreview::setUsedShown(bool shown)
{
    m_usedShown = shown;
    update();
}

QSizeF StockPreview::drawnSize() const
{
    if (m_stock.kind == LabelStock::Sheet)
        return m_stock.pageSize();
    // Three labels and the two gaps between them, so 40 mm labels with a 3 mm gap give a 126 mm
    // strip.
    return QSizeF(m_stock.labelWidth,
                  rollLabelsShown * m_stock.labelHeight + (rollLabelsShown - 1) * m_stock.gap);
}

int StockPreview::drawnLabels() const
{
    // Returning zero for an invalid stock makes paintEvent show the invalid-size message.
    if (!m_stock.isValid())
        return 0;
    return m_stock.kind == LabelStock::Sheet ? m_stock.labelsPerPage() : rollLabelsShown;
}

qreal StockPreview::pixelsPerMillimetre() const
{
    const QSizeF size = drawnSize();
    if (size.isEmpty())
        return 0;
    // The smaller of the two axis scales keeps the whole page inside the margins. A 210 × 297 mm
    // page in a 260 × 300 widget gives min(236/210, 276/297) ≈ min(1.124, 0.929) = 0.929.
    return std::min((width() - 2 * margin) / size.width(), (height() - 2 * margin) / size.height());
}

QRectF StockPreview::pageRect() const
{
    const qreal scale = pixelsPerMillimetre();
    const QSizeF size = drawnSize() * scale;
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QRectF StockPreview::labelRect(int position) const
{
    const qreal scale = pixelsPerMillimetre();
    QRectF place = m_stock.labelRect(position);
    // For a roll, each label's top is replaced with position × (height + gap) to stack labels down
    // the strip, so label 2 of 40 mm labels with a 3 mm gap sits 86 mm down.
    if (m_stock.kind == LabelStock::Roll)
        place.moveTop(position * (m_stock.labelHeight + m_stock.gap));
    return QRectF(pageRect().topLeft() + place.topLeft() * scale, place.size() * scale);
}

void StockPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), palette().window());
    // The negated comparison also catches a negative scale, which arises when the widget is
    // smaller than its margins.
    if (drawnLabels() == 0 || !(pixelsPerMillimetre() > 0)) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Invalid label size"));
        return;
    }
    const QRectF page = pageRect();
    painter.setPen(QPen(Qt::darkGray, 1));
    // A roll's backing shows as a pale strip; a sheet's paper as white.
    painter.setBrush(m_stock.kind == LabelStock::Sheet ? QColor(Qt::white) : QColor(235, 228, 210));
    painter.drawRect(page);
    const int labels = drawnLabels();
    // A roll ignores the first position, so its top label is always the one highlighted.
    const int first = m_stock.kind == LabelStock::Sheet ? m_firstPosition : 0;
    QFont font = painter.font();
    // The number's font is a third of a label's height, kept between 6 and 14 pixels.
    font.setPixelSize(qBound(6, int(labelRect(0).height() / 3), 14));
    painter.setFont(font);
    for (int position = 0; position < labels; ++position) {
        // The first position takes precedence; positions before it are greyed only when used
        // places are shown.
        const Place place = position == first                 ? Place::First
                            : m_usedShown && position < first ? Place::Used
                                                              : Place::Free;
        paintLabel(painter, labelRect(position), position + 1, place);
    }
}

void StockPreview::paintLabel(QPainter &painter, const QRectF &rect, int number, Place place) const
{
    const QColor ink = place == Place::Used ? QColor(150, 150, 150) : QColor(40, 90, 160);
    // The first label gets a 2-pixel outline only while the widget has focus.
    painter.setPen(QPen(ink, place == Place::First && hasFocus() ? 2 : 1));
    painter.setBrush(place == Place::First  ? QColor(170, 205, 250)
                     : place == Place::Used ? QColor(215, 215, 215)
                                            : QColor(225, 238, 255));
    // The corner radius is in millimetres, so it is scaled the same way as the label.
    const qreal radius = m_stock.cornerRadius * pixelsPerMillimetre();
    switch (m_stock.shape) {
    case LabelStock::Ellipse:
        painter.drawEllipse(rect);
        break;
    case LabelStock::RoundRect:
        painter.drawRoundedRect(rect, radius, radius);
        break;
    case LabelStock::Rect:
        painter.drawRect(rect);
        break;
    }
    // The number is drawn only on labels at least 10 × 8 pixels in size.
    if (rect.height() >= 8 && rect.width() >= 10) {
        painter.setPen(ink);
        painter.drawText(rect, Qt::AlignCenter, QString::number(number));
    }
}
