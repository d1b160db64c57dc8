#pragma once

#include "output/pagelayout.h"
#include "stock/labelstock.h"

// The pages of label stock: a roll gives one page per label, the label
// itself (the gap is the printer's to feed); a sheet gives its paper with the labels in
// its positions, left to right and top to bottom, the first page starting
// at `firstPosition` so a partly used sheet can be used up.
class StockLayout : public PageLayout
{
public:
    explicit StockLayout(const LabelStock &stock, int firstPosition = 0);

    QPageSize filePageSize(const QSizeF &labelSize) const override;
    int labelsPerPage() const override { return m_stock.labelsPerPage(); }
    int firstSlot() const override { return m_firstPosition; }
    QRectF labelPlace(int slot, const QSizeF &pageSize, const QSizeF &labelSize) const override;

    const LabelStock &stock() const { return m_stock; }

private:
    LabelStock m_stock;
    int m_firstPosition;
};
