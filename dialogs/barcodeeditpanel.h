#pragma once

#include "dialogs/compositeandreduction.h"
#include "dialogs/symbolsizerow.h"
#include "verify/verification.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

#include <memory>
#include <optional>

class BarcodeItem;
class QCheckBox;
class QLabel;
class SymbologyCatalogue;
struct BarcodeSettings;

namespace Ui
{
class desginDialog;
}

// What the three barcode edit panels (oneDesginDialog, twoDesginDialog,
// desginDialog) share: the compact form, the guarded item, filling the form
// from the item and the edits behind every control. Each panel declares its
// own slots and forwards them here.
//
// The panel edits its item's barcode settings in place and repaints it. The
// item belongs to a scene or to an undo command and may be deleted while the
// panel is shown (its addition undone and dropped, its label closed): the
// panel then disables itself and never touches it again.
class BarcodeEditPanel : public QDialog
{
    Q_OBJECT

public:
    ~BarcodeEditPanel() override;

    // The edited item; null for a panel built without one and once the item
    // has been deleted.
    BarcodeItem *editedItem() const;

    // Enables the panel while its item is on a label shown in a window and
    // disables it while the item is out of every scene (its addition undone,
    // deleted with undo kept), its label is closed, or the item is gone. The
    // main window calls this on its periodic refresh.
    void followItemPresence();

    // Verifies the item's barcode again when its settings changed since the
    // status shown was worked out.
    void refreshVerification();
    // Shows the item's settings again after they changed elsewhere (a film
    // dialog, the property panel, undo), without writing anything back.
    void refreshFromItem();

signals:
    // A control changed the item's settings; `control` names it (empty
    // when the edit came from no control), so that only repeats of one
    // control merge into one undo step.
    void edited(const QString &control);

protected:
    // Which of the item's settings reach its renderer, and so which controls
    // act; the others are shown greyed out.
    struct Kind {
        const SymbologyCatalogue &catalogue;
        const char *context; // the panel's class name, for translations
        bool fontActs;       // font family and size
        bool textFlagActs;   // "Show text"
        bool productFilm;    // product panel: "bwr all:" on opening, ITF-14 name cut
    };

    BarcodeEditPanel(BarcodeItem *item, const Kind &kind, QWidget *parent);

    // Fills the form from the item; does nothing for a panel without item.
    void fillFromItem();

    // Connects the form's controls to the slots of the panel class being
    // built, by their names (no control reaches no_btn_clicked); so the panel
    // constructor calls it once it has finished. Only a panel with an item is
    // connected.
    void connectControls();

    // The item's settings, or null when there is no live item to edit.
    BarcodeSettings *settings() const;
    // Asks the canvas to repaint the whole item.
    void repaintItem();

    // The edits behind the slots; each ignores a missing item.
    void exportFilm();
    void chooseBarColour();
    void chooseSpaceColour();
    void setFontFamily(const QFont &font);
    void setFontPixelSize(int pixelSize);
    void setShowText();
    void setQuietZones();
    void setCmyk();
    void setGs1NoCheck();
    void setGs1Parens();
    void setWhitespace(int modules);
    void setVWhitespace(int modules);
    void setBorderWidth(int modules);
    void setBarWidthReduction(double percent);
    void setMagnification(int index);
    void setSymbology(int index);
    void setBorderType(int index);
    void setInputMode(int index);
    // An embedded panel has nothing to close; on its own it closes like a dialog.
    void closeIfWindow();

    void keyPressEvent(QKeyEvent *event) override;

    std::unique_ptr<Ui::desginDialog> ui;

private:
    void addStatusAndExtras();
    void fillCombos();
    void greyOutIdleControls();
    // The file name the export proposes: content plus film file type, made
    // safe for file names; ITF-14 product codes keep their first 13 digits.
    QString proposedExportName() const;
    const char *context() const;
    void connectCombos();
    void onItemDestroyed();
    // The reduction note and, on the 1D panel, the composite's linear part
    // follow the item's settings.
    void refreshCompositeAndReduction();
    void setPrimary(const QString &primary);
    void setFitToBox(bool on);
    void setApplication(int index);
    void setUtf8Bytes(bool on);

    QPointer<BarcodeItem> item;
    QCheckBox *utf8Check = nullptr;
    // The item's verification status, below the form.
    QLabel *verificationLabel = nullptr;
    QByteArray verifiedKey;
    std::optional<Verification::Result> verified;
    // The label's layout the warnings were last worked out for.
    QByteArray warnedLayoutKey;
    bool announcing = false;
    const bool hadItem;
    const Kind kind;
    QVector<int> symbologies;
    QLabel *reductionNote = nullptr;
    CompositeAndReduction::PrimaryRow primaryRow; // 1D panel only
    SymbolSizeRow::Row sizeRow;
};
