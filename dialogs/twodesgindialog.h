#pragma once

#include "dialogs/barcodeeditpanel.h"
#include "dialogs/barcodeformslots.h"

#include <QFont>

class GraphicsTwodItem;

// Compact edit panel of a two-dimensional barcode item. Two-dimensional
// symbols are painted without human-readable text, so the font and text
// controls are shown greyed out.
class twoDesginDialog : public BarcodeEditPanel
{
    Q_OBJECT

public:
    // The item is not owned; the panel disables itself when it is deleted.
    explicit twoDesginDialog(GraphicsTwodItem *item = nullptr, QWidget *parent = nullptr);

    BARCODE_FORM_SLOTS
};
