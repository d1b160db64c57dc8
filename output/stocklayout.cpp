#include "output/stocklayout.h"

StockLayout::StockLayout(const LabelStock &stock, int firstPosition)
    : m_stock(stock), m_firstPosition(qBound(0, firstPosition, stock.labelsPerPage() - 1))
{
}

QPageSize StockLayout::filePageSize(const QSizeF &) const
{
    // Kept in millimetres so a PDF's page is the paper's own size (A4 is
    // 595.28 × 841.89 points, not a rounded 595 × 842; see pdfpagebox.h).
    return QPageSize(m_stock.pageSize(), QPageSize::Millimeter, m_stock.name,
                     QPageSize::ExactMatch);
}

QRectF StockLayout::labelPlace(int slot, const QSizeF &, const QSizeF &labelSize) const
{
    const QRectF place = m_stock.labelRect(slot);
    return QRectF(place.topLeft() * LabelStock::pointsPerMillimetre, labelSize);
}
