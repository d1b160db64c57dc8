#include "dialogs/twodesgindialog.h"

#include "barcode/symbologycatalogue.h"
#include "items/graphicstwoditem.h"

twoDesginDialog::twoDesginDialog(GraphicsTwodItem *item, QWidget *parent)
    : BarcodeEditPanel(item, Kind{twoDCatalogue, "twoDesginDialog", false, false, false}, parent)
{
    fillFromItem();
    connectControls();
}

void twoDesginDialog::yes_btn_clicked()
{
    repaintItem();
}

void twoDesginDialog::no_btn_clicked()
{
    closeIfWindow();
}

void twoDesginDialog::output_btn_clicked()
{
    exportFilm();
}

void twoDesginDialog::getBarColor_btn_clicked()
{
    chooseBarColour();
}

void twoDesginDialog::getSpaceColor_btn_clicked()
{
    chooseSpaceColour();
}

void twoDesginDialog::fontComboBoxFontChanged(const QFont &font)
{
    setFontFamily(font);
}

void twoDesginDialog::checkBox_clicked()
{
    setShowText();
}

void twoDesginDialog::fontSpinValueChanged(int pixelSize)
{
    setFontPixelSize(pixelSize);
}

void twoDesginDialog::checkBox_4_clicked()
{
    setQuietZones();
}

void twoDesginDialog::checkBox_3_clicked()
{
    setCmyk();
}

void twoDesginDialog::checkBox_5_clicked()
{
    setGs1NoCheck();
}

void twoDesginDialog::checkBox_6_clicked()
{
    setGs1Parens();
}

void twoDesginDialog::spinBox_2_SpinValueChanged(int value)
{
    setWhitespace(value);
}

void twoDesginDialog::spinBox_3_SpinValueChanged(int value)
{
    setVWhitespace(value);
}

void twoDesginDialog::spinBox_4_SpinValueChanged(int value)
{
    setBorderWidth(value);
}

void twoDesginDialog::doubleSpinBox_SpinValueChanged(double value)
{
    setBarWidthReduction(value);
}
