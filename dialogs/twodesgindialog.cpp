#include "dialogs/twodesgindialog.h"

#include "barcode/symbologycatalogue.h"
#include "items/graphicstwoditem.h"

twoDesginDialog::twoDesginDialog(GraphicsTwodItem *item, QWidget *parent)
    : BarcodeEditPanel(item, Kind{twoDCatalogue, "twoDesginDialog", false, false, false}, parent)
{
    fillFromItem();
    connectControls();
}

BARCODE_EDIT_PANEL_SLOT_DEFINITIONS(twoDesginDialog)
