#pragma once

#include "dialogs/stockpreview.h"

// The drawn sheet of a print's stock, on which the user chooses the place
// the first label goes to: by a click on the place, or with the arrow keys
// (Home and End for the first and last place). Places before it are drawn
// as used, so a partly used sheet looks like the one in the printer.
class SheetPlacePicker : public StockPreview
{
    Q_OBJECT
public:
    explicit SheetPlacePicker(const LabelStock &stock, QWidget *parent = nullptr);

    // 0-based, left to right and then top to bottom.
    int position() const { return firstPosition(); }
    void setPosition(int position);
    int placeCount() const { return stock().labelsPerPage(); }
    // The place under `point` (widget pixels), -1 between places.
    int placeAt(const QPointF &point) const;

signals:
    void positionChanged(int position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void describe();
};
