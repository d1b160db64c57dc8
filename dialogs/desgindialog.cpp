#include "dialogs/desgindialog.h"

#include "barcode/symbologycatalogue.h"
#include "items/graphicsjpitem.h"

desginDialog::desginDialog(GraphicsJpItem *item, QWidget *parent)
    : BarcodeEditPanel(item, Kind{productCatalogue, "desginDialog", true, false, true}, parent)
{
    fillFromItem();
    connectControls();
}

void desginDialog::yes_btn_clicked()
{
    repaintItem();
}

void desginDialog::no_btn_clicked()
{
    closeIfWindow();
}

void desginDialog::output_btn_clicked()
{
    exportFilm();
}

void desginDialog::getBarColor_btn_clicked()
{
    chooseBarColour();
}

void desginDialog::getSpaceColor_btn_clicked()
{
    chooseSpaceColour();
}

void desginDialog::fontComboBoxFontChanged(const QFont &font)
{
    setFontFamily(font);
}

void desginDialog::checkBox_clicked()
{
    setShowText();
}

void desginDialog::fontSpinValueChanged(int pixelSize)
{
    setFontPixelSize(pixelSize);
}

void desginDialog::checkBox_4_clicked()
{
    setQuietZones();
}

void desginDialog::checkBox_3_clicked()
{
    setCmyk();
}

void desginDialog::checkBox_5_clicked()
{
    setGs1NoCheck();
}

void desginDialog::checkBox_6_clicked()
{
    setGs1Parens();
}

void desginDialog::spinBox_2_SpinValueChanged(int value)
{
    setWhitespace(value);
}

void desginDialog::spinBox_3_SpinValueChanged(int value)
{
    setVWhitespace(value);
}

void desginDialog::spinBox_4_SpinValueChanged(int value)
{
    setBorderWidth(value);
}

void desginDialog::doubleSpinBox_SpinValueChanged(double value)
{
    setBarWidthReduction(value);
}
