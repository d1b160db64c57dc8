#include "dialogs/filmdialogsupport.h"

#include "barcode/barcodesettings.h"
#include "barcode/symbologycatalogue.h"
#include "ui/modaldialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QSignalBlocker>

namespace FilmDialogSupport
{

QVector<int> fillSymbologies(QComboBox *combo, const SymbologyCatalogue &catalogue,
                             const char *context)
{
    combo->addItems(catalogue.texts(context));
    return catalogue.numbers();
}

void fillMagnifications(QComboBox *combo)
{
    combo->addItems(Magnification::texts());
    combo->setCurrentIndex(Magnification::defaultIndex);
}

void fillBorderKinds(QComboBox *combo, const char *context)
{
    combo->addItems(BorderKinds::texts(context));
}

void fillTwoDBorderKinds(QComboBox *combo, const char *context)
{
    combo->addItems(BorderKinds::twoDTexts(context));
}

void fillDataModes(QComboBox *combo)
{
    combo->addItems(DataModes::texts());
}

void fillFilmFileTypes(QComboBox *combo)
{
    combo->addItems(FilmFileTypes::texts());
}

void selectSymbology(QComboBox *combo, const QVector<int> &numbers, int symbology)
{
    combo->setCurrentIndex(numbers.indexOf(symbology));
}

void selectMagnification(QComboBox *combo, float scale)
{
    const int index = Magnification::indexOfScale(scale);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        return;
    }
    // A magnification set by dragging the item, in whole percent, is not
    // among the entries: none is shown, and none is written back.
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(-1);
}

int symbologyAt(const QVector<int> &numbers, int index)
{
    return index >= 0 && index < numbers.size() ? numbers.at(index) : -1;
}

QColor chooseColour(QWidget *parent, const char *context, const QColor &current)
{
    // The dialog's own translation first, then the shared one.
    const char *const source = QT_TRANSLATE_NOOP("FilmDialogSupport", "Choose a colour");
    QString title = QCoreApplication::translate(context, source);
    if (title == QString::fromUtf8(source))
        title = QCoreApplication::translate("FilmDialogSupport", source);
    const QColor chosen =
        ModalDialogs::getColor(current, parent, title, QColorDialog::ShowAlphaChannel);
    // A cancelled dialog answers with an invalid colour.
    return chosen.isValid() ? chosen : current;
}

void refreshFilmPreview(QLabel *label, QGraphicsItem *item, BarcodeSettings &settings,
                        int magnificationIndex, const FilmPreview::ReportingFilmWriter &writer)
{
    if (magnificationIndex >= 0)
        settings.scale = Magnification::scaleAt(magnificationIndex);
    item->update();
    FilmPreview::showInLabel(label, FilmPreview::itemPreview(item, writer));
}

} // namespace FilmDialogSupport
