#pragma once

#include "dialogs/barcodeeditpanel.h"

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
};
