#include "dialogs/jpdialog.h"
#include "ui_jpdialog.h"

#include "barcode/symbologycatalogue.h"
#include "dialogs/filmdialogsupport.h"
#include "dialogs/filmexport.h"
#include "items/graphicsjpitem.h"

#include <QDebug>

using namespace FilmDialogSupport;

namespace
{

constexpr int Itf14Index = 1; // productCatalogue: 0 EAN-13, 1 ITF-14
constexpr int Itf14Symbology = 89;
constexpr int Itf14ContentLength = 13; // without the check digit

// The indicator entry for the first character of an ITF-14 content.
int indicatorIndexOf(const QString &content)
{
    if (content.isEmpty())
        return 0;
    const QChar first = content.front();
    return first >= QLatin1Char('0') && first <= QLatin1Char('9') ? first.unicode() - '0' : 0;
}

} // namespace

jpDialog::jpDialog(GraphicsJpItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui::jpDialog), item(item), previewTimer(this)
{
    ui->setupUi(this);
    previewTimer.setObjectName(QStringLiteral("previewTimer"));
    previewTimer.setInterval(500);
    fillCombos();
    fillFromItem();
    connectControls();
    connectCombos();
    refreshPreview();
}

jpDialog::~jpDialog() = default;

BarcodeSettings &jpDialog::settings() const
{
    return *item;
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
    if (itf14Selected())
        return indicatorAndNumber().left(Itf14ContentLength);
    return ui->textEdit_2->toPlainText();
}

void jpDialog::fillCombos()
{
    ui->comboBox_4->addItems(IndicatorDigits::texts());
    symbologies = fillSymbologies(ui->tm_comboBox, productCatalogue, "jpDialog");
    fillMagnifications(ui->comboBox_3);
    fillFilmFileTypes(ui->filecomboBox);
    fillDataModes(ui->filecomboBox_3);
    fillBorderKinds(ui->filecomboBox_2, "jpDialog");
}

void jpDialog::fillContentFields()
{
    const BarcodeSettings &s = settings();
    if (s.barcode_type == Itf14Symbology) {
        ui->textEdit_2->setPlainText(s.value.mid(1));
        ui->comboBox_4->setCurrentIndex(indicatorIndexOf(s.value));
    } else {
        ui->textEdit_2->setPlainText(s.value);
        ui->comboBox_4->setCurrentIndex(0);
    }
}

void jpDialog::fillFromItem()
{
    const BarcodeSettings &s = settings();
    fillContentFields();
    selectMagnification(ui->comboBox_3, s.scale);
    ui->fontComboBox->setCurrentFont(s.font);
    ui->spinBox->setValue(s.font.pixelSize());
    showTextAlwaysOn();
    ui->doubleSpinBox->setValue(s.bwr);
    qDebug() << "bwr all:" << s.bwr;
    ui->checkBox_4->setChecked(s.quietZones);
    ui->checkBox_3->setChecked(s.cmyk);
    ui->checkBox_5->setChecked(s.gs1NoCheck);
    ui->checkBox_6->setChecked(s.gs1Parens);
    ui->spinBox_2->setValue(s.whitespace);
    ui->spinBox_3->setValue(s.vwhitespace);
    ui->filecomboBox_2->setCurrentIndex(s.borderType);
    ui->spinBox_4->setValue(s.borderWidth);
    ui->filecomboBox_3->setCurrentIndex(s.inputMode);
    selectSymbology(ui->tm_comboBox, symbologies, s.barcode_type);
}

// Product film always carries its human-readable text: the item hands no
// text flag to the renderer, and retail codes need the digits under the bars.
// The check box therefore shows the text as on and cannot be changed.
void jpDialog::showTextAlwaysOn()
{
    ui->checkBox->setChecked(true);
    ui->checkBox->setEnabled(false);
    ui->checkBox->setToolTip(tr("商品条码胶片总是印有条码文字"));
}

