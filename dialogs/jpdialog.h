#pragma once

#include "dialogs/barcodeformslots.h"
#include "dialogs/filmdialogbase.h"

#include <QFont>

#include <memory>

class GraphicsJpItem;

namespace Ui
{
class jpDialog;
}

// Film dialog of a product barcode item (EAN-13 or ITF-14). Works like the
// one-dimensional film dialog; the content is entered as a barcode number
// and, for ITF-14, a separate indicator digit in front of it.
class jpDialog : public FilmDialogBase
{
    Q_OBJECT

public:
    // The item must outlive the dialog.
    explicit jpDialog(GraphicsJpItem *item, QWidget *parent = nullptr);
    ~jpDialog() override;

    // The content the entry fields stand for: for ITF-14 the indicator digit
    // followed by the number, kept to 13 digits (the library adds the check
    // digit); for EAN-13 the number as entered.
    QString composedContent() const;

    BARCODE_FORM_SLOTS

    // Composes the content, writes the bitmap film, shows it with its
    // dimensions and repaints the item on the canvas.
    void refreshPreview() override;

private:
    QString enteredContent() const override;
    bool itf14Selected() const;
    // Indicator followed by the number, not yet cut to 13 digits.
    QString indicatorAndNumber() const;
    void fillCombos() override;
    void fillContentFields();
    void fillFromItem() override;
    void showTextAlwaysOn();
    void connectControls() override;
    void connectCombos();

    std::unique_ptr<Ui::jpDialog> ui;
    QLabel *reductionNote = nullptr;
};
