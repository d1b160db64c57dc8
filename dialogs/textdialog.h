#pragma once

#include <QBrush>
#include <QDialog>
#include <QFont>

#include <memory>

class GraphicsTextItem;
class QCheckBox;

namespace Ui
{
class textDialog;
}

// Edits a text item: its text, font family, pixel size and colour. Font and
// colour changes are written into the item at once, for the canvas to show
// them, and are taken back when the dialog is cancelled; the text is written
// only by "确定".
class textDialog : public QDialog
{
    Q_OBJECT

public:
    // The item must outlive the dialog.
    explicit textDialog(GraphicsTextItem *item, QWidget *parent = nullptr);
    ~textDialog() override;

public slots:
    void yes_btn_clicked();
    void no_btn_clicked();
    void getColor_btn_clicked();
    void fontComboBoxFontChanged(const QFont &font);
    void fontSpinValueChanged(int pixelSize);
    void reject() override;

private:
    void setItemFont(QFont font, int pixelSize);
    void addDataControls();

    std::unique_ptr<Ui::textDialog> ui;
    GraphicsTextItem *item;
    QCheckBox *shrinkCheckBox = nullptr;
    // What cancelling puts back.
    QFont openedFont;
    QBrush openedBrush;
    bool openedShrink;
};
