#pragma once

#include <QString>

class BarcodeItem;
class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;
struct BarcodeSettings;
class QSizeF;

// What the barcode panels show of a symbol's printed size — module in mm,
// magnification, symbol size — and the "适应框" switch that fits the symbol
// into its box instead.
namespace SymbolSizeRow
{

// "模块 0.330 mm · 放大 100% · 37.29 × 25.93 mm"; with a fitted symbol the
// magnification is the one the box gives. Printed on a device of
// `dotsPerInch` (> 0) that barcodes snap to, the module is the whole number
// of dots it snaps to, and the text says so: what the panel shows is what
// prints. Empty for a symbol that cannot be encoded.
QString describe(const BarcodeSettings &settings, const QSizeF &symbol, const QSizeF &printed,
                 int dotsPerInch = 0);

struct Row {
    QLabel *label = nullptr;
    QCheckBox *fitToBox = nullptr;
    // Where the symbol is scanned (SymbolLimits::Application, by index),
    // which sets the size limits it is checked against.
    QComboBox *application = nullptr;
};
// The label in `labelParent`, the switch and the application choice in
// `checkParent`; the caller puts them into the forms' layouts.
Row add(QWidget *labelParent, QWidget *checkParent);
// Fills the row from the item without emitting anything; the size is the
// one it prints at on the default printer when barcodes snap to its dots.
void refresh(const Row &row, BarcodeItem *item);

} // namespace SymbolSizeRow
