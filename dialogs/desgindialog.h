#pragma once

#include "dialogs/barcodeeditpanel.h"
#include "dialogs/barcodeformslots.h"

#include <QFont>

class GraphicsJpItem;

// Compact edit panel of a product film barcode item; the main window also
// shows one without an item at start-up, disabled until a barcode is selected.
// The film always carries its human-readable text, so the text flag is shown
// greyed out.
class desginDialog : public BarcodeEditPanel
{
    Q_OBJECT

public:
    // The item is not owned; the panel disables itself when it is deleted.
    explicit desginDialog(GraphicsJpItem *item = nullptr, QWidget *parent = nullptr);

    BARCODE_FORM_SLOTS
};
