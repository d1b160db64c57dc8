#pragma once

#include "dialogs/filmdialogbase.h"

#include <memory>

class GraphicsTwodItem;

namespace Ui
{
class twodDialog;
}

// Film dialog of a two-dimensional barcode item. Works like the
// one-dimensional film dialog, with dot mode instead of the text controls: a
// 2D symbol carries no human-readable text, so there are no font, text or
// bar-width reduction controls and the item keeps those settings.
class twodDialog : public FilmDialogBase
{
    Q_OBJECT

public:
    // The item must outlive the dialog.
    explicit twodDialog(GraphicsTwodItem *item, QWidget *parent = nullptr);
    ~twodDialog() override;

public slots:
    void yes_btn_clicked();
    void no_btn_clicked();
    void getBarColor_btn_clicked();
    void getSpaceColor_btn_clicked();
    void output_btn_clicked();
    void checkBox_4_clicked();
    void checkBox_3_clicked();
    void checkBox_5_clicked();
    void checkBox_6_clicked();
    void checkBox_7_clicked();
    void spinBox_2_SpinValueChanged(int value);
    void spinBox_3_SpinValueChanged(int value);
    void spinBox_4_SpinValueChanged(int value);

    // Writes the bitmap film, shows it with its dimensions and repaints the
    // item on the canvas.
    void refreshPreview() override;

private:
    QString enteredContent() const override;
    void fillCombos() override;
    void fillFromItem() override;
    void connectControls() override;

    std::unique_ptr<Ui::twodDialog> ui;
};
