#include "dialogs/onedesgindialog.h"

#include "barcode/symbologycatalogue.h"
#include "items/graphicsoneditem.h"

oneDesginDialog::oneDesginDialog(GraphicsOnedItem *item, QWidget *parent)
    : BarcodeEditPanel(item, Kind{oneDCatalogue, "oneDesginDialog", true, true, false}, parent)
{
    fillFromItem();
    connectControls();
}

void oneDesginDialog::yes_btn_clicked()
{
    repaintItem();
}

void oneDesginDialog::no_btn_clicked()
{
    closeIfWindow();
}

void oneDesginDialog::output_btn_clicked()
{
    exportFilm();
}

void oneDesginDialog::getBarColor_btn_clicked()
{
    chooseBarColour();
}

void oneDesginDialog::getSpaceColor_btn_clicked()
{
    chooseSpaceColour();
}

void oneDesginDialog::fontComboBoxFontChanged(const QFont &font)
{
    setFontFamily(font);
}

void oneDesginDialog::checkBox_clicked()
{
    setShowText();
}

void oneDesginDialog::fontSpinValueChanged(int pixelSize)
{
    setFontPixelSize(pixelSize);
}

void oneDesginDialog::checkBox_4_clicked()
{
    setQuietZones();
}

void oneDesginDialog::checkBox_3_clicked()
{
    setCmyk();
}

void oneDesginDialog::checkBox_5_clicked()
{
    setGs1NoCheck();
}

void oneDesginDialog::checkBox_6_clicked()
{
    setGs1Parens();
}

void oneDesginDialog::spinBox_2_SpinValueChanged(int value)
{
    setWhitespace(value);
}

void oneDesginDialog::spinBox_3_SpinValueChanged(int value)
{
    setVWhitespace(value);
}

void oneDesginDialog::spinBox_4_SpinValueChanged(int value)
{
    setBorderWidth(value);
}

void oneDesginDialog::doubleSpinBox_SpinValueChanged(double value)
{
    setBarWidthReduction(value);
}
