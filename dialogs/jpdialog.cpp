/*
 * Edits a product barcode item through FilmDialogBase, and adds handling for the ITF-14 indicator
 * digit. That digit has its own combo box, while the item's value stores it as the first
 * character. The constructor builds the form, the reduction note and an insert-field button, then
 * calls the base's openOnItem. Content leaves through composedContent, which joins indicator and
 * number for ITF-14. Most slots forward one control's value into a single BarcodeSettings field
 * through apply, and refreshPreview redraws the reduction note and the film.
 */
#include "dialogs/jpdialog.h"
#include "ui_jpdialog.h"

#include "barcode/symbologycatalogue.h"
#include "base/diagnostics.h"
#include "dialogs/compositeandreduction.h"
#include "dialogs/filmdialogcontrols.h"
#include "dialogs/filmdialogsupport.h"
#include "items/graphicsjpitem.h"

#include <QDebug>
#include <QLabel>
#include <QTextEdit>

using namespace FilmDialogSupport;

namespace
{

constexpr int Itf14Index = 1; // productCatalogue: 0 EAN-13, 1 ITF-14
// The value of barcode_type that fillContentFields treats as ITF-14 when splitting a stored value.
// It is distinct from the combo index above.
constexpr int Itf14Symbology = 89;
// composedContent cuts the joined indicator and number to this many characters. For example,
// indicator "1" before a 14-character number gives "1" followed by the first 12 characters of the
// number.
constexpr int Itf14ContentLength = 13; // without the check digit

// The indicator entry for the first character of an ITF-14 content.
int indicatorIndexOf(const QString &content)
{
    if (content.isEmpty())
        return 0;
    const QChar first = content.front();
    // A leading digit selects the entry whose index equals it, so "5" gives 5. Empty content or a
    // non-digit first character falls back to entry 0.
    return first >= QLatin1Char('0') && first <= QLatin1Char('9') ? first.unicode() - '0' : 0;
}

// The barcode number is one line: as high as one line of the editor's font,
// whatever the font's size.
void keepOneLineHigh(QTextEdit *edit)
{
    const int frame = 2 * edit->frameWidth();
    const int margins = int(2 * edit->document()->documentMargin());
    // For example, a 16-pixel line, a 1-pixel frame and a 4-pixel document margin give 16 + 2 + 8
    // = 26 pixels.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() + frame + margins);
    // The fixed height leaves room for one line only, so a scroll bar would have no use.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

jpDialog::jpDialog(GraphicsJpItem *item, QWidget *parent)
    : FilmDialogBase(item, parent), ui(new Ui::jpDialog)
{
    ui->setupUi(this);
    // The note is created inside the first tab, then placed in the notes layout, whose trailing
    // stretch keeps it at the top.
    reductionNote = CompositeAndReduction::addReductionNote(ui->tab);
    ui->notes->addWidget(reductionNote);
    ui->notes->addStretch();
    addInsertFieldButton(ui->textEdit_2, ui->contentButtons);
    // The stretch after the insert-field button pushes the row's contents to the left.
    ui->contentButtons->addStretch();
    keepOneLineHigh(ui->textEdit_2);
    // Called last, once the form and the widgets added above all exist.
    openOnItem();
}

jpDialog::~jpDialog() = default;

QString jpDialog::enteredContent() const
{
    return composedContent();
}

bool jpDialog::itf14Selected() const
{
    return ui->tm_comboBox->currentIndex() == Itf14Index;
}

QString jpDialog::indicatorAndNumber() const
{
    return ui->comboBox_4->currentText() + ui->textEdit_2->toPlainText();
}

QString jpDialog::composedContent() const
{
    // For ITF-14 the indicator text is put in front and the result is cut to 13 characters. For
    // any other entry the number is returned as typed, without the indicator.
    if (itf14Selected())
        return indicatorAndNumber().left(Itf14ContentLength);
    return ui->textEdit_2->toPlainText();
}

void jpDialog::fillCombos()
{
    ui->comboBox_4->addItems(IndicatorDigits::texts());
    // The returned symbology list is kept in symbologies, and fillFromItem passes it to
    // fillCommon.
    symbologies = FilmDialogControls::fillCommonCombos(*ui, productCatalogue, "jpDialog");
    fillBorderKinds(ui->filecomboBox_2, "jpDialog");
}

void jpDialog::fillContentFields()
{
    const BarcodeSettings &s = settings();
    if (s.barcode_type == Itf14Symbology) {
        // A stored ITF-14 value is split in the reverse of composedContent: its first character
        // selects the indicator, and the rest goes into the number field.
        ui->textEdit_2->setPlainText(s.value.mid(1));
        ui->comboBox_4->setCurrentIndex(indicatorIndexOf(s.value));
    } else {
        ui->textEdit_2->setPlainText(s.value);
        // Other symbologies have no indicator, so the combo is reset to its first entry.
        ui->comboBox_4->setCurrentIndex(0);
    }
}

void jpDialog::fillFromItem()
{
    const BarcodeSettings &s = settings();
    fillContentFields();
    FilmDialogControls::fillTextControls(*ui, s);
    // Runs after fillTextControls, so the check box ends up checked and disabled whatever that
    // call set.
    showTextAlwaysOn();
    qCDebug(marquettaDiag) << "bwr all:" << s.bwr;
    FilmDialogControls::fillCommon(*ui, s, symbologies);
}

// Product film always carries its human-readable text: the item hands no
// text flag to the renderer, and retail codes need the digits under the bars.
// The check box therefore shows the text as on and cannot be changed.
void jpDialog::showTextAlwaysOn()
{
    ui->checkBox->setChecked(true);
    ui->checkBox->setEnabled(false);
    ui->checkBox->setToolTip(tr("Retail barcode films always show the human-readable text"));
}

void jpDialog::connectControls()
{
    connect(ui->pushButton, &QPushButton::clicked, this, &jpDialog::yes_btn_clicked);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &jpDialog::no_btn_clicked);
    connect(ui->tm_pushButton_3, &QPushButton::clicked, this, &jpDialog::output_btn_clicked);
    FilmDialogControls::connectTextControls(this, *ui);
    FilmDialogControls::connectCommon(this, *ui);
    connectCombos();
}

void jpDialog::connectCombos()
{
    const auto comboChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui->tm_comboBox, comboChanged, this, [this](int index) {
        // On switching to ITF-14, the value is rebuilt from the uncut join of indicator and number
        // before applySymbology runs.
        if (index == Itf14Index)
            settings().value = indicatorAndNumber();
        applySymbology(index);
    });
    connect(ui->comboBox_4, comboChanged, this, [this](int) {
        // The indicator rewrites the value only while ITF-14 is selected. refreshTwice runs in
        // either case.
        if (itf14Selected())
            settings().value = indicatorAndNumber();
        refreshTwice();
    });
    connect(ui->comboBox_3, comboChanged, this, [this](int index) {
        qCDebug(marquettaDiag) << "base_scale:" << Magnification::factorAt(index);
        applyMagnification(index);
    });
    connectBorderAndDataMode(ui->filecomboBox_2, ui->filecomboBox_3);
}

