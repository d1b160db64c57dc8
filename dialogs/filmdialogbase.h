#pragma once

#include <QDialog>
#include <QTimer>
#include <QVector>

class BarcodeItem;
class QComboBox;
class QFont;
class QLabel;
class QLayout;
struct BarcodeSettings;

// What the three barcode film dialogs share: the item whose settings every
// control writes in place, the preview refresh, the second refresh that
// size-changing combo boxes schedule, colour choice and film export. Each
// dialog keeps its own slots and delegates to the helpers here.
class FilmDialogBase : public QDialog
{
    Q_OBJECT

public:
    // Writes the bitmap film, shows it with its dimensions and repaints the
    // item on the canvas.
    virtual void refreshPreview() = 0;

protected:
    // The item must outlive the dialog.
    FilmDialogBase(BarcodeItem *item, QWidget *parent);

    BarcodeSettings &settings() const;
    // The content the dialog's entry fields stand for.
    virtual QString enteredContent() const = 0;

    // Called by the dialog once its form is set up: fills the combo boxes,
    // then the controls from the item, and only then connects them, so that
    // filling triggers nothing; ends with the first preview.
    void openOnItem();
    virtual void fillCombos() = 0;
    virtual void fillFromItem() = 0;
    virtual void connectControls() = 0;

    // Sets one setting and refreshes the preview.
    template <class T, class V> void apply(T BarcodeSettings::*field, V value)
    {
        settings().*field = T(value);
        refreshPreview();
    }
    void applyFontSize(QFont font, int pixelSize);
    void applyBarWidthReduction(double value);
    void chooseBarColour();
    void chooseSpaceColour();
    // Stores the entered content and refreshes.
    void storeContent();
    // Stores the entered content, offers a film file named after it with the
    // extension `fileType` and closes the dialog once the file is written.
    void exportFilm(const QString &caption, const QString &fileType);

    // The preview refresh: stores the entered content, writes the bitmap film
    // and shows it in `label` at the magnification chosen in `magnification`.
    void refreshFilm(QLabel *label, const QComboBox *magnification);
    // Combo boxes that change the symbol's size refresh at once and again
    // after the canvas has repainted the item with its new size.
    void refreshTwice();
    void applySymbology(int index);
    void applyMagnification(int index);
    void connectSymbologies(QComboBox *combo);
    void connectMagnification(QComboBox *combo);
    void connectBorderAndDataMode(QComboBox *borderKind, QComboBox *dataMode);
    // The "插入字段" button of the content editor, added to `place` on its page.
    void addInsertFieldButton(QWidget *contentEditor, QLayout *place);

    BarcodeItem *item;
    // The barcode's verification status, below the preview.
    QLabel *verificationLabel = nullptr;
    // Symbology numbers parallel to the barcode type combo box.
    QVector<int> symbologies;
    QTimer previewTimer;
};
