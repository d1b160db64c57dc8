#pragma once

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

public slots:
    void yes_btn_clicked();
    void no_btn_clicked();
    void output_btn_clicked();
    void getBarColor_btn_clicked();
    void getSpaceColor_btn_clicked();
    void fontComboBoxFontChanged(const QFont &font);
    void checkBox_clicked();
    void fontSpinValueChanged(int pixelSize);
    void checkBox_4_clicked();
    void checkBox_3_clicked();
    void checkBox_5_clicked();
    void checkBox_6_clicked();
    void spinBox_2_SpinValueChanged(int value);
    void spinBox_3_SpinValueChanged(int value);
    void spinBox_4_SpinValueChanged(int value);
    void doubleSpinBox_SpinValueChanged(double value);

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