void jpDialog::connectControls()
{
    connect(ui->pushButton, &QPushButton::clicked, this, &jpDialog::yes_btn_clicked);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &jpDialog::no_btn_clicked);
    connect(ui->tm_pushButton_3, &QPushButton::clicked, this, &jpDialog::output_btn_clicked);
    connect(ui->barcolor_pushButton, &QPushButton::clicked, this,
            &jpDialog::getBarColor_btn_clicked);
    connect(ui->spacecolor_pushButton, &QPushButton::clicked, this,
            &jpDialog::getSpaceColor_btn_clicked);
    connect(ui->fontComboBox, &QFontComboBox::currentFontChanged, this,
            &jpDialog::fontComboBoxFontChanged);
    connect(ui->spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &jpDialog::fontSpinValueChanged);
    connect(ui->checkBox, &QCheckBox::clicked, this, &jpDialog::checkBox_clicked);
    connect(ui->checkBox_3, &QCheckBox::clicked, this, &jpDialog::checkBox_3_clicked);
    connect(ui->checkBox_4, &QCheckBox::clicked, this, &jpDialog::checkBox_4_clicked);
    connect(ui->checkBox_5, &QCheckBox::clicked, this, &jpDialog::checkBox_5_clicked);
    connect(ui->checkBox_6, &QCheckBox::clicked, this, &jpDialog::checkBox_6_clicked);
    connect(ui->spinBox_2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &jpDialog::spinBox_2_SpinValueChanged);
    connect(ui->spinBox_3, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &jpDialog::spinBox_3_SpinValueChanged);
    connect(ui->spinBox_4, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &jpDialog::spinBox_4_SpinValueChanged);
    connect(ui->doubleSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &jpDialog::doubleSpinBox_SpinValueChanged);
    connect(&previewTimer, &QTimer::timeout, this, &jpDialog::refreshPreview);
}

void jpDialog::connectCombos()
{
    const auto comboChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui->tm_comboBox, comboChanged, this, [this](int index) {
        if (index == Itf14Index)
            settings().value = indicatorAndNumber();
        settings().barcode_type = symbologyAt(symbologies, index);
        refreshTwice();
    });
    connect(ui->comboBox_4, comboChanged, this, [this](int) {
        if (itf14Selected())
            settings().value = indicatorAndNumber();
        refreshTwice();
    });
    connect(ui->comboBox_3, comboChanged, this, [this](int index) {
        settings().scale = Magnification::scaleAt(index);
        qDebug() << "base_scale:" << Magnification::factorAt(index);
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
}

void jpDialog::refreshTwice()
{
    refreshPreview();
    previewTimer.start();
}

// Stores the content and refreshes. Nothing is written to disk here: a film
// file is written only by the export button, to a path the user chose.
void jpDialog::yes_btn_clicked()
{
    settings().value = composedContent();
    refreshPreview();
}

void jpDialog::no_btn_clicked()
{
    close();
}

void jpDialog::output_btn_clicked()
{
    settings().value = composedContent();
    const QString proposed =
        FilmExport::proposedFileName(settings().value, ui->filecomboBox->currentText());
    const auto outcome =
        FilmExport::exportWithDialog(this, tr("Save As"), proposed, [this](const QString &path) {
            return item->writeFilmFile(path);
        });
    if (outcome == FilmExport::Outcome::Written)
        close();
}

void jpDialog::getBarColor_btn_clicked()
{
    settings().Tbrush.setColor(chooseColour(this, "jpDialog"));
    refreshPreview();
}

void jpDialog::getSpaceColor_btn_clicked()
{
    settings().Kbrush.setColor(chooseColour(this, "jpDialog"));
    refreshPreview();
}

void jpDialog::fontComboBoxFontChanged(const QFont &font)
{
    settings().font = font;
    refreshPreview();
}

void jpDialog::checkBox_clicked()
{
    settings().showText = ui->checkBox->isChecked();
    refreshPreview();
}

void jpDialog::fontSpinValueChanged(int pixelSize)
{
    QFont font = ui->fontComboBox->currentFont();
    font.setPixelSize(pixelSize);
    settings().font = font;
    refreshPreview();
}

void jpDialog::checkBox_4_clicked()
{
    settings().quietZones = ui->checkBox_4->isChecked();
    refreshPreview();
}

void jpDialog::checkBox_3_clicked()
{
    settings().cmyk = ui->checkBox_3->isChecked();
    refreshPreview();
}

void jpDialog::checkBox_5_clicked()
{
    settings().gs1NoCheck = ui->checkBox_5->isChecked();
    refreshPreview();
}

void jpDialog::checkBox_6_clicked()
{
    settings().gs1Parens = ui->checkBox_6->isChecked();
    refreshPreview();
}

void jpDialog::spinBox_2_SpinValueChanged(int value)
{
    settings().whitespace = value;
    refreshPreview();
}

void jpDialog::spinBox_3_SpinValueChanged(int value)
{
    settings().vwhitespace = value;
    refreshPreview();
}

void jpDialog::spinBox_4_SpinValueChanged(int value)
{
    settings().borderWidth = value;
    refreshPreview();
}

void jpDialog::doubleSpinBox_SpinValueChanged(double value)
{
    settings().bwr = float(value);
    qDebug() << "bwr all2:" << settings().bwr;
    refreshPreview();
}

void jpDialog::refreshPreview()
{
    settings().value = composedContent();
    refreshFilmPreview(ui->label_img, item, settings(), ui->comboBox_3->currentIndex(),
                       [this](const QString &path) { return item->writeFilmFile(path); });
    previewTimer.stop();
}
