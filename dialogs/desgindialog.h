#pragma once

#include "dialogs/barcodeeditpanel.h"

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
