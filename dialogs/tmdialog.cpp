#include "dialogs/tmdialog.h"
#include "ui_tmdialog.h"

#include "barcode/symbologycatalogue.h"
#include "dialogs/filmdialogcontrols.h"
#include "dialogs/filmdialogsupport.h"
#include "items/graphicsoneditem.h"

#include <QLabel>
#include <QLineEdit>

using namespace FilmDialogSupport;

tmDialog::tmDialog(GraphicsOnedItem *item, QWidget *parent)
    : FilmDialogBase(item, parent), ui(new Ui::tmDialog)
{
    ui->setupUi(this);
    reductionNote = CompositeAndReduction::addReductionNote(ui->tab_2);
    ui->notes->addWidget(reductionNote);
    primaryRow = CompositeAndReduction::addPrimaryRow(ui->tab);
    ui->primaryRow->addWidget(primaryRow.label);
    ui->primaryRow->addWidget(primaryRow.edit, 1);
    addInsertFieldButton(ui->textEdit, ui->contentButtons);
    openOnItem();
}

tmDialog::~tmDialog() = default;

QString tmDialog::enteredContent() const
{
    return ui->textEdit->toPlainText();
}

void tmDialog::fillCombos()
{
    symbologies = FilmDialogControls::fillCommonCombos(*ui, oneDCatalogue, "tmDialog");
    fillBorderKinds(ui->filecomboBox_2, "tmDialog");
}

void tmDialog::fillFromItem()
{
    const BarcodeSettings &s = settings();
    ui->textEdit->setPlainText(s.value);
    FilmDialogControls::fillTextControls(*ui, s);
    FilmDialogControls::fillCommon(*ui, s, symbologies);
}

void tmDialog::connectControls()
{
    connect(ui->tm_pushButton, &QPushButton::clicked, this, &tmDialog::yes_btn_clicked);
    connect(ui->tm_pushButton_2, &QPushButton::clicked, this, &tmDialog::no_btn_clicked);
    connect(ui->tm_pushButton_3, &QPushButton::clicked, this, &tmDialog::output_btn_clicked);
    FilmDialogControls::connectTextControls(this, *ui);
    FilmDialogControls::connectCommon(this, *ui);
    connectSymbologies(ui->tm_comboBox);
    connectMagnification(ui->comboBox_3);
    connectBorderAndDataMode(ui->filecomboBox_2, ui->filecomboBox_3);
    // The preview follows the content as it is typed.
    connect(ui->textEdit, &QTextEdit::textChanged, this, &tmDialog::refreshPreview);
    connect(primaryRow.edit, &QLineEdit::textEdited, this,
            [this](const QString &text) { apply(&BarcodeSettings::primary, text); });
}

void tmDialog::yes_btn_clicked()
{
    storeContent();
}

void tmDialog::no_btn_clicked()
{
    close();
}

void tmDialog::output_btn_clicked()
{
    exportFilm(tr("Save As"), ui->filecomboBox->currentText());
}

void tmDialog::getBarColor_btn_clicked()
{
    chooseBarColour();
}

void tmDialog::getSpaceColor_btn_clicked()
{
    chooseSpaceColour();
}

void tmDialog::fontComboBoxFontChanged(const QFont &font)
{
    apply(&BarcodeSettings::font, font);
}

void tmDialog::checkBox_clicked()
{
    apply(&BarcodeSettings::showText, ui->checkBox->isChecked());
}

void tmDialog::fontSpinValueChanged(int pixelSize)
{
    applyFontSize(ui->fontComboBox->currentFont(), pixelSize);
}

void tmDialog::checkBox_4_clicked()
{
    apply(&BarcodeSettings::quietZones, ui->checkBox_4->isChecked());
}

void tmDialog::checkBox_3_clicked()
{
    apply(&BarcodeSettings::cmyk, ui->checkBox_3->isChecked());
}

void tmDialog::checkBox_5_clicked()
{
    apply(&BarcodeSettings::gs1NoCheck, ui->checkBox_5->isChecked());
}

void tmDialog::checkBox_6_clicked()
{
    apply(&BarcodeSettings::gs1Parens, ui->checkBox_6->isChecked());
}

void tmDialog::spinBox_2_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::whitespace, value);
}

void tmDialog::spinBox_3_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::vwhitespace, value);
}

void tmDialog::spinBox_4_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::borderWidth, value);
}

void tmDialog::doubleSpinBox_SpinValueChanged(double value)
{
    applyBarWidthReduction(value);
}

void tmDialog::refreshPreview()
{
    refreshCompositeAndReduction();
    refreshFilm(ui->label_img, ui->comboBox_3);
}

void tmDialog::refreshCompositeAndReduction()
{
    CompositeAndReduction::refreshReductionNote(reductionNote, settings());
    CompositeAndReduction::refreshPrimaryRow(primaryRow, settings());
}
