#pragma once

#include "dialogs/barcodeformslots.h"
#include "dialogs/compositeandreduction.h"
#include "dialogs/filmdialogbase.h"

#include <QFont>

#include <memory>

class GraphicsOnedItem;

namespace Ui
{
class tmDialog;
}

// Film dialog of a one-dimensional barcode item. Every control writes the
// item's barcode settings in place at once; there is nothing to cancel. The
// preview on the right shows the item's bitmap film with its size in
// millimetres, and the export button writes a film file chosen by the user.
class tmDialog : public FilmDialogBase
{
    Q_OBJECT

public:
    // The item must outlive the dialog.
    explicit tmDialog(GraphicsOnedItem *item, QWidget *parent = nullptr);
    ~tmDialog() override;

    BARCODE_FORM_SLOTS

    // Writes the bitmap film, shows it with its dimensions and repaints the
    // item on the canvas.
    void refreshPreview() override;

private:
    QString enteredContent() const override;
    void fillCombos() override;
    void fillFromItem() override;
    void connectControls() override;
    // The reduction note and the composite's linear-part row follow the
    // settings; the content box makes room for the row.
    void refreshCompositeAndReduction();

    std::unique_ptr<Ui::tmDialog> ui;
    QLabel *reductionNote = nullptr;
    CompositeAndReduction::PrimaryRow primaryRow;
};
