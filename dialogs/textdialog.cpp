#include "dialogs/textdialog.h"
#include "ui_textdialog.h"

#include "dialogs/filmdialogsupport.h"
#include "dialogs/insertfieldmenu.h"
#include "items/graphicstextitem.h"

#include <QCheckBox>

textDialog::textDialog(GraphicsTextItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui::textDialog), item(item), openedFont(item->font),
      openedBrush(item->brush), openedShrink(item->shrinksToFit())
{
    ui->setupUi(this);
    ui->textEdit->setPlainText(item->value);
    ui->fontComboBox->setCurrentFont(item->font);
    // A font given in points has no pixel size; the spin box then shows its
    // minimum and the item keeps its font until a font control changes.
    ui->spinBox->setValue(item->font.pixelSize());
    addDataControls();

    connect(ui->text_pushButton, &QPushButton::clicked, this, &textDialog::yes_btn_clicked);
    connect(ui->text_pushButton_2, &QPushButton::clicked, this, &textDialog::no_btn_clicked);
    connect(ui->color_pushButton, &QPushButton::clicked, this, &textDialog::getColor_btn_clicked);
    connect(ui->fontComboBox, &QFontComboBox::currentFontChanged, this,
            &textDialog::fontComboBoxFontChanged);
    connect(ui->spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &textDialog::fontSpinValueChanged);
}

textDialog::~textDialog() = default;

// The field menu beside the text and the shrink option below it.
void textDialog::addDataControls()
{
    ui->contentButtons->addWidget(InsertFieldButton::placeBeside(
        ui->textEdit, InsertFieldButton::fieldsOfLabel(item->scene())));
    ui->contentButtons->addStretch();
    shrinkCheckBox = new QCheckBox(tr("Shrink text to fit its box"), this);
    shrinkCheckBox->setObjectName(QStringLiteral("shrinkCheckBox"));
    ui->options->addWidget(shrinkCheckBox);
    shrinkCheckBox->setChecked(item->shrinksToFit());
    connect(shrinkCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        this->item->setShrinkToFit(on);
        this->item->update();
    });
}

void textDialog::yes_btn_clicked()
{
    item->value = ui->textEdit->toPlainText();
    item->update();
    accept();
}

void textDialog::no_btn_clicked()
{
    reject();
}

void textDialog::reject()
{
    // Font, colour and the shrink option went into the item as they were
    // chosen, for the canvas to show them; cancelling takes them back.
    if (item->font != openedFont || item->brush != openedBrush ||
        item->shrinksToFit() != openedShrink) {
        item->font = openedFont;
        item->brush = openedBrush;
        item->setShrinkToFit(openedShrink);
        item->update();
    }
    QDialog::reject();
}

void textDialog::getColor_btn_clicked()
{
    item->setBrushColor(FilmDialogSupport::chooseColour(this, "textDialog", item->brush.color()));
    item->update();
}

void textDialog::fontComboBoxFontChanged(const QFont &font)
{
    setItemFont(font, ui->spinBox->value());
}

void textDialog::fontSpinValueChanged(int pixelSize)
{
    setItemFont(ui->fontComboBox->currentFont(), pixelSize);
}

void textDialog::setItemFont(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    item->font = font;
    item->update();
}
