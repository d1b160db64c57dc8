/*
 * Builds the one-dimensional barcode panel on BarcodeEditPanel, filling its controls from the item
 * before connecting them.
 */
#include "dialogs/onedesgindialog.h"

#include "barcode/symbologycatalogue.h"
#include "items/graphicsoneditem.h"

oneDesginDialog::oneDesginDialog(GraphicsOnedItem *item, QWidget *parent)
    : BarcodeEditPanel(item, Kind{oneDCatalogue, "oneDesginDialog", true, true, false}, parent)
{
    fillFromItem();
    connectControls();
}

BARCODE_EDIT_PANEL_SLOT_DEFINITIONS(oneDesginDialog)
