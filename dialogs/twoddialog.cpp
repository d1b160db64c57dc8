#include "dialogs/twoddialog.h"
#include "ui_twoddialog.h"

#include "barcode/symbologycatalogue.h"
#include "dialogs/filmdialogsupport.h"
#include "dialogs/filmexport.h"
#include "items/graphicstwoditem.h"

using namespace FilmDialogSupport;

twodDialog::twodDialog(GraphicsTwodItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui::twodDialog), item(item), previewTimer(this)
{
    ui->setupUi(this);
    previewTimer.setObjectName(QStringLiteral("previewTimer"));
    previewTimer.setInterval(500);
    fillCombos();
    fillFromItem();
    connectControls();
    refreshPreview();
}

twodDialog::~twodDialog() = default;

BarcodeSettings &twodDialog::settings() const
{
    return *item;
}

void twodDialog::fillCombos()
{
    symbologies = fillSymbologies(ui->tm_comboBox, twoDCatalogue, "twodDialog");
    fillFilmFileTypes(ui->filecomboBox);
    fillMagnifications(ui->comboBox_3);
    fillTwoDBorderKinds(ui->filecomboBox_2, "twodDialog");
    fillDataModes(ui->filecomboBox_3);
}

void twodDialog::fillFromItem()
{
    const BarcodeSettings &s = settings();
    ui->textEdit->setPlainText(s.value);
    selectMagnification(ui->comboBox_3, s.scale);
    selectSymbology(ui->tm_comboBox, symbologies, s.barcode_type);
    ui->checkBox_4->setChecked(s.quietZones);
    ui->checkBox_3->setChecked(s.cmyk);
    ui->checkBox_7->setChecked(s.dotty);
    ui->checkBox_5->setChecked(s.gs1NoCheck);
    ui->checkBox_6->setChecked(s.gs1Parens);
    // The white-space spin boxes start at 1: an item with 0 shows 1 and
    // keeps its 0 until the spin box is changed.
    ui->spinBox_2->setValue(s.whitespace);
    ui->spinBox_3->setValue(s.vwhitespace);
    ui->filecomboBox_2->setCurrentIndex(s.borderType);
    ui->spinBox_4->setValue(s.borderWidth);
    ui->filecomboBox_3->setCurrentIndex(s.inputMode);
}

void twodDialog::connectControls()
{
    connect(ui->twod_pushButton, &QPushButton::clicked, this, &twodDialog::yes_btn_clicked);
    connect(ui->twod_pushButton_2, &QPushButton::clicked, this, &twodDialog::no_btn_clicked);
    connect(ui->twod_pushButton_3, &QPushButton::clicked, this, &twodDialog::output_btn_clicked);
    connect(ui->barcolor_pushButton, &QPushButton::clicked, this,
            &twodDialog::getBarColor_btn_clicked);
    connect(ui->spacecolor_pushButton, &QPushButton::clicked, this,
            &twodDialog::getSpaceColor_btn_clicked);
    connect(ui->checkBox_3, &QCheckBox::clicked, this, &twodDialog::checkBox_3_clicked);
    connect(ui->checkBox_4, &QCheckBox::clicked, this, &twodDialog::checkBox_4_clicked);
    connect(ui->checkBox_5, &QCheckBox::clicked, this, &twodDialog::checkBox_5_clicked);
    connect(ui->checkBox_6, &QCheckBox::clicked, this, &twodDialog::checkBox_6_clicked);
    connect(ui->checkBox_7, &QCheckBox::clicked, this, &twodDialog::checkBox_7_clicked);
    connect(ui->spinBox_2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &twodDialog::spinBox_2_SpinValueChanged);
    connect(ui->spinBox_3, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &twodDialog::spinBox_3_SpinValueChanged);
    connect(ui->spinBox_4, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &twodDialog::spinBox_4_SpinValueChanged);

    const auto comboChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui->tm_comboBox, comboChanged, this, [this](int index) {
        settings().barcode_type = symbologyAt(symbologies, index);
        refreshTwice();
    });
    connect(ui->comboBox_3, comboChanged, this, [this](int index) {
        settings().scale = Magnification::scaleAt(index);
        refreshTwice();
    });
    connect(ui->filecomboBox_2, comboChanged, this, [this](int index) {
        settings().borderType = index;
        refreshTwice();
    });
    connect(ui->filecomboBox_3, comboChanged, this, [this](int index) {
        settings().inputMode = index;
        refreshTwice();
    });
    connect(&previewTimer, &QTimer::timeout, this, &twodDialog::refreshPreview);
}

void twodDialog::refreshTwice()
{
    refreshPreview();
    previewTimer.start();
}

void twodDialog::yes_btn_clicked()
{
    settings().value = ui->textEdit->toPlainText();
    refreshPreview();
}

void twodDialog::no_btn_clicked()
{
    close();
}

void twodDialog::getBarColor_btn_clicked()
{
    settings().Tbrush.setColor(chooseColour(this, "twodDialog"));
    refreshPreview();
}

void twodDialog::getSpaceColor_btn_clicked()
{
    settings().Kbrush.setColor(chooseColour(this, "twodDialog"));
    refreshPreview();
}

void twodDialog::output_btn_clicked()
{
    settings().value = ui->textEdit->toPlainText();
    const QString proposed =
        FilmExport::proposedFileName(settings().value, ui->filecomboBox->currentText());
    const auto outcome =
        FilmExport::exportWithDialog(this, tr("Save As"), proposed, [this](const QString &path) {
            return item->writeFilmFile(path);
        });
    if (outcome == FilmExport::Outcome::Written)
        close();
}

void twodDialog::checkBox_4_clicked()
{
    settings().quietZones = ui->checkBox_4->isChecked();
    refreshPreview();
}

void twodDialog::checkBox_3_clicked()
{
    settings().cmyk = ui->checkBox_3->isChecked();
    refreshPreview();
}

void twodDialog::checkBox_5_clicked()
{
    settings().gs1NoCheck = ui->checkBox_5->isChecked();
    refreshPreview();
}

void twodDialog::checkBox_6_clicked()
{
    settings().gs1Parens = ui->checkBox_6->isChecked();
    refreshPreview();
}

void twodDialog::checkBox_7_clicked()
{
    settings().dotty = ui->checkBox_7->isChecked();
    refreshPreview();
}

void twodDialog::spinBox_2_SpinValueChanged(int value)
{
    settings().whitespace = value;
    refreshPreview();
}

void twodDialog::spinBox_3_SpinValueChanged(int value)
{
    settings().vwhitespace = value;
    refreshPreview();
}

void twodDialog::spinBox_4_SpinValueChanged(int value)
{
    settings().borderWidth = value;
    refreshPreview();
}

void twodDialog::refreshPreview()
{
    settings().value = ui->textEdit->toPlainText();
    refreshFilmPreview(ui->label_img, item, settings(), ui->comboBox_3->currentIndex(),
                       [this](const QString &path) { return item->writeFilmFile(path); });
    previewTimer.stop();
}
