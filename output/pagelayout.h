#pragma once

#include <QPageSize>
#include <QRectF>
#include <QSizeF>

// Where the labels of a job go on its pages. All sizes and places are in
// points, measured from the top-left corner of the page.
//
// Without label stock a page carries one label at its true size (see
// SingleLabelLayout). Label stock — sheets holding several labels, rolls —
// provides layouts of its own through this interface; jobs ask it how many
// labels fit on a page and where each one goes, and the renderer paints
// each label there.
class PageLayout
{
public:
    virtual ~PageLayout() = default;

    // The page of a file output (a PDF) for labels of `labelSize`; invalid
    // when there is no sensible page (an empty label).
    virtual QPageSize filePageSize(const QSizeF &labelSize) const = 0;

    // How many labels one page holds (at least 1).
    virtual int labelsPerPage() const = 0;

    // The place the first label of a job goes to (0 .. labelsPerPage() - 1):
    // on a partly used sheet the first free one. The following labels fill
    // the places after it, then whole pages.
    virtual int firstSlot() const { return 0; }

    // The rectangle of place `slot` (0 .. labelsPerPage() - 1) on a page of
    // `pageSize`, for labels of `labelSize`. Parts outside the page are
    // clipped by the device.
    virtual QRectF labelPlace(int slot, const QSizeF &pageSize, const QSizeF &labelSize) const = 0;
};

// No label stock: one label per page, at its true size and centred on the
// page. A file's page is the label itself, so there the label fills it
// without margins, unless a page is given: a job for a printer's paper
// chosen in the print dialog carries that paper as its page.
class SingleLabelLayout : public PageLayout
{
public:
    explicit SingleLabelLayout(const QPageSize &page = QPageSize()) : m_page(page) {}
    QPageSize filePageSize(const QSizeF &labelSize) const override;
    int labelsPerPage() const override { return 1; }
    QRectF labelPlace(int slot, const QSizeF &pageSize, const QSizeF &labelSize) const override;

    // True when a label of `labelSize` lies wholly on a page of `pageSize`
    // (a hundredth of a point of slack for rounding in page definitions).
    static bool fitsOnPage(const QSizeF &labelSize, const QSizeF &pageSize);

private:
    QPageSize m_page;
};
