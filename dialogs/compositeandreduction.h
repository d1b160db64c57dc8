#pragma once

class QLabel;
class QLineEdit;
class QWidget;
struct BarcodeSettings;

// Two additions the barcode dialogs and edit panels share on their forms,
// each put into the form's layout by its caller: the note that a raster film cannot show the chosen
// bar-width reduction, and the linear-part field of composite symbols.
namespace CompositeAndReduction
{

// "当前放大系数下位图胶片无法体现减少量", hidden until a refresh finds it true.
QLabel *addReductionNote(QWidget *parent);
// Shows the note while the settings' magnification makes every bar of a
// raster film keep its full width despite a reduction.
void refreshReductionNote(QLabel *note, const BarcodeSettings &settings);

// The "线性部分：" label and its line edit (object name "primaryEdit"),
// shown only for composite symbologies.
struct PrimaryRow {
    QLabel *label = nullptr;
    QLineEdit *edit = nullptr;
};
PrimaryRow addPrimaryRow(QWidget *parent);
// Shows the row for a composite symbology and fills it from the settings
// (without emitting textEdited); returns whether it is shown.
bool refreshPrimaryRow(const PrimaryRow &row, const BarcodeSettings &settings);

} // namespace CompositeAndReduction
