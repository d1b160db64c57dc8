#include "dialogs/textdialog.h"
#include "ui_textdialog.h"

#include "dialogs/filmdialogsupport.h"
#include "items/graphicstextitem.h"

textDialog::textDialog(GraphicsTextItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui::textDialog), item(item), openedFont(item->font),
      openedBrush(item->brush)
{
    ui->setupUi(this);
    ui->textEdit->setPlainText(item->value);
    ui->fontComboBox->setCurrentFont(item->font);
    // A font given in points has no pixel size; the spin box then shows its
    // minimum and the item keeps its font until a font control changes.
    ui->spinBox->setValue(item->font.pixelSize());

    connect(ui->text_pushButton, &QPushButton::clicked, this, &textDialog::yes_btn_clicked);
    connect(ui->text_pushButton_2, &QPushButton::clicked, this, &textDialog::no_btn_clicked);
    connect(ui->color_pushButton, &QPushButton::clicked, this, &textDialog::getColor_btn_clicked);
    connect(ui->fontComboBox, &QFontComboBox::currentFontChanged, this,
            &textDialog::fontComboBoxFontChanged);
    connect(ui->spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &textDialog::fontSpinValueChanged);
}

textDialog::~textDialog() = default;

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
    // Font and colour went into the item as they were chosen, for the
    // canvas to show them; cancelling takes them back.
    if (item->font != openedFont || item->brush != openedBrush) {
        item->font = openedFont;
        item->brush = openedBrush;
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
