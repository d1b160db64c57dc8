#pragma once

#include "barcode/barcodesettings.h"
#include "dialogs/filmdialogsupport.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QPushButton>
#include <QSpinBox>

// The controls the film dialogs' forms share under the same object names,
// filled from the item and connected to the dialog's same-named slots. `Ui`
// is a dialog's generated form class, `Dialog` the dialog itself.
namespace FilmDialogControls
{

// The barcode type combo box from `catalogue` (texts translated in
// `context`), film file types, magnifications and data modes. Returns the
// symbology numbers parallel to the barcode type entries.
template <class Ui>
QVector<int> fillCommonCombos(Ui &ui, const SymbologyCatalogue &catalogue, const char *context)
{
    using namespace FilmDialogSupport;
    fillFilmFileTypes(ui.filecomboBox);
    fillMagnifications(ui.comboBox_3);
    fillDataModes(ui.filecomboBox_3);
    return fillSymbologies(ui.tm_comboBox, catalogue, context);
}

// Barcode type, magnification, quiet zones, CMYK, the two GS1 flags, white
// spaces, border and data mode.
template <class Ui>
void fillCommon(Ui &ui, const BarcodeSettings &s, const QVector<int> &symbologies)
{
    FilmDialogSupport::selectSymbology(ui.tm_comboBox, symbologies, s.barcode_type);
    FilmDialogSupport::selectMagnification(ui.comboBox_3, s.scale);
    ui.checkBox_4->setChecked(s.quietZones);
    ui.checkBox_3->setChecked(s.cmyk);
    ui.checkBox_5->setChecked(s.gs1NoCheck);
    ui.checkBox_6->setChecked(s.gs1Parens);
    ui.spinBox_2->setValue(s.whitespace);
    ui.spinBox_3->setValue(s.vwhitespace);
    ui.filecomboBox_2->setCurrentIndex(s.borderType);
    ui.spinBox_4->setValue(s.borderWidth);
    ui.filecomboBox_3->setCurrentIndex(s.inputMode);
}

// The human-readable text's font and flag and the bar-width reduction, which
// only the linear symbols' dialogs show.
template <class Ui> void fillTextControls(Ui &ui, const BarcodeSettings &s)
{
    ui.checkBox->setChecked(s.showText);
    ui.fontComboBox->setCurrentFont(s.font);
    ui.spinBox->setValue(s.font.pixelSize());
    ui.doubleSpinBox->setValue(s.bwr);
}

// The colour buttons, check boxes 3 to 6 and spin boxes 2 to 4.
template <class Dialog, class Ui> void connectCommon(Dialog *dialog, Ui &ui)
{
    QObject::connect(ui.barcolor_pushButton, &QPushButton::clicked, dialog,
                     &Dialog::getBarColor_btn_clicked);
    QObject::connect(ui.spacecolor_pushButton, &QPushButton::clicked, dialog,
                     &Dialog::getSpaceColor_btn_clicked);
    QObject::connect(ui.checkBox_3, &QCheckBox::clicked, dialog, &Dialog::checkBox_3_clicked);
    QObject::connect(ui.checkBox_4, &QCheckBox::clicked, dialog, &Dialog::checkBox_4_clicked);
    QObject::connect(ui.checkBox_5, &QCheckBox::clicked, dialog, &Dialog::checkBox_5_clicked);
    QObject::connect(ui.checkBox_6, &QCheckBox::clicked, dialog, &Dialog::checkBox_6_clicked);
    const auto spinChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    QObject::connect(ui.spinBox_2, spinChanged, dialog, &Dialog::spinBox_2_SpinValueChanged);
    QObject::connect(ui.spinBox_3, spinChanged, dialog, &Dialog::spinBox_3_SpinValueChanged);
    QObject::connect(ui.spinBox_4, spinChanged, dialog, &Dialog::spinBox_4_SpinValueChanged);
}

// The font controls, the text check box and the bar-width reduction.
template <class Dialog, class Ui> void connectTextControls(Dialog *dialog, Ui &ui)
{
    QObject::connect(ui.fontComboBox, &QFontComboBox::currentFontChanged, dialog,
                     &Dialog::fontComboBoxFontChanged);
    QObject::connect(ui.spinBox, QOverload<int>::of(&QSpinBox::valueChanged), dialog,
                     &Dialog::fontSpinValueChanged);
    QObject::connect(ui.checkBox, &QCheckBox::clicked, dialog, &Dialog::checkBox_clicked);
    QObject::connect(ui.doubleSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), dialog,
                     &Dialog::doubleSpinBox_SpinValueChanged);
}

} // namespace FilmDialogControls
