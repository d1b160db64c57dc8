#include "dialogs/tmdialog.h"
#include "ui_tmdialog.h"

#include "barcode/symbologycatalogue.h"
#include "dialogs/filmdialogsupport.h"
#include "dialogs/filmexport.h"
#include "items/graphicsoneditem.h"

#include <QDebug>

using namespace FilmDialogSupport;

tmDialog::tmDialog(GraphicsOnedItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui::tmDialog), item(item), previewTimer(this)
{
    ui->setupUi(this);
    previewTimer.setObjectName(QStringLiteral("previewTimer"));
    previewTimer.setInterval(500);
    fillCombos();
    fillFromItem();
    connectControls();
    refreshPreview();
}

tmDialog::~tmDialog() = default;

BarcodeSettings &tmDialog::settings() const
{
    return *item;
}

void tmDialog::fillCombos()
{
    symbologies = fillSymbologies(ui->tm_comboBox, oneDCatalogue, "tmDialog");
    fillFilmFileTypes(ui->filecomboBox);
    fillMagnifications(ui->comboBox_3);
    fillBorderKinds(ui->filecomboBox_2, "tmDialog");
    fillDataModes(ui->filecomboBox_3);
}

void tmDialog::fillFromItem()
{
    const BarcodeSettings &s = settings();
    ui->textEdit->setPlainText(s.value);
    ui->fontComboBox->setCurrentFont(s.font);
    ui->spinBox->setValue(s.font.pixelSize());
    ui->checkBox->setChecked(s.showText);
    ui->checkBox_4->setChecked(s.quietZones);
    ui->checkBox_3->setChecked(s.cmyk);
    ui->checkBox_5->setChecked(s.gs1NoCheck);
    ui->checkBox_6->setChecked(s.gs1Parens);
    selectMagnification(ui->comboBox_3, s.scale);
    selectSymbology(ui->tm_comboBox, symbologies, s.barcode_type);
    ui->doubleSpinBox->setValue(s.bwr);
    ui->spinBox_2->setValue(s.whitespace);
    ui->spinBox_3->setValue(s.vwhitespace);
    ui->filecomboBox_2->setCurrentIndex(s.borderType);
    ui->spinBox_4->setValue(s.borderWidth);
    ui->filecomboBox_3->setCurrentIndex(s.inputMode);
}

void tmDialog::connectControls()
{
    connect(ui->tm_pushButton, &QPushButton::clicked, this, &tmDialog::yes_btn_clicked);
    connect(ui->tm_pushButton_2, &QPushButton::clicked, this, &tmDialog::no_btn_clicked);
    connect(ui->tm_pushButton_3, &QPushButton::clicked, this, &tmDialog::output_btn_clicked);
    connect(ui->barcolor_pushButton, &QPushButton::clicked, this,
            &tmDialog::getBarColor_btn_clicked);
    connect(ui->spacecolor_pushButton, &QPushButton::clicked, this,
            &tmDialog::getSpaceColor_btn_clicked);
    connect(ui->fontComboBox, &QFontComboBox::currentFontChanged, this,
            &tmDialog::fontComboBoxFontChanged);
    connect(ui->spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &tmDialog::fontSpinValueChanged);
    connect(ui->checkBox, &QCheckBox::clicked, this, &tmDialog::checkBox_clicked);
    connect(ui->checkBox_3, &QCheckBox::clicked, this, &tmDialog::checkBox_3_clicked);
    connect(ui->checkBox_4, &QCheckBox::clicked, this, &tmDialog::checkBox_4_clicked);
    connect(ui->checkBox_5, &QCheckBox::clicked, this, &tmDialog::checkBox_5_clicked);
    connect(ui->checkBox_6, &QCheckBox::clicked, this, &tmDialog::checkBox_6_clicked);
    connect(ui->spinBox_2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &tmDialog::spinBox_2_SpinValueChanged);
    connect(ui->spinBox_3, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &tmDialog::spinBox_3_SpinValueChanged);
    connect(ui->spinBox_4, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &tmDialog::spinBox_4_SpinValueChanged);
    connect(ui->doubleSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &tmDialog::doubleSpinBox_SpinValueChanged);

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
    connect(&previewTimer, &QTimer::timeout, this, &tmDialog::refreshPreview);
}

void tmDialog::refreshTwice()
{
    refreshPreview();
    previewTimer.start();
}

void tmDialog::yes_btn_clicked()
{
    settings().value = ui->textEdit->toPlainText();
    refreshPreview();
}

void tmDialog::no_btn_clicked()
{
    close();
}

void tmDialog::output_btn_clicked()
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

void tmDialog::getBarColor_btn_clicked()
{
    settings().Tbrush.setColor(chooseColour(this, "tmDialog"));
    refreshPreview();
}

void tmDialog::getSpaceColor_btn_clicked()
{
    settings().Kbrush.setColor(chooseColour(this, "tmDialog"));
    refreshPreview();
}

void tmDialog::fontComboBoxFontChanged(const QFont &font)
{
    settings().font = font;
    refreshPreview();
}

void tmDialog::checkBox_clicked()
{
    settings().showText = ui->checkBox->isChecked();
    refreshPreview();
}

void tmDialog::fontSpinValueChanged(int pixelSize)
{
    QFont font = ui->fontComboBox->currentFont();
    font.setPixelSize(pixelSize);
    settings().font = font;
    refreshPreview();
}

void tmDialog::checkBox_4_clicked()
{
    settings().quietZones = ui->checkBox_4->isChecked();
    refreshPreview();
}

void tmDialog::checkBox_3_clicked()
{
    settings().cmyk = ui->checkBox_3->isChecked();
    refreshPreview();
}

void tmDialog::checkBox_5_clicked()
{
    settings().gs1NoCheck = ui->checkBox_5->isChecked();
    refreshPreview();
}

void tmDialog::checkBox_6_clicked()
{
    settings().gs1Parens = ui->checkBox_6->isChecked();
    refreshPreview();
}

void tmDialog::spinBox_2_SpinValueChanged(int value)
{
    settings().whitespace = value;
    refreshPreview();
}

void tmDialog::spinBox_3_SpinValueChanged(int value)
{
    settings().vwhitespace = value;
    refreshPreview();
}

void tmDialog::spinBox_4_SpinValueChanged(int value)
{
    settings().borderWidth = value;
    refreshPreview();
}

void tmDialog::doubleSpinBox_SpinValueChanged(double value)
{
    settings().bwr = float(value);
    qDebug() << "bwr all2:" << settings().bwr;
    refreshPreview();
}

void tmDialog::refreshPreview()
{
    settings().value = ui->textEdit->toPlainText();
    refreshFilmPreview(ui->label_img, item, settings(), ui->comboBox_3->currentIndex(),
                       [this](const QString &path) { return item->writeFilmFile(path); });
    previewTimer.stop();
}
