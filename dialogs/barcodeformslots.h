#pragma once

// The slots of the barcode form (desgindialog.ui) that every barcode panel
// and barcode dialog class declares, in the order the form's users expect
// to find them. moc expands this macro (it knows Q_SLOTS, not `slots`, inside one), so
// each class still lists the slots in its own meta-object.
#define BARCODE_FORM_SLOTS                                                                         \
public Q_SLOTS:                                                                                    \
    void yes_btn_clicked();                                                                        \
    void no_btn_clicked();                                                                         \
    void output_btn_clicked();                                                                     \
    void getBarColor_btn_clicked();                                                                \
    void getSpaceColor_btn_clicked();                                                              \
    void fontComboBoxFontChanged(const QFont &font);                                               \
    void checkBox_clicked();                                                                       \
    void fontSpinValueChanged(int pixelSize);                                                      \
    void checkBox_4_clicked();                                                                     \
    void checkBox_3_clicked();                                                                     \
    void checkBox_5_clicked();                                                                     \
    void checkBox_6_clicked();                                                                     \
    void spinBox_2_SpinValueChanged(int value);                                                    \
    void spinBox_3_SpinValueChanged(int value);                                                    \
    void spinBox_4_SpinValueChanged(int value);                                                    \
    void doubleSpinBox_SpinValueChanged(double value);

// The edit panels' slot bodies: each forwards to the edit of
// BarcodeEditPanel behind it. Used once per panel class, in its .cpp file.
#define BARCODE_EDIT_PANEL_SLOT_DEFINITIONS(Panel)                                                 \
    void Panel::yes_btn_clicked()                                                                  \
    {                                                                                              \
        repaintItem();                                                                             \
    }                                                                                              \
    void Panel::no_btn_clicked()                                                                   \
    {                                                                                              \
        closeIfWindow();                                                                           \
    }                                                                                              \
    void Panel::output_btn_clicked()                                                               \
    {                                                                                              \
        exportFilm();                                                                              \
    }                                                                                              \
    void Panel::getBarColor_btn_clicked()                                                          \
    {                                                                                              \
        chooseBarColour();                                                                         \
    }                                                                                              \
    void Panel::getSpaceColor_btn_clicked()                                                        \
    {                                                                                              \
        chooseSpaceColour();                                                                       \
    }                                                                                              \
    void Panel::fontComboBoxFontChanged(const QFont &font)                                         \
    {                                                                                              \
        setFontFamily(font);                                                                       \
    }                                                                                              \
    void Panel::checkBox_clicked()                                                                 \
    {                                                                                              \
        setShowText();                                                                             \
    }                                                                                              \
    void Panel::fontSpinValueChanged(int pixelSize)                                                \
    {                                                                                              \
        setFontPixelSize(pixelSize);                                                               \
    }                                                                                              \
    void Panel::checkBox_4_clicked()                                                               \
    {                                                                                              \
        setQuietZones();                                                                           \
    }                                                                                              \
    void Panel::checkBox_3_clicked()                                                               \
    {                                                                                              \
        setCmyk();                                                                                 \
    }                                                                                              \
    void Panel::checkBox_5_clicked()                                                               \
    {                                                                                              \
        setGs1NoCheck();                                                                           \
    }                                                                                              \
    void Panel::checkBox_6_clicked()                                                               \
    {                                                                                              \
        setGs1Parens();                                                                            \
    }                                                                                              \
    void Panel::spinBox_2_SpinValueChanged(int value)                                              \
    {                                                                                              \
        setWhitespace(value);                                                                      \
    }                                                                                              \
    void Panel::spinBox_3_SpinValueChanged(int value)                                              \
    {                                                                                              \
        setVWhitespace(value);                                                                     \
    }                                                                                              \
    void Panel::spinBox_4_SpinValueChanged(int value)                                              \
    {                                                                                              \
        setBorderWidth(value);                                                                     \
    }                                                                                              \
    void Panel::doubleSpinBox_SpinValueChanged(double value)                                       \
    {                                                                                              \
        setBarWidthReduction(value);                                                               \
    }
