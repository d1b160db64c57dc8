#pragma once

#include "dialogs/filmpreview.h"

#include <QColor>
#include <QVector>

class QComboBox;
class QGraphicsItem;
class QLabel;
class QWidget;
class SymbologyCatalogue;
struct BarcodeSettings;

// Pieces shared by the film dialogs and the barcode edit panels.
namespace FilmDialogSupport
{

// Fills `combo` with the catalogue's texts (translated in `context`, the
// dialog's class name) and returns the parallel symbology numbers.
QVector<int> fillSymbologies(QComboBox *combo, const SymbologyCatalogue &catalogue,
                             const char *context);
void fillMagnifications(QComboBox *combo);
void fillBorderKinds(QComboBox *combo, const char *context);
// The two-dimensional film dialog's wording of the border kinds.
void fillTwoDBorderKinds(QComboBox *combo, const char *context);
void fillDataModes(QComboBox *combo);
void fillFilmFileTypes(QComboBox *combo);

// Selects the first entry whose number is `symbology`, or no entry at all.
void selectSymbology(QComboBox *combo, const QVector<int> &numbers, int symbology);
// Selects the magnification whose scale equals `scale`; for an unlisted
// scale none is selected, without a signal.
void selectMagnification(QComboBox *combo, float scale);
// Symbology number of a combo index; -1 for no selection.
int symbologyAt(const QVector<int> &numbers, int index);

// Runs the colour dialog for bar, space and text colours ("选择你要的颜色",
// alpha channel shown), opened on the colour the item has now. Cancelling
// it gives that colour back: nothing changes.
QColor chooseColour(QWidget *parent, const char *context, const QColor &current);

// The film dialogs' preview refresh: sets the item's scale from the
// magnification entry (when one is chosen, `magnificationIndex` >= 0), asks the canvas to repaint
// `item`, and shows in `label` the bitmap film written through `writer` with the symbol's current
// size, or the library's message when the content cannot be encoded.
void refreshFilmPreview(QLabel *label, QGraphicsItem *item, BarcodeSettings &settings,
                        int magnificationIndex, const FilmPreview::ReportingFilmWriter &writer);

} // namespace FilmDialogSupport
