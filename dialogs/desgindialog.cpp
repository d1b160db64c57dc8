#include "dialogs/desgindialog.h"

#include "barcode/symbologycatalogue.h"
#include "items/graphicsjpitem.h"

desginDialog::desginDialog(GraphicsJpItem *item, QWidget *parent)
    : BarcodeEditPanel(item, Kind{productCatalogue, "desginDialog", true, false, true}, parent)
{
    fillFromItem();
    connectControls();
}

BARCODE_EDIT_PANEL_SLOT_DEFINITIONS(desginDialog)
