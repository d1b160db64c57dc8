#pragma once

#include "dialogs/barcodeeditpanel.h"
#include "dialogs/barcodeformslots.h"

#include <QFont>

class GraphicsOnedItem;

// Compact edit panel of a one-dimensional barcode item, shown in the main
// window's dock while the item is selected. Every setting acts on the item.
class oneDesginDialog : public BarcodeEditPanel
{
    Q_OBJECT

public:
    // The item is not owned; the panel disables itself when it is deleted.
    explicit oneDesginDialog(GraphicsOnedItem *item = nullptr, QWidget *parent = nullptr);

    BARCODE_FORM_SLOTS
};
