#include "output/pagelayout.h"

#include <QtMath>

QPageSize SingleLabelLayout::filePageSize(const QSizeF &labelSize) const
{
    if (labelSize.isEmpty())
        return QPageSize();
    // PDF pages are kept in whole points; rounding up cuts nothing off.
    const QSizeF page(qCeil(labelSize.width() - 1e-6), qCeil(labelSize.height() - 1e-6));
    return QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QRectF SingleLabelLayout::labelPlace(int, const QSizeF &pageSize, const QSizeF &labelSize) const
{
    const QPointF topLeft((pageSize.width() - labelSize.width()) / 2,
                          (pageSize.height() - labelSize.height()) / 2);
    return QRectF(topLeft, labelSize);
}

bool SingleLabelLayout::fitsOnPage(const QSizeF &labelSize, const QSizeF &pageSize)
{
    const qreal slack = 0.01;
    return labelSize.width() <= pageSize.width() + slack &&
           labelSize.height() <= pageSize.height() + slack;
}
