#pragma once

#include "stock/labelstock.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QPrintDialog;
class SheetPlacePicker;

// The print dialog's tab for sheet stock: the place on the drawn sheet
// where printing starts and, where offered, copies that fill the sheet
// from there to its last place, so that one sheet comes out full.
class SheetPrintTab : public QWidget
{
    Q_OBJECT
public:
    SheetPrintTab(const LabelStock &stock, bool offerFill, QWidget *parent = nullptr);

    // Adds the tab to `dialog` when `stock` is a sheet; null otherwise.
    static SheetPrintTab *addTo(QPrintDialog &dialog, const std::optional<LabelStock> &stock,
                                bool offerFill);

    SheetPlacePicker *picker() const { return m_picker; }
    // 0-based.
    int firstPosition() const;
    bool fillsSheet() const;
    void setFillsSheet(bool fill);
    // The places left on the sheet from the first position on.
    int placesLeft() const;
    // The copies to print: the places left when filling the sheet, else
    // the `asked` copies of the print dialog.
    int copies(int asked) const;

private:
    void updateTexts();

    int m_places;
    SheetPlacePicker *m_picker;
    QLabel *m_start;
    QCheckBox *m_fill = nullptr;
};
