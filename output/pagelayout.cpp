/*
 * Gives the single-label layout its file page, its centred place and a fit test with a small
 * rounding allowance.
 */
#include "output/pagelayout.h"

QPageSize SingleLabelLayout::filePageSize(const QSizeF &labelSize) const
{
    if (labelSize.isEmpty())
        return QPageSize();
    // A page given to the layout wins over the label's own size.
    if (m_page.isValid())
        return m_page;
    // Exact: PDF writers set the page box from the size as defined (see
    // output/pdfpagebox.h).
    return QPageSize(labelSize, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QRectF SingleLabelLayout::labelPlace(int, const QSizeF &pageSize, const QSizeF &labelSize) const
{
    // A 100 point label on a 200 point page starts at 50; a label larger than the page gets a
    // negative offset.
    const QPointF topLeft((pageSize.width() - labelSize.width()) / 2,
                          (pageSize.height() - labelSize.height()) / 2);
    return QRectF(topLeft, labelSize);
}

bool SingleLabelLayout::fitsOnPage(const QSizeF &labelSize, const QSizeF &pageSize)
{
    // One hundredth of a point.
    const qreal slack = 0.01;
    return labelSize.width() <= pageSize.width() + slack &&
           labelSize.height() <= pageSize.height() + slack;
}