// Stores the content and refreshes. Nothing is written to disk here: a film
// file is written only by the export button, to a path the user chose.
void jpDialog::yes_btn_clicked()
{
    storeContent();
}

void jpDialog::no_btn_clicked()
{
    close();
}

void jpDialog::output_btn_clicked()
{
    exportFilm(tr("Save As"), ui->filecomboBox->currentText());
}

void jpDialog::getBarColor_btn_clicked()
{
    chooseBarColour();
}

void jpDialog::getSpaceColor_btn_clicked()
{
    chooseSpaceColour();
}

void jpDialog::fontComboBoxFontChanged(const QFont &font)
{
    apply(&BarcodeSettings::font, font);
}

void jpDialog::checkBox_clicked()
{
    apply(&BarcodeSettings::showText, ui->checkBox->isChecked());
}

void jpDialog::fontSpinValueChanged(int pixelSize)
{
    applyFontSize(ui->fontComboBox->currentFont(), pixelSize);
}

void jpDialog::checkBox_4_clicked()
{
    apply(&BarcodeSettings::quietZones, ui->checkBox_4->isChecked());
}

void jpDialog::checkBox_3_clicked()
{
    apply(&BarcodeSettings::cmyk, ui->checkBox_3->isChecked());
}

void jpDialog::checkBox_5_clicked()
{
    apply(&BarcodeSettings::gs1NoCheck, ui->checkBox_5->isChecked());
}

void jpDialog::checkBox_6_clicked()
{
    apply(&BarcodeSettings::gs1Parens, ui->checkBox_6->isChecked());
}

void jpDialog::spinBox_2_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::whitespace, value);
}

void jpDialog::spinBox_3_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::vwhitespace, value);
}

void jpDialog::spinBox_4_SpinValueChanged(int value)
{
    apply(&BarcodeSettings::borderWidth, value);
}

void jpDialog::doubleSpinBox_SpinValueChanged(double value)
{
    applyBarWidthReduction(value);
}

void jpDialog::refreshPreview()
{
    // The reduction note is refreshed from the current settings before the film is redrawn into
    // label_img at the magnification chosen in comboBox_3.
    CompositeAndReduction::refreshReductionNote(reductionNote, settings());
    refreshFilm(ui->label_img, ui->comboBox_3);
}
