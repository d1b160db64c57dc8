#pragma once

class QGraphicsItem;
class QWidget;

// Opening the detailed editor of a content item, as the selection tool's
// double click does.
namespace ItemDialogs
{

// Runs the dialog that edits `item`, chosen by its shape kind (text 9 →
// textDialog, 1D barcode 11 → tmDialog, 2D barcode 12 → twodDialog, product
// barcode 13 → jpDialog), modally through ModalDialogs::exec. The dialog
// edits the item in place. Returns false, opening nothing, for a null item and
// for the kinds without a dialog (shapes, images).
bool openFor(QGraphicsItem *item, QWidget *parent = nullptr);

} // namespace ItemDialogs
