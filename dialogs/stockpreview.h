#pragma once

#include "stock/labelstock.h"

#include <QWidget>

// A drawing of label stock: a sheet's paper with every label position in
// the stock's shape, numbered in the order they are filled; a roll as a
// strip of labels with the gap between them. The first position a print
// starts at is highlighted.
class StockPreview : public QWidget
{
    Q_OBJECT
public:
    explicit StockPreview(QWidget *parent = nullptr);

    void setStock(const LabelStock &stock);
    const LabelStock &stock() const { return m_stock; }
    void setFirstPosition(int position);
    int firstPosition() const { return m_firstPosition; }
    // Whether the places before the first are drawn as used (greyed), as
    // on a partly used sheet.
    void setUsedShown(bool shown);

    // Where the page (or the roll's strip) is drawn, and the label at
    // `position` (0-based) within the widget: for tests and hit testing.
    QRectF pageRect() const;
    QRectF labelRect(int position) const;

    QSize sizeHint() const override { return QSize(260, 300); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal pixelsPerMillimetre() const;
    QSizeF drawnSize() const; // mm: the page, or three labels of a roll
    int drawnLabels() const;
    enum class Place { Free, First, Used };
    void paintLabel(QPainter &painter, const QRectF &rect, int number, Place place) const;

    LabelStock m_stock;
    int m_firstPosition = 0;
    bool m_usedShown = false;
};
