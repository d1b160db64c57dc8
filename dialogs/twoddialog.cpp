#include "dialogs/twoddialog.h"
#include "ui_twoddialog.h"

#include "barcode/symbologycatalogue.h"
#include "dialogs/filmdialogcontrols.h"
#include "dialogs/filmdialogsupport.h"
#include "items/graphicstwoditem.h"

using namespace FilmDialogSupport;

twodDialog::twodDialog(GraphicsTwodItem *item, QWidget *parent)
    : FilmDialogBase(item, parent), ui(new Ui::twodDialog)
{
    ui->setupUi(this);
    addInsertFieldButton(ui->textEdit, ui->contentButtons);
    openOnItem();
}

twodDialog::~twodDialog() = default;

QString twodDialog::enteredContent() const
{
    return ui->textEdit->toPlainText();
}

void twodDialog::fillCombos()
{
    symbologies = FilmDialogControls::fillCommonCombos(*ui, twoDCatalogue, "twodDialog");
    fillTwoDBorderKinds(ui->filecomboBox_2, "twodDialog");
}

void twodDialog::fillFromItem()
{
    const BarcodeSettings &s = settings();
    ui->textEdit->setPlainText(s.value);
    ui->checkBox_7->setChecked(s.dotty);
    // The white-space spin boxes start at 1: an item with 0 shows 1 and
    // keeps its 0 until the spin box is changed.
    FilmDialogControls::fillCommon(*ui, s, symbologies);
}

void twodDialog::connectControls()
{
    connect(ui->twod_pushButton, &QPushButton::clicked, this, &twodDialog::yes_btn_clicked);
    connect(ui->twod_pushButton_2, &QPushButton::clicked, this, &twodDialog::no_btn_clicked);
    connect(ui->twod_pushButton_3, &QPushButton::clicked, this, &twodDialog::output_btn_clicked);
    FilmDialogControls::connectCommon(this, *ui);
    connect(ui->checkBox_7, &QCheckBox::clicked, this, &twodDialog::checkBox_7_clicked);
    connectSymbologies(ui->tm_comboBox);
    connectMagnification(ui->comboBox_3);
    connectBorderAndDataMode(ui->filecomboBox_2, ui->filecomboBox_3);
    // The preview follows the content as it is typed.
    connect(ui->textEdit, &QTextEdit::textChanged, this, &twodDialog::refreshPreview);
}

void twodDialog::yes_btn_clicked()
{
    storeContent();
}

void twodDialog::no_btn_clicked()
{
    close();
}

void twodDialog::getBarColor_btn_clicked()
{
    chooseBarColour();
}

void twodDialog::getSpaceColor_btn_clicked()
{
    chooseSpaceColour();
}

void twodDialog::output_btn_clicked()
{
    exportFilm(tr("Save As"), ui->filecomboBox->currentText());
}

void twodDialog::checkBox_4_clicked()
{
    apply(&BarcodeSettings::quietZones, ui->checkBox_4->isChecked());
}

void twodDialog::checkBox_3_clicked()
{
    apply(&BarcodeSettings::cmyk, ui->checkBox_3->isChecked());
}

void twodDialog::checkBox_5_clicked()
{
    apply(&BarcodeSettings::gs1NoCheck, ui->checkBox_5->isChecked());
}

void twodDialog::checkBox_6_clicked()
{
    apply(&BarcodeSettings::gs1Parens, ui->checkBox_6->isChecked());
}

void twodDialog::checkBox_7_clicked()
{
    apply(&BarcodeSettings::dotty, ui->checkBox_7->isChecked());
}

void twodDialog::spinBox_2_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::whitespace, value);
}

void twodDialog::spinBox_3_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::vwhitespace, value);
}

void twodDialog::spinBox_4_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::borderWidth, value);
}

void twodDialog::refreshPreview()
{
    refreshFilm(ui->label_img, ui->comboBox_3);
}
